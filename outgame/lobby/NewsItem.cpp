/*
 * Fills a news row from its data; a reference that the template left unset is skipped, so a row
 * may show fewer parts.
 */
#include "outgame/lobby/NewsItem.h"

#include "app/text/ID2Text.h"
#include "engine/SceneObject.h"

namespace OutGame {

void NewsItem::SetParams(const InfoContentData& data) {
  if (engine::Text* text = _title.Get()) text->SetText(data.title);
  if (engine::Text* text = _beginAt.Get())
    text->SetText(QoTextExtentions::ID2Text::ToText(data.beginAt).value_or(std::string()));
  if (engine::SceneObject* marker = _newObject.Get()) marker->SetActive(data.isNew);
}

ENGINE_REGISTER_TYPE(NewsItem);

}  // namespace OutGame
