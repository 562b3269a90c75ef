/*
 * Follows triggers that count turns, first alone and then as the part that ends a
 * SkillEffectSchedule. A fake turn manager installed before each test lets it play turns one by
 * one and mark them as instant. Counting happens only while a trigger is enabled, and the count
 * starts over once it fires or is reset.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "battle/skill/SkillEffectSchedule.h"
#include "battle/skill/triggers/OnInvoke.h"
#include "battle/skill/triggers/OnTurnCount.h"
#include "tests/battle/turn/FakeTurnManager.h"
#include "tests/support/EngineTest.h"

namespace Battle::Skill {
namespace {

using Role = SkillEffectTrigger::EventType;

class SkillEffectTriggersTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    turns = &testing::FakeTurnManager::Install();
  }
  testing::FakeTurnManager* turns = nullptr;
};

// Turns 1 and 3 are instant, so only 2, 4 and 5 use up the count of 3 and the firing falls on turn
// 5. The count is then back at 3, turns 6 and 7 take it to 1, and Reset restores it without
// firing.
TEST_F(SkillEffectTriggersTest, TurnCountSkipsInstantTurnsAndCountsAgainAfterFiring) {
  Triggers::OnTurnCount t(3);
  std::string fired;
  t.AddOnEvent([&] { fired += "x"; });
  t.SetEnabled(true);
  const bool instant[] = {true, false, true, false, false};
  for (int i = 0; i < 5; ++i) {
    turns->NextTurn(i + 1, instant[i]);
    EXPECT_EQ(fired, i == 4 ? "x" : "") << "turn " << i + 1;
  }
  EXPECT_EQ(t.remains(), 3);
  turns->NextTurn(6, false);
  turns->NextTurn(7, false);
  EXPECT_EQ(t.remains(), 1);
  t.Reset();
  EXPECT_EQ(t.remains(), 3);
}

// Turn 1 comes before enabling and turn 3 after disabling, so only turn 2 is counted.
TEST_F(SkillEffectTriggersTest, TurnCountListensOnlyWhileEnabled) {
  Triggers::OnTurnCount t(1);
  int fired = 0;
  t.AddOnEvent([&] { ++fired; });
  turns->NextTurn(1, false);
  t.SetEnabled(true);
  turns->NextTurn(2, false);
  t.SetEnabled(false);
  turns->NextTurn(3, false);
  EXPECT_EQ(fired, 1);
  EXPECT_TRUE(turns->onNextTurn().Empty());
}

TEST_F(SkillEffectTriggersTest, ACountBelowOneNeverFires) {
  Triggers::OnTurnCount t(0);
  int fired = 0;
  t.AddOnEvent([&] { ++fired; });
  t.SetEnabled(true);
  for (int i = 0; i < 4; ++i) turns->NextTurn(i, false);
  EXPECT_EQ(fired, 0);
}

// Enabling the schedule sets off the enable and invoke triggers at once, in that order, hence "EI"
// before any turn. The third turn runs the disable role, and the schedule then switches itself off
// and leaves the turn event.
TEST_F(SkillEffectTriggersTest, AThreeTurnDisableRegistersAppliesOnceAndEndsOnTheThirdTurn) {
  SkillEffectSchedule s;
  auto enable = std::make_shared<Triggers::OnInvoke>();
  enable->SetEventType(Role::OnEnable);
  auto invoke = std::make_shared<Triggers::OnInvoke>();
  invoke->SetEventType(Role::OnInvoke);
  auto disable = std::make_shared<Triggers::OnTurnCount>(3);
  disable->SetEventType(Role::OnDisable);
  s.AddTriggers({enable, invoke, disable});
  std::string log;
  s.onEnable.Add([&] { log += "E"; });
  s.onInvoke.Add([&] { log += "I"; });
  s.onDisable.Add([&] { log += "D"; });
  s.SetEnabled(true);
  EXPECT_EQ(log, "EI");
  turns->NextTurn(1, false);
  turns->NextTurn(2, false);
  EXPECT_EQ(disable->remains(), 1);
  EXPECT_EQ(log, "EI");
  turns->NextTurn(3, false);
  EXPECT_EQ(log, "EID");
  EXPECT_FALSE(s.enabled());
  EXPECT_TRUE(turns->onNextTurn().Empty());
}

}  // namespace
}  // namespace Battle::Skill
