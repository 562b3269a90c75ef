#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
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
  // Goes through the normal send, so firing a trigger that is switched off reaches no listener.
  void Fire() { SendEvent(); }
  void Reset() override { ++resets; }
  int resets = 0;

 protected:
  // Sends from inside the switch itself. That works because the enabled state is stored before
  // this hook runs, and it lets a schedule end while it is still starting.
  void OnSetEnabled(bool value) override {
    if (value && fireOnEnable_) SendEvent();
  }

 private:
  bool fireOnEnable_;
};

// The class and the role are independent: this trigger fires as soon as it is switched on, in
// whichever role the schedule uses it.
std::shared_ptr<Triggers::OnInvoke> DefaultTrigger(Role role) {
  auto t = std::make_shared<Triggers::OnInvoke>();
  t->SetEventType(role);
  return t;
}

// The listeners hold a pointer to this object, so it must not be copied or moved, and it has to
// live as long as the schedule sends events.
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
  // The trigger is still enabled here, so the silence that follows comes from the removed
  // listener.
  t.RemoveOnEvent(handle);
  t.Fire();
  EXPECT_EQ(fired, 1);
}

TEST(SkillEffectTriggerTest, OnInvokeFiresOnEnableAndOnResetOnlyWhileEnabled) {
  auto t = DefaultTrigger(Role::OnInvoke);
  int fired = 0;
  t->AddOnEvent([&] { ++fired; });
  // Reset counts as a new firing for an enabled trigger and does nothing for one that is off.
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
  // While the schedule is armed these two are still off, so firing them neither applies nor ends
  // anything.
  invoke->Fire();
  disable->Fire();
  EXPECT_EQ(r.log, "");

  enable->Fire();  // Active
  EXPECT_TRUE(s.enabled());
  // Once active, the enable trigger is off, so it can't start the schedule a second time.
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
  // Without repeat, ending switches off all three triggers and leaves nothing that could start the
  // schedule by itself.
  EXPECT_FALSE(enable->enabled());
  EXPECT_EQ(r.log, "EIID");
}

TEST(SkillEffectScheduleTest, DisablingAnArmedScheduleLeavesItsEnableTriggersArmed) {
  SkillEffectSchedule s;
  auto enable = std::make_shared<ManualTrigger>(Role::OnEnable);
  s.AddTrigger(enable);
  Recorder r(s);
  s.SetEnabled(true);
  // An armed schedule has not started, so there is nothing to end: no D is logged and the enable
  // trigger stays on.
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
  // The second round runs like the first, with the same trigger objects.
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
  // Each start ends itself and arms the next one. The schedule allows one such restart and then
  // stays off, which gives two rounds instead of endless recursion.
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
  // The triggers still drive the schedule to active, but nobody hears it. The clone below starts
  // without triggers and switched off.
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

// Triggers that log their switching, and may add triggers to the schedule while switched.
class LoggingTrigger : public SkillEffectTrigger {
 public:
  LoggingTrigger(Role role, std::string name, std::string& log) : name_(std::move(name)), log_(log) {
    SetEventType(role);
  }
  std::function<void()> onSwitchedOn;

 protected:
  void OnSetEnabled(bool value) override {
    log_ += (value ? "+" : "-") + name_;
    // The hook is emptied before it is called, so it runs once even if the trigger is switched on
    // again later.
    if (value && onSwitchedOn) std::exchange(onSwitchedOn, nullptr)();
  }

 private:
  std::string name_;
  std::string& log_;
};

// A walk over a trigger list covers the entries it had at its start, and must survive the list
// growing meanwhile. The hook on a adds triggers during the invoke walk, alternating between the
// invoke and disable roles: 9 added means 5 invoke and 4 disable triggers.
TEST(SkillEffectScheduleTest, TriggersAddedWhileItsListsAreWalkedJoinFromTheNextWalk) {
  // Few added (the list keeps its place) and many (the list moves under the walk).
  for (int added : {1, 9}) {
    SCOPED_TRACE(added);
    std::string log;
    SkillEffectSchedule s;
    auto first = std::make_shared<LoggingTrigger>(Role::OnInvoke, "a", log);
    auto second = std::make_shared<LoggingTrigger>(Role::OnInvoke, "b", log);
    auto end = std::make_shared<LoggingTrigger>(Role::OnDisable, "z", log);
    s.AddTrigger(first);
    s.AddTrigger(second);
    s.AddTrigger(end);
    std::vector<std::shared_ptr<LoggingTrigger>> late;
    first->onSwitchedOn = [&] {
      for (int i = 0; i < added; ++i) {
        late.push_back(std::make_shared<LoggingTrigger>(i % 2 ? Role::OnDisable : Role::OnInvoke, "n", log));
        s.AddTrigger(late.back());
      }
    };
    s.SetEnabled(true);
    // The invoke walk began with a and b; the disable walk began after it, with z and the new
    // disable triggers.
    std::string expected = "+a+b+z";
    for (int i = 1; i < added; i += 2) expected += "+n";
    EXPECT_EQ(log, expected);
    // The new invoke triggers were never switched on, so switching off passes them silently.
    log.clear();
    s.SetEnabled(false);
    expected = "-a-b-z";
    for (int i = 1; i < added; i += 2) expected += "-n";
    EXPECT_EQ(log, expected);
    // With 1 added there are 3 invoke triggers, with 9 there are 7: the two originals plus the
    // even-numbered additions.
    EXPECT_EQ(s.invokeTriggers.size(), 2u + static_cast<size_t>((added + 1) / 2));
    log.clear();
    // The second start walks the full lists, so the late invoke triggers are switched on too,
    // after a and b and before z. The hook is used up, so nothing more is added.
    s.SetEnabled(true);
    expected = "+a+b";
    for (int i = 0; i < added; i += 2) expected += "+n";
    expected += "+z";
    for (int i = 1; i < added; i += 2) expected += "+n";
    EXPECT_EQ(log, expected);
  }
}

}  // namespace
}  // namespace Battle::Skill
