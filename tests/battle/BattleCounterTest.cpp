/*
 * Drives the static battle counter with a small made-up battle and reads the totals back through
 * GetCountData. Initialize has to run first: before it there is no data, and it builds the entries
 * that later calls find by character id or by buddy index. Calls that match no entry must change
 * nothing, so several tests mix such calls with matching ones. Because the state is static, a
 * second Initialize must replace all that the first battle counted.
 */
#include <gtest/gtest.h>

#include <vector>

#include "battle/flow/BattleCounter.h"
#include "tests/support/EngineTest.h"

namespace {

using Battle::BattleCounter;
using Battle::BattleInfo;

// Only the id is filled in, because the counter is expected to match skills by id alone.
Battle::SkillData Skill(int32_t id) {
  Battle::SkillData skill;
  skill.id = id;
  return skill;
}

Battle::ActorInfo Character(int64_t id, std::vector<int32_t> activeSkills) {
  Battle::ActorInfo info;
  info.data.id = id;
  for (int32_t skill : activeSkills) info.data.activeSkills.push_back(Skill(skill));
  return info;
}

// The isSupport flag decides whether Initialize puts the buddy in the numbered list or in the
// separate support entry.
Battle::BuddyInfo Buddy(int64_t id, int32_t skillID, bool isSupport = false) {
  Battle::BuddyInfo info;
  info.data.id = id;
  info.data.skillID = skillID;
  info.data.isSupport = isSupport;
  return info;
}

// Two characters, two buddies and the helper's support buddy listed last, three rounds.
BattleInfo ThreeRoundBattle() {
  BattleInfo info;
  info.characters = {Character(11, {101, 102}), Character(12, {201})};
  // Ids 31 and 32 become buddies[0] and buddies[1], while 39 becomes the support entry. Index 2 is
  // therefore the first one past the numbered buddies.
  info.buddies = {Buddy(31, 301), Buddy(32, 302), Buddy(39, 309, true)};
  // Default rounds are enough here, as the counter takes only their number: three rounds give
  // three zeros in wavesFinishedTurn.
  info.rounds.resize(3);
  return info;
}

class BattleCounterTest : public engine::testing::EngineTest {};

TEST_F(BattleCounterTest, InitializeBuildsOneEntryPerCombatantFromTheDescription) {
  EXPECT_EQ(BattleCounter::GetCountData(), nullptr);
  BattleCounter::Initialize(ThreeRoundBattle());
  const BattleCounter::CountData* data = BattleCounter::GetCountData();
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->wavesFinishedTurn, (std::vector<int32_t>{0, 0, 0}));
  ASSERT_EQ(data->allies.size(), 2u);
  EXPECT_EQ(data->allies[0].character_id, 11);
  ASSERT_EQ(data->allies[0].skills.size(), 2u);
  EXPECT_EQ(data->allies[0].skills[1].skill_id, 102);
  ASSERT_EQ(data->buddies.size(), 2u);
  EXPECT_EQ(data->buddies[1].buddy_id, 32);
  ASSERT_EQ(data->buddies[1].skills.size(), 1u);
  EXPECT_EQ(data->buddies[1].skills[0].skill_id, 302);
  ASSERT_TRUE(data->support);
  EXPECT_EQ(data->support->buddy_id, 39);
  // Buddy() sets no user, so the support entry has none to carry over.
  EXPECT_TRUE(data->support->user_id.empty());
}

TEST_F(BattleCounterTest, RoundsRecordTheTurnTheyEndedAt) {
  BattleCounter::Initialize(ThreeRoundBattle());
  BattleCounter::FinishRound(1, 3);
  BattleCounter::FinishRound(2, 7);
  // Rounds are numbered from 1, so round 1 fills slot 0 and round 2 fills slot 1. Rounds 0 and 4
  // lie outside 1 to 3 and must be dropped without touching a neighbouring slot.
  BattleCounter::FinishRound(0, 99);
  BattleCounter::FinishRound(4, 99);
  EXPECT_EQ(BattleCounter::GetCountData()->wavesFinishedTurn, (std::vector<int32_t>{3, 7, 0}));
}

TEST_F(BattleCounterTest, CharactersCountBurstsTheirOwnActiveSkillsAndDeaths) {
  BattleCounter::Initialize(ThreeRoundBattle());
  BattleCounter::ExecuteSkill(11, Skill(102));
  BattleCounter::ExecuteSkill(11, Skill(102));
  BattleCounter::ExecuteSkill(11, Skill(999));  // a burst skill: not among the active skills
  BattleCounter::ExecuteSkill(77, Skill(102));  // no such character
  BattleCounter::ExecuteBurst(12);
  BattleCounter::Dead(12, true, 2);
  BattleCounter::Dead(12, true, 2);
  const auto& allies = BattleCounter::GetCountData()->allies;
  EXPECT_EQ(allies[0].skills[0].count, 0);
  EXPECT_EQ(allies[0].skills[1].count, 2);
  // Using the unlisted skill 999 does not raise this count; character 12 gets its 1 from
  // ExecuteBurst.
  EXPECT_EQ(allies[0].burst_count, 0);
  EXPECT_EQ(allies[1].burst_count, 1);
  // Deaths of an ally add up, so two identical calls give 2, whereas a repeated opponent is listed
  // once.
  EXPECT_EQ(allies[1].dead_count, 2);
  EXPECT_EQ(allies[1].burst_skill_count, 0);
  EXPECT_TRUE(BattleCounter::GetCountData()->deadOpponentIDs.empty());
}

TEST_F(BattleCounterTest, AnOpponentThatDiesTwiceIsListedOnce) {
  BattleCounter::Initialize(ThreeRoundBattle());
  // With false as the second argument the death goes to the opponent list, which holds the third
  // argument (7 or 4) and not the first.
  BattleCounter::Dead(5001, false, 7);
  BattleCounter::Dead(5002, false, 4);
  BattleCounter::Dead(5001, false, 7);
  EXPECT_EQ(BattleCounter::GetCountData()->deadOpponentIDs, (std::vector<int32_t>{7, 4}));
}

TEST_F(BattleCounterTest, LinkSupportIndicesPastTheBuddiesCountForTheSupportBuddy) {
  BattleCounter::Initialize(ThreeRoundBattle());
  BattleCounter::ExecuteBuddy(1);
  // Index 2 equals the number of numbered buddies, so it falls through to the support buddy, and
  // two calls give a count of 2.
  BattleCounter::ExecuteBuddy(2);
  BattleCounter::ExecuteBuddy(2);
  const auto* data = BattleCounter::GetCountData();
  EXPECT_EQ(data->buddies[0].skills[0].count, 0);
  EXPECT_EQ(data->buddies[1].skills[0].count, 1);
  EXPECT_EQ(data->support->skill_count, 2);

  BattleInfo noSupport = ThreeRoundBattle();
  // Removing the last element takes out the support buddy, which relies on ThreeRoundBattle
  // listing it last.
  noSupport.buddies.pop_back();
  BattleCounter::Initialize(noSupport);
  // With no support entry, indices 2 and 5 have no target and must be ignored.
  BattleCounter::ExecuteBuddy(2);
  BattleCounter::ExecuteBuddy(5);
  EXPECT_FALSE(BattleCounter::GetCountData()->support);
  // This was 1 before the second Initialize, so the zero also shows that the old count is gone.
  EXPECT_EQ(BattleCounter::GetCountData()->buddies[1].skills[0].count, 0);
}

TEST_F(BattleCounterTest, AidsAndContinuesCountUpAndANewBattleStartsAfresh) {
  BattleCounter::Initialize(ThreeRoundBattle());
  BattleCounter::ExecuteLinkAid();
  BattleCounter::ExecuteLinkAid();
  BattleCounter::ExecuteContinue();
  // Puts one entry in the opponent list, so that the last check has something to see cleared.
  BattleCounter::Dead(1, false, 3);
  EXPECT_EQ(BattleCounter::GetCountData()->linkAid, 2);
  EXPECT_EQ(BattleCounter::GetCountData()->executedContinue, 1);
  BattleCounter::Initialize(ThreeRoundBattle());
  EXPECT_EQ(BattleCounter::GetCountData()->linkAid, 0);
  EXPECT_EQ(BattleCounter::GetCountData()->executedContinue, 0);
  EXPECT_TRUE(BattleCounter::GetCountData()->deadOpponentIDs.empty());
}

TEST_F(BattleCounterTest, SixtyFourBitIdsKeepTheirLowBits) {
  BattleInfo info;
  // The id is 4294967301, whose low 32 bits are 5.
  info.characters = {Character((int64_t{1} << 32) + 5, {})};
  info.rounds.resize(1);
  BattleCounter::Initialize(info);
  EXPECT_EQ(BattleCounter::GetCountData()->allies[0].character_id, 5);
  // The full 64-bit id must still find the entry that now shows 5.
  BattleCounter::ExecuteBurst((int64_t{1} << 32) + 5);
  EXPECT_EQ(BattleCounter::GetCountData()->allies[0].burst_count, 1);
}

}  // namespace
