/*
 * Exercises skill effects that take control away from an actor: disabling skills or attacks,
 * forcing a random target, taunting, and marking an actor to attack itself. Each test applies an
 * effect from an owner to a target, then inspects the target's status, slots or current target.
 * Undoing works in two ways. Disabled slots come back when the effect's schedule is switched off,
 * so the schedule must be registered before the effect is applied, while random targets are undone
 * by a subscription to the turn's end. Listener counts are checked along the way to show that
 * those subscriptions are removed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/skill/effects/ActionDisable.h"
#include "battle/skill/effects/AttackRandom.h"
#include "battle/skill/effects/AttackSelf.h"
#include "battle/skill/effects/Scapegoat.h"
#include "battle/turn/LinkSupportManager.h"
#include "tests/battle/actors/SkillEffectFakes.h"
#include "tests/battle/skill/CatalogueFixture.h"

namespace Battle::Skill {
namespace {

class ActionControlEffectsTest : public testing::TurnCatalogueFixture {
 protected:

  // Hides the base fixture's function of the same name and fixes its third argument at 3, so tests
  // state just the type, slot count and name.
  Actor* WithSlots(ActorType type, int slots, std::string name) {
    return TurnCatalogueFixture::WithSlots(type, slots, 3, std::move(name));
  }
  // Registers the effect on the target under a running schedule, as the scheduler does.
  std::shared_ptr<Battle::testing::StatusSchedule> Schedule(ISkillEffect* effect, Actor* target) {
    auto schedule = std::make_shared<Battle::testing::StatusSchedule>(effect, target);
    // The schedule is enabled before it is registered, so the effect finds a running one when it
    // is applied and can hook its end.
    schedule->SetEnabled(true);
    target->status()->AddSkillEffect(effect, schedule);
    return schedule;
  }
  // Takes a snapshot in slot order, which lets a test compare all slots of an actor in one
  // expectation.
  static std::vector<bool> Enabled(Actor* actor) {
    std::vector<bool> out;
    for (const auto* slot : actor->status()->skills()) out.push_back(slot->enabled());
    return out;
  }

};

// --- switching off -----------------------------------------------------------------------------

TEST_F(ActionControlEffectsTest, ActiveSkillDisableSparesACharactersBurstSkillButNotAnEnemys) {
  Actor* hero = WithSlots(ActorType::Player, 3, "hero");
  Actor* slime = WithSlots(ActorType::Zako, 2, "slime");
  auto disable = Build<Effects::ActionDisable>(SkillEffectType::ActiveSkillDisable);
  ASSERT_NE(disable, nullptr);
  EXPECT_EQ(disable->type(), Effects::ActionDisable::ActionType::ActiveSkills);
  auto heroSchedule = Schedule(disable.get(), hero);
  Schedule(disable.get(), slime);
  // ApplyTo takes the owner before the target, so this line disables the hero's slots and the next
  // one the slime's.
  ApplyTo(*disable, slime, hero);
  ApplyTo(*disable, hero, slime);
  // The burst skill sits in slot 0. It stays on for a Player, while the same effect switches off
  // both slots of a Zako.
  EXPECT_EQ(Enabled(hero), (std::vector<bool>{true, false, false}));
  EXPECT_EQ(Enabled(slime), (std::vector<bool>{false, false}));
  EXPECT_TRUE(hero->status()->attackEnabled());

  // Only the hero's schedule is ended here; its end hook restores slots 1 and 2.
  heroSchedule->SetEnabled(false);
  EXPECT_EQ(Enabled(hero), (std::vector<bool>{true, true, true})) << "the schedule's end switches them on again";
}

TEST_F(ActionControlEffectsTest, ASlotAlreadyOffIsLeftAloneAndStaysOffAfterTheEffect) {
  Actor* hero = WithSlots(ActorType::Player, 2, "hero");
  hero->status()->SetSkillEnabled(0, false);
  auto burst = Build<Effects::ActionDisable>(SkillEffectType::BurstSkillDisable);
  auto schedule = Schedule(burst.get(), hero);
  // Registering the schedule may add hooks of its own, so the count is taken before the effect is
  // applied and compared with that baseline.
  const size_t hooks = schedule->onDisable.Count();
  ApplyTo(*burst, hero, hero);
  EXPECT_EQ(schedule->onDisable.Count(), hooks) << "nothing registered for a slot already off";
  schedule->SetEnabled(false);
  // Slot 0 was off before the effect. Had the effect hooked it anyway, the schedule's end would
  // have switched on a skill that something else had disabled.
  EXPECT_EQ(Enabled(hero), (std::vector<bool>{false, true}));
}

// This kind combines three results: normal attacks are off, every slot is off including the burst
// slot, and the presentation is told once to stop the hero's action.
TEST_F(ActionControlEffectsTest, ActionDisableStopsAttacksSkillsAndTheRunningAction) {
  Actor* hero = WithSlots(ActorType::Player, 2, "hero");
  auto all = Build<Effects::ActionDisable>(SkillEffectType::ActionDisable);
  Schedule(all.get(), hero);
  ApplyTo(*all, hero, hero);
  EXPECT_FALSE(hero->status()->attackEnabled());
  EXPECT_EQ(Enabled(hero), (std::vector<bool>{false, false}));
  EXPECT_EQ(presentation->stopped, std::vector<Actor*>{hero});
}

TEST_F(ActionControlEffectsTest, BuddySkillDisableSwitchesOffEveryLinkSupport) {
  auto* links = engine::SceneObject::Create("LinkSupportManager")->AddComponent<LinkSupportManager>();
  LinkSupportManager::LinkSupportAction entry;
  entry.skillData.cost = 2;
  // Two identical entries are enough to show that the effect reaches indexes 0 and 1 and does not
  // stop at the first.
  links->Initialize({entry, entry});
  Actor* slime = WithSlots(ActorType::Zako, 1, "slime");
  Actor* hero = WithSlots(ActorType::Player, 1, "hero");
  auto buddies = Build<Effects::ActionDisable>(SkillEffectType::BuddySkillDisable);
  // No schedule is registered for this one, as the test looks at the switching off and not at its
  // end.
  ApplyTo(*buddies, slime, hero);
  EXPECT_FALSE(links->Enabled(0));
  EXPECT_FALSE(links->Enabled(1));
  EXPECT_EQ(Enabled(hero), std::vector<bool>{true}) << "the target's own slots stay";
}

// --- random target -----------------------------------------------------------------------------

TEST_F(ActionControlEffectsTest, ARandomEnemyTargetIsKeptAfterTheTurn) {
  Actor* hero = Hero();
  Actor* slime = Enemy("slime", 1);
  Actor* bat = Enemy("bat", 2);
  hero->SetTarget(slime, false);
  auto random = Build<Effects::AttackRandom>(SkillEffectType::AttackRandom);
  // The random source is scripted. Candidates are hero 0, slime 1 and bat 2, so a draw of 2 picks
  // the bat; the range 0 to 3 excludes its upper bound.
  this->random->ints = {2};
  ApplyTo(*random, hero, hero);
  EXPECT_EQ(this->random->lastIntRange, (std::pair<int32_t, int32_t>{0, 3})) << "every living actor, both sides";
  EXPECT_EQ(hero->Target(), bat);
  EXPECT_EQ(random->owner(), hero);
  EXPECT_EQ(turns->onEndTurn().Count(), 1u);
  // Ending the turn removes the subscription even though the target is an enemy and needs no
  // replacement.
  turns->EndTurn(1, false);
  EXPECT_EQ(hero->Target(), bat);
  EXPECT_EQ(turns->onEndTurn().Count(), 0u);
}

TEST_F(ActionControlEffectsTest, ARandomAllyTargetIsReplacedByAnEnemyAtTheEndOfTheTurn) {
  Actor* hero = Hero();
  Actor* ally = Hero("ally", 1);
  Actor* slime = Enemy("slime", 2);
  Actor* corpse = Enemy("corpse", 3);
  // Zero hit points take this enemy out of the draw, leaving hero, ally and slime as the three
  // candidates. It also leaves the slime as the one enemy that can replace the ally afterwards.
  corpse->status()->SetHp(0);
  auto random = Build<Effects::AttackRandom>(SkillEffectType::AttackRandom);
  this->random->ints = {1};
  ApplyTo(*random, hero, hero);
  EXPECT_EQ(this->random->lastIntRange, (std::pair<int32_t, int32_t>{0, 3})) << "the corpse is no candidate";
  EXPECT_EQ(hero->Target(), ally) << "forced onto an ally";
  turns->EndTurn(1, false);
  EXPECT_EQ(hero->Target(), slime);
  EXPECT_EQ(turns->onEndTurn().Count(), 0u);
}

// Two owners can no longer be reset: one in the Dead state and one whose scene object is
// destroyed. In both cases the handler must still remove itself, or it would run again at every
// later turn end.
TEST_F(ActionControlEffectsTest, TheResetLeavesAnOwnerThatDiedOrLeftAndStillUnsubscribes) {
  Actor* hero = Hero();
  Actor* slime = Enemy("slime", 1);
  auto random = Build<Effects::AttackRandom>(SkillEffectType::AttackRandom);
  this->random->ints = {0};
  ApplyTo(*random, hero, hero);
  ASSERT_EQ(hero->Target(), hero) << "the owner itself is a candidate";
  hero->stateMachine()->SetState(ActorState::Dead);
  turns->EndTurn(1, false);
  // A dead owner keeps the forced target, here itself, because the reset passes it by.
  EXPECT_EQ(hero->Target(), hero);
  EXPECT_EQ(turns->onEndTurn().Count(), 0u);

  Actor* other = Hero("other", 1);
  this->random->ints = {2};
  ApplyTo(*random, other, other);
  ASSERT_EQ(other->Target(), other);
  // The subscription outlives the actor, so the turn's end below runs the handler with its owner
  // gone; owner() then reads as null.
  engine::DestroyImmediate(other->GetSceneObject());
  turns->EndTurn(2, false);
  EXPECT_EQ(turns->onEndTurn().Count(), 0u);
  EXPECT_EQ(random->owner(), nullptr);
  (void)slime;
}

TEST_F(ActionControlEffectsTest, TwoApplicationsInOneTurnAreBothUndoneByTheTurnsEnd) {
  Actor* hero = Hero();
  Actor* ally = Hero("ally", 1);
  Actor* slime = Enemy("slime", 2);
  auto random = Build<Effects::AttackRandom>(SkillEffectType::AttackRandom);
  // The first draw forces the ally and the second the hero itself, so the second application
  // overwrites the first target while both subscriptions remain.
  this->random->ints = {1, 0};
  ApplyTo(*random, hero, hero);
  ApplyTo(*random, hero, hero);
  EXPECT_EQ(hero->Target(), hero);
  EXPECT_EQ(turns->onEndTurn().Count(), 2u) << "one subscription per application";
  turns->EndTurn(1, false);
  // The two handlers run at the same turn end and together leave one valid enemy target, the
  // slime.
  EXPECT_EQ(hero->Target(), slime);
  EXPECT_EQ(turns->onEndTurn().Count(), 0u);
  turns->EndTurn(2, false);
  EXPECT_EQ(hero->Target(), slime) << "a later turn end finds nothing left to undo";
  (void)ally;
}

TEST_F(ActionControlEffectsTest, AnEffectGoneBeforeTheTurnEndsLeavesNoListener) {
  Actor* hero = Hero();
  Enemy();
  {
    auto random = Build<Effects::AttackRandom>(SkillEffectType::AttackRandom);
    ApplyTo(*random, hero, hero);
    // Leaving this scope does not drop the listener, since the fixture still holds the effect.
    // That is why the later counts are 2 and then 1, not 1 and 0.
    EXPECT_EQ(turns->onEndTurn().Count(), 1u);
  }
  // The fixture keeps its effects; a bare one shows the destructor's clean-up.
  {
    Effects::AttackRandom bare;
    ISkillEffect& effect = bare;
    effect.Apply(hero, hero, 1.0f);
    EXPECT_EQ(turns->onEndTurn().Count(), 2u);
  }
  // Destroying the bare effect removed its own subscription and left the other one in place. A
  // handler left behind would refer to a destroyed object at the next turn end.
  EXPECT_EQ(turns->onEndTurn().Count(), 1u);
}

// --- taunts ------------------------------------------------------------------------------------

TEST_F(ActionControlEffectsTest, AScapegoatTurnsAnOpponentTowardsTheOwnerOnly) {
  Actor* hero = Hero();
  Actor* ally = Hero("ally", 1);
  Actor* slime = Enemy("slime", 2);
  // Both start with a target other than the hero, so a change caused by the taunt can be told from
  // the starting state.
  slime->SetTarget(ally, false);
  ally->SetTarget(slime, false);
  auto taunt = Build<Effects::Scapegoat>(SkillEffectType::Scapegoat);
  ApplyTo(*taunt, hero, slime);
  EXPECT_EQ(slime->Target(), hero);
  ApplyTo(*taunt, hero, ally);
  EXPECT_EQ(ally->Target(), slime) << "an ally of the owner is not turned";

  Effects::AttackSelf self;
  ISkillEffect& effect = self;
  // This effect leaves a flag on the target's status; the test checks that flag and not the
  // slime's current target.
  effect.Apply(hero, slime, 1.0f);
  EXPECT_TRUE(slime->status()->attackSelf());
}

}  // namespace
}  // namespace Battle::Skill
