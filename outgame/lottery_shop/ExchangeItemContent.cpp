/*
 * Keeps a copy of the item data, activates the object and fills whichever of the icon and name are
 * bound.
 */
#include "outgame/lottery_shop/ExchangeItemContent.h"

#include "engine/SceneObject.h"

namespace OutGame {

void ExchangeItemContent::SetParams(const Outgame::ItemContentData& data) {
  _item = data;
  GetSceneObject()->SetActive(true);
  if (QoUI::QoIcon* icon = _Icon.Get()) icon->SetParames(data);
  if (engine::Text* name = _Name.Get()) name->SetText(data.itemName);
}

ENGINE_REGISTER_TYPE(ExchangeItemContent);

}  // namespace OutGame
