/*
 * Checks which decay table a damage uses: the lookup by rarity, the choice by current turn action,
 * and the keeping of that choice. SetUp installs three tables for each of the skill, burst and
 * link support families. A table holds one point whose threshold encodes its family and rarity, so
 * the single float read by Mark tells which one was picked: 202 is the burst table for rarity 2,
 * and -1 means none.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "battle/skill/DamageDecayTable.h"
#include "tests/battle/skill/SkillActorFixture.h"

namespace Battle::Skill {
namespace {

using Tables = std::vector<DamageDecayTable::DecayDataArray>;

// Each table has one point whose threshold tells which table and rarity it is.
Tables MakeTables(float base, int count) {
  Tables tables(static_cast<size_t>(count));
  // Index r serves rarity r + 1, so base 100 with count 3 gives the marks 101, 102 and 103.
  for (int r = 0; r < count; ++r) tables[static_cast<size_t>(r)].decayData = {{base + static_cast<float>(r + 1), 0.5f}};
  return tables;
}

float Mark(const std::vector<DamageDecayTable::DecayData>* table) {
  return table && !table->empty() ? table->front().decayValue : -1.0f;
}

class DamageDecayTableTest : public testing::SkillActorFixture {
 protected:
  void SetUp() override {
    SkillActorFixture::SetUp();
    SystemParameter::SetSkillAttackDecayDataArray(MakeTables(100.0f, 3));
    SystemParameter::SetBurstAttackDecayDataArray(MakeTables(200.0f, 3));
    SystemParameter::SetLinkSupportDecayDataArray(MakeTables(300.0f, 3));
  }
  Actor* Rare(int32_t rarity, bool enemy = false) {
    ActorData data = Data(enemy ? ActorType::Zako : ActorType::Player, "a");
    data.rarity = rarity;
    return Make(data);
  }
};

TEST_F(DamageDecayTableTest, ARarityOutsideTheTablesHasNoTable) {
  const Tables tables = MakeTables(0.0f, 3);
  struct Case {
    int32_t rarity;
    float mark;
  };
  // With three tables, rarities 1 and 3 are the ends of the range. The values -1, 0 and 4 lie just
  // outside and must give null rather than index the vector.
  for (const Case& c : {Case{-1, -1.0f}, Case{0, -1.0f}, Case{1, 1.0f}, Case{3, 3.0f}, Case{4, -1.0f}})
    EXPECT_EQ(Mark(DamageDecayTable::ForRarity(tables, c.rarity)), c.mark) << "rarity " << c.rarity;
  EXPECT_EQ(DamageDecayTable::ForRarity({}, 1), nullptr);
}

TEST_F(DamageDecayTableTest, TheTableFollowsTheCurrentAction) {
  using O = TurnActionOrder;
  Actor* hero = Rare(2);
  Actor* enemy = Rare(1, true);
  // The buddy's 3 differs from the hero's 2, so a mark of 303 can only come from the callback.
  auto buddy = [] { return std::optional<int32_t>(3); };
  EXPECT_EQ(Mark(DamageDecayTable::Choose(*hero, std::nullopt, {})), 102.0f) << "no action: the skill table";
  EXPECT_EQ(Mark(DamageDecayTable::Choose(*hero, O::BurstAction, {})), 202.0f);
  EXPECT_EQ(Mark(DamageDecayTable::Choose(*hero, O::AttackLinkSupportAction, buddy)), 303.0f)
      << "the buddy's rarity";
  // An empty callback leaves a link support without a rarity; the hero's own 2 is not used
  // instead.
  EXPECT_EQ(Mark(DamageDecayTable::Choose(*hero, O::AssistLinkSupportAction, {})), -1.0f);
  EXPECT_EQ(Mark(DamageDecayTable::Choose(*hero, O::CharacterAttackAction, {})), 102.0f);
  EXPECT_EQ(Mark(DamageDecayTable::Choose(*enemy, O::EnemyAction, {})), -1.0f) << "an enemy's own action";
  EXPECT_EQ(Mark(DamageDecayTable::Choose(*enemy, std::nullopt, {})), 101.0f);
  EXPECT_EQ(Mark(DamageDecayTable::Choose(*Rare(0), std::nullopt, {})), -1.0f) << "rarity below 1";
  EXPECT_EQ(Mark(DamageDecayTable::Choose(*Rare(9), O::BurstAction, {})), -1.0f) << "past the end";
}

TEST_F(DamageDecayTableTest, TheFirstChoiceIsKeptSoABurstTableOutlastsTheBurst) {
  Actor* hero = Rare(1);
  DamageDecayTable table;
  EXPECT_FALSE(table.chosen());
  EXPECT_EQ(table.Get(*hero, TurnActionOrder::BurstAction, {}).front().decayValue, 201.0f);
  EXPECT_EQ(table.Get(*hero, TurnActionOrder::CharacterAttackAction, {}).front().decayValue, 201.0f);
  EXPECT_EQ(table.Get(*hero).front().decayValue, 201.0f);

  DamageDecayTable fromRecipe({{5.0f, 0.1f}});
  EXPECT_EQ(fromRecipe.Get(*hero, TurnActionOrder::BurstAction, {}).front().decayValue, 5.0f);

  DamageDecayTable enemyOwn;
  EXPECT_TRUE(enemyOwn.Get(*Rare(1, true), TurnActionOrder::EnemyAction, {}).empty());
  // A fresh choice with no action would give this enemy 101, so the empty result shows that "none"
  // is remembered too.
  EXPECT_TRUE(enemyOwn.Get(*Rare(1, true), std::nullopt, {}).empty()) << "chosen once, even when it chose none";
}

}  // namespace
}  // namespace Battle::Skill
