/*
 * Fills a choice row with its label, icon and tap callback according to its type. SetParames has
 * to run first: until then there is no icon, and OnTapSelf has no callback to call. The row's
 * availability depends on how many recovery items the user holds at that moment.
 */
#include "outgame/lobby/SPRecoveryDialogItem.h"

#include "app/text/ID2Text.h"
#include "data/master/MasterData.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "net/player/User.h"
#include "outgame/lobby/OutGameManager.h"
#include "ui/ItemContentData.h"
#include "ui/TEMPLATE_TYPE.h"

namespace OutGame {

// SetParames looks labels up with at(), which throws for a missing key, so a new ItemType needs an
// entry here.
const std::map<SPRecoveryDialogItem::ItemType, std::string>& SPRecoveryDialogItem::ITEM_NAME() {
  static const std::map<ItemType, std::string> names{
      {ItemType::BuyGem, "m_bp_buy_gem"}, {ItemType::SelectItem, "m_bp_used_item"}, {ItemType::Item, ""}};
  return names;
}

void SPRecoveryDialogItem::SetParames(ItemType type, OnTapIcon onTapIcon) {
  _onTapSelf = std::move(onTapIcon);
  _type = type;
  const std::string& label = ITEM_NAME().at(type);
  if (_itemName) _itemName->SetText(label.empty() ? std::string() : QoTextExtentions::ID2Text::ToText(label));
  // The icon is cloned on the first call and reused later, so repeated calls do not stack icons.
  // Without an icon root it goes under the row itself.
  if (!_icon) {
    engine::Transform* root = _iconRoot ? _iconRoot.Get() : GetTransform();
    _icon = OutGameManager::InstantiateTemplate<QoUI::QoIcon>(TEMPLATE_TYPE::QoIcon, root);
  }
  QoUI::QoIcon* icon = _icon.Get();
  if (type == ItemType::BuyGem) {
    // Stays 0 when the local items are not available or hold no entry for the gem.
    int32_t iconId = 0;
    if (auto locals = Master::MasterData::LocalItems())
      if (auto found = locals->find(GEM_LOCAL_ITEM_ID); found != locals->end() && found->second) iconId = found->second->icon_id;
    if (icon) icon->SetParames(Outgame::ItemContentData(iconId, GameDefine::MasterItemType::Costs, 0));
  } else {
    const Outgame::ItemContentData item(3, GameDefine::MasterItemType::Currencies, 0);
    if (icon) icon->SetParames(item);
    // Replaces the label set above with the item's own name, for SelectItem as well as Item.
    if (_itemName) _itemName->SetText(item.itemName);
    // With no item left, the row stays visible but its button and its icon are made
    // non-interactable.
    if (Ostrel::Network::User::spRecoveryItems() < 1) {
      if (auto* own = GetSceneObject()->GetComponent<engine::Button>()) own->SetInteractable(false);
      if (icon) icon->SetInteractable(false);
    }
  }
  // A tap on the icon reaches the row's own button.
  if (icon)
    if (auto* button = icon->GetSceneObject()->GetComponent<engine::Button>()) button->SetEnabled(false);
}

// The row passes itself, so one callback can serve several rows and tell them apart by Type().
void SPRecoveryDialogItem::OnTapSelf() {
  if (_onTapSelf) _onTapSelf(this);
}

ENGINE_REGISTER_TYPE(SPRecoveryDialogItem);
ENGINE_REGISTER_EVENT_METHOD(SPRecoveryDialogItem, OnTapSelf);

}  // namespace OutGame
