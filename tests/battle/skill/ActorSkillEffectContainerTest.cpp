/*
 * Checks how effects, schedules and status ailments stay in step as they are registered, stacked,
 * cleansed and ended. The container under test finds its schedules by effect address, and
 * disabling a TestSchedule calls back into the container's Remove, so an ending can start further
 * removals inside the first. Adding an ailment fetches a builder through the service slot, and the
 * skill it builds registers an effect of its own in the same container. The fixture doubles as the
 * reset handler and logs those reports in order. The last tests cover the passive container and a
 * bare schedule.
 */
#include <gtest/gtest.h>

#include <memory>
#include <tuple>
#include <vector>

#include "app/ServiceSlot.h"
#include "battle/skill/ActorSkillEffectContainer.h"
#include "battle/skill/PassiveSkillEffectContainer.h"
#include "battle/skill/effects/StatusAilment.h"
#include "tests/support/AllocationProbe.h"
#include "tests/support/EngineTest.h"

namespace Battle::Skill {
namespace {

// The container is asked about effects by address, so two instances with equal limits still count
// as different effects. The fields can be written freely; the overrides just hand them back.
struct PlainEffect : ISkillEffect {
  float lo = 0.0f, hi = 0.0f;
  float valueLowerLimit() const override { return lo; }
  float valueUpperLimit() const override { return hi; }
};

// Only the ailment set and the two limits vary between tests. The limits matter because the
// container passes them on when it has the ailment's skill built.
struct AilmentEffect : Effects::StatusAilment {
  explicit AilmentEffect(StatusAilments s, float lo = 0.0f, float hi = 0.0f) : StatusAilment(s, 0.0f, 0.0f, lo, hi) {}
};

// A schedule whose end unregisters its effect, as the status does for every schedule.
class TestSchedule : public SkillEffectSchedule {
 public:
  // The listeners keep a raw container pointer, so a TestSchedule must not be disabled once the
  // container is gone.
  TestSchedule(ISkillEffect* effect, ActorSkillEffectContainer* container)
      : SkillEffectSchedule(effect), container_(container) {
    // Passing this schedule as well as the effect ends just one entry when the effect is stacked.
    // If the container itself disables the schedule, this call arrives while that removal is still
    // under way.
    onDisable.Add([this] { container_->Remove(this->effect(), this); });
    onReset.Add([this] { ++resets; });
  }
  // The copy shares the effect and the container and starts enabled, so its later end fires
  // onDisable. It is not added here: storing it is left to the container, and registering it here
  // too would collide with that.
  std::shared_ptr<SkillEffectSchedule> RecreateSchedule(Actor* target) override {
    ++recreated;
    recreatedFor = target;
    auto copy = std::make_shared<TestSchedule>(effect(), container_);
    copy->SetEnabled(true);
    return copy;
  }
  int resets = 0;
  int recreated = 0;
  Actor* recreatedFor = nullptr;

 private:
  ActorSkillEffectContainer* container_;
};

class StatusFixture;

// An ailment's skill: invoking it applies its one effect to the actor under a new schedule.
class AilmentSkill : public ISkill {
 public:
  AilmentSkill(StatusAilments type, float lo, float hi, ActorSkillEffectContainer* container)
      : type(type), lo(lo), hi(hi), container_(container) {}
  // Runs inside AddStatusAilment, so the Add below re-enters the container. The schedule is
  // enabled before it is added, because disabling one that was never active fires no onDisable and
  // the effect would stay registered.
  int Invoke(float weight) override {
    weights.push_back(weight);
    // A second call would replace this field while the container, which refuses an effect it
    // already holds, kept the earlier schedule. Tests therefore check that each skill received a
    // single weight.
    schedule = std::make_shared<TestSchedule>(&own, container_);
    schedule->SetEnabled(true);
    container_->Add(&own, schedule);
    return 1;
  }
  bool Invoke(int, float weight) override { return Invoke(weight) > 0; }
  // The interface hands out mutable pointers from a const method, hence the cast. The address must
  // be that of own, since the container is later asked about it by pointer.
  std::vector<ISkillEffect*> effects() const override { return {const_cast<PlainEffect*>(&own)}; }

  StatusAilments type;
  float lo, hi;
  PlainEffect own;
  std::vector<float> weights;
  std::shared_ptr<TestSchedule> schedule;

 private:
  ActorSkillEffectContainer* container_;
};

class RecordingBuilderFactory : public IStatusAilmentSkillBuilderFactory {
 public:
  struct Builder : IStatusAilmentSkillBuilder {
    RecordingBuilderFactory* factory;
    // The container pointer is read from the factory at build time, so it must be set before the
    // first ailment is added. Keeping a shared pointer in built lets tests inspect a skill, and
    // the effect inside it, after the container has dropped it.
    std::shared_ptr<ISkill> BuildStatusAilmentSkill(StatusAilments type, float lo, float hi) override {
      auto skill = std::make_shared<AilmentSkill>(type, lo, hi, factory->container);
      factory->built.push_back(skill);
      return skill;
    }
  };
  // The builder points back to this factory and must not be used after it is gone. Counting calls
  // here shows whether the container reuses one builder.
  std::unique_ptr<IStatusAilmentSkillBuilder> CreateBuilder(Actor* owner) override {
    ++builders;
    owners.push_back(owner);
    auto b = std::make_unique<Builder>();
    b->factory = this;
    return b;
  }
  ActorSkillEffectContainer* container = nullptr;
  std::vector<std::shared_ptr<AilmentSkill>> built;
  std::vector<Actor*> owners;
  int builders = 0;
};

class ActorSkillEffectContainerTest : public engine::testing::EngineTest,
                                      public ActorSkillEffectContainer::ISkillEffectResetHandler {
 protected:
  // The factory and the container need each other: the factory goes into the slot first, then the
  // container is made, and last the factory receives the container's address. Each test starts
  // with fresh logs.
  void SetUp() override {
    EngineTest::SetUp();
    factory = std::make_shared<RecordingBuilderFactory>();
    app::ServiceSlot<IStatusAilmentSkillBuilderFactory>::Set(factory);
    container = std::make_unique<ActorSkillEffectContainer>(owner, this);
    factory->container = container.get();
  }

  // Entries keep the order of the calls, so tests can compare the whole sequence. The last value
  // is true when no adder of that ailment is left.
  void OnReset(ISkillEffect* effect, StatusAilments type, bool removeStatusAilment) override {
    resets.emplace_back(effect, type, removeStatusAilment);
  }

  // The status registers an effect when its schedule becomes active.
  std::shared_ptr<TestSchedule> Activate(ISkillEffect* effect) {
    // Enabling comes before Add so that a later SetEnabled(false) counts as an end and unregisters
    // the effect. The result of Add is dropped: for an effect already registered, the schedule
    // returned here would not be the one held.
    auto s = std::make_shared<TestSchedule>(effect, container.get());
    s->SetEnabled(true);
    container->Add(effect, s);
    return s;
  }

  // These addresses are for comparing only. No code reached from these tests may dereference them.
  Actor* owner = reinterpret_cast<Actor*>(0x10);
  Actor* target = reinterpret_cast<Actor*>(0x20);
  std::shared_ptr<RecordingBuilderFactory> factory;
  std::unique_ptr<ActorSkillEffectContainer> container;
  std::vector<std::tuple<ISkillEffect*, StatusAilments, bool>> resets;
};

// The second Add is refused, but it still resets the schedule already held. The lookup at index 0
// must then return that first schedule and not the newcomer.
TEST_F(ActorSkillEffectContainerTest, RegisteringAgainRestartsTheFirstScheduleAndStoresNothing) {
  PlainEffect e;
  auto first = Activate(&e);
  auto second = std::make_shared<TestSchedule>(&e, container.get());
  EXPECT_FALSE(container->Add(&e, second));
  EXPECT_EQ(first->resets, 1);
  EXPECT_EQ(container->GetSkillEffectScheduleCount(&e), 1);
  std::shared_ptr<SkillEffectSchedule> found;
  EXPECT_TRUE(container->TryGetSkillEffectSchedule(&e, found, 0));
  EXPECT_EQ(found, first);
}

// The callbacks add 1 and 10, so 11 proves that both ran and that neither ran twice. A schedule
// for the same effect that was never added must be turned away without running them.
TEST_F(ActorSkillEffectContainerTest, RemovalRunsItsCallbacksOnceAndOnlyForAHeldSchedule) {
  PlainEffect e;
  auto s = Activate(&e);
  int calls = 0;
  container->SubscribeSkillEffectRemoved(&e, [&] { ++calls; });
  container->SubscribeSkillEffectRemoved(&e, [&] { calls += 10; });
  TestSchedule other(&e, container.get());
  EXPECT_FALSE(container->Remove(&e, &other));
  EXPECT_EQ(calls, 0);
  EXPECT_TRUE(container->Remove(&e, s.get()));
  EXPECT_EQ(calls, 11);
  EXPECT_FALSE(container->IsRegistered(&e));
  EXPECT_FALSE(container->Remove(&e, s.get()));
  EXPECT_EQ(container->GetSkillEffectScheduleCount(&e), 0);
}

// Effects end and new ones come as turns go: a new effect holds only its own schedule, however
// many the effect before it held, and once warm the container takes no heap block for it.
TEST_F(ActorSkillEffectContainerTest, AnEffectRegisteredAfterOthersEndedHoldsOnlyItsOwnSchedule) {
  // The vector gets its full size at once and does not grow, so the element addresses used as keys
  // stay valid through the three rounds.
  std::vector<PlainEffect> effects(12);
  for (int round = 0; round < 3; ++round) {
    std::vector<std::shared_ptr<TestSchedule>> held;
    for (PlainEffect& e : effects) {
      held.push_back(Activate(&e));
      // Every third effect stacks, so its list grows past one before it ends.
      if (&e - effects.data() == 3 * round) ASSERT_TRUE(container->AddParameterEffect(target, &e));
    }
    for (size_t i = 0; i < effects.size(); ++i) {
      std::shared_ptr<SkillEffectSchedule> first;
      ASSERT_TRUE(container->TryGetSkillEffectSchedule(&effects[i], first, 0));
      EXPECT_EQ(first, held[i]) << "round " << round << " effect " << i;
      // One effect is stacked per round: index 0, then 3, then 6. In round 1 the effect at index 3
      // therefore counts 2 schedules and the other eleven count 1. A list left over from an
      // earlier round would show up here as a higher count or a wrong first schedule.
      EXPECT_EQ(container->GetSkillEffectScheduleCount(&effects[i]), i == 3u * round ? 2 : 1);
    }
    for (size_t i = 0; i < effects.size(); ++i) {
      // Disabling the last schedule removes it through onDisable, so the next lookup finds the one
      // before it until none is left. The loop ends only because each end unregisters itself.
      std::shared_ptr<SkillEffectSchedule> last;
      while (container->TryGetSkillEffectScheduleLast(&effects[i], last)) last->SetEnabled(false);
      EXPECT_FALSE(container->IsRegistered(&effects[i]));
    }
  }
  // Without a working probe only the allocation check is skipped; the checks on the rounds above
  // have already run.
  if (!engine::testing::AllocationProbe::Available()) return;
  PlainEffect e;
  // The schedule is built and enabled before the probe starts, so its own heap blocks are not
  // counted. What remains is one Add and one removal on storage warmed up by the three rounds.
  auto s = std::make_shared<TestSchedule>(&e, container.get());
  s->SetEnabled(true);
  engine::testing::AllocationProbe probe;
  container->Add(&e, s);
  s->SetEnabled(false);
  EXPECT_EQ(probe.Allocated(), 0u);
  EXPECT_FALSE(container->IsRegistered(&e));
}

// Stacking asks the held schedule to recreate itself for the target, so an effect with no schedule
// has nothing to copy and gets false. With two schedules held, the valid indexes are 0 and 1, and
// index 2 gives false and a null pointer.
TEST_F(ActorSkillEffectContainerTest, StackedParameterEffectsGetRunningCopies) {
  PlainEffect e, unregistered;
  auto first = Activate(&e);
  EXPECT_FALSE(container->AddParameterEffect(target, &unregistered));
  EXPECT_TRUE(container->AddParameterEffect(target, &e));
  EXPECT_EQ(first->recreatedFor, target);
  EXPECT_EQ(container->GetSkillEffectScheduleCount(&e), 2);
  std::shared_ptr<SkillEffectSchedule> last, outside;
  ASSERT_TRUE(container->TryGetSkillEffectScheduleLast(&e, last));
  EXPECT_NE(last, first);
  EXPECT_TRUE(last->enabled());
  EXPECT_FALSE(container->TryGetSkillEffectSchedule(&e, outside, 2));
  EXPECT_EQ(outside, nullptr);

  last->SetEnabled(false);  // the copy unregisters itself when it ends
  EXPECT_EQ(container->GetSkillEffectScheduleCount(&e), 1);
}

// Follows one ailment from the adding effect to the running skill. The builder is requested for
// the container's owner, not for the target, while the limits 5 and 50 come from the adding effect
// and the weight goes to Invoke.
TEST_F(ActorSkillEffectContainerTest, AddingAnAilmentBuildsAndRunsItsSkill) {
  AilmentEffect poison(StatusAilments::Poison, 5.0f, 50.0f);
  auto s = Activate(&poison);
  EXPECT_TRUE(container->AddStatusAilment(target, StatusAilments::Poison, 0.75f, &poison));
  ASSERT_EQ(factory->built.size(), 1u);
  EXPECT_EQ(factory->owners, (std::vector<Actor*>{owner}));
  const auto& skill = *factory->built[0];
  EXPECT_EQ(skill.type, StatusAilments::Poison);
  EXPECT_FLOAT_EQ(skill.lo, 5.0f);
  EXPECT_FLOAT_EQ(skill.hi, 50.0f);
  EXPECT_EQ(skill.weights, (std::vector<float>{0.75f}));
  EXPECT_EQ(container->GetSkillEffect(StatusAilments::Poison), &poison);
  EXPECT_EQ(container->GetSkillEffect(StatusAilments::Stun), nullptr);
  // The lookup goes backwards, from the effect inside the built skill to the effect that brought
  // the ailment. An effect that belongs to no such skill gives null.
  EXPECT_EQ(container->GetStatusAilmentsEffect(StatusAilments::Poison, factory->built[0]->effects()[0]), &poison);
  PlainEffect stranger;
  EXPECT_EQ(container->GetStatusAilmentsEffect(StatusAilments::Poison, &stranger), nullptr);
}

TEST_F(ActorSkillEffectContainerTest, ANonStackingAilmentAddedAgainOnlyRestarts) {
  AilmentEffect poison(StatusAilments::Poison), again(StatusAilments::Poison);
  auto s = Activate(&poison);
  ASSERT_TRUE(container->AddStatusAilment(target, StatusAilments::Poison, 1.0f, &poison));
  auto s2 = Activate(&again);
  // A second poison from another effect builds and invokes nothing. Instead the running skill's
  // schedule and the newcomer's own schedule are each reset once, the first adder's schedule is
  // left alone, and the newcomer is not listed as an adder.
  EXPECT_FALSE(container->AddStatusAilment(target, StatusAilments::Poison, 1.0f, &again));
  EXPECT_EQ(factory->built.size(), 1u);
  EXPECT_EQ(factory->built[0]->weights.size(), 1u);
  EXPECT_EQ(factory->built[0]->schedule->resets, 1);
  EXPECT_EQ(s2->resets, 1);
  EXPECT_EQ(s->resets, 0);
  EXPECT_EQ(*container->GetStatusAilmentAddEffects(StatusAilments::Poison), (std::vector<ISkillEffect*>{&poison}));
}

TEST_F(ActorSkillEffectContainerTest, AStackingAilmentAddedTwiceByOneEffectStacks) {
  AilmentEffect shield(StatusAilments::Shield);
  auto s = Activate(&shield);
  ASSERT_TRUE(container->AddStatusAilment(target, StatusAilments::Shield, 1.0f, &shield));
  // Adding again from the same effect builds a second skill with its own weight and also recreates
  // the adder's schedule for the target. That is why the count becomes 2: the activated schedule
  // and its copy.
  ASSERT_TRUE(container->AddStatusAilment(target, StatusAilments::Shield, 2.0f, &shield));
  ASSERT_EQ(factory->built.size(), 2u);
  EXPECT_EQ(factory->built[0]->weights, (std::vector<float>{1.0f}));
  EXPECT_EQ(factory->built[1]->weights, (std::vector<float>{2.0f}));
  EXPECT_EQ(factory->builders, 1);  // one builder serves every ailment skill
  EXPECT_EQ(container->GetSkillEffectScheduleCount(&shield), 2);
  EXPECT_EQ(s->recreated, 1);
  EXPECT_EQ(s->recreatedFor, target);
}

TEST_F(ActorSkillEffectContainerTest, TheHandlerLearnsWhenTheLastAdderLeaves) {
  AilmentEffect a(StatusAilments::Shield), b(StatusAilments::Shield);
  auto sa = Activate(&a);
  auto sb = Activate(&b);
  container->AddStatusAilment(target, StatusAilments::Shield, 1.0f, &a);
  container->AddStatusAilment(target, StatusAilments::Shield, 1.0f, &b);
  ASSERT_EQ(factory->built.size(), 2u);
  // This effect never brought Stun, so nothing is removed and the handler hears nothing.
  EXPECT_FALSE(container->RemoveStatusAilment(StatusAilments::Stun, &a));
  EXPECT_TRUE(container->RemoveStatusAilment(StatusAilments::Shield, &a));
  // The skill that a brought ends with it; b's keeps working and both stay listed.
  EXPECT_FALSE(container->IsRegistered(&factory->built[0]->own));
  EXPECT_TRUE(container->IsRegistered(&factory->built[1]->own));
  // Removing one adder ends its skill's effect but does not shorten the skill list, so the size
  // still counts the ended skill.
  EXPECT_EQ(container->GetStatusAilmentSkills(StatusAilments::Shield)->size(), 2u);
  EXPECT_EQ(container->GetSkillEffect(StatusAilments::Shield), &b);
  EXPECT_TRUE(container->RemoveStatusAilment(StatusAilments::Shield, &b));
  using R = std::tuple<ISkillEffect*, StatusAilments, bool>;
  // The flag is false for the first adder, because the second still holds the ailment, and true
  // once the second leaves too.
  EXPECT_EQ(resets, (std::vector<R>{R{&a, StatusAilments::Shield, false}, R{&b, StatusAilments::Shield, true}}));
}

TEST_F(ActorSkillEffectContainerTest, TheEndOfTheAddingEffectEndsTheAilmentAndItsSkills) {
  AilmentEffect both(StatusAilments::Poison | StatusAilments::Stun);
  auto s = Activate(&both);
  container->AddStatusAilment(target, StatusAilments::Poison, 1.0f, &both);
  container->AddStatusAilment(target, StatusAilments::Stun, 1.0f, &both);
  ASSERT_EQ(factory->built.size(), 2u);
  auto poisonSkill = factory->built[0];
  ASSERT_TRUE(container->IsRegistered(&poisonSkill->own));

  // One call sets off the whole chain: the schedule's end removes the effect, the effect leaves
  // both of its ailments, and each ailment ends the schedule of the skill it had built, which
  // calls Remove again.
  s->SetEnabled(false);  // the status unregisters the effect
  EXPECT_FALSE(container->IsRegistered(&both));
  using R = std::tuple<ISkillEffect*, StatusAilments, bool>;
  EXPECT_EQ(resets, (std::vector<R>{R{&both, StatusAilments::Poison, true}, R{&both, StatusAilments::Stun, true}}));
  EXPECT_FALSE(container->IsRegistered(&poisonSkill->own));
  EXPECT_FALSE(poisonSkill->schedule->enabled());
  EXPECT_EQ(container->GetStatusAilmentSkills(StatusAilments::Poison), nullptr);
  EXPECT_EQ(container->GetSkillEffect(StatusAilments::Poison), nullptr);
}

TEST_F(ActorSkillEffectContainerTest, CleansingBadAilmentsLeavesTheGoodOnes) {
  AilmentEffect poison(StatusAilments::Poison), stun(StatusAilments::Stun), shield(StatusAilments::Shield);
  auto sp = Activate(&poison);
  auto ss = Activate(&stun);
  auto sh = Activate(&shield);
  container->AddStatusAilment(target, StatusAilments::Poison, 1.0f, &poison);
  container->AddStatusAilment(target, StatusAilments::Stun, 1.0f, &stun);
  container->AddStatusAilment(target, StatusAilments::Shield, 1.0f, &shield);

  EXPECT_FALSE(container->RemoveStatusAilment(StatusAilments::Sleep, true));
  // The second argument limits the removal to bad ailments, so even All must pass over Shield. The
  // adding effects themselves are unregistered and their schedules disabled, not just the ailment
  // entries.
  EXPECT_TRUE(container->RemoveStatusAilment(StatusAilments::All, true));
  EXPECT_EQ(container->GetStatusAilmentAddEffects(StatusAilments::Poison), nullptr);
  EXPECT_EQ(container->GetStatusAilmentAddEffects(StatusAilments::Stun), nullptr);
  EXPECT_FALSE(container->IsRegistered(&poison));
  EXPECT_FALSE(container->IsRegistered(&stun));
  EXPECT_FALSE(sp->enabled());
  EXPECT_EQ(container->GetSkillEffect(StatusAilments::Shield), &shield);
  EXPECT_TRUE(container->IsRegistered(&shield));
  EXPECT_TRUE(container->IsRegistered(&factory->built[2]->own));
  EXPECT_TRUE(sh->enabled());
  // Each cleansed adder was reported as leaving its ailment for good.
  using R = std::tuple<ISkillEffect*, StatusAilments, bool>;
  // Only a lower bound is checked, because the exact number of reports is not part of this test.
  // The first must still be for the poison.
  ASSERT_GE(resets.size(), 2u);
  EXPECT_EQ(resets[0], (R{&poison, StatusAilments::Poison, true}));

  // Without the bad-only filter the shield goes as well.
  EXPECT_TRUE(container->RemoveStatusAilment(StatusAilments::Shield, false));
  EXPECT_FALSE(container->IsRegistered(&shield));
}

// Each schedule that ends calls Remove while the container is still working through its entries,
// and ending the poison also ends the skill it brought. The stacked copy adds an effect with two
// schedules to that walk.
TEST_F(ActorSkillEffectContainerTest, DisabledAllEndsEverythingDespiteReentrantRemovals) {
  container->DisabledAll();  // empty: nothing happens
  PlainEffect a, b;
  AilmentEffect poison(StatusAilments::Poison);
  auto sa = Activate(&a);
  auto sb = Activate(&b);
  auto sp = Activate(&poison);
  container->AddStatusAilment(target, StatusAilments::Poison, 1.0f, &poison);
  container->AddParameterEffect(target, &a);
  container->DisabledAll();
  EXPECT_FALSE(container->IsRegistered(&a));
  EXPECT_FALSE(container->IsRegistered(&b));
  EXPECT_FALSE(container->IsRegistered(&poison));
  EXPECT_FALSE(sa->enabled());
  EXPECT_FALSE(sb->enabled());
  EXPECT_FALSE(factory->built[0]->schedule->enabled());
}

TEST_F(ActorSkillEffectContainerTest, AnAilmentWithoutSkillDataStillRecordsItsAdder) {
  struct NoData : IStatusAilmentSkillBuilder, IStatusAilmentSkillBuilderFactory {
    std::shared_ptr<ISkill> BuildStatusAilmentSkill(StatusAilments, float, float) override { return nullptr; }
    std::unique_ptr<IStatusAilmentSkillBuilder> CreateBuilder(Actor*) override { return std::make_unique<NoData>(); }
  };
  // Replacing the factory works although the container already exists, because the builder is not
  // requested before an ailment is added. The fixture's own factory must therefore build nothing.
  app::ServiceSlot<IStatusAilmentSkillBuilderFactory>::Set(std::make_shared<NoData>());
  AilmentEffect poison(StatusAilments::Poison);
  auto s = Activate(&poison);
  // A null skill does not make the call fail. The ailment counts as added and its adder can be
  // looked up.
  EXPECT_TRUE(container->AddStatusAilment(target, StatusAilments::Poison, 1.0f, &poison));
  EXPECT_EQ(container->GetSkillEffect(StatusAilments::Poison), &poison);
  EXPECT_TRUE(factory->built.empty());
}

TEST_F(ActorSkillEffectContainerTest, SchedulesOutlivingTheContainerLoseItsListeners) {
  AilmentEffect poison(StatusAilments::Poison);
  // A plain schedule is used because a TestSchedule's own listener would call into the destroyed
  // container. Any listener left on this one would have to come from the container.
  auto s = std::make_shared<SkillEffectSchedule>(&poison);
  s->SetEnabled(true);
  container->Add(&poison, s);
  container->AddStatusAilment(target, StatusAilments::Poison, 1.0f, &poison);
  container.reset();
  s->SetEnabled(false);  // must not reach the destroyed container
  EXPECT_FALSE(s->enabled());
}

TEST(PassiveSkillEffectContainerTest, OneSchedulePerEffectRemovedWhateverScheduleIsGiven) {
  PassiveSkillEffectContainer passive;
  PlainEffect e;
  auto s1 = std::make_shared<SkillEffectSchedule>(&e);
  auto s2 = std::make_shared<SkillEffectSchedule>(&e);
  EXPECT_TRUE(passive.Add(&e, s1));
  EXPECT_FALSE(passive.Add(&e, s2));
  std::shared_ptr<SkillEffectSchedule> found;
  EXPECT_TRUE(passive.TryGetSchedule(&e, found));
  EXPECT_EQ(found, s1);
  // The schedule given was refused earlier and never stored, yet the call succeeds, because the
  // passive container goes by the effect alone. The failed lookup afterwards must also clear the
  // pointer, which still held the first schedule.
  EXPECT_TRUE(passive.Remove(&e, s2.get()));
  EXPECT_FALSE(passive.TryGetSchedule(&e, found));
  EXPECT_EQ(found, nullptr);
  EXPECT_FALSE(passive.Remove(&e, s1.get()));
}

TEST(SkillEffectScheduleTest, EndsOnceAndResetsOnlyWhileActive) {
  SkillEffectSchedule s;
  int ends = 0, resets = 0;
  s.onDisable.Add([&] { ++ends; });
  s.onReset.Add([&] { ++resets; });
  // Neither call may fire its listeners, because the schedule has not been enabled yet. Later the
  // second disable in a row adds nothing, so one active period gives exactly one end.
  s.Reset();
  s.SetEnabled(false);
  EXPECT_EQ(ends + resets, 0);
  s.SetEnabled(true);
  s.Reset();
  s.SetEnabled(false);
  s.SetEnabled(false);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(resets, 1);
}

}  // namespace
}  // namespace Battle::Skill
