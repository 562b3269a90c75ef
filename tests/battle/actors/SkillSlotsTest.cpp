/*
 * Checks how an actor's skill slots charge, switch on and off and become available, by driving
 * ActorStatus and reading the slots back. Each test makes a player actor from a list of skills,
 * changes charge or switches through the status, and compares the slots' state with what the
 * recording presentation and the subscribers were told. Effects matter here only through their
 * schedules: a switch made in an effect's name is lifted when that effect's schedule ends. Such an
 * effect is therefore registered in the actor's container before the switch is made.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/skill/SkillEffectSchedule.h"
#include "tests/battle/actors/ActorFixture.h"

namespace Battle::testing {
namespace {

// Serves as an identity for switches: the tests pass its address and do not read its limits.
struct PlainEffect : Skill::ISkillEffect {
  float valueLowerLimit() const override { return 0.0f; }
  float valueUpperLimit() const override { return 0.0f; }
};

class SkillSlotsTest : public ActorFixture {
 protected:
  // The second number of a skill is the charge still missing at the start, so Skill(3, 1) begins
  // at 2 of 3, Skill(2, 0) begins full and Skill(2, 2) begins at 0.
  Actor* Character(std::vector<SkillData> skills) {
    ActorData data = Data(ActorType::Player);
    data.activeSkills = std::move(skills);
    return Make(data);
  }
  // Registers the effect in the actor's container under a running schedule.
  std::shared_ptr<Skill::SkillEffectSchedule> Apply(Actor* actor, Skill::ISkillEffect* effect) {
    // SetActionEnabled receives only the effect's address, so the schedule whose end lifts the
    // switch has to be registered under that effect first.
    auto schedule = std::make_shared<Skill::SkillEffectSchedule>(effect);
    schedule->SetEnabled(true);
    actor->status()->container()->Add(effect, schedule);
    return schedule;
  }
};

TEST_F(SkillSlotsTest, ChargeCountsTurnsUpToTheCostAndAUsedSkillSkipsItsOwnTurn) {
  Actor* actor = Character({Skill(3, 1)});
  ToIdle();
  ActorStatus* status = actor->status();
  EXPECT_EQ(status->skill(0)->cp(), 2);
  EXPECT_FALSE(status->IsAvailableSkill(0));
  status->ChangeCpAll(1);
  EXPECT_TRUE(status->IsAvailableSkill(0));
  EXPECT_TRUE(status->skill(0)->active());

  // The extra step below zero costs the used skill one turn more than its cost. The loop looks
  // before each step and finds -1, 0, 1 and 2, all short of 3, and the fourth step reaches 3.
  status->SetCp(0, -1);  // used
  for (int turn = 1; turn <= 4; ++turn) {
    EXPECT_FALSE(status->IsAvailableSkill(0)) << turn;
    status->ChangeCpAll(1);
  }
  EXPECT_TRUE(status->IsAvailableSkill(0));
}

TEST_F(SkillSlotsTest, ChargeStaysBetweenMinusOneAndTheCost) {
  Actor* actor = Character({Skill(3, 0)});
  ActorStatus* status = actor->status();
  struct Case {
    bool change;
    int32_t value;
    int32_t expected;
  };
  // Each case starts again from 1. A change of 10 would give 11 and is held at 3, and a change of
  // -10 would give -9 and is held at -1, so setting and changing share the same limits.
  for (const Case& c : {Case{false, -5, -1}, Case{false, 7, 3}, Case{true, 10, 3}, Case{true, -10, -1}}) {
    status->SetCp(0, 1);
    if (c.change) status->ChangeCp(0, c.value);
    else status->SetCp(0, c.value);
    EXPECT_EQ(status->skill(0)->cp(), c.expected) << c.change << " " << c.value;
  }
  status->SetCp(5, 1);  // no such slot: nothing happens
}

TEST_F(SkillSlotsTest, ASwitchedOffSlotIsNeitherAvailableNorActiveUntilSwitchedOn) {
  Actor* actor = Character({Skill(2, 2)});
  ActorStatus* status = actor->status();
  std::vector<bool> active;
  // The first false is the value handed over on subscribing, since the slot starts at 0 of 2.
  // Switching it off and filling it while off leave it inactive and send nothing, so the next
  // value is the true from switching it on.
  status->observableSkills()[0]->observableActive().Subscribe([&](bool a) { active.push_back(a); });
  status->SetSkillEnabled(0, false);
  status->FullChargeCp(0);
  EXPECT_FALSE(status->IsAvailableSkill(0));
  EXPECT_FALSE(status->skills()[0]->active());
  status->SetSkillEnabled(0, true);
  EXPECT_TRUE(status->skills()[0]->active());
  EXPECT_EQ(active, (std::vector<bool>{false, true}));
}

TEST_F(SkillSlotsTest, TheChargeCompleteSoundPlaysOncePerTurn) {
  Actor* actor = Character({Skill(2, 1), Skill(2, 1)});
  ActorStatus* status = actor->status();
  // Both slots go from 1 to 2 in the same call, yet one sound is expected: the first completion
  // sets the turn's flag and the second finds it set.
  status->ChangeCpAll(1);
  EXPECT_EQ(presentation->sounds, std::vector<SEIndex>{SEIndex::SE_BTL_CT_END});
  EXPECT_EQ(presentation->soundDuplicates, std::vector<bool>{true});
  // The next turn clears the flag; a slot already full does not complete again.
  battle->seDone = false;
  status->ChangeCpAll(1);
  EXPECT_EQ(presentation->sounds.size(), 1u);
  // Emptying the slot makes a new completion possible, and since the flag is still clear this one
  // is heard.
  status->SetCp(0, 0);
  status->ChangeCp(0, 2);
  EXPECT_EQ(presentation->sounds.size(), 2u);
}

// A slot reacts to its own charge and switch before any subscriber hears of them, so a
// subscriber finds it active (and its sound played) already; a slot full from the start is
// active and has no charge left to complete.
TEST_F(SkillSlotsTest, ASlotHasReactedToItsChangeBeforeItsSubscribersHearIt) {
  // The first slot starts at 2 of 2 and the second at 1 of 2, so one step completes the second
  // alone.
  Actor* actor = Character({Skill(2, 0), Skill(2, 1)});
  ActorStatus* status = actor->status();
  EXPECT_TRUE(status->skill(0)->active());
  EXPECT_FALSE(status->skill(1)->active());
  std::vector<std::string> heard;
  std::vector<platform::reactive::Subscription> subscriptions;
  for (int i = 0; i < 2; ++i) {
    SkillStatus* slot = status->skill(i);
    const std::string name = std::to_string(i);
    // The slot and its name are captured by value because both are locals of the loop body and are
    // gone when the callback runs.
    subscriptions.push_back(slot->observableCp().Subscribe([&, slot, name](int32_t cp) {
      heard.push_back("cp" + name + "=" + std::to_string(cp) + " active=" + std::to_string(slot->active()) +
                      " sounds=" + std::to_string(presentation->sounds.size()));
    }));
    subscriptions.push_back(slot->observableEnabled().Subscribe([&, slot, name](bool on) {
      heard.push_back("on" + name + "=" + std::to_string(on) + " active=" + std::to_string(slot->active()));
    }));
  }
  // Drops the current values that were delivered on subscribing, so that the list holds changes
  // only.
  heard.clear();
  status->ChangeCpAll(1);
  status->SetSkillEnabled(1, false);
  status->SetSkillEnabled(1, true);
  status->SetCp(0, 0);
  status->ChangeCp(0, 2);
  // The full first slot sends nothing for the common step, as its value stays at 2. Each entry
  // records the slot as the subscriber saw it during the call, so a slot that told its subscribers
  // before updating itself would show the old active value here.
  EXPECT_EQ(heard, (std::vector<std::string>{"cp1=2 active=1 sounds=1", "on1=0 active=0", "on1=1 active=1",
                                             "cp0=0 active=0 sounds=1", "cp0=2 active=1 sounds=1"}));
  EXPECT_EQ(presentation->sounds.size(), 1u) << "the first slot's completion falls in the same turn";
}

TEST_F(SkillSlotsTest, AFrozenActorHasNoAvailableSkill) {
  Actor* actor = Character({Skill(1, 0)});
  ToIdle();
  ActorStatus* status = actor->status();
  EXPECT_TRUE(status->IsAvailableSkill(0));
  status->SetSpecialState(SpecialState::LongDown);
  EXPECT_FALSE(status->IsAvailableSkill(0));
  // Back to None first, so that the next refusal can only come from the Dead state.
  status->SetSpecialState(SpecialState::None);
  actor->stateMachine()->SetState(ActorState::Dead);
  EXPECT_FALSE(status->IsAvailableSkill(0));
}

TEST_F(SkillSlotsTest, ASwitchOffLastsUntilTheFirstEffectsScheduleEnds) {
  Actor* actor = Character({Skill(1, 1), Skill(1, 1)});
  ActorStatus* status = actor->status();
  PlainEffect first, second;
  auto firstSchedule = Apply(actor, &first);
  auto secondSchedule = Apply(actor, &second);
  // Only the first switch-off ties itself to a schedule. The second finds everything off already,
  // though it still stops the actor's action, which is why two entries are expected in the stopped
  // list.
  status->SetActionEnabled(false, &first);
  status->SetActionEnabled(false, &second);
  EXPECT_FALSE(status->attackEnabled());
  EXPECT_FALSE(status->skill(1)->enabled());
  EXPECT_EQ(presentation->stopped, (std::vector<Actor*>{actor, actor}));
  // Ending the first schedule turns the attack and both slots on again although the second effect
  // is still running: switch-offs are not counted.
  firstSchedule->SetEnabled(false);
  EXPECT_TRUE(status->attackEnabled());
  EXPECT_TRUE(status->skill(0)->enabled());
  EXPECT_TRUE(status->skill(1)->enabled());
  // The second effect registered nothing, so its end changes nothing.
  status->SetAttackEnabled(false);
  secondSchedule->SetEnabled(false);
  EXPECT_FALSE(status->attackEnabled());
}

TEST_F(SkillSlotsTest, ActionSwitchesCoverOnlyTheSlotsTheActionsHold) {
  Actor* actor = Character({Skill(1, 1), Skill(1, 1), Skill(1, 1)});
  // With three slots in the status but two reported by the presentation, slots 0 and 1 are
  // switched and slot 2 keeps its state.
  presentation->skillCount = 2;
  actor->status()->SetActionEnabled(false, nullptr);
  EXPECT_FALSE(actor->status()->skill(1)->enabled());
  EXPECT_TRUE(actor->status()->skill(2)->enabled());
}

}  // namespace
}  // namespace Battle::testing
