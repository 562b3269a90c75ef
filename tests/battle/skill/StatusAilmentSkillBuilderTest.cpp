/*
 * Checks that adding a status ailment to an actor builds a skill from the ailment's asset and runs
 * it under its own schedule. A test writes the asset as JSON, registers the effect that adds the
 * ailment under a running schedule, and then adds the ailment through the actor's effect
 * container. From there it moves the turns on and looks at which effects are still registered, and
 * it changes the asset's records to see what each new build reports.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "battle/actors/ActorStatus.h"
#include "battle/actors/StatusAilment.h"
#include "battle/skill/ActorSkillBuilder.h"
#include "battle/skill/ActorSkillEffect.h"
#include "battle/skill/SkillEffectScheduler.h"
#include "battle/skill/SkillRecipe.h"
#include "battle/skill/StatusAilmentSkillBuilder.h"
#include "engine/Debug.h"
#include "battle/skill/effects/StatusAilment.h"
#include "battle/skill/triggers/OnTurnCount.h"
#include "tests/battle/ResourceFolder.h"
#include "tests/battle/skill/AilmentSkillFixture.h"

namespace Battle::Skill {
namespace {

// The ailment's own effect: counts where it was applied.
class TickEffect : public ActorSkillEffect {
 public:
  TickEffect() : ActorSkillEffect(false) {}
  using ActorSkillEffect::Apply;
  void Apply(Actor&, Actor& target, float weight) override { applied.push_back({&target, weight}); }
  // The builder creates the effect objects, so a test has no instance to question and the record
  // is static instead. It outlives a test, which is why set-up clears it.
  static inline std::vector<std::pair<Actor*, float>> applied;
};

// Stands for the skill effect that puts an ailment on an actor. Only the ailment differs between
// tests; the other values are fixed.
struct Adder : Effects::StatusAilment {
  explicit Adder(Battle::StatusAilments s) : StatusAilment(s, 1.0f, 0.0f, 5.0f, 50.0f) {}
};

// Ailment skills built from their assets with the real builder, registered on a real status.
class StatusAilmentSkillBuilderTest : public testing::AilmentSkillFixture<TickEffect> {
 protected:
  // The default asset is in place before any ailment is added, because its records are read when a
  // skill is built. Its second record names no known effect, so a build should give one effect and
  // report one fault.
  void SetUp() override {
    AilmentSkillFixture::SetUp();
    TickEffect::applied.clear();
    // One entry: the tick on the actor itself, ended after two counted turns.
    folder.Write("DataAsset/StatusAilment/Regenerate.asset", R"({"type": "Battle.StatusAilment", "fields": {
        "_type": 1024, "_effects": [
          {"effect": {"type": 16}, "target": {"type": 1},
           "disableTriggers": [{"type": 11, "value": "2"}]},
          {"effect": {"type": "not a kind"}}]}})");
    hero = Hero();
    container = hero->status()->container();
  }
  void TearDown() override {
    AilmentSkillFixture::TearDown();
  }

  // The adder is registered under a running schedule, as its own scheduler would leave it.
  std::shared_ptr<SkillEffectSchedule> Register(ISkillEffect* effect) {
    auto schedule = std::make_shared<SkillEffectSchedule>(effect);
    auto count = std::make_shared<Triggers::OnTurnCount>(5);
    // Marks the trigger as one that ends the schedule, so it is found later among the disable
    // triggers.
    count->SetEventType(SkillEffectTrigger::EventType::OnDisable);
    count->actor = hero;
    count->args.type = SkillEffectTriggerType::TurnCount;  // copies are made again from the record
    count->args.value = "5";
    schedule->AddTrigger(count);
    // The callback holds a plain pointer to the schedule. A shared one, stored inside the schedule
    // itself, would keep it alive for good. Passing it on lets the status remove this schedule
    // alone when the effect has more than one.
    schedule->onDisable.Add([this, effect, raw = schedule.get()] { hero->status()->RemoveSkillEffect(effect, raw); });
    // Switched on before the status receives it, so the effect counts as already running when it
    // is registered.
    schedule->SetEnabled(true);
    hero->status()->AddSkillEffect(effect, schedule);
    return schedule;
  }

  battletest::ResourceFolder folder{"ailment_skills"};
  Actor* hero = nullptr;
  ActorSkillEffectContainer* container = nullptr;
};

TEST_F(StatusAilmentSkillBuilderTest, AnAilmentsSkillIsBuiltFromItsAssetAndRunsUnderItsOwnSchedule) {
  Adder adder(StatusAilments::Regenerate);
  Register(&adder);
  // The weight of 2 given here is the one the built effect is applied with, and the application
  // happens during this call, before any turn passes.
  ASSERT_TRUE(container->AddStatusAilment(hero, StatusAilments::Regenerate, 2.0f, &adder));
  const auto* skills = container->GetStatusAilmentSkills(StatusAilments::Regenerate);
  ASSERT_NE(skills, nullptr);
  ASSERT_EQ(skills->size(), 1u);
  const std::vector<ISkillEffect*> own = skills->front()->effects();
  ASSERT_EQ(own.size(), 1u) << "the record of no known kind is left out";
  EXPECT_EQ(TickEffect::applied, (std::vector<std::pair<Actor*, float>>{{hero, 2.0f}}));
  EXPECT_TRUE(container->IsRegistered(own[0]));
  // The container can lead from an effect inside the ailment's skill back to the effect that added
  // the ailment.
  EXPECT_EQ(container->GetStatusAilmentsEffect(StatusAilments::Regenerate, own[0]), &adder);
  // The asset's disable trigger has the value 2, so the second turn ends the built effect. The
  // adder's own schedule runs for five turns and is not what ends it.
  turns->NextTurn(1, false);
  turns->NextTurn(2, false);
  EXPECT_FALSE(container->IsRegistered(own[0])) << "its own disable trigger ended it";
}

TEST_F(StatusAilmentSkillBuilderTest, AStackingAilmentAddedTwiceGetsTwoSkillsAndARunningCopyOfTheAddersSchedule) {
  Adder adder(StatusAilments::Regenerate);
  Register(&adder);
  ASSERT_TRUE(container->AddStatusAilment(hero, StatusAilments::Regenerate, 1.0f, &adder));
  // A turn passes between the two addings so that the schedules differ: the first has used one of
  // its five turns, and a copy of its present state would show 4.
  turns->NextTurn(1, false);
  ASSERT_TRUE(container->AddStatusAilment(hero, StatusAilments::Regenerate, 1.0f, &adder));
  ASSERT_EQ(container->GetStatusAilmentSkills(StatusAilments::Regenerate)->size(), 2u);
  // Each adding built its own skill and applied its effect once, so two applications are recorded.
  EXPECT_EQ(TickEffect::applied.size(), 2u);
  ASSERT_EQ(container->GetSkillEffectScheduleCount(&adder), 2);
  ActorSkillEffectContainer::SchedulePtr copy;
  // Index 1 is the schedule made by the second adding, next to the one registered at the start.
  ASSERT_TRUE(container->TryGetSkillEffectSchedule(&adder, copy, 1));
  EXPECT_TRUE(copy->enabled());
  auto* turnsLeft = dynamic_cast<Triggers::OnTurnCount*>(copy->disableTriggers.at(0).get());
  ASSERT_NE(turnsLeft, nullptr);
  EXPECT_EQ(turnsLeft->remains(), 5) << "the copy counts from its own start";
}

TEST_F(StatusAilmentSkillBuilderTest, ANonStackingAilmentAddedAgainRestartsInsteadOfBuilding) {
  folder.Write("DataAsset/StatusAilment/Stun.asset", R"({"type": "Battle.StatusAilment", "fields": {
      "_type": 2, "_effects": [{"effect": {"type": 16}, "target": {"type": 1},
                                "disableTriggers": [{"type": 11, "value": "2"}]}]}})");
  // Two separate adders show that the ailment itself, and not the effect adding it, decides
  // whether a new skill is built.
  Adder first(StatusAilments::Stun), second(StatusAilments::Stun);
  Register(&first);
  Register(&second);
  ASSERT_TRUE(container->AddStatusAilment(hero, StatusAilments::Stun, 1.0f, &first));
  ISkillEffect* own = container->GetStatusAilmentSkills(StatusAilments::Stun)->front()->effects().at(0);
  // Uses up one of the two turns, so a restart can be told from a schedule that simply runs on.
  turns->NextTurn(1, false);
  // Answers false because nothing new was added, but the call still sets the running schedule back
  // to two full turns.
  EXPECT_FALSE(container->AddStatusAilment(hero, StatusAilments::Stun, 1.0f, &second));
  EXPECT_EQ(container->GetStatusAilmentSkills(StatusAilments::Stun)->size(), 1u);
  // Without the restart the second turn would end the effect. Counting again from two, it has one
  // turn left here and ends on the third.
  turns->NextTurn(2, false);
  EXPECT_TRUE(container->IsRegistered(own)) << "the ailment skill's schedule was restarted";
  turns->NextTurn(3, false);
  EXPECT_FALSE(container->IsRegistered(own));
}

TEST_F(StatusAilmentSkillBuilderTest, EntryRecordsReadAsInRecipesAndBadOnesSayWhy) {
  std::string error;
  // The trigger's value is read as text and stays the string "2", while the effect's type becomes
  // its enum value.
  auto entry = SkillRecipe::EntryFromJson(
      nlohmann::json::parse(R"({"effect": {"type": 16}, "disableTriggers": [{"type": 11, "value": "2"}]})"), &error);
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->effect->type, SkillEffectType::Regenerate);
  ASSERT_EQ(entry->disableTriggers.size(), 1u);
  EXPECT_EQ(entry->disableTriggers[0]->value, "2");
  // A record must be a JSON object, so an array gives null and fills in the error text.
  EXPECT_EQ(SkillRecipe::EntryFromJson(nlohmann::json::array(), &error), nullptr);
  EXPECT_FALSE(error.empty());
  // Emptied so that the next check cannot be met by the message from the array.
  error.clear();
  // The effect's value does not accept this text, and the message has to name the field so that an
  // author can find it.
  EXPECT_EQ(SkillRecipe::EntryFromJson(nlohmann::json::parse(R"({"effect": {"value": "high"}})"), &error), nullptr);
  EXPECT_NE(error.find("value"), std::string::npos) << error;

  // The asset's unreadable record was reported as a content fault when the skill was built.
  engine::Debug::ClearMessages();
  Adder adder(StatusAilments::Regenerate);
  Register(&adder);
  container->AddStatusAilment(hero, StatusAilments::Regenerate, 1.0f, &adder);
  EXPECT_TRUE(engine::Debug::HasMessage(engine::LogType::Error, "Regenerate"));
}

TEST_F(StatusAilmentSkillBuilderTest, EachBuildFollowsTheAssetsRecordsAsTheyStandThen) {
  folder.Write("DataAsset/StatusAilment/Stun.asset", R"({"type": "Battle.StatusAilment", "fields": {
      "_type": 2, "_effects": [{"effect": {"type": 16}, "target": {"type": 1}}]}})");
  // Returns the loaded asset itself, which the test then edits in place, and the builder has to
  // see those edits.
  StatusAilment* asset = StatusAilment::GetStatusAilment(StatusAilments::Stun, 0.0f, 50.0f);
  ASSERT_NE(asset, nullptr);
  // A copy, because the loop below replaces the records that it was read from.
  const nlohmann::json tick = asset->_effects.at(0);
  StatusAilmentSkillBuilder builder(hero);
  const auto effectsBuilt = [&] {
    auto skill = builder.BuildStatusAilmentSkill(StatusAilments::Stun, 0.0f, 50.0f);
    // A build that returns no skill counts as zero effects, so a failed step shows as a wrong
    // number and not as a crash.
    return skill ? skill->effects().size() : size_t{0};
  };
  struct Step {
    std::vector<nlohmann::json> records;
    size_t effects;
    bool reportsFault;
  };
  const nlohmann::json faulty = nlohmann::json::parse(R"({"effect": {"type": "not a kind"}})");
  // The order matters, because one builder and one asset serve all steps. Each build follows
  // another with the same, more, fewer or faulty records, so anything kept from the previous build
  // would show as a wrong effect count or a wrong fault report.
  const Step steps[] = {
      {{tick}, 1, false},
      {{tick}, 1, false},  // the same records again
      {{tick, tick}, 2, false},
      {{tick}, 1, false},
      {{tick, faulty}, 1, true},
      {{tick, faulty}, 1, true},  // a fault is reported at every build
      {{tick, tick}, 2, false},
  };
  for (size_t i = 0; i < std::size(steps); ++i) {
    asset->_effects = steps[i].records;
    // Cleared before each build, so a message found afterwards belongs to this step. Without it,
    // the fault of the fifth step would still be seen in the last one.
    engine::Debug::ClearMessages();
    EXPECT_EQ(effectsBuilt(), steps[i].effects) << "step " << i;
    EXPECT_EQ(engine::Debug::HasMessage(engine::LogType::Error, "Stun"), steps[i].reportsFault) << "step " << i;
  }
}

}  // namespace
}  // namespace Battle::Skill
