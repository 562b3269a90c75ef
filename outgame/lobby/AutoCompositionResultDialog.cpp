/*
 * Shows the result of an automatic composition as a scrolling list. Create instantiates the dialog
 * and hands over to Construct, which has BuildRows merge the converted items and pair them with
 * characters and buddies, gives the rows to the list and opens the window. When a row is to be
 * displayed, the list's UpdateContent finds its item component, and SetParams fills in icon, level
 * and converted item. The caller's convertItems is changed on the way, because merged amounts are
 * written into it.
 */
#include "outgame/lobby/AutoCompositionResultDialog.h"

#include <algorithm>
#include <climits>

#include "app/text/ID2Text.h"
#include "data/master/MasterData.h"
#include "engine/SceneObject.h"
#include "net/player/User.h"
#include "outgame/lobby/OutGameManager.h"
#include "ui/QoUICommonResources.h"
#include "ui/TEMPLATE_TYPE.h"

namespace OutGame {

namespace {

using GameDefine::MasterItemType;
using Outgame::ItemContentData;

// The first medal item in the caller's list converted from that former asset.
std::optional<std::size_t> FindMedal(const std::vector<ItemContentData>& items, MasterItemType formerType, int32_t formerId) {
  // Only medals that carry former asset data can match; BuildRows gives the items that nobody
  // takes rows of their own.
  for (std::size_t i = 0; i < items.size(); ++i) {
    const ItemContentData& item = items[i];
    if (item.masterItemType == MasterItemType::Medals && item.formerItemData &&
        item.formerItemData->masterItemType == formerType && item.formerItemData->itemId == formerId)
      return i;
  }
  return std::nullopt;
}

}  // namespace

// A null character leaves the row empty, and the item is lost with it. BuildRows therefore skips
// nulls before it looks for an item.
AutoCompositionResultContent::AutoCompositionResultContent(Character c, std::optional<ItemContentData> item) {
  if (!c) return;
  isCharacter = true;
  character = std::move(c);
  convertItem = std::move(item);
}

AutoCompositionResultContent::AutoCompositionResultContent(Buddy b, std::optional<ItemContentData> item) {
  if (!b) return;
  isBuddy = true;
  buddy = std::move(b);
  convertItem = std::move(item);
}

std::vector<AutoCompositionResultContent> AutoCompositionResultDialog::BuildRows(const Characters& characters,
                                                                                 const Buddys& buddys,
                                                                                 std::vector<ItemContentData>& convertItems) {
  // The working list holds indices into the caller's list; merged amounts go into its items.
  std::vector<std::size_t> working;
  // Items converted from the same former asset become one: amounts 10 and 5 for character 7 leave
  // 15 in the first item, and the second gets no row. The second stays in the caller's list, so a
  // list must be used for one build only; another would add the 5 again. Items without former data
  // are not merged.
  for (std::size_t i = 0; i < convertItems.size(); ++i) {
    const ItemContentData& item = convertItems[i];
    bool merged = false;
    if (item.formerItemData)
      for (std::size_t earlier : working) {
        ItemContentData& into = convertItems[earlier];
        if (into.formerItemData && into.formerItemData->masterItemType == item.formerItemData->masterItemType &&
            into.formerItemData->itemId == item.formerItemData->itemId) {
          // Widened and clamped: two server amounts never overflow.
          const int64_t sum = static_cast<int64_t>(into.amount) + item.amount;
          into.amount = static_cast<int32_t>(std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX));
          merged = true;
          break;
        }
      }
    if (!merged) working.push_back(i);
  }
  auto take = [&](MasterItemType formerType, int32_t id) -> std::optional<ItemContentData> {
    // Searches the whole list, not `working`, so two characters with the same id both receive the
    // merged item. The second erase then finds nothing to remove.
    const std::optional<std::size_t> found = FindMedal(convertItems, formerType, id);
    if (!found) return std::nullopt;
    // Taken out so that the item does not also get a row of its own.
    std::erase(working, *found);
    return convertItems[*found];
  };

  std::vector<AutoCompositionResultContent> rows;
  for (const auto& character : characters) {
    if (!character) continue;
    rows.emplace_back(character, take(MasterItemType::Characters, character->mst_character_id));
  }
  for (const auto& buddy : buddys) {
    if (!buddy) continue;
    rows.emplace_back(buddy, take(MasterItemType::Buddies, buddy->mst_buddy_id));
  }
  // Items that no character or buddy took come last, in the caller's order.
  for (std::size_t index : working) rows.emplace_back(convertItems[index]);
  return rows;
}

AutoCompositionResultDialog* AutoCompositionResultDialog::Create(engine::Transform* parent, const Characters& characters,
                                                                 const Buddys& buddys, std::vector<ItemContentData>& convertItems,
                                                                 std::function<void()> closeCbk) {
  auto* dialog =
      OutGameManager::InstantiateTemplate<AutoCompositionResultDialog>(TEMPLATE_TYPE::AutoCompositionResultDialog, parent);
  // If the template cannot be instantiated the result is null, convertItems stays untouched and
  // closeCbk is not called.
  if (dialog) dialog->Construct(characters, buddys, convertItems, std::move(closeCbk));
  return dialog;
}

void AutoCompositionResultDialog::Construct(const Characters& characters, const Buddys& buddys,
                                            std::vector<ItemContentData>& convertItems, std::function<void()> closeCbk) {
  // The opening sound is the window's own (SE_SYS_WINDOW2).
  SetSeClipName(SE_OPEN);
  // Scrolling stays off until the opening animation is over; the handler below turns it on.
  if (_scrollRect) _scrollRect->SetEnabled(false);
  _closeCallBack = std::move(closeCbk);
  std::vector<AutoCompositionResultContent> rows = BuildRows(characters, buddys, convertItems);
  engine::Ref<AutoCompositionResultDialog> self(this);
  // One handler serves both animations: after opening it enables scrolling, after closing it calls
  // the caller back. It is set before Open, so that the end of the opening cannot be missed.
  SetOnAnimationDone([self](bool closing) {
    if (!self) return;
    if (!closing) {
      if (self->_scrollRect) self->_scrollRect->SetEnabled(true);
    } else if (self->_closeCallBack) {
      self->_closeCallBack();
    }
  });
  if (_scrollView) _scrollView->Construct(rows);
  Open();
}

void AutoCompositionResultList::Construct(const std::vector<AutoCompositionResultContent>& rows) {
  std::vector<BaseSystem::UI::ScrollContent> contents;
  contents.reserve(rows.size());
  for (const auto& row : rows) contents.push_back(BaseSystem::UI::MakeScrollContent(row));
  SetContentsData(std::move(contents));
}

void AutoCompositionResultList::UpdateContent(engine::SceneObject* row, const BaseSystem::UI::ScrollContent& data) {
  if (!row) return;
  const auto* content = BaseSystem::UI::ScrollContentAs<AutoCompositionResultContent>(data);
  // A row object without the item component, or data of another type, is left as it is.
  if (auto* item = row->GetComponent<AutoCompositionResultItem>(); item && content) item->SetParames(*content);
}

QoUI::QoIcon* AutoCompositionResultItem::Icon() {
  // Created on first use and kept, so a row object that is given new content changes its one icon
  // instead of gaining another. The result can be null, which the callers test.
  if (!_icon) _icon = OutGameManager::InstantiateTemplate<QoUI::QoIcon>(TEMPLATE_TYPE::QoIcon, iconRoot ? iconRoot.Get() : GetTransform());
  return _icon.Get();
}

void AutoCompositionResultItem::SetParames(const AutoCompositionResultContent& row) {
  if (row.isCharacter && row.character) SetCharacter(*row.character);
  if (row.isBuddy && row.buddy) SetBuddy(*row.buddy);
  // The root is switched both ways, since the same row object may have shown a converted item
  // before.
  if (!row.convertItem) {
    if (convertItemRoot) convertItemRoot->SetActive(false);
    return;
  }
  if (convertItemRoot) convertItemRoot->SetActive(true);
  SetConvetItem(row);
}

void AutoCompositionResultItem::SetCharacter(const Ostrel::Network::Models::EntityUserCharacter& character) {
  if (QoUI::QoIcon* icon = Icon()) icon->SetParams(&character);
  if (growLevel)
    growLevel->SetText(QoTextExtentions::ID2Text::ToText(characterAwakeingLevel) + std::to_string(character.grow_rank));
}

void AutoCompositionResultItem::SetBuddy(const Ostrel::Network::Models::EntityUserBuddy& buddy) {
  if (QoUI::QoIcon* icon = Icon()) icon->SetParams(&buddy);
  if (growLevel) growLevel->SetText(QoTextExtentions::ID2Text::ToText(buddyAbilityLevel) + std::to_string(buddy.skill_level));
}

// Needs row.convertItem to be set; SetParams returns before this call when it is not.
void AutoCompositionResultItem::SetConvetItem(const AutoCompositionResultContent& row) {
  const ItemContentData& item = *row.convertItem;
  // A row with neither character nor buddy takes its icon from the asset the item was converted
  // from.
  if (!row.isCharacter && !row.isBuddy && item.formerItemData) {
    const auto& former = *item.formerItemData;
    bool shown = false;
    if (former.masterItemType == MasterItemType::Characters) {
      if (QoUI::QoIcon* icon = Icon()) {
        const Ostrel::Network::Models::EntityUserCharacter* ownedCharacter = nullptr;
        // An owned character is drawn from the player's own record. If the table, the entry or the
        // record is missing, the icon is made from the id alone.
        if (const auto& owned = Ostrel::Network::User::characters())
          if (auto found = owned->find(former.itemId); found != owned->end()) ownedCharacter = found->second.get();
        if (ownedCharacter)
          icon->SetParams(ownedCharacter);
        else
          icon->SetParams(GameDefine::CoreAssetType::Character, former.itemId);
      }
      shown = true;
    } else if (former.masterItemType == MasterItemType::Buddies) {
      // Which owned buddy of that kind is meant is not known: the master icon.
      if (QoUI::QoIcon* icon = Icon()) icon->SetParams(GameDefine::CoreAssetType::Buddy, former.itemId);
      shown = true;
    }
    if (shown && growLevel && growLevel->GetTransform()->Parent())
      growLevel->GetTransform()->Parent()->GetSceneObject()->SetActive(false);
  }
  if (convertItemIcon && QoUI::QoUICommonResources::IsExist()) {
    // Stays 0 when the medal has no master row, which selects the first sprite.
    int32_t iconId = 0;
    if (auto medals = Master::MasterData::MedalItems())
      if (auto found = medals->find(item.itemId); found != medals->end() && found->second) iconId = found->second->icon_id;
    const auto& icons = QoUI::QoUICommonResources::instance()->iconItems;
    if (icons.Length() > 0) convertItemIcon->SetSprite(icons[iconId].Get());
  }
  // The two bytes are the UTF-8 multiplication sign, so an amount of 15 is shown as ×15.
  if (convertItemAmount) convertItemAmount->SetText("\xC3\x97" + std::to_string(item.amount));
}

ENGINE_REGISTER_TYPE(AutoCompositionResultDialog);
ENGINE_REGISTER_TYPE(AutoCompositionResultList);
ENGINE_REGISTER_TYPE(AutoCompositionResultItem);

}  // namespace OutGame
