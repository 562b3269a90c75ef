/*
 * Checks how link supports gain charge, become ready and get switched on or off. Each test hands a
 * fresh manager a list of entries, raises turns through the fake turn manager and reads the charge
 * back by entry index. Charge begins at cost minus initial cost, grows by one per non-instant
 * turn, and an enabled entry is ready once it reaches the cost.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "battle/flow/BattleInfo.h"
#include "battle/flow/SharedObject.h"
#include "battle/turn/LinkSupportManager.h"
#include "engine/SceneObject.h"
#include "tests/battle/turn/FakeTurnManager.h"
#include "tests/support/EngineTest.h"

namespace Battle::testing {
namespace {

class LinkSupportManagerTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The service slot keeps the fake alive; this pointer only borrows it.
    turns = &FakeTurnManager::Install();
    manager = engine::SceneObject::Create("LinkSupportManager")->AddComponent<LinkSupportManager>();
  }
  void TearDown() override {
    // Drops the battle info a test may have shared, so the next test does not start with its
    // passive buddy.
    SharedObject::ResetStatic();
    EngineTest::TearDown();
  }
  static LinkSupportManager::LinkSupportAction Entry(int32_t cost, int32_t initialCost) {
    LinkSupportManager::LinkSupportAction entry;
    entry.skillData.cost = cost;
    entry.skillData.initialCost = initialCost;
    return entry;
  }
  void Turns(int n, bool instant = false) {
    // Numbering restarts at 1 on each call, so Turns(2) then Turns(1) raises turns 1, 2, 1. The
    // charge depends on how many are raised.
    for (int i = 0; i < n; ++i) turns->NextTurn(i + 1, instant);
  }

  FakeTurnManager* turns = nullptr;
  LinkSupportManager* manager = nullptr;
};

TEST_F(LinkSupportManagerTest, ChargeStartsFromTheInitialCostAndCountsNonInstantTurns) {
  manager->Initialize({Entry(3, 0), Entry(3, 3)});
  ASSERT_EQ(LinkSupportManager::Instance(), manager);
  EXPECT_TRUE(manager->IsReady(0));
  EXPECT_FALSE(manager->IsReady(1));
  EXPECT_EQ(manager->GetCoolTime(1), 3);
  Turns(2, true);  // instant turns charge nothing
  EXPECT_EQ(manager->GetSkillStatus(1)->cp(), 0);
  Turns(2);
  EXPECT_FALSE(manager->IsReady(1));
  Turns(1);
  EXPECT_TRUE(manager->IsReady(1));
}

TEST_F(LinkSupportManagerTest, UsedLinkSupportIsReadyAgainAfterCostPlusOneTurns) {
  manager->Initialize({Entry(2, 0)});
  // From -1, two turns reach 1, one short of the cost of 2; the third makes it ready.
  manager->SetCp(0, -1);
  Turns(2);
  EXPECT_FALSE(manager->IsReady(0));
  Turns(1);
  EXPECT_TRUE(manager->IsReady(0));
}

TEST_F(LinkSupportManagerTest, UnusedChargeRunsPastTheCostUntilAChangeClampsIt) {
  manager->Initialize({Entry(2, 0)});
  Turns(2);
  EXPECT_EQ(manager->GetSkillStatus(0)->cp(), 4);
  EXPECT_EQ(manager->GetCoolTime(0), 0);
  EXPECT_FLOAT_EQ(manager->GetPercentage(0), 2.0f);
  // 4 - 1 = 3 is above the cost, so it is cut to 2. Below, 2 - 10 = -8 stops at the floor of -1.
  manager->ChangeCp(0, -1);
  EXPECT_EQ(manager->GetSkillStatus(0)->cp(), 2);
  EXPECT_TRUE(manager->IsReady(0));
  manager->ChangeCpAll(-10);
  EXPECT_EQ(manager->GetSkillStatus(0)->cp(), -1);
  manager->FullChargeCpAll();
  EXPECT_EQ(manager->GetSkillStatus(0)->cp(), 2);
}

TEST_F(LinkSupportManagerTest, OutOfRangeIndicesGiveNeutralValues) {
  manager->Initialize({Entry(0, 0)});
  // With one entry, these are the indices just either side of the only valid one, 0.
  for (int32_t index : {-1, 1}) {
    EXPECT_FALSE(manager->IsReady(index));
    EXPECT_FALSE(manager->Enabled(index));
    EXPECT_FALSE(manager->SatisfyCost(index));
    EXPECT_EQ(manager->GetSkillStatus(index), nullptr);
    EXPECT_EQ(manager->GetCoolTime(index), 0);
    EXPECT_EQ(manager->GetMaxCoolTime(index), 0);
    EXPECT_FALSE(manager->SetEnabled(index, true, nullptr));
  }
  EXPECT_FLOAT_EQ(manager->GetPercentage(0), 0.0f);  // zero cost
}

TEST_F(LinkSupportManagerTest, PassiveBuddysLinkSupportCannotBeSwitchedOff) {
  auto info = std::make_shared<BattleInfo>();
  info->buddies.resize(2);
  info->buddies[0].data.isPassiveSkill = true;
  SharedObject::Set(info);
  manager->Initialize({Entry(1, 0), Entry(1, 0)});
  EXPECT_FALSE(manager->SetEnabled(0, false, nullptr));
  EXPECT_TRUE(manager->Enabled(0));
  // Also false, though this call does take effect: the result alone does not tell a refusal from a
  // switch-off, so Enabled is checked too.
  EXPECT_FALSE(manager->SetEnabled(1, false, nullptr));
  EXPECT_FALSE(manager->Enabled(1));
  EXPECT_FALSE(manager->IsReady(1));
  EXPECT_TRUE(manager->SetEnabled(1, true, nullptr));
  EXPECT_TRUE(manager->IsReady(1));
}

TEST_F(LinkSupportManagerTest, StopsChargingOnceDestroyed) {
  manager->Initialize({Entry(1, 1)});
  engine::DestroyImmediate(manager->GetSceneObject());
  Turns(1);  // must not reach the destroyed manager
  EXPECT_EQ(LinkSupportManager::Instance(), nullptr);
}

}  // namespace
}  // namespace Battle::testing
