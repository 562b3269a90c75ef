/*
 * Checks which actors a skill target holds after an update, using one character and three enemies
 * as the usual cast. A test gets a target from the builder or makes a group directly, runs Update
 * with an owner, and compares the held objects in order, because the order tells a selector's pick
 * from the plain candidate list. Turn state, rebuild counts and the player's pending pick pass
 * through the fixture's services object. The cycle selector's counter is static, so set-up resets
 * it before the tests that depend on it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "battle/actors/ActorManager.h"
#include "battle/skill/ActorSkillBuilder.h"
#include "battle/skill/Skill.h"
#include "battle/skill/SkillEffectInvoker.h"
#include "battle/skill/targets/ActorGroup.h"
#include "battle/skill/targets/ActorSelf.h"
#include "battle/skill/targets/ActorSkillTargetReference.h"
#include "battle/skill/targets/selectors/Cycle.h"
#include "battle/skill/targets/selectors/Random.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "tests/battle/skill/SkillActorFixture.h"

namespace Battle::Skill {
namespace {

using Targets::ActorGroup;
using M = SkillEffectTargetSelectionMode;
using T = SkillEffectTargetType;

// Widens actors to the object pointers that targets hold and keeps their order, so an expected
// list compares directly with objects().
std::vector<engine::Object*> Objects(std::initializer_list<Actor*> actors) {
  return std::vector<engine::Object*>(actors.begin(), actors.end());
}

// Counts how often a group consults its selector, which lets a test prove that the selector was
// skipped rather than that it happened to pick everyone.
class CountingSelector : public ActorGroup::ActorSelector {
 public:
  using ActorGroup::ActorSelector::Select;
  void Select(const std::vector<Actor*>& actors, int count, std::vector<Actor*>& targets) override {
    ++calls;
    // The count is capped at the number of actors, and assign drops whatever the list held before:
    // a count of 2 over {e3, e1, e2} leaves {e3, e1}.
    targets.assign(actors.begin(), actors.begin() + std::min<size_t>(actors.size(), static_cast<size_t>(count)));
  }
  int calls = 0;
};

class SkillTargetsTest : public testing::SkillActorFixture {
 protected:
  void SetUp() override {
    SkillActorFixture::SetUp();
    hero = Hero("hero", 1);
    // Registered out of member order, so ordering by member id shows.
    e3 = Enemy("e3", 3, 300);
    // Hp rises with the member id, so ranking from the highest gives e3, e2, e1, ranking by id
    // gives e1, e2, e3, and the registry order e3, e1, e2 differs from both.
    e1 = Enemy("e1", 1, 100);
    e2 = Enemy("e2", 2, 200);
    // The counter is shared by all cycle selectors in the process, so a value left by an earlier
    // test would shift the start of this one's picks.
    Targets::Selectors::Cycle::Reset();
  }
  // Builds a target through the real builder, with the hero as the builder's actor. The owner is
  // given again at each update, so a test may still update the result for an enemy. The last two
  // defaults rank by Hp from the highest.
  std::shared_ptr<ISkillTarget> Group(T type, M mode, int count, bool excludeSelf = false, bool allAttack = false,
                                      ActorParameterType parameter = ActorParameterType::Hp,
                                      SkillEffectTargetSelectionOrder order = SkillEffectTargetSelectionOrder::Higher) {
    SkillTargetArgs args;
    args.type = type;
    args.mode = mode;
    args.count = count;
    args.excludeSelf = excludeSelf;
    args.allAttack = allAttack;
    args.parameter = parameter;
    args.order = order;
    // The builder ends with this call, so the target it returns must work without it.
    ActorSkillBuilder builder(hero);
    return builder.CreateSkillEffectTarget(type, args);
  }
  // Updates first and then returns a copy of the list, so a later update of the same target cannot
  // alter a result already taken. With no owner given, the hero is the owner.
  std::vector<engine::Object*> Chosen(const std::shared_ptr<ISkillTarget>& target, Actor* owner = nullptr) {
    target->Update(owner ? owner : hero);
    return target->objects();
  }
  Actor* hero = nullptr;
  Actor *e1 = nullptr, *e2 = nullptr, *e3 = nullptr;
};

TEST_F(SkillTargetsTest, FormationSelectorsPickByMemberId) {
  // The registry order would give {e3, e1}. First counts up from the lowest member id, while
  // Second, below, counts down from the highest and so answers e3 before e2.
  EXPECT_EQ(Chosen(Group(T::Opponents, M::First, 2)), Objects({e1, e2}));
  EXPECT_EQ(Chosen(Group(T::Opponents, M::Second, 2)), Objects({e3, e2}));
  EXPECT_EQ(Chosen(Group(T::Opponents, M::First, 1), e1), Objects({hero})) << "an enemy's opponents are the characters";
}

TEST_F(SkillTargetsTest, CountsOfZeroOrAllCandidatesTakeEveryoneWithoutTheSelector) {
  auto selector = std::make_shared<CountingSelector>();
  // There are three candidates, so the counts cover zero, exactly all and more than all. In each
  // case the answer keeps the registry order.
  for (int count : {0, 3, 5}) {
    ActorGroup group(T::Opponents, count, false, false, selector);
    group.Update(static_cast<engine::Object*>(hero));
    EXPECT_EQ(group.objects(), Objects({e3, e1, e2})) << count;
  }
  EXPECT_EQ(selector->calls, 0);
  // Two of three candidates is a real choice, so here the selector has to be asked, exactly once
  // for the one update.
  ActorGroup group(T::Opponents, 2, false, false, selector);
  group.Update(static_cast<engine::Object*>(hero));
  EXPECT_EQ(selector->calls, 1);
}

// The every-candidate mode takes them all whatever its count, in the registry's order, asks
// for the turn beginning's rebuild as any pick does, and follows the candidates as they change.
TEST_F(SkillTargetsTest, TheAllModeTakesEveryCandidateWhateverItsCount) {
  services->beginTurn = true;
  int rebuilds = services->rebuilds;
  for (int count : {1, 2, 3, 0}) {
    auto group = Group(T::Opponents, M::All, count);
    EXPECT_EQ(Chosen(group), Objects({e3, e1, e2})) << count;
    // The local count runs in step with the service's: this line adds one for the first update,
    // and the increment after the second update adds the other. Count 1 therefore expects 1
    // rebuild here, and count 2 expects 3.
    EXPECT_EQ(services->rebuilds, ++rebuilds) << count;
    EXPECT_EQ(Chosen(group), Objects({e3, e1, e2})) << count << " again";
    ++rebuilds;
  }
  // One group is kept across the change, so its second answer must come from a fresh look at the
  // candidates: e1 has left, and e4 stands last because it was registered last.
  auto group = Group(T::Opponents, M::All, 1);
  EXPECT_EQ(Chosen(group), Objects({e3, e1, e2}));
  engine::DestroyImmediate(e1->GetSceneObject());
  Actor* e4 = Enemy("e4", 4, 400);
  EXPECT_EQ(Chosen(group), Objects({e3, e2, e4}));
  EXPECT_EQ(Chosen(Group(T::Allies, M::All, 1)), Objects({hero})) << "fewer candidates than the count";
}

TEST_F(SkillTargetsTest, GroupKindsGiveTheirCandidatesAndExcludeSelfWhereItApplies) {
  // Registered after the enemies, so it comes behind them in the list of all actors.
  Actor* friendOf = Hero("friend", 2);
  // Reads a group's candidates directly, without an update, so neither the count nor the selector
  // has a part in the result.
  auto members = [&](T type, bool excludeSelf) {
    ActorGroup group(type, 0, excludeSelf, false, ActorGroup::AllSelector());
    return group.Targets(*hero);
  };
  EXPECT_EQ(members(T::Allies, false), (std::vector<Actor*>{hero, friendOf}));
  EXPECT_EQ(members(T::Allies, true), (std::vector<Actor*>{friendOf}));
  EXPECT_EQ(members(T::All, true), (std::vector<Actor*>{e3, e1, e2, friendOf}));
  EXPECT_EQ(members(T::All, false).size(), 5u);
  // An owner is not among its own opponents, so excluding it leaves all three enemies.
  EXPECT_EQ(members(T::Opponents, true).size(), 3u);
  EXPECT_TRUE(members(T::Self, false).empty());

  // The Target kind has no group candidates either. The object set by hand shows that an update
  // finding none leaves the list alone instead of clearing it.
  ActorGroup none(T::Target, 0, false, false, ActorGroup::AllSelector());
  none.SetObjects(Objects({e1}));
  none.Update(static_cast<engine::Object*>(hero));
  EXPECT_EQ(none.objects(), Objects({e1})) << "a group without candidates keeps its objects";
}

// A group's candidates are the actors the manager's own lists give for its kind, in their
// order, for an owner on either side, with or without itself, once an actor is gone too.
TEST_F(SkillTargetsTest, GroupCandidatesAreTheManagersListsOfTheirKind) {
  Actor* friendOf = Hero("friend", 2);
  ActorManager* manager = ActorManager::Instance();
  ASSERT_NE(manager, nullptr);
  // Copies whatever range the manager returns into a vector, so it can be compared in order and
  // have the owner erased from it.
  auto listed = [](auto view) { return std::vector<Actor*>(view.begin(), view.end()); };
  auto check = [&](const char* when) {
    // Both owners must outlive the two calls of check, which is why e2 and the friend are the
    // actors destroyed between them.
    for (Actor* owner : {hero, e1}) {
      for (bool excludeSelf : {false, true}) {
        auto members = [&](T type) {
          ActorGroup group(type, 0, excludeSelf, false, ActorGroup::AllSelector());
          return group.Targets(*owner);
        };
        std::vector<Actor*> everyone = listed(manager->Actors());
        // The manager's full list has no option to leave the owner out, so the expectation drops
        // it by hand. The allies' list takes the flag itself, and the opponents' list needs none.
        if (excludeSelf) std::erase(everyone, owner);
        EXPECT_EQ(members(T::All), everyone) << when << excludeSelf;
        EXPECT_EQ(members(T::Allies), listed(manager->GetAllies(*owner, excludeSelf))) << when << excludeSelf;
        EXPECT_EQ(members(T::Opponents), listed(manager->GetOpponents(*owner))) << when << excludeSelf;
      }
    }
  };
  check("all there");
  engine::DestroyImmediate(e2->GetSceneObject());
  engine::DestroyImmediate(friendOf->GetSceneObject());
  check("two gone");
  ActorGroup allies(T::Allies, 0, false, false, ActorGroup::AllSelector());
  EXPECT_EQ(allies.Targets(*hero), (std::vector<Actor*>{hero}));
}

TEST_F(SkillTargetsTest, ParameterSelectionRanksTheLivingAndHonoursHate) {
  // The Hp values are 300 for e3, 200 for e2 and 100 for e1, so the two highest are e3 and then
  // e2.
  EXPECT_EQ(Chosen(Group(T::Opponents, M::Parameter, 2)), Objects({e3, e2}));
  EXPECT_EQ(Chosen(Group(T::Opponents, M::Parameter, 2, false, false, ActorParameterType::Hp,
                         SkillEffectTargetSelectionOrder::Lower)),
            Objects({e1, e2}));
  // HateUp narrows the candidates before the ranking: e1 has the lowest Hp and is still chosen,
  // and the count of 2 is not filled up from the others.
  e1->status()->SetStatusAilments(StatusAilments::HateUp);
  EXPECT_EQ(Chosen(Group(T::Opponents, M::Parameter, 2)), Objects({e1})) << "only the HateUp holder is eligible";
  e1->status()->SetStatusAilments(StatusAilments::None);
  // HateDown works the other way: e3 has the highest Hp but is passed over, leaving 200 and then
  // 100. The ailment on e1 is cleared first so that it no longer decides the pick.
  e3->status()->SetStatusAilments(StatusAilments::HateDown);
  EXPECT_EQ(Chosen(Group(T::Opponents, M::Parameter, 2)), Objects({e2, e1}));
  // Equal values keep the candidates' order.
  e2->status()->SetHp(100);
  e3->status()->SetStatusAilments(StatusAilments::None);
  // Hp is now 300, 100 and 100 in candidate order e3, e1, e2. The tie between e1 and e2 is settled
  // by that order, so the ranking has to be stable.
  EXPECT_EQ(Chosen(Group(T::Opponents, M::Parameter, 2, false, false, ActorParameterType::Hp,
                         SkillEffectTargetSelectionOrder::Lower)),
            Objects({e1, e2}));
}

TEST_F(SkillTargetsTest, AParameterWithoutARowSelectsAtRandom) {
  SkillTargetArgs args;
  args.mode = M::Parameter;
  args.parameter = ActorParameterType::Hate;
  // The comparison is between pointers, so the builder must hand out the shared random selector
  // and not a new one of the same kind.
  EXPECT_EQ(ActorSkillBuilder::CreateActorSelector(args), ActorGroup::RandomSelector());
  // A mode the builder has no selector for gives null rather than a default choice.
  args.mode = static_cast<M>(8);
  EXPECT_EQ(ActorSkillBuilder::CreateActorSelector(args), nullptr);
}

// The candidates stand in member id order e1, e2, e3, and the counter's remainder by 3 is the
// index of the first pick. A counter of 4 starts at index 1, which is e2. A counter of 2 starts at
// e3, and a second pick wraps to e1.
TEST_F(SkillTargetsTest, CycleStartsAtTheCounterModuloTheCandidatesAndWraps) {
  struct Case {
    int counter;
    int count;
    std::vector<engine::Object*> expected;
  } cases[] = {
      {4, 1, Objects({e2})},
      {4, 2, Objects({e2, e3})},
      {2, 2, Objects({e3, e1})},  // wraps instead of reading past the end
      {0, 2, Objects({e1, e2})},
  };
  for (const Case& c : cases) {
    Targets::Selectors::Cycle::Reset();
    // Moves the shared counter forward without choosing anything. The reset above makes each case
    // start from zero, whatever the case before it did.
    for (int i = 0; i < c.counter; ++i) Targets::Selectors::Cycle::Next();
    EXPECT_EQ(Chosen(Group(T::Opponents, M::Cycle, c.count)), c.expected) << c.counter << "/" << c.count;
  }
  // The list starts with an actor in it, so the check shows that old contents are dropped. With no
  // candidates there is no valid remainder to take, so this input needs its own answer.
  std::vector<Actor*> picked{hero};
  Targets::Selectors::Cycle cycle;
  cycle.Select({}, 2, picked);
  EXPECT_TRUE(picked.empty()) << "no candidates give an empty answer";
}

TEST_F(SkillTargetsTest, RandomPicksDistinctCandidatesAndReachesEveryOne) {
  // A fixed seed makes the sixty draws the same in every run, so the frequency check below cannot
  // fail by chance.
  engine::Random::InitState(11);
  std::map<engine::Object*, int> seen;
  auto target = Group(T::Opponents, M::Random, 2);
  for (int i = 0; i < 60; ++i) {
    auto chosen = Chosen(target);
    ASSERT_EQ(chosen.size(), 2u);
    EXPECT_NE(chosen[0], chosen[1]);
    for (auto* o : chosen) ++seen[o];
  }
  EXPECT_EQ(seen.size(), 3u);
  // Sixty draws of two make 120 picks, about 40 for each of three enemies. The bound of 10 is
  // loose on purpose: it catches a candidate that is hardly ever reached, not a slight unevenness.
  for (auto& [o, n] : seen) EXPECT_GT(n, 10);
}

TEST_F(SkillTargetsTest, AllAttackTakesOnlyTheOwnersCurrentTarget) {
  hero->SetTarget(e2, true);
  // The First selector with a count of 1 would answer e1, so getting e2 shows that the flag
  // overrides both selector and count.
  EXPECT_EQ(Chosen(Group(T::Opponents, M::First, 1, false, true)), Objects({e2}));
}

TEST_F(SkillTargetsTest, SingleTargetsAndTheTurnBeginningRebuild) {
  hero->SetTarget(e3, true);
  SkillTargetArgs args;
  ActorSkillBuilder builder(hero);
  EXPECT_EQ(Chosen(builder.CreateSkillEffectTarget(T::Self, args)), Objects({hero}));
  EXPECT_EQ(Chosen(builder.CreateSkillEffectTarget(T::Target, args)), Objects({e3}));
  hero->ClearTarget();
  // Without a current target the list is empty, and nobody is put in its place.
  EXPECT_TRUE(Chosen(builder.CreateSkillEffectTarget(T::Target, args)).empty());
  // The SkillTarget kind takes its list from the running execution, in the order held there.
  services->executionTargets = {e1, e2};
  EXPECT_EQ(Chosen(builder.CreateSkillEffectTarget(T::SkillTarget, args)), Objects({e1, e2}));
  EXPECT_EQ(services->rebuilds, 0);

  services->beginTurn = true;
  // The result is dropped because the update itself is what matters: at the turn's beginning even
  // a target that picks nobody else asks for a rebuild.
  Chosen(builder.CreateSkillEffectTarget(T::Self, args));
  EXPECT_EQ(services->rebuilds, 1);
  Chosen(Group(T::Opponents, M::First, 2));
  EXPECT_EQ(services->rebuilds, 2);
  // Two rebuilds have been asked for but the lines were redrawn once, so the single target's
  // update did not redraw them.
  EXPECT_EQ(services->targetLines, 1) << "a group redraws the target lines with the rebuild";

  // An owner that is an engine object but no actor is tolerated: the update leaves no objects, and
  // Targets answers no value at all, which differs from an empty list.
  engine::Object stranger("not an actor");
  auto self = builder.CreateSkillEffectTarget(T::Self, args);
  self->Update(&stranger);
  EXPECT_TRUE(self->objects().empty());
  EXPECT_FALSE(self->Targets(&stranger).has_value());
}

// Targets keep their lists from one update to the next: each update holds exactly what it
// chose, however many the one before held.
TEST_F(SkillTargetsTest, ATargetUpdatedAgainHoldsOnlyWhatItsLatestUpdateChose) {
  SkillTargetArgs args;
  ActorSkillBuilder builder(hero);
  auto self = builder.CreateSkillEffectTarget(T::Self, args);
  auto single = builder.CreateSkillEffectTarget(T::Target, args);
  auto allAttack = Group(T::Opponents, M::First, 1, false, true);
  auto picked = Group(T::Opponents, M::First, 2);
  auto everyone = Group(T::Opponents, M::First, 0);
  // Updates the same four targets at every step. The single target and the all-attack group share
  // one expectation, since both follow the hero's current target.
  auto check = [&](const char* step, std::vector<engine::Object*> target, std::vector<engine::Object*> two,
                   std::vector<engine::Object*> all) {
    EXPECT_EQ(Chosen(self), Objects({hero})) << step;
    EXPECT_EQ(Chosen(single), target) << step;
    EXPECT_EQ(Chosen(allAttack), target) << step;
    EXPECT_EQ(Chosen(picked), two) << step;
    EXPECT_EQ(Chosen(everyone), all) << step;
  };
  hero->SetTarget(e3, true);
  check("targeting e3", Objects({e3}), Objects({e1, e2}), Objects({e3, e1, e2}));
  hero->ClearTarget();
  // The lists that held e3 must shrink to nothing here, while the two groups that ignore the
  // current target stay as they were.
  check("without a target", {}, Objects({e1, e2}), Objects({e3, e1, e2}));
  // Member id 0 puts e0 first for the First selector, so the pick moves from {e1, e2} to {e0, e1}.
  // In the unselected list it comes last, as the newest registration.
  Actor* e0 = Enemy("e0", 0, 50);
  hero->SetTarget(e1, true);
  check("a fourth enemy, targeting e1", Objects({e1}), Objects({e0, e1}), Objects({e3, e1, e2, e0}));
  e0->SetTarget(hero, true);
  EXPECT_EQ(Chosen(picked, e0), Objects({hero})) << "an enemy owner: one candidate, fewer than the count";
  EXPECT_EQ(Chosen(allAttack, e0), Objects({hero}));
}

// An update choosing what the target holds keeps it; one held object destroyed since is never
// taken for the object chosen now, even one made in the same memory.
TEST_F(SkillTargetsTest, AnUpdateAfterAHeldObjectWasDestroyedHoldsTheNewChoice) {
  SkillTargetArgs args;
  ActorSkillBuilder builder(hero);
  auto single = builder.CreateSkillEffectTarget(T::Target, args);
  auto everyone = Group(T::Opponents, M::First, 0);
  hero->SetTarget(e1, true);
  // The second pass chooses exactly what the targets already hold, which is the case where the
  // list is kept.
  for (const char* step : {"first", "again"}) {
    EXPECT_EQ(Chosen(single), Objects({e1})) << step;
    EXPECT_EQ(Chosen(everyone), Objects({e3, e1, e2})) << step;
  }
  // Both targets still hold e1 when it is destroyed. The new enemy may be given the same address,
  // so equal pointers alone do not prove that the held object is the chosen one.
  engine::DestroyImmediate(e1->GetSceneObject());
  Actor* e4 = Enemy("e4", 4, 400);
  hero->SetTarget(e4, true);
  EXPECT_EQ(Chosen(single), Objects({e4}));
  EXPECT_EQ(Chosen(everyone), Objects({e3, e2, e4}));
  // Setting by hand follows the same rule: the same single object stays held, and an empty list
  // then clears it.
  single->SetObjects(Objects({e4}));
  EXPECT_EQ(single->objects(), Objects({e4}));
  single->SetObjects({});
  EXPECT_TRUE(single->objects().empty());
}

// The rebuild a group asks for at the turn's beginning may update the same group again: the
// inner update's choice stands, and the outer one's lists are not disturbed by it.
TEST_F(SkillTargetsTest, AGroupUpdatedAgainFromItsOwnRebuildKeepsTheInnerChoice) {
  auto group = Group(T::Opponents, M::First, 2);
  services->beginTurn = true;
  int nested = 0;
  services->onBuildSequence = [&] {
    // The first rebuild comes from the outer update and starts the inner one for e1, whose own
    // rebuild calls this hook again. The counter stops it there; otherwise the updates would nest
    // without end.
    if (nested++ == 0) group->Update(e1);
  };
  group->Update(hero);
  EXPECT_EQ(nested, 2) << "the outer update's rebuild and the inner one's";
  // The only opponent of e1 is the hero. The outer update would have chosen {e1, e2}, so it must
  // not write its own choice once the rebuild has returned.
  EXPECT_EQ(group->objects(), Objects({hero}));
  // The hook refers to this test's local variables, so it is removed before they go out of scope.
  services->onBuildSequence = nullptr;
  EXPECT_EQ(Chosen(group), Objects({e1, e2})) << "a later update chooses afresh";
}

TEST_F(SkillTargetsTest, ThePlayersPickArrivesLaterAndOnlyAtTheTurnBeginning) {
  auto target = Group(T::Opponents, M::UI, 1);
  // An object set beforehand acts as a marker: as long as e3 is held, no update has replaced the
  // list.
  target->SetObjects(Objects({e3}));
  target->Update(hero);
  EXPECT_EQ(target->objects(), Objects({e3})) << "outside the turn beginning nothing happens";
  EXPECT_FALSE(services->pending);

  services->beginTurn = true;
  target->Update(hero);
  ASSERT_TRUE(services->pending);
  // All three enemies are offered to the player although the count is 1. The old list stays in
  // place until the answer comes.
  EXPECT_EQ(services->offered.size(), 3u);
  EXPECT_EQ(target->objects(), Objects({e3}));
  // Calling the stored callback plays the player's choice, and this is the moment the group's list
  // changes.
  services->pending(e1);
  EXPECT_EQ(target->objects(), Objects({e1}));

  // A group gone before the pick takes nothing.
  auto gone = Group(T::Opponents, M::UI, 1);
  // This update replaces the pending callback with one for the new group. The group is then
  // released, so the callback must notice that its group has ended instead of writing to it.
  gone->Update(hero);
  gone.reset();
  services->pending(e2);
  // With a count of 2 the first candidate is answered at once.
  EXPECT_EQ(Chosen(Group(T::Opponents, M::UI, 2)), Objects({e3}));
}

TEST_F(SkillTargetsTest, ACharacterOwnerRechoosesItsTargetOnEveryInvokerCallAnEnemyNever) {
  auto effect = std::make_shared<testing::RecordingEffect>();
  SkillTargetArgs args;
  ActorSkillBuilder builder(hero);
  // The invoker has no conditions, so every call reaches the effect and the results depend on the
  // owner alone.
  SkillEffectInvoker invoker(effect, builder.CreateSkillEffectTarget(T::Self, args), {}, nullptr);
  // Choices are compared with this starting value, so any made earlier do not count.
  const int before = battle->choices;
  EXPECT_TRUE(invoker.Invoke(hero, 1.0f));
  EXPECT_TRUE(invoker.Invoke(hero, 1.0f));
  EXPECT_EQ(battle->choices, before + 2);
  EXPECT_TRUE(invoker.Invoke(e1, 1.0f));
  EXPECT_EQ(battle->choices, before + 2);
  ASSERT_EQ(effect->applied.size(), 3u);
  // The same invoker and Self target now serve another owner, so the target is worked out anew
  // from the owner passed to each call.
  EXPECT_EQ(effect->applied[2].target, e1);
}

}  // namespace
}  // namespace Battle::Skill
