/*
 * Fills a headline's title and level; a missing level clears the level text, while a level of 0 is
 * still printed.
 */
#include "outgame/coreassets/CommonDetailHeadline.h"

#include "app/text/ID2Text.h"
#include "engine/SceneObject.h"

namespace OutGame {

void CommonDetailHeadline::SetParams(const std::string& title, std::optional<int32_t> level) {
  if (titleText) titleText->SetText(title);
  if (levelText) levelText->SetText(level ? QoTextExtentions::ID2Text::ToText(LEVEL) + std::to_string(*level) : std::string());
}

ENGINE_REGISTER_TYPE(CommonDetailHeadline);

}  // namespace OutGame
