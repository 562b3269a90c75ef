#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/skill/SkillEffectSchedule.h"
#include "battle/skill/triggers/OnInvoke.h"

namespace Battle::Skill {
namespace {

using Role = SkillEffectTrigger::EventType;

// A trigger fired by hand; optionally fires the moment it is enabled.
class ManualTrigger : public SkillEffectTrigger {
 public:
  explicit ManualTrigger(Role role, bool fireOnEnable = false) : fireOnEnable_(fireOnEnable) { SetEventType(role); }
  void Fire() { SendEvent(); }
  void Reset() override { ++resets; }
  int resets = 0;

 protected:
  void OnSetEnabled(bool value) override {
    if (value && fireOnEnable_) SendEvent();
  }

 private:
  bool fireOnEnable_;
};

std::shared_ptr<Triggers::OnInvoke> DefaultTrigger(Role role) {
  auto t = std::make_shared<Triggers::OnInvoke>();
  t->SetEventType(role);
  return t;
}

struct Recorder {
  explicit Recorder(SkillEffectSchedule& s) {
    s.onEnable.Add([this] { log += "E"; });
    s.onInvoke.Add([this] { log += "I"; });
    s.onDisable.Add([this] { log += "D"; });
    s.onReset.Add([this] { log += "R"; });
  }
  std::string log;
};

TEST(SkillEffectTriggerTest, EnablingStoresFirstAndOnlyEnabledTriggersSend) {
  ManualTrigger t(Role::OnInvoke);
  int fired = 0;
  auto handle = t.AddOnEvent([&] { ++fired; });
  t.Fire();
  EXPECT_EQ(fired, 0);
  t.SetEnabled(true);
  t.Fire();
  EXPECT_EQ(fired, 1);
  t.RemoveOnEvent(handle);
  t.Fire();
  EXPECT_EQ(fired, 1);
}

TEST(SkillEffectTriggerTest, OnInvokeFiresOnEnableAndOnResetOnlyWhileEnabled) {
  auto t = DefaultTrigger(Role::OnInvoke);
  int fired = 0;
  t->AddOnEvent([&] { ++fired; });
  t->Reset();
  EXPECT_EQ(fired, 0);
  t->SetEnabled(true);
  EXPECT_EQ(fired, 1);
  t->SetEnabled(true);  // already enabled: nothing
  EXPECT_EQ(fired, 1);
  t->Reset();
  EXPECT_EQ(fired, 2);
  t->SetEnabled(false);
  t->Reset();
  EXPECT_EQ(fired, 2);
}

TEST(SkillEffectScheduleTest, ArmsThenActivatesAppliesAndEndsOnItsTriggers) {
  SkillEffectSchedule s;
  auto enable = std::make_shared<ManualTrigger>(Role::OnEnable);
  auto invoke = std::make_shared<ManualTrigger>(Role::OnInvoke);
  auto disable = std::make_shared<ManualTrigger>(Role::OnDisable);
  s.AddTriggers({enable, invoke, disable});
  Recorder r(s);

  s.SetEnabled(true);  // Armed
  EXPECT_FALSE(s.enabled());
  EXPECT_TRUE(enable->enabled());
  EXPECT_FALSE(invoke->enabled());
  invoke->Fire();
  disable->Fire();
  EXPECT_EQ(r.log, "");

  enable->Fire();  // Active
  EXPECT_TRUE(s.enabled());
  EXPECT_FALSE(enable->enabled());
  EXPECT_TRUE(invoke->enabled());
  EXPECT_TRUE(disable->enabled());
  invoke->Fire();
  invoke->Fire();
  EXPECT_EQ(r.log, "EII");

  disable->Fire();  // Dormant
  EXPECT_FALSE(s.enabled());
  EXPECT_FALSE(invoke->enabled());
  EXPECT_FALSE(disable->enabled());
  EXPECT_FALSE(enable->enabled());
  EXPECT_EQ(r.log, "EIID");
}

TEST(SkillEffectScheduleTest, DisablingAnArmedScheduleLeavesItsEnableTriggersArmed) {
  SkillEffectSchedule s;
  auto enable = std::make_shared<ManualTrigger>(Role::OnEnable);
  s.AddTrigger(enable);
  Recorder r(s);
  s.SetEnabled(true);
  s.SetEnabled(false);
  EXPECT_TRUE(enable->enabled());
  EXPECT_EQ(r.log, "");
}

TEST(SkillEffectScheduleTest, DefaultTriggersRegisterApplyAndEndInOneCall) {
  SkillEffectSchedule s;
  s.AddTriggers({DefaultTrigger(Role::OnEnable), DefaultTrigger(Role::OnInvoke),
                 std::make_shared<ManualTrigger>(Role::OnDisable, true)});
  Recorder r(s);
  s.SetEnabled(true);
  EXPECT_EQ(r.log, "EID");
  EXPECT_FALSE(s.enabled());
}

TEST(SkillEffectScheduleTest, EnablingAnActiveScheduleAppliesAgainWithoutANewRegistration) {
  SkillEffectSchedule s;
  s.AddTriggers({DefaultTrigger(Role::OnEnable), DefaultTrigger(Role::OnInvoke)});
  Recorder r(s);
  s.SetEnabled(true);
  s.SetEnabled(true);
  EXPECT_EQ(r.log, "EII");
}

TEST(SkillEffectScheduleTest, ResetRestartsDisableTriggersOnlyWhileActive) {
  SkillEffectSchedule s;
  auto disable = std::make_shared<ManualTrigger>(Role::OnDisable);
  s.AddTriggers({DefaultTrigger(Role::OnEnable), disable});
  Recorder r(s);
  s.Reset();
  EXPECT_EQ(r.log, "");
  EXPECT_EQ(disable->resets, 0);
  s.SetEnabled(true);
  int before = disable->resets;  // reset once on activation
  s.Reset();
  EXPECT_EQ(disable->resets, before + 1);
  EXPECT_EQ(r.log, "ER");
}

TEST(SkillEffectScheduleTest, RepeatReArmsAfterItEnds) {
  SkillEffectSchedule s(nullptr, true);
  auto enable = std::make_shared<ManualTrigger>(Role::OnEnable);
  auto disable = std::make_shared<ManualTrigger>(Role::OnDisable);
  s.AddTriggers({enable, DefaultTrigger(Role::OnInvoke), disable});
  Recorder r(s);
  s.SetEnabled(true);
  enable->Fire();
  disable->Fire();
  EXPECT_FALSE(s.enabled());
  EXPECT_TRUE(enable->enabled());  // Armed again
  enable->Fire();
  EXPECT_EQ(r.log, "EIDEI");
  // Ending by hand re-arms too.
  s.SetEnabled(false);
  EXPECT_TRUE(enable->enabled());
  EXPECT_EQ(r.log, "EIDEID");
}

TEST(SkillEffectScheduleTest, RepeatWithADefaultEnableStartsAgainAtOnce) {
  SkillEffectSchedule s(nullptr, true);
  auto disable = std::make_shared<ManualTrigger>(Role::OnDisable);
  s.AddTriggers({DefaultTrigger(Role::OnEnable), DefaultTrigger(Role::OnInvoke), disable});
  Recorder r(s);
  s.SetEnabled(true);
  disable->Fire();
  EXPECT_TRUE(s.enabled());
  EXPECT_EQ(r.log, "EIDEI");
}

TEST(SkillEffectScheduleTest, ARepeatThatEndsOnItsOwnStartDoesNotRecurse) {
  SkillEffectSchedule s(nullptr, true);
  s.AddTriggers({DefaultTrigger(Role::OnEnable), DefaultTrigger(Role::OnInvoke),
                 std::make_shared<ManualTrigger>(Role::OnDisable, true)});
  Recorder r(s);
  s.SetEnabled(true);
  EXPECT_EQ(r.log, "EIDEID");
  EXPECT_FALSE(s.enabled());
  r.log.clear();
  s.SetEnabled(true);  // can still be started again later
  EXPECT_EQ(r.log, "EIDEID");
}

TEST(SkillEffectScheduleTest, ClearDropsListenersButKeepsTriggers) {
  SkillEffectSchedule s;
  auto enable = std::make_shared<ManualTrigger>(Role::OnEnable);
  s.AddTrigger(enable);
  Recorder r(s);
  s.Clear();
  s.SetEnabled(true);
  enable->Fire();
  EXPECT_TRUE(s.enabled());
  EXPECT_EQ(r.log, "");
  auto copy = s.Clone();
  EXPECT_TRUE(copy->enableTriggers.empty());
  EXPECT_FALSE(copy->enabled());
}

TEST(SkillEffectScheduleTest, WithoutEnableTriggersItStartsWhenEnabled) {
  SkillEffectSchedule s;
  Recorder r(s);
  s.SetEnabled(true);
  EXPECT_TRUE(s.enabled());
  s.SetEnabled(false);
  EXPECT_EQ(r.log, "ED");
}

}  // namespace
}  // namespace Battle::Skill
