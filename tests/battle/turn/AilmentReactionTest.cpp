/*
 * Follows status ailments from the moment they are held to what the player sees: effects started
 * at once, commands queued for later, loops during the battle display, and poison, drain,
 * regeneration, death and summon steps. Tests change an actor's status and raise its events by
 * hand, then step frames or drive a queued command through Start and Update. A fake presentation
 * records effects, cut scenes, voices and motions, and the assertions read those records. Its
 * lists grow until a test clears them, so several tests empty them before the part they measure.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "battle/actors/IActorHitProcessor.h"
#include "battle/actors/StatusAilmentAction.h"
#include "battle/turn/AilmentEffectPlayers.h"
#include "battle/turn/IInvokeEnemyLoader.h"
#include "battle/turn/IPerformancePresentation.h"
#include "battle/turn/PerformanceCommands.h"
#include "engine/UpdateHooks.h"
#include "tests/battle/turn/FakePerformancePresentation.h"
#include "tests/battle/turn/TurnFixture.h"

namespace Battle::testing {
namespace {

using S = StatusAilments;
using P = StatusAilmentsEffectPriority;

// Takes plain damage straight off the hit points.
class PlainDamage : public ActorBehaviour, public IActorHitProcessor {
 public:
  bool Hit(const AttackInfo&, HitInfo&) override { return true; }
  // Stops at 0, so a poison of 5000 on 1000 hit points leaves 0 and not -4000; the poison tests
  // rely on this for their expected values.
  void Damage(const AttackInfo& attack, HitInfo&) override { status()->SetHp(std::max(0, status()->hp() - attack.damage)); }
  void Heal(const HealInfo&) override {}
};

// A loader under the test's control: `loaded` is switched by hand, `layouts` counts the position
// updates, and `place` is the spot handed back for the new enemy.
class FakeLoader : public engine::Behaviour, public IInvokeEnemyLoader {
 public:
  bool alreadyLoaded() const override { return loaded; }
  engine::Transform* UpdateEnemyPositions() override {
    ++layouts;
    return place;
  }
  bool loaded = false;
  int layouts = 0;
  engine::Transform* place = nullptr;
};

class AilmentReactionTest : public TurnFixture {
 protected:
  void SetUp() override {
    TurnFixture::SetUp();
    look = &FakePerformancePresentation::Install();
  }
  // Adds the reaction under test together with a damage taker, so that poison actually lowers hit
  // points; returns the actor so that it can wrap the call that makes it.
  Actor* WithReaction(Actor* actor) {
    actor->GetSceneObject()->AddComponent<StatusAilmentAction>();
    actor->GetSceneObject()->AddComponent<PlainDamage>();
    return actor;
  }
  static StatusAilmentAction* Reaction(Actor* actor) {
    return actor->GetSceneObject()->GetComponent<StatusAilmentAction>();
  }
  // Holds the ailment and raises its addition as the status does.
  static void Add(Actor* actor, S ailment) {
    // The status is written before the event is raised, so listeners already find the ailment
    // held. Adding the same one twice leaves the status unchanged but raises the event again.
    actor->status()->SetStatusAilments(actor->status()->statusAilments() | ailment);
    actor->events()->onAddStatusAilmentAction().Invoke({engine::Ref<Actor>(), ailment, nullptr, nullptr});
  }
  static void Remove(Actor* actor, S ailment) {
    // Clears only the given ailment and does so before the event, so listeners see what is still
    // held. Removing one that was not held still raises the event.
    actor->status()->SetStatusAilments(actor->status()->statusAilments() & ~ailment);
    actor->events()->onRemoveStatusAilment().Invoke({engine::Ref<Actor>(), ailment, nullptr, nullptr});
  }
  static AttackInfo Poison(Actor* target, int32_t damage) {
    AttackInfo attack;
    attack.target = target;
    attack.damage = damage;
    return attack;
  }
  std::vector<std::string> QueuedKinds() {
    std::vector<std::string> kinds;
    for (auto& c : performance->commands()) kinds.push_back(std::to_string(static_cast<int>(c->order())));
    return kinds;
  }

  FakePerformancePresentation* look = nullptr;
};

TEST_F(AilmentReactionTest, TheMostImportantHeldAilmentShowsItsLoopDuringTheBattleDisplay) {
  Actor* hero = WithReaction(MakeCharacter("hero"));
  Step(1);
  Add(hero, S::Poison);
  Add(hero, S::Stun);
  // A repeated addition must not list the ailment twice: the state list stays at Poison and Stun.
  Add(hero, S::Stun);
  EXPECT_EQ(Reaction(hero)->actionImpossivilityStateList(), (std::vector<P>{P::Poison, P::Stun}));
  // Drops the effects recorded for the additions, so the last entry checked below comes from the
  // frame's own display.
  look->effects.clear();
  look->cursor = true;
  Step(1);
  ASSERT_EQ(performance->commands().size(), 1u);
  EXPECT_EQ(performance->commands().front()->order(), PerformanceOrder::Stun);
  ASSERT_FALSE(look->effects.empty());
  EXPECT_EQ(look->effects.back().templateName, "stun first");
  EXPECT_TRUE(look->effects.back().isLoop);

  // Empties the queue of the stun command, so that the next frame's command shows what ranks first
  // once stun is gone.
  performance->Clear();
  Remove(hero, S::Stun);
  EXPECT_EQ(look->removed.back(), std::make_pair(hero, S::Stun));
  Step(1);
  ASSERT_FALSE(performance->commands().empty());
  EXPECT_EQ(performance->commands().back()->order(), PerformanceOrder::Poison);
  EXPECT_EQ(look->effects.back().templateName, "poison last");

  // Outside the battle display the loop is taken away.
  look->cursor = false;
  // `holding` says that effect objects are still shown for the actor, which gives the reaction
  // something to take down; that removal is recorded with ailment None.
  look->holding = true;
  look->removed.clear();
  Step(1);
  EXPECT_EQ(look->removed, (std::vector<std::pair<Actor*, S>>{{hero, S::None}}));
}

// With nothing held the frame update has nothing to show and rests; the first ailment held
// wakes it in time for that frame's display, and it rests again once the last one is gone.
TEST_F(AilmentReactionTest, TheReactionRestsWithoutAilmentsAndWakesForTheFirstHeld) {
  Actor* hero = WithReaction(MakeCharacter("hero"));
  look->cursor = true;
  Step(2);
  // Asks the engine anew at each call, so the same check can be made before and after a frame.
  const auto resting = [&] { return engine::IsUpdateHookSuspended(*Reaction(hero), engine::UpdateHook::Update); };
  EXPECT_TRUE(resting());
  look->effects.clear();
  Add(hero, S::Stun);
  // Checked before any frame is stepped: the addition itself has to wake the update, or the coming
  // frame would miss the display.
  EXPECT_FALSE(resting());
  Step(1);
  ASSERT_FALSE(look->effects.empty());
  EXPECT_EQ(look->effects.back().templateName, "stun first");
  Remove(hero, S::Stun);
  EXPECT_TRUE(Reaction(hero)->actionImpossivilityStateList().empty());
  // The state list is empty as soon as the ailment is removed, but the update is expected to rest
  // only after one more frame.
  Step(1);
  EXPECT_TRUE(resting());
  // A second registration wakes it again.
  look->effects.clear();
  Add(hero, S::Poison);
  Step(1);
  ASSERT_FALSE(look->effects.empty());
  EXPECT_EQ(look->effects.back().templateName, "poison last");
}

// Outside the battle display, with nothing shown for its actor, a reaction holding ailments rests;
// the cursor coming on wakes it in time for that frame's display, and an effect object shown for
// its actor wakes it to take the objects down, every frame while they are shown.
TEST_F(AilmentReactionTest, OutsideTheBattleDisplayTheReactionRestsUntilTheCursorOrAShownEffectWakesIt) {
  Actor* hero = WithReaction(MakeCharacter("hero"));
  Actor* enemy = WithReaction(MakeEnemy("enemy"));
  Step(1);
  Add(hero, S::Stun);
  Add(enemy, S::Poison);
  // Clears anything queued so far, so that the empty queue checked after four frames speaks for
  // those frames alone.
  performance->Clear();
  const auto resting = [](Actor* a) { return engine::IsUpdateHookSuspended(*Reaction(a), engine::UpdateHook::Update); };
  const auto removals = [&](Actor* a) {
    return std::count(look->removed.begin(), look->removed.end(), std::make_pair(a, S::None));
  };
  Step(1);
  EXPECT_TRUE(resting(hero));
  EXPECT_TRUE(resting(enemy));
  Step(3);
  EXPECT_TRUE(performance->commands().empty());
  EXPECT_TRUE(look->removed.empty());

  look->cursor = true;
  // Both must be awake right after the cursor is set, with no frame in between, so that the next
  // one can already show their ailments.
  EXPECT_FALSE(resting(hero));
  EXPECT_FALSE(resting(enemy));
  Step(1);
  std::vector<PerformanceOrder> shown;
  for (auto& c : performance->commands()) shown.push_back(c->order());
  // Sorted because the test fixes which commands are queued, not which actor's reaction runs
  // first.
  std::sort(shown.begin(), shown.end());
  EXPECT_EQ(shown, (std::vector<PerformanceOrder>{PerformanceOrder::Poison, PerformanceOrder::Stun}));
  EXPECT_FALSE(resting(hero));  // the display goes on asking while the cursor is on

  look->cursor = false;
  Step(1);
  EXPECT_TRUE(resting(hero));
  EXPECT_TRUE(resting(enemy));
  look->holding = true;
  // Two frames with effects shown give two removals per actor: the reaction stays awake and asks
  // again each frame.
  Step(2);
  EXPECT_EQ(removals(hero), 2);
  EXPECT_EQ(removals(enemy), 2);
  look->holding = false;
  Step(1);
  EXPECT_TRUE(resting(hero));
  EXPECT_TRUE(resting(enemy));
  // Two actors times two frames make 4; the frame stepped after `holding` went off added none.
  EXPECT_EQ(look->removed.size(), 4u);
}

TEST_F(AilmentReactionTest, EachAilmentStartsOrQueuesItsPresentationByTheActorsSide) {
  Actor* hero = WithReaction(MakeCharacter("hero"));
  Actor* enemy = WithReaction(MakeEnemy("enemy"));
  Step(1);
  // The same seven ailments go to both sides, so any difference in the results comes from the side
  // of the actor.
  for (S s : {S::Confusion, S::Sleep, S::Interference, S::BurstSeal, S::Shield, S::DebuffDisable, S::Brake}) {
    Add(hero, s);
    Add(enemy, s);
  }
  std::vector<std::string> heroEffects, enemyEffects;
  for (auto& e : look->effects) (e.actor == hero ? heroEffects : enemyEffects).push_back(e.templateName);
  EXPECT_EQ(heroEffects, (std::vector<std::string>{"confusion first", "sleep first", "shield first"}));
  EXPECT_EQ(enemyEffects, (std::vector<std::string>{"brake first"}));
  // Queued: interference, burst seal and debuff disable for both sides; the kinds for
  // characters only show nothing on the enemy when they play.
  EXPECT_EQ(performance->commands().size(), 6u);
  look->effects.clear();
  // Plays the queue out in the loop condition; the bound of 20 keeps a queue that never ends from
  // hanging the test.
  for (int i = 0; i < 20 && performance->Process(); ++i) {
  }
  for (auto& e : look->effects) EXPECT_EQ(e.actor, hero) << e.templateName;
  // Six commands ran but only the hero's three showed an effect.
  EXPECT_EQ(look->effects.size(), 3u);
  // The state list is narrower than the status: Shield and DebuffDisable appear for neither side,
  // Confusion and Sleep only for the hero, and Brake only for the enemy.
  EXPECT_EQ(Reaction(hero)->actionImpossivilityStateList(),
            (std::vector<P>{P::Confusion, P::Sleep, P::Interference, P::BurstSeal}));
  EXPECT_EQ(Reaction(enemy)->actionImpossivilityStateList(), (std::vector<P>{P::Interference, P::BurstSeal, P::Brake}));
}

TEST_F(AilmentReactionTest, AListedEnemyModelGetsItsFixedEffectPosition) {
  Actor* listed = WithReaction(MakeEnemy("golem"));
  Actor* plain = WithReaction(MakeEnemy("slime"));
  // Keys and positions are paired by index: "golem" is entry 1 and takes {4, 4, 4}, so a height of
  // 4 and not 9 proves the match. "slime" is not listed and keeps the ordinary offset of 5.
  look->s.fixStatusAilmentEffectKeyList = {"other", "golem"};
  look->s.fixStatusAilmentEffectPositionList = {{9, 9, 9}, {4, 4, 4}};
  Step(1);
  Add(listed, S::Stun);
  Add(plain, S::Stun);
  ASSERT_EQ(look->effects.size(), 2u);
  EXPECT_EQ(look->effects[0].offset.y, 4.0f);
  EXPECT_EQ(look->effects[1].offset.y, 5.0f);
  EXPECT_EQ(look->effects[1].scale.x, 7.0f);
  EXPECT_EQ(look->effects[1].playTime, 3.0f);
}

TEST_F(AilmentReactionTest, AShortSettingsListSkipsTheEffectInsteadOfReadingPastIt) {
  Actor* hero = WithReaction(MakeCharacter("hero"));
  // One list is emptied and the other cut to a single entry, to cover both a missing first value
  // and a missing later one.
  look->s.stun.characterFinishTime.clear();
  look->s.regenerate.characterOffsetScale.resize(1);
  Step(1);
  Add(hero, S::Stun);
  EXPECT_TRUE(look->effects.empty());
  Add(hero, S::Regenerate);
  // With one entry left the first regenerate effect still shows and the last one is skipped, so a
  // short list costs only the effect that lacks its value.
  EXPECT_EQ(look->EffectNames(), (std::vector<std::string>{"regenerate first"}));
  EXPECT_TRUE(look->effects.front().isRegenerate);
}

TEST_F(AilmentReactionTest, AScriptRelativeLoopWithoutFinishTimeLastsTheDefaultDuration) {
  Actor* hero = WithReaction(MakeCharacter("hero"));
  look->s.seal.characterFinishTime = {0.0f};
  look->scriptTime = 2.5f;
  // The effect is asked for by the constructor; Start is never called here.
  DuringSealCommand during(hero);
  ASSERT_EQ(look->effects.size(), 1u);
  EXPECT_TRUE(look->effects[0].isLoop);
  EXPECT_FLOAT_EQ(look->effects[0].playTime, 10.0f);
  look->s.seal.characterFinishTime = {4.0f};
  DuringSealCommand again(hero);
  // The finish time counts from the script's beginning, so the time already run is taken off: 4.0
  // - 2.5 = 1.5. A finish time of 0 gave the default of 10 instead.
  EXPECT_FLOAT_EQ(look->effects[1].playTime, 1.5f);
}

TEST_F(AilmentReactionTest, ThePoisonHookStaysWhileSomebodyIsPoisoned) {
  Actor* a = WithReaction(MakeEnemy("a"));
  Actor* b = WithReaction(MakeEnemy("b"));
  Step(1);
  Add(a, S::Poison);
  Add(b, S::Poison);
  // Two poisoned actors share one listener on the turn manager, and it leaves only with the last
  // of them.
  EXPECT_EQ(turns->onAfterDamageStepTurn().Count(), 1u);
  Remove(a, S::Poison);
  EXPECT_EQ(turns->onAfterDamageStepTurn().Count(), 1u);
  Remove(b, S::Poison);
  EXPECT_EQ(turns->onAfterDamageStepTurn().Count(), 0u);
}

TEST_F(AilmentReactionTest, PoisonThatKillsTheLastEnemySparesTheCharacters) {
  Actor* hero = WithReaction(MakeCharacter("hero"));
  Actor* enemy = WithReaction(MakeEnemy("enemy"));
  Step(1);
  // The enemy's 5000 exceeds its 1000 hit points while the hero's 100 would be survivable, so
  // untouched hero hit points can only mean that the party's poison was not played.
  Reaction(enemy)->SetPoisonAttackInfo(Poison(enemy, 5000));
  Reaction(hero)->SetPoisonAttackInfo(Poison(hero, 100));
  auto step = std::make_shared<PoisonDamageCommand>(enemy);
  step->Start();
  EXPECT_EQ(enemy->status()->hp(), 0);
  EXPECT_EQ(hero->status()->hp(), 1000);
  // The hero's stored attack is kept because it was not played; the enemy's is used up by the hit.
  EXPECT_TRUE(Reaction(hero)->poisonAttackInfo().has_value());
  EXPECT_FALSE(Reaction(enemy)->poisonAttackInfo().has_value());
  EXPECT_EQ(look->cutScenes, (std::vector<std::string>{"poison cut"}));
  EXPECT_EQ(presentation->sounds, (std::vector<SEIndex>{static_cast<SEIndex>(28)}));
  EXPECT_EQ(step->WaitTime(), 1.0f);
}

TEST_F(AilmentReactionTest, PoisonWithEnemiesStandingHurtsEveryStoredActorOnce) {
  Actor* hero = WithReaction(MakeCharacter("hero"));
  Actor* enemy = WithReaction(MakeEnemy("enemy"));
  Step(1);
  Reaction(enemy)->SetPoisonAttackInfo(Poison(enemy, 50));
  Reaction(hero)->SetPoisonAttackInfo(Poison(hero, 100));
  PoisonDamageCommand step(enemy);
  // Started for the enemy alone, the command still plays the poison stored on the hero: 1000 - 50
  // = 950 and 1000 - 100 = 900.
  step.Start();
  EXPECT_EQ(enemy->status()->hp(), 950);
  EXPECT_EQ(hero->status()->hp(), 900);
  EXPECT_EQ(look->EffectNames(), (std::vector<std::string>{"poison last", "poison last"}));
  // Nothing stored: nothing happens.
  look->effects.clear();
  // The command already used up the stored attack, so playing poison again finds nothing and the
  // hero stays at 900.
  Reaction(hero)->OnPlayPoison();
  EXPECT_EQ(hero->status()->hp(), 900);
  EXPECT_TRUE(look->effects.empty());
}

// Every enemy takes its poison first, each once; the party takes its own only while any enemy
// is left standing, whichever of them the poison finished off.
TEST_F(AilmentReactionTest, PoisonHurtsThePartyOnlyWhileSomeEnemyStillStands) {
  struct Case {
    int32_t firstEnemyPoison;
    int32_t secondEnemyPoison;
    bool partyHurt;
  };
  for (const Case& c : {Case{5000, 50, true}, Case{50, 5000, true}, Case{5000, 5000, false}}) {
    SCOPED_TRACE(std::to_string(c.firstEnemyPoison) + " " + std::to_string(c.secondEnemyPoison));
    // Characters and enemies are made alternately, so enemies taking their poison first cannot
    // simply follow from the order of creation.
    Actor* hero = WithReaction(MakeCharacter("hero"));
    Actor* first = WithReaction(MakeEnemy("first"));
    Actor* friendOf = WithReaction(MakeCharacter("friend"));
    Actor* second = WithReaction(MakeEnemy("second"));
    Step(1);
    Reaction(first)->SetPoisonAttackInfo(Poison(first, c.firstEnemyPoison));
    Reaction(second)->SetPoisonAttackInfo(Poison(second, c.secondEnemyPoison));
    Reaction(hero)->SetPoisonAttackInfo(Poison(hero, 100));
    Reaction(friendOf)->SetPoisonAttackInfo(Poison(friendOf, 200));
    // The command belongs to the first enemy in each case, even where that one dies. With 5000 and
    // 50 the second is left at 950, so the party is still hurt.
    PoisonDamageCommand(first).Start();
    EXPECT_EQ(first->status()->hp(), std::max(0, 1000 - c.firstEnemyPoison));
    EXPECT_EQ(second->status()->hp(), std::max(0, 1000 - c.secondEnemyPoison));
    EXPECT_EQ(hero->status()->hp(), c.partyHurt ? 900 : 1000);
    EXPECT_EQ(friendOf->status()->hp(), c.partyHurt ? 800 : 1000);
    // The actors are destroyed after each case; a surviving enemy would otherwise count as
    // standing in the next one.
    for (Actor* a : {hero, first, friendOf, second}) engine::DestroyImmediate(a->GetSceneObject());
    Step(1);
  }
}

TEST_F(AilmentReactionTest, RegenerationShowsOnlyForHealsOfTheAfterHealStep) {
  Actor* hero = WithReaction(MakeCharacter("hero"));
  Step(1);
  Add(hero, S::Regenerate);
  std::shared_ptr<TurnSequence> turn = turns->NextTurn();
  while (turn->order() != TurnActionOrder::BeginTurn) turn->Process();
  turn->Start();
  HealInfo heal;
  heal.heal = 10;
  // Drops the effects of the addition, so that only those caused by the heal are counted.
  look->effects.clear();
  turn->SetOrder(TurnActionOrder::AfterHealStepAction);
  hero->events()->onHeal().Invoke(heal);
  EXPECT_EQ(look->EffectNames(), (std::vector<std::string>{"regenerate first", "regenerate last"}));
  turn->SetOrder(TurnActionOrder::AfterDamageStepAction);
  hero->events()->onHeal().Invoke(heal);
  // The same heal in another phase adds nothing, so the count stays at the two from the heal step.
  EXPECT_EQ(look->effects.size(), 2u);
}

TEST_F(AilmentReactionTest, ADrainHealShowsOnTheTargetUntilAnyAilmentIsRemoved) {
  Actor* hero = WithReaction(MakeCharacter("hero"));
  Actor* enemy = WithReaction(MakeEnemy("enemy"));
  // The drain effect is shown on the target of the healed actor, so the hero needs one before the
  // heal.
  hero->SetTarget(enemy, true);
  Step(1);
  Add(hero, S::Drain);
  HealInfo heal;
  heal.reason = HealType::Skill;
  hero->events()->onHeal().Invoke(heal);
  EXPECT_TRUE(look->effects.empty());
  heal.reason = HealType::Drain;
  hero->events()->onHeal().Invoke(heal);
  ASSERT_EQ(look->effects.size(), 1u);
  EXPECT_EQ(look->effects[0].actor, enemy);
  // Seal was never held and Drain still is, yet this removal ends the drain display: the next
  // drain heal leaves the count at 1.
  Remove(hero, S::Seal);
  hero->events()->onHeal().Invoke(heal);
  EXPECT_EQ(look->effects.size(), 1u);
}

TEST_F(AilmentReactionTest, AFinishedDeathReplansTheActorAndDropsItsEffects) {
  Actor* hero = WithReaction(MakeCharacter("hero"));
  Step(1);
  Add(hero, S::Stun);
  std::shared_ptr<TurnSequence> turn = turns->NextTurn();
  while (turn->order() != TurnActionOrder::BeginTurn) turn->Process();
  // Gives the turn an action planned before the death; it must be gone afterwards, replaced by the
  // one the actor's planner supplies.
  turn->AddAction(Action(hero, TurnActionOrder::BurstAction, "old"), true, false);
  // Cleared without raising a removal, so the effect removal checked at the end comes from the
  // finished death.
  hero->status()->SetStatusAilments(S::None);
  hero->events()->onDeadFinish().Invoke();
  ASSERT_EQ(turn->actions().size(), 1u);
  EXPECT_EQ(turn->actions().front()->name(), "attack hero");
  EXPECT_EQ(look->removed.back(), std::make_pair(hero, S::None));
}

TEST_F(AilmentReactionTest, QueuedCommandsShowTheirActorAndWait) {
  Actor* hero = WithReaction(MakeCharacter("hero"));
  Actor* enemy = WithReaction(MakeEnemy("enemy"));
  ActionImpossivilityCommand stunned(enemy, S::Stun);
  stunned.Start();
  EXPECT_EQ(look->cutScenes, (std::vector<std::string>{"down enemy"}));
  EXPECT_EQ(look->motions.back(), std::make_pair(enemy, MotionState::Down));
  ActionImpossivilityCommand asleep(hero, S::Sleep);
  asleep.Start();
  EXPECT_EQ(look->cutScenes.back(), "ailment cut");
  EXPECT_EQ(look->EffectNames(), (std::vector<std::string>{"stun first", "sleep first", "sleep last"}));
  EXPECT_FALSE(look->effects[1].isHeadPos);
  EXPECT_TRUE(look->effects[2].isHeadPos);
  EXPECT_EQ(stunned.WaitTime(), 2.0f);

  ActivationEndCommand end(enemy);
  end.Start();
  // Start blocks the idle motion and the command lifts the block itself when it ends, so it has to
  // be updated until it reports done.
  EXPECT_TRUE(enemy->blockIddle);
  int frames = 0;
  while (end.Update()) {
    Step(1);
    // Ends the test after 200 frames if the command never finishes.
    ASSERT_LT(++frames, 200);
  }
  EXPECT_FALSE(enemy->blockIddle);
  EXPECT_EQ(WaitAndSeeCommand(enemy).WaitTime(), 2.0f);
}

TEST_F(AilmentReactionTest, TheLastEnemysDeathIsCheeredByAnotherLivingCharacter) {
  Actor* hero = WithReaction(MakeCharacter("hero"));
  Actor* friendOf = WithReaction(MakeCharacter("friend"));
  Actor* enemy = WithReaction(MakeEnemy("enemy"));
  ToIdle();
  HitInfo hit;
  hit.attackInfo.attacker = hero;
  // The last hit names the hero as attacker. That makes the hero speak first and leaves only the
  // friend to choose from for the cheer.
  enemy->SetLastHit(hit);
  enemy->status()->SetHp(0);
  auto death = std::make_shared<DeadCommand>(enemy);
  EXPECT_EQ(death->order(), PerformanceOrder::DeadEnemy);
  death->Start();
  EXPECT_EQ(look->voices, (std::vector<std::string>{"hero 28"}));
  // The command keeps the queue waiting until the actor's death-finish event arrives, however
  // often it is updated.
  EXPECT_TRUE(death->Update());
  EXPECT_FALSE(presentation->shownOne.empty());
  enemy->events()->onDeadFinish().Invoke();
  EXPECT_FALSE(death->Update());
  EXPECT_EQ(look->voices.back(), "random of friend, 29");
  (void)friendOf;
}

// Each death's cheer names the party living at that death only; a command started again
// listens for the finish once, after those that began listening in between.
TEST_F(AilmentReactionTest, SuccessiveDeathsAreCheeredByThoseLivingAtEachAndHeardOnce) {
  Actor* a = WithReaction(MakeCharacter("a"));
  Actor* b = WithReaction(MakeCharacter("b"));
  Actor* c = WithReaction(MakeCharacter("c"));
  ToIdle();
  a->status()->SetHp(0);
  DeadCommand first(a);
  first.Start();
  // Placed between two starts of the same command. Had the first start's listener stayed, the
  // cheer would be heard before "between", or twice.
  a->events()->onDeadFinish().Add([&] { look->voices.push_back("between"); });
  first.Start();
  a->events()->onDeadFinish().Invoke();
  b->status()->SetHp(0);
  DeadCommand second(b);
  second.Start();
  b->events()->onDeadFinish().Invoke();
  c->status()->SetHp(0);
  DeadCommand last(c);
  last.Start();
  c->events()->onDeadFinish().Invoke();
  // After a dies, b and c can cheer; after b, only c; after c nobody is left, so the last death
  // has no cheer.
  EXPECT_EQ(look->voices, (std::vector<std::string>{"a 30", "a 30", "between", "random of b,c, 31", "b 30",
                                                    "random of c, 31", "c 30"}));
  EXPECT_FALSE(first.Update());
}

TEST_F(AilmentReactionTest, ADeadCharacterIsHiddenAtTheNextCutSceneOnlyWhileThePartyLives) {
  Actor* hero = WithReaction(MakeCharacter("hero"));
  Actor* other = WithReaction(MakeCharacter("other"));
  ToIdle();
  hero->status()->SetHp(0);
  {
    // The command is gone before the cut scenes below, so hiding the dead character must not
    // depend on its life.
    DeadCommand death(hero);
    EXPECT_EQ(death.order(), PerformanceOrder::DeadCharacter);
    death.Start();
    hero->events()->onDeadFinish().Invoke();
  }
  EXPECT_EQ(look->voices, (std::vector<std::string>{"hero 30", "random of other, 31"}));
  presentation->cutScene.Invoke();
  // The second cut scene must not hide the hero again: the request is used up by the first.
  presentation->cutScene.Invoke();
  ASSERT_EQ(presentation->hidden.size(), 1u);
  EXPECT_EQ(presentation->hidden[0], (std::vector<Actor*>{hero}));

  other->status()->SetHp(0);
  DeadCommand last(other);
  last.Start();
  other->events()->onDeadFinish().Invoke();
  presentation->cutScene.Invoke();
  // With the whole party dead no hiding is requested, so the count stays at the hero's one entry.
  EXPECT_EQ(presentation->hidden.size(), 1u);
}

TEST_F(AilmentReactionTest, ASummonWaitsForItsLoaderThenPlacesAndShowsTheNewEnemy) {
  Actor* enemy = WithReaction(MakeEnemy("summoned"));
  enemy->GetSceneObject()->GetTransform()->SetLocalPosition({0, 3, 0});
  // The command finds its loader by object name, which ends in the number passed to it, here 1.
  auto* loaderObject = engine::SceneObject::Create("InvokeEnemyLoader1");
  auto* loader = loaderObject->AddComponent<FakeLoader>();
  auto* place = engine::SceneObject::Create("place")->GetTransform();
  place->SetLocalPosition({5, 9, 6});
  loader->place = place;
  LoadWaitCommand summon(enemy, 1);
  EXPECT_EQ(summon.order(), PerformanceOrder::ActivationEnd);
  summon.Start();
  EXPECT_TRUE(summon.Update());
  // Updating repeatedly while the loader is not ready must neither finish the command nor lay out
  // the positions.
  EXPECT_TRUE(summon.Update());
  EXPECT_EQ(loader->layouts, 0);
  loader->loaded = true;
  EXPECT_TRUE(summon.Update());
  EXPECT_EQ(loader->layouts, 1);
  EXPECT_EQ(look->appears, (std::vector<Actor*>{enemy}));
  // Loading is done, but the command goes on waiting for the appearance to end, and the layout is
  // not repeated by the checks above.
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(summon.Update());
  // Only x and z come from the place {5, 9, 6}; the enemy keeps its own height of 3.
  const engine::Vector3 at = enemy->GetSceneObject()->GetTransform()->LocalPosition();
  EXPECT_EQ(at.x, 5.0f);
  EXPECT_EQ(at.y, 3.0f);
  EXPECT_EQ(at.z, 6.0f);
  ASSERT_FALSE(presentation->shownOne.empty());
  EXPECT_EQ(presentation->shownOne.back().first, enemy);
  // Runs the callback the command passed with the appearance; only then may it finish and set the
  // idle motion.
  look->appearEnd();
  EXPECT_FALSE(summon.Update());
  EXPECT_EQ(look->motions.back(), std::make_pair(enemy, MotionState::Idle));
  // The loader's object is looked up after one more frame, by which time it has to be gone.
  Step(1);
  EXPECT_EQ(engine::SceneObject::Find("InvokeEnemyLoader1"), nullptr);
}

TEST_F(AilmentReactionTest, ASummonWithoutItsLoaderDoesNotBlockTheQueue) {
  Actor* enemy = WithReaction(MakeEnemy("summoned"));
  // No object is made for number 2, so the first update already reports done instead of waiting
  // for a load that cannot come.
  LoadWaitCommand summon(enemy, 2);
  summon.Start();
  EXPECT_FALSE(summon.Update());
}

}  // namespace
}  // namespace Battle::testing
