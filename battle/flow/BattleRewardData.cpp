/*
 * Picks figures and lists for the result screens out of the granted items. Each query scans
 * itemList or boostEffect afresh and changes nothing, so the lists can be refilled at any time
 * between calls.
 */
#include "battle/flow/BattleRewardData.h"

namespace Battle {
namespace {

using GameDefine::MasterItemType;
using GameDefine::MissionRewardType;

// Ids are unique only within an item type: 1 means player experience among Experiences and fc
// among Currencies, so compare both.
constexpr int32_t kPlayerExpItem = 1;
constexpr int32_t kCharacterExpItem = 2;
constexpr int32_t kFcItem = 1;

bool IsFc(const Outgame::ItemContentData& item) {
  return item.masterItemType == MasterItemType::Currencies && item.itemId == kFcItem;
}

}  // namespace

int32_t BattleRewardData::LastAmount(MasterItemType type, int32_t itemId) const {
  int32_t amount = 0;
  for (const auto& item : itemList)
    if (item.masterItemType == type && item.itemId == itemId) amount = item.amount;
  return amount;
}

int32_t BattleRewardData::GetAcquirePlayerExp() const { return LastAmount(MasterItemType::Experiences, kPlayerExpItem); }
int32_t BattleRewardData::GetAcquireCharacterExp() const {
  return LastAmount(MasterItemType::Experiences, kCharacterExpItem);
}
int32_t BattleRewardData::GetAcquireFC() const { return LastAmount(MasterItemType::Currencies, kFcItem); }

std::vector<Outgame::ItemContentData> BattleRewardData::GetDisplayItemList() const {
  std::vector<Outgame::ItemContentData> list;
  for (const auto& item : itemList)
    if (item.rewardType != MissionRewardType::FirstTime && item.masterItemType != MasterItemType::Experiences &&
        !IsFc(item))
      list.push_back(item);
  return list;
}

// Characters are dropped here, whereas GetDisplayItemList keeps them.
std::vector<Outgame::ItemContentData> BattleRewardData::GetfirstCrearItem() const {
  std::vector<Outgame::ItemContentData> list;
  for (const auto& item : itemList)
    if (item.rewardType == MissionRewardType::FirstTime && item.masterItemType != MasterItemType::Experiences &&
        item.masterItemType != MasterItemType::Characters && !IsFc(item))
      list.push_back(item);
  return list;
}

// Applies none of the filters above, so it can be true while GetfirstCrearItem is empty, as when
// the only first-time reward is experience.
bool BattleRewardData::IsExistFirstReward() const {
  for (const auto& item : itemList)
    if (item.rewardType == MissionRewardType::FirstTime) return true;
  return false;
}

// Null bonuses are skipped. Matching values 0.5 and 0.25 give 0.75; no match gives 0.
float BattleRewardData::GetBoostValue(int32_t effectType) const {
  float sum = 0;
  for (const auto& bonus : boostEffect)
    if (bonus && bonus->type == 1 && bonus->effect_type == effectType) sum += bonus->effect_value;
  return sum;
}

}  // namespace Battle
