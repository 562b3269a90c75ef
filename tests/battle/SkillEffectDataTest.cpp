/*
 * Checks the order in which a skill effect entry yields its triggers, and that a new entry gets
 * argument records of its own. Small local structs fill the template's parameters, so no real
 * skill data is needed. Walk flattens one pass into role and name pairs, which a test compares
 * with a whole expected list.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/flow/SkillEffectData.h"

namespace {

struct Effect {
  float weight = 1;
};
struct Target {
  int mode = 0;
};
struct Condition {};
struct Trigger {
  std::string name;
};
using EffectData = Battle::BasicSkillEffectData<Effect, Target, Condition, Trigger>;
using Battle::SkillEffectTriggerRole;

std::shared_ptr<Trigger> T(std::string name) { return std::make_shared<Trigger>(Trigger{std::move(name)}); }

std::vector<std::pair<SkillEffectTriggerRole, std::string>> Walk(const EffectData& data) {
  std::vector<std::pair<SkillEffectTriggerRole, std::string>> seen;
  for (const auto& [role, trigger] : data.triggers()) seen.emplace_back(role, trigger->name);
  return seen;
}

TEST(SkillEffectDataTest, TriggersListEnableThenInvokeThenDisableEachInOrder) {
  EffectData data;
  data.enableTriggers = {T("enable")};
  // Two triggers in one role show the order within it, and the unset invoke list must add nothing.
  data.disableTriggers = {T("first"), T("second")};
  using R = SkillEffectTriggerRole;
  const std::vector<std::pair<R, std::string>> expected{
      {R::OnEnable, "enable"}, {R::OnDisable, "first"}, {R::OnDisable, "second"}};
  EXPECT_EQ(Walk(data), expected);
  EXPECT_EQ(Walk(data), expected) << "walked again from the start";

  // The walk is now enable, invoke, first, second, so index 1 changes from first to invoke.
  data.invokeTriggers = {T("invoke")};
  EXPECT_EQ(Walk(data).at(1), (std::pair<R, std::string>{R::OnInvoke, "invoke"})) << "read as it is walked";
  EXPECT_TRUE(Walk(EffectData()).empty());
}

TEST(SkillEffectDataTest, ANewEntryHoldsFreshArgumentRecords) {
  EffectData a, b;
  ASSERT_NE(a.effect, nullptr);
  ASSERT_NE(a.target, nullptr);
  ASSERT_NE(a.conditionTarget, nullptr);
  EXPECT_NE(a.target, a.conditionTarget);
  EXPECT_NE(a.effect, b.effect);
  // The non-zero default tells an initialised record from a merely zeroed one.
  EXPECT_FLOAT_EQ(a.effect->weight, 1);
  EXPECT_TRUE(a.conditions.empty());
}

}  // namespace
