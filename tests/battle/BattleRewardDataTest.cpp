/*
 * Checks how a battle's reward record turns its flat item list and its bonuses into the figures
 * and lists to be shown. Each test fills the record by hand and calls its getters, which pick
 * entries by item type, id and reward type. The amounts double as labels, so a list of amounts
 * tells which entries passed a filter and in what order.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "battle/flow/BattleRewardData.h"

namespace {

using Battle::BattleRewardData;
using GameDefine::MasterItemType;
using GameDefine::MissionRewardType;
using Outgame::ItemContentData;

// The reward type defaults to Base, so a row that names none stands for an ordinary reward.
ItemContentData Item(MasterItemType type, int32_t id, int32_t amount, MissionRewardType reward = MissionRewardType::Base) {
  ItemContentData item;
  item.masterItemType = type;
  item.rewardType = reward;
  item.itemId = id;
  item.amount = amount;
  return item;
}

std::vector<int32_t> Amounts(const std::vector<ItemContentData>& items) {
  std::vector<int32_t> amounts;
  for (const auto& i : items) amounts.push_back(i.amount);
  return amounts;
}

TEST(BattleRewardDataTest, AcquiredAmountsTakeTheLastMatchingEntry) {
  BattleRewardData reward;
  EXPECT_EQ(reward.GetAcquirePlayerExp(), 0);
  // Experiences with id 1 count for the player, id 2 for the character, and Currencies with id 1
  // as FC. The player has entries of 10 and 20 and gets 20; the 999 under currency id 2 must not
  // reach the FC.
  reward.itemList = {
      Item(MasterItemType::Experiences, 1, 10), Item(MasterItemType::Experiences, 2, 5),
      Item(MasterItemType::Currencies, 1, 300), Item(MasterItemType::Experiences, 1, 20),
      Item(MasterItemType::Currencies, 2, 999),
  };
  EXPECT_EQ(reward.GetAcquirePlayerExp(), 20) << "replaced, not summed";
  EXPECT_EQ(reward.GetAcquireCharacterExp(), 5);
  EXPECT_EQ(reward.GetAcquireFC(), 300);
}

TEST(BattleRewardDataTest, TheListsLeaveOutExperienceTheFcAndWhatTheyDoNotShow) {
  BattleRewardData reward;
  reward.itemList = {
      Item(MasterItemType::Experiences, 1, 1),
      Item(MasterItemType::Experiences, 1, 2, MissionRewardType::FirstTime),
      Item(MasterItemType::Currencies, 1, 3),
      Item(MasterItemType::Currencies, 1, 4, MissionRewardType::FirstTime),
      Item(MasterItemType::Currencies, 2, 5),
      Item(MasterItemType::Materials, 9, 6, MissionRewardType::Drop),
      Item(MasterItemType::Characters, 4, 7, MissionRewardType::FirstTime),
      Item(MasterItemType::Weapons, 8, 8, MissionRewardType::FirstTime),
      Item(MasterItemType::Characters, 4, 9),
  };
  // Display drops experience (1, 2), the FC (3, 4) and the other first-time entries (7, 8), which
  // leaves 5, 6 and 9. Of the first-time entries 2, 4, 7 and 8, the first-clear list also drops
  // the character, so only 8 stays.
  EXPECT_EQ(Amounts(reward.GetDisplayItemList()), (std::vector<int32_t>{5, 6, 9}));
  EXPECT_EQ(Amounts(reward.GetfirstCrearItem()), (std::vector<int32_t>{8}));
  EXPECT_TRUE(reward.IsExistFirstReward());

  BattleRewardData characterOnly;
  characterOnly.itemList = {Item(MasterItemType::Characters, 4, 1, MissionRewardType::FirstTime)};
  EXPECT_TRUE(characterOnly.IsExistFirstReward()) << "whatever its item type";
  EXPECT_TRUE(characterOnly.GetfirstCrearItem().empty());
  EXPECT_FALSE(BattleRewardData().IsExistFirstReward());
}

// The argument picks the effect type, while the bonus's own type must be 1. For effect type 1 that
// gives 0.5 + 0.25 = 0.75: the bonus of 10 has type 2 and is left out, and the null entry is
// skipped.
TEST(BattleRewardDataTest, BoostValuesSumTheBonusesOfTypeOne) {
  BattleRewardData reward;
  EXPECT_EQ(reward.GetBoostValue(1), 0);
  auto bonus = [](int32_t type, int32_t effectType, float value) {
    auto b = std::make_shared<Ostrel::Network::Models::EntityBonus>();
    b->type = type;
    b->effect_type = effectType;
    b->effect_value = value;
    return b;
  };
  reward.boostEffect = {bonus(1, 1, 0.5f), bonus(1, 1, 0.25f), bonus(2, 1, 10), bonus(1, 2, 3), nullptr};
  EXPECT_FLOAT_EQ(reward.GetBoostValue(1), 0.75f);
  EXPECT_FLOAT_EQ(reward.GetBoostValue(2), 3);
  EXPECT_FLOAT_EQ(reward.GetBoostValue(3), 0);
}

TEST(BattleRewardDataTest, ExperienceAndRankRecordsKeepBeforeAndAfter) {
  BattleRewardData::UserRankExpInfo rank(true, 10, 99, 50, 100);
  EXPECT_EQ(rank.mstId, 0);
  EXPECT_TRUE(rank.isRankLimit);
  EXPECT_EQ(rank.level, 10);
  EXPECT_EQ(rank.levelLimit, 99);
  EXPECT_EQ(rank.exp, 50);
  EXPECT_EQ(rank.expLimit, 100);
  rank.SetNextExp(11, 5, 120);
  EXPECT_EQ(rank.nextLevel, 11);
  EXPECT_EQ(rank.nextExp, 5);
  EXPECT_EQ(rank.nextExpLimit, 120);

  // Setting the next rank leaves the values before it alone: rank stays 3 and the limit 40 beside
  // the new 4 and 42.
  BattleRewardData::RankUpInfo up(true, BattleRewardData::RankUpStatus::RankUp, 3, 20, 40);
  up.SetNextRank(4, 22, 42);
  EXPECT_EQ(up.rank, 3);
  EXPECT_EQ(up.spLimit, 40);
  EXPECT_EQ(up.nextRank, 4);
  EXPECT_EQ(up.nextFollowerLimit, 22);
  EXPECT_EQ(up.nextSpLimit, 42);
}

}  // namespace
