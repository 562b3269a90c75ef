/*
 * Follows status ailments from the effect that adds them to the end of their schedule, with real
 * schedulers, turns and actor status. The slime's scheduler puts a StatusAilment effect on the
 * hero; the ailment then starts its own skill, read from an asset file, whose TickEffect counts
 * its runs. Two sets of registrations therefore live in the hero's container, the adding effect
 * and the ailment's own effect, and the tests check that they end together. An ailment can end by
 * turn count, by cleansing or by DisabledAll.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/actors/ActorStatus.h"
#include "battle/skill/ActorSkillBuilder.h"
#include "battle/skill/ActorSkillEffect.h"
#include "battle/skill/SkillEffectScheduler.h"
#include "battle/skill/effects/StatusAilment.h"
#include "tests/battle/ResourceFolder.h"
#include "tests/battle/skill/AilmentSkillFixture.h"

namespace Battle::Skill {
namespace {

using Role = SkillEffectTrigger::EventType;

// The work an ailment does while it holds; counts its applications.
class TickEffect : public ActorSkillEffect {
 public:
  TickEffect() : ActorSkillEffect(false) {}
  using ActorSkillEffect::Apply;
  void Apply(Actor&, Actor&, float) override { ++ticks; }
  // Static because the effects are built from the assets and the tests do not create them; SetUp
  // resets it so that counts do not carry over between tests.
  static inline int ticks = 0;
};

// Ailment-adding effects under real schedulers, on a real status with ailment skills built from
// their assets: the ailments come and go with the schedules that added them.
class ScheduledAilmentsTest : public testing::AilmentSkillFixture<TickEffect> {
 protected:
  // The asset files are written before a test adds its first ailment, since the ailment's skill is
  // built from them. The types 1, 2 and 512 are separate bits, which lets ailments be combined
  // with |.
  void SetUp() override {
    AilmentSkillFixture::SetUp();
    TickEffect::ticks = 0;
    // Every ailment's skill: one tick on the actor, lasting until the ailment goes.
    for (auto [name, flag] : {std::pair{"Poison", 1}, std::pair{"Stun", 2}, std::pair{"Shield", 512}})
      folder.Write(std::string("DataAsset/StatusAilment/") + name + ".asset",
                   R"({"type": "Battle.StatusAilment", "fields": {"_type": )" + std::to_string(flag) +
                       R"(, "_effects": [{"effect": {"type": 16}, "target": {"type": 1},
                            "disableTriggers": [{"type": -1}]}]}})");
    hero = Hero();
    slime = Enemy();
    status = hero->status();
    container = status->container();
  }
  void TearDown() override {
    // The schedulers are dropped before the base fixture is torn down, because they refer to its
    // actors.
    schedulers.clear();
    AilmentSkillFixture::TearDown();
  }

  // The slime puts `effect` on the hero for `turnsToLast` counted turns.
  SkillEffectScheduler& Schedule(const std::shared_ptr<Effects::StatusAilment>& effect, int turnsToLast) {
    ActorSkillBuilder builder(slime);
    SkillEffectTriggerArgs args;
    args.type = SkillEffectTriggerType::TurnCount;
    args.value = std::to_string(turnsToLast);
    auto end = builder.CreateSkillEffectTrigger(args.type, args);
    // With this role the turn-count trigger ends the effect; it does not start it.
    end->SetEventType(Role::OnDisable);
    schedulers.push_back(std::make_shared<SkillEffectScheduler>(
        effect, std::make_shared<testing::FixedTarget>(std::vector<engine::Object*>{hero}), ConditionList{}, nullptr,
        std::vector<std::shared_ptr<ISkillEffectTrigger>>{end}, false));
    schedulers.back()->Invoke(slime, 1.0f);
    // The reference stays valid when a later call grows the vector, since the vector holds shared
    // pointers and the scheduler itself does not move.
    return *schedulers.back();
  }
  // The ailment effect itself, with odds no resistance here can stop.
  static std::shared_ptr<Effects::StatusAilment> Adding(Battle::StatusAilments type) {
    return std::make_shared<Effects::StatusAilment>(type, 1.0f, 1000.0f, 0.0f, 0.0f);
  }
  // With combined flags every one of them must be present.
  bool Has(Battle::StatusAilments type) const { return HasAll(status->statusAilments(), type); }
  // Gives the first effect of the ailment's first skill, or null when it has no skill. The pointer
  // is not owned: once the ailment has ended, the tests use it only as a key for container
  // lookups.
  ISkillEffect* OwnEffectOf(Battle::StatusAilments type) const {
    const auto* skills = container->GetStatusAilmentSkills(type);
    return skills && !skills->empty() ? skills->front()->effects().at(0) : nullptr;
  }

  battletest::ResourceFolder folder{"scheduled_ailments"};
  Actor* hero = nullptr;
  Actor* slime = nullptr;
  ActorStatus* status = nullptr;
  ActorSkillEffectContainer* container = nullptr;
  std::vector<std::shared_ptr<SkillEffectScheduler>> schedulers;
};

TEST_F(ScheduledAilmentsTest, AnAilmentLastsItsTurnsShowsThemAndGoesWithItsSchedule) {
  auto poison = Adding(StatusAilments::Poison);
  SkillEffectScheduler& scheduler = Schedule(poison, 3);
  ASSERT_TRUE(Has(StatusAilments::Poison));
  ISkillEffect* tick = OwnEffectOf(StatusAilments::Poison);
  ASSERT_NE(tick, nullptr);
  EXPECT_TRUE(container->IsRegistered(tick));
  EXPECT_EQ(TickEffect::ticks, 1);
  EXPECT_EQ(container->GetSkillEffect(StatusAilments::Poison), poison.get());

  std::vector<int32_t> shown;
  for (int turn = 1; turn <= 3; ++turn) {
    // The count is read before each turn passes. Turn 1 takes it from 3 to 2, the instant turn 2
    // leaves it at 2, and turn 3 takes it to 1, so the ailment still holds after the loop and ends
    // on turn 4.
    shown.push_back(status->GetTurnCount(poison.get(), scheduler.schedule(hero).get()));
    turns->NextTurn(turn, turn == 2);  // the instant turn is not counted
  }
  EXPECT_EQ(shown, (std::vector<int32_t>{3, 2, 2}));
  EXPECT_TRUE(Has(StatusAilments::Poison));
  turns->NextTurn(4, false);
  EXPECT_FALSE(Has(StatusAilments::Poison));
  EXPECT_FALSE(container->IsRegistered(poison.get()));
  EXPECT_FALSE(container->IsRegistered(tick)) << "the ailment's own skill ended with it";
  // Once the ailment is gone the lookup gives null, not an empty list.
  EXPECT_EQ(container->GetStatusAilmentSkills(StatusAilments::Poison), nullptr);
}

TEST_F(ScheduledAilmentsTest, CleansingBadAilmentsKeepsTheShieldAndItsSkill) {
  auto poisonStun = Adding(StatusAilments::Poison | StatusAilments::Stun);
  auto shield = Adding(StatusAilments::Shield);
  SkillEffectScheduler& bad = Schedule(poisonStun, 5);
  Schedule(shield, 5);
  ASSERT_TRUE(Has(StatusAilments::Poison | StatusAilments::Stun | StatusAilments::Shield));
  ISkillEffect* shieldTick = OwnEffectOf(StatusAilments::Shield);
  ISkillEffect* poisonTick = OwnEffectOf(StatusAilments::Poison);
  // One effect added both bad ailments, but their removal is reported one ailment at a time,
  // Poison before Stun.
  std::vector<Battle::StatusAilments> removed;
  hero->events()->onRemoveStatusAilment().Add(
      [&](const StatusAilmentEffectInfo& info) { removed.push_back(info.status); });

  // Even with All as the mask only bad ailments are taken, so Shield stays. The result tells
  // whether anything was removed, which is why the same call gives false at the end.
  EXPECT_TRUE(status->RemoveBadStatusAilment(StatusAilments::All));
  EXPECT_EQ(status->statusAilments(), StatusAilments::Shield);
  EXPECT_EQ(removed, (std::vector<Battle::StatusAilments>{StatusAilments::Poison, StatusAilments::Stun}));
  EXPECT_FALSE(container->IsRegistered(poisonStun.get()));
  EXPECT_FALSE(container->IsRegistered(poisonTick));
  EXPECT_FALSE(bad.schedule(hero)->enabled()) << "the adder's schedule was ended";
  EXPECT_TRUE(container->IsRegistered(shield.get()));
  EXPECT_TRUE(container->IsRegistered(shieldTick));
  EXPECT_EQ(container->GetSkillEffect(StatusAilments::Shield), shield.get());
  EXPECT_FALSE(status->RemoveBadStatusAilment(StatusAilments::All)) << "nothing bad is left";
}

TEST_F(ScheduledAilmentsTest, DisabledAllOnTheDeadActorEndsEveryScheduleAndAilment) {
  container->DisabledAll();  // nothing registered yet: nothing to do
  auto poisonStun = Adding(StatusAilments::Poison | StatusAilments::Stun);
  auto shield = Adding(StatusAilments::Shield);
  SkillEffectScheduler& bad = Schedule(poisonStun, 5);
  SkillEffectScheduler& good = Schedule(shield, 5);
  ISkillEffect* shieldTick = OwnEffectOf(StatusAilments::Shield);

  // Unlike cleansing, this spares nothing: Shield, its adding effect and its own skill end as
  // well.
  container->DisabledAll();
  for (ISkillEffect* e : {static_cast<ISkillEffect*>(poisonStun.get()), static_cast<ISkillEffect*>(shield.get()),
                          shieldTick})
    EXPECT_EQ(container->GetSkillEffectScheduleCount(e), 0);
  EXPECT_FALSE(bad.schedule(hero)->enabled());
  EXPECT_FALSE(good.schedule(hero)->enabled());
  EXPECT_EQ(status->statusAilments(), StatusAilments::None);
  // The count is taken after the shutdown, and six turns outlast the five-turn schedules, so a
  // schedule left running would have time to show itself.
  const int ticks = TickEffect::ticks;
  for (int turn = 1; turn <= 6; ++turn) turns->NextTurn(turn, false);
  EXPECT_EQ(TickEffect::ticks, ticks) << "nothing runs on afterwards";
}

}  // namespace
}  // namespace Battle::Skill
