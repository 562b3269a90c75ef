/*
 * Joins the parts a template supplies for a choice row with the state SetParames adds at run time.
 * The label, image and icon root are described as template fields, while the type, callback and
 * icon clone are not.
 */
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/QoIcon.h"

namespace OutGame {

// One choice row of the stamina-recovery dialog: the paid-currency choice or the recovery item.
class SPRecoveryDialogItem : public engine::Behaviour {
 public:
  // SetParames gives only BuyGem its own icon; the other two types both show the recovery item.
  enum class ItemType : int32_t { BuyGem = 0, SelectItem = 1, Item = 2 };
  using OnTapIcon = std::function<void(SPRecoveryDialogItem*)>;
  // Key into the master data's local items, used to find the icon of the BuyGem row.
  static constexpr int32_t GEM_LOCAL_ITEM_ID = 4;
  static const std::map<ItemType, std::string>& ITEM_NAME();

  void SetParames(ItemType type, OnTapIcon onTapIcon);
  void OnTapSelf();

  ItemType Type() const { return _type; }
  engine::Text* itemName() const { return _itemName.Get(); }
  QoUI::QoIcon* icon() const { return _icon.Get(); }

  static void DescribeFields(auto& f) {
    f.Field("itemName", &SPRecoveryDialogItem::_itemName);
    f.Field("itemImage", &SPRecoveryDialogItem::_itemImage);
    f.Field("iconRoot", &SPRecoveryDialogItem::_iconRoot);
  }

  engine::Ref<engine::Text> _itemName;
  engine::Ref<engine::Image> _itemImage;
  engine::Ref<engine::Transform> _iconRoot;

 private:
  // May be empty, in which case a tap is ignored.
  OnTapIcon _onTapSelf;
  // Reads as BuyGem until SetParames has run, so Type() means nothing before that.
  ItemType _type = ItemType::BuyGem;
  // Null until SetParames clones it, and still null afterwards if the template could not be made.
  engine::Ref<QoUI::QoIcon> _icon;
};

}  // namespace OutGame
