/*
 * Runs schedulers on real actors with a fake turn manager and checks how often an effect is
 * applied and when it is registered on and removed from a target. Invoke makes one schedule per
 * target, the schedule's triggers start and end it, and the target's status container keeps the
 * running schedules. The fixture's log shows registration as a plus and removal as a minus,
 * followed by h for the hero or s for the slime. Time passes when a test calls NextTurn, so turn
 * counts can be followed step by step.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/actors/ActorStatus.h"
#include "battle/skill/ActorSkillBuilder.h"
#include "battle/skill/ActorSkillEffect.h"
#include "battle/skill/ActorSkillEffectTrigger.h"
#include "battle/skill/SkillEffectScheduler.h"
#include "battle/skill/triggers/OnTurnCount.h"
#include "engine/SceneObject.h"
#include "tests/battle/skill/SkillActorFixture.h"
#include "tests/battle/turn/FakeTurnManager.h"

namespace Battle::Skill {
namespace {

using Role = SkillEffectTrigger::EventType;

// Notes each target and weight instead of changing the actor, so the size of the lists is the
// number of times the effect was applied.
class RecordingActorEffect : public ActorSkillEffect {
 public:
  RecordingActorEffect() : ActorSkillEffect(false) {}
  using ActorSkillEffect::Apply;
  // The using line above keeps the base class's other Apply overloads visible, which this override
  // would otherwise hide.
  void Apply(Actor&, Actor& target, float weight) override {
    targets.push_back(&target);
    weights.push_back(weight);
  }
  std::vector<Actor*> targets;
  std::vector<float> weights;
};

// Real actors and statuses; the scheduler's triggers come from the builder's table.
class SkillEffectSchedulerTest : public testing::SkillActorFixture {
 protected:
  void SetUp() override {
    SkillActorFixture::SetUp();
    // Turn-count triggers listen to this manager, so it is put in place before a test makes any.
    turns = &Battle::testing::FakeTurnManager::Install();
    hero = Hero();
    slime = Enemy();
    for (Actor* a : {hero, slime}) {
      // Captures the actor by value, as the loop variable is gone by the time the event is sent.
      a->events()->onAddSkillEffect().Add([this, a](ISkillEffect*) { log += a == hero ? "+h" : "+s"; });
      a->events()->onRemoveSkillEffect().Add([this, a](ISkillEffect*) { log += a == hero ? "-h" : "-s"; });
    }
  }

  std::shared_ptr<ISkillEffectTrigger> Trigger(SkillEffectTriggerType kind, Role role, std::string value = "") {
    // The builder is made for the hero, who is also the owner in these tests. The role is set
    // afterwards, which lets an Invoke trigger serve as the one that ends an effect.
    ActorSkillBuilder builder(hero);
    SkillEffectTriggerArgs args;
    args.type = kind;
    args.value = std::move(value);
    auto t = builder.CreateSkillEffectTrigger(kind, args);
    t->SetEventType(role);
    return t;
  }
  std::shared_ptr<SkillEffectScheduler> Scheduler(std::vector<std::shared_ptr<ISkillEffectTrigger>> triggers,
                                                  std::vector<engine::Object*> targets, bool repeat = false) {
    // Each scheduler made in a test shares the fixture's one effect, so its records and schedule
    // counts cover them all.
    return std::make_shared<SkillEffectScheduler>(effect, std::make_shared<testing::FixedTarget>(std::move(targets)),
                                                  ConditionList{}, nullptr, std::move(triggers),
                                                  repeat);
  }
  // Counts the schedules the actor's status holds for this effect; 0 means it is no longer running
  // there.
  static int Schedules(Actor* a, ISkillEffect* e) { return a->status()->container()->GetSkillEffectScheduleCount(e); }

  Battle::testing::FakeTurnManager* turns = nullptr;
  Actor* hero = nullptr;
  Actor* slime = nullptr;
  std::shared_ptr<RecordingActorEffect> effect = std::make_shared<RecordingActorEffect>();
  std::string log;
};

// Turn 2 is passed with true and isn't counted. The count goes 3, 2, 2, 1 over the first three
// calls, and the fourth brings it to 0 and ends the effect.
TEST_F(SkillEffectSchedulerTest, AThreeTurnEffectRegistersAppliesOnceAndEndsAfterTheThirdCountedTurn) {
  auto scheduler = Scheduler({Trigger(SkillEffectTriggerType::TurnCount, Role::OnDisable, "3")}, {slime});
  EXPECT_EQ(scheduler->triggers().size(), 3u) << "the default enable and invoke triggers were added";
  ASSERT_TRUE(scheduler->Invoke(hero, 1.0f));
  EXPECT_EQ(log, "+s");
  EXPECT_EQ(effect->targets, std::vector<Actor*>{slime});
  auto schedule = scheduler->schedule(slime);
  ASSERT_NE(schedule, nullptr);
  EXPECT_EQ(slime->status()->GetTurnCount(effect.get(), schedule.get()), 3);
  turns->NextTurn(1, false);
  turns->NextTurn(2, true);
  turns->NextTurn(3, false);
  EXPECT_EQ(slime->status()->GetTurnCount(effect.get(), schedule.get()), 1);
  EXPECT_EQ(log, "+s");
  turns->NextTurn(4, false);
  EXPECT_EQ(log, "+s-s");
  EXPECT_EQ(Schedules(slime, effect.get()), 0);
  EXPECT_EQ(effect->targets.size(), 1u);
  // The ended schedule has let go of the turn event, so later turns can't reach it.
  EXPECT_TRUE(turns->onNextTurn().Empty());
}

// A target other than the owner needs separate triggers so that its turn count runs on its own,
// while the owner's schedule uses the scheduler's own trigger objects.
TEST_F(SkillEffectSchedulerTest, ATargetOtherThanTheOwnerGetsItsOwnTriggersTheOwnerSharesTheSchedulers) {
  auto scheduler = Scheduler({Trigger(SkillEffectTriggerType::TurnCount, Role::OnDisable, "2")}, {slime, hero});
  scheduler->Invoke(hero, 1.0f);
  auto forSlime = scheduler->schedule(slime);
  auto forHero = scheduler->schedule(hero);
  ASSERT_TRUE(forSlime && forHero);
  // The given trigger stays at index 0 because the default triggers are added after it.
  EXPECT_NE(forSlime->disableTriggers[0], scheduler->triggers()[0]);
  EXPECT_EQ(forHero->disableTriggers[0], scheduler->triggers()[0]);
  EXPECT_EQ(static_cast<ActorSkillEffectTrigger*>(forSlime->disableTriggers[0].get())->actor.Get(), hero)
      << "fresh triggers watch the owner's events";
}

TEST_F(SkillEffectSchedulerTest, InvokingAgainWithTheSameWeightAppliesAgainWithoutANewRegistration) {
  auto scheduler = Scheduler({Trigger(SkillEffectTriggerType::TurnCount, Role::OnDisable, "3")}, {slime});
  scheduler->Invoke(hero, 1.0f);
  auto first = scheduler->schedule(slime);
  // With the weight unchanged the running schedule is kept and just applies again, so two
  // applications stand against a single registration.
  scheduler->Invoke(hero, 1.0f);
  EXPECT_EQ(scheduler->schedule(slime), first);
  EXPECT_EQ(effect->weights, (std::vector<float>{1.0f, 1.0f}));
  EXPECT_EQ(log, "+s");
  EXPECT_EQ(Schedules(slime, effect.get()), 1);
}

TEST_F(SkillEffectSchedulerTest, InvokingWithAnotherWeightEndsTheOldScheduleAndMakesANewOne) {
  auto scheduler = Scheduler({Trigger(SkillEffectTriggerType::TurnCount, Role::OnDisable, "3")}, {slime});
  scheduler->Invoke(hero, 1.0f);
  auto first = scheduler->schedule(slime);
  // A different weight can't be carried by the running schedule. It is ended first and a new one
  // registered, which gives the order minus, then plus.
  scheduler->Invoke(hero, 2.0f);
  EXPECT_NE(scheduler->schedule(slime), first);
  EXPECT_FALSE(first->enabled());
  EXPECT_EQ(log, "+s-s+s");
  EXPECT_EQ(effect->weights, (std::vector<float>{1.0f, 2.0f}));
  // Three counted turns end the new schedule. The old one was ended already, so the log gains a
  // single removal.
  turns->NextTurn(1, false);
  turns->NextTurn(2, false);
  turns->NextTurn(3, false);
  EXPECT_EQ(log, "+s-s+s-s") << "the old schedule, still subscribed, registers nothing";
}

TEST_F(SkillEffectSchedulerTest, AnEffectThatEndsOnItsOwnStartRegistersAppliesAndEndsInOneCall) {
  auto scheduler = Scheduler({Trigger(SkillEffectTriggerType::Invoke, Role::OnDisable)}, {slime});
  // The Invoke trigger fires as soon as it is switched on, after the effect has been applied, so
  // one application lies between registration and removal.
  EXPECT_TRUE(scheduler->Invoke(hero, 1.0f));
  EXPECT_EQ(log, "+s-s");
  EXPECT_EQ(effect->targets.size(), 1u);
  EXPECT_EQ(Schedules(slime, effect.get()), 0);
}

TEST_F(SkillEffectSchedulerTest, ARepeatingEffectStartsAgainAfterItEnds) {
  auto scheduler = Scheduler({Trigger(SkillEffectTriggerType::TurnCount, Role::OnDisable, "1")}, {slime}, true);
  scheduler->Invoke(hero, 1.0f);
  // The count of 1 runs out, and the default enable trigger starts the effect again within the
  // same turn. It is thus applied a second time, and the turn count begins anew for the next turn.
  turns->NextTurn(1, false);
  EXPECT_EQ(log, "+s-s+s");
  EXPECT_EQ(effect->targets.size(), 2u);
  turns->NextTurn(2, false);
  EXPECT_EQ(log, "+s-s+s-s+s");
}

TEST_F(SkillEffectSchedulerTest, ARepeatingEffectThatEndsOnItsOwnStartStopsAfterOneReArm) {
  // Ending on start and re-arming on end would otherwise go round without end inside Invoke.
  auto scheduler = Scheduler({Trigger(SkillEffectTriggerType::Invoke, Role::OnDisable)}, {slime}, true);
  EXPECT_TRUE(scheduler->Invoke(hero, 1.0f));
  EXPECT_EQ(log, "+s-s+s-s");
  EXPECT_EQ(effect->targets.size(), 2u);
  // The schedule can still be looked up through the scheduler after it has ended, but it is off
  // and the container no longer counts it.
  EXPECT_FALSE(scheduler->schedule(slime)->enabled());
  EXPECT_EQ(Schedules(slime, effect.get()), 0);
  log.clear();
  EXPECT_TRUE(scheduler->Invoke(hero, 1.0f)) << "and it can be invoked again";
  EXPECT_EQ(log, "+s-s+s-s");
}

TEST_F(SkillEffectSchedulerTest, AnOwnerOrTargetThatIsNoActorIsRefused) {
  auto scheduler = Scheduler({Trigger(SkillEffectTriggerType::TurnCount, Role::OnDisable, "1")}, {});
  // A scene object without an actor. It is refused both as target and as owner, and nothing is
  // registered.
  engine::SceneObject* object = engine::SceneObject::Create("not an actor");
  EXPECT_FALSE(scheduler->Invoke(hero, object, 1.0f));
  EXPECT_FALSE(scheduler->Invoke(object, slime, 1.0f));
  EXPECT_EQ(log, "");
}

TEST_F(SkillEffectSchedulerTest, AScheduleWhoseTargetIsGoneStillEndsQuietly) {
  auto scheduler = Scheduler({Trigger(SkillEffectTriggerType::TurnCount, Role::OnDisable, "2")}, {});
  ASSERT_TRUE(scheduler->Invoke(hero, slime, 1.0f));
  // Holds the schedule directly, because the scheduler can't find it once its target is gone.
  auto running = scheduler->schedule(slime);
  engine::Destroy(slime->GetSceneObject());
  // Lets the engine carry out the destruction before the lookup below.
  Step();
  EXPECT_EQ(scheduler->schedule(slime), nullptr) << "a gone target has no schedule to look up";
  turns->NextTurn(1, false);
  turns->NextTurn(2, false);
  EXPECT_FALSE(running->enabled()) << "the owner's turn count still ends it, with no status left to tell";
  EXPECT_EQ(effect->targets.size(), 1u);
  // There is no removal entry: the slime's status went with it, so the end of the schedule has
  // nobody to report to.
  EXPECT_EQ(log, "+s");
}

// The first schedule starts with 2 turns and the copy is made after one of them. The copy counts
// from the full 2, so the first ends on turn 2 and the copy on turn 3.
TEST_F(SkillEffectSchedulerTest, AStackedCopyIsRebuiltForTheTargetAndEndsOnItsOwn) {
  auto scheduler = Scheduler({Trigger(SkillEffectTriggerType::TurnCount, Role::OnDisable, "2")}, {slime});
  scheduler->Invoke(hero, 1.0f);
  auto* container = slime->status()->container();
  turns->NextTurn(1, false);
  // Adds a second schedule for the same effect beside the running one, which makes the count 2.
  ASSERT_TRUE(container->AddParameterEffect(slime, effect.get()));
  EXPECT_EQ(Schedules(slime, effect.get()), 2);
  ActorSkillEffectContainer::SchedulePtr copy;
  ASSERT_TRUE(container->TryGetSkillEffectScheduleLast(effect.get(), copy));
  EXPECT_TRUE(copy->enabled());
  ASSERT_EQ(copy->disableTriggers.size(), 1u);
  auto* copied = dynamic_cast<Triggers::OnTurnCount*>(copy->disableTriggers[0].get());
  ASSERT_NE(copied, nullptr);
  EXPECT_NE(copy->disableTriggers[0], scheduler->schedule(slime)->disableTriggers[0]);
  // The copy's trigger watches the slime, whereas the first schedule's trigger watches the owner.
  EXPECT_EQ(copied->actor.Get(), slime);
  EXPECT_EQ(copied->remains(), 2);
  EXPECT_EQ(effect->targets.size(), 1u) << "the copy applies nothing";
  EXPECT_EQ(copy->enableTriggers.size(), 1u);

  turns->NextTurn(2, false);
  EXPECT_EQ(Schedules(slime, effect.get()), 1) << "the first schedule ended";
  turns->NextTurn(3, false);
  EXPECT_EQ(Schedules(slime, effect.get()), 0);
  // The effect stays registered until its last schedule has ended.
  EXPECT_FALSE(container->IsRegistered(effect.get()));
}

TEST_F(SkillEffectSchedulerTest, ScheduleLookupsOutsideTheListGiveNone) {
  auto scheduler = Scheduler({Trigger(SkillEffectTriggerType::TurnCount, Role::OnDisable, "3")}, {slime});
  scheduler->Invoke(hero, 1.0f);
  auto* container = slime->status()->container();
  for (int index : {-1, 1, 5}) {
    // Starts with a real schedule in the variable, so the null check shows that a failed lookup
    // clears it. One schedule is registered, which leaves 0 as the sole valid index.
    ActorSkillEffectContainer::SchedulePtr found = scheduler->schedule(slime);
    EXPECT_FALSE(container->TryGetSkillEffectSchedule(effect.get(), found, index)) << index;
    EXPECT_EQ(found, nullptr) << index;
  }
  ActorSkillEffectContainer::SchedulePtr first;
  EXPECT_TRUE(container->TryGetSkillEffectSchedule(effect.get(), first, 0));
  EXPECT_EQ(first, scheduler->schedule(slime));
}

}  // namespace
}  // namespace Battle::Skill
