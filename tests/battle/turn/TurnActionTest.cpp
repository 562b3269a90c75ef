/*
 * Checks what a turn action carries before any turn is played: the number its priority comes to,
 * its place in a sorted list, its owner name and serial, and what a clone shares with its
 * original. Actors come from the fixture's Make and most actions from its Action helper, which
 * makes an action without queuing it, so no sequence is polled here. Serials rise in the order
 * actions are made, so the sorting and owner tests depend on construction order.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "battle/turn/ActionUtility.h"
#include "battle/turn/TurnActionComparer.h"
#include "tests/battle/turn/TurnFixture.h"

namespace Battle::testing {
namespace {

using O = TurnActionOrder;

class TurnActionTest : public TurnFixture {};

// The member id fills the millions, one up from its value: id 0 with a normal attack gives 1020000
// and id 1 gives 2020000. The index lands in the last digits, so link support index 3 ends in 003.
// The enemy with id 1 stands a further million above the player with id 1, at 3009002.
TEST_F(TurnActionTest, PrioritiesPutTheMemberIdFirstThenDivisionSlotAndIndex) {
  ActorData first = Data(ActorType::Player, "first");
  first.memberId = 0;
  ActorData second = Data(ActorType::Player, "second");
  second.memberId = 1;
  ActorData enemy = Data(ActorType::Zako, "enemy");
  enemy.memberId = 1;
  Actor* a = Make(first);
  Actor* b = Make(second);
  Actor* e = Make(enemy);
  struct Case {
    Actor* actor;
    SkillDivision division;
    int32_t slot;
    int32_t index;
    int32_t expected;
  } cases[] = {
      {a, SkillDivision::NormalAttack, 0, 0, 1020000},
      {b, SkillDivision::NormalAttack, 0, 0, 2020000},
      {a, SkillDivision::AttackAbility, 2, 0, 1026000},
      {a, SkillDivision::EatAbility, 1, 0, 1029000},
      {b, SkillDivision::AttackLinkSupport, 0, 3, 2016003},
      {e, SkillDivision::EnemyAbility, 0, 2, 9002 + 2000000 + 1000000},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ActionUtility::Priority(*c.actor, c.division, c.slot, c.index), c.expected)
        << c.actor->Name() << " division " << static_cast<int>(c.division);
}

// Indexes count from zero, so two skills leave 0 and 1 valid; 2 and -1 must both give null instead
// of reading outside the list.
TEST_F(TurnActionTest, SkillDataAnswersNoneBeyondTheSkillList) {
  ActorData data = Data(ActorType::Player, "hero");
  data.activeSkills = {Skill(1, 0), Skill(2, 0)};
  Actor* hero = Make(data);
  ASSERT_NE(ActionUtility::SkillData(*hero, 1), nullptr);
  EXPECT_EQ(ActionUtility::SkillData(*hero, 1)->cost, 2);
  EXPECT_EQ(ActionUtility::SkillData(*hero, 2), nullptr);
  EXPECT_EQ(ActionUtility::SkillData(*hero, -1), nullptr);
}

// Smaller priorities go first, so cheap at -5 leads. Member 2 goes before member 0, which puts e2
// ahead of e0, and late comes last because its phase is later, despite its higher member id.
TEST_F(TurnActionTest, SortingOrdersByPhasePriorityHigherMemberThenAFixedIdentity) {
  ActorData low = Data(ActorType::Zako, "low");
  low.memberId = 0;
  ActorData high = Data(ActorType::Zako, "high");
  high.memberId = 2;
  Actor* e0 = Make(low);
  Actor* e2 = Make(high);
  auto late = Action(e2, O::EndEnemyAction, "late");
  auto lowEnemy = Action(e0, O::EnemyAction, "e0");
  auto highEnemy = Action(e2, O::EnemyAction, "e2");
  auto cheap = Action(e0, O::EnemyAction, "cheap", -5);
  auto twinA = Action(e0, O::EnemyAction, "twinA", 7);
  auto twinB = Action(e0, O::EnemyAction, "twinB", 7);
  // twinB enters ahead of twinA, so a comparer that called the two equal could leave them in the
  // wrong order.
  TurnActionList list{late, twinB, lowEnemy, twinA, highEnemy, cheap};
  // std::sort has undefined behaviour when its comparer is not a strict weak ordering, hence the
  // pair checks further down.
  std::sort(list.begin(), list.end(), TurnActionComparer{});
  std::vector<std::string> names;
  for (auto& a : list) names.push_back(a->name());
  // twinA was made first, so its fixed identity orders it before twinB.
  EXPECT_EQ(names, (std::vector<std::string>{"cheap", "e2", "e0", "twinA", "twinB", "late"}));

  // A strict weak ordering: irreflexive and antisymmetric for every pair.
  for (auto& x : list) {
    EXPECT_EQ(TurnActionComparer::Compare(*x, *x), 0);
    for (auto& y : list)
      if (x != y) EXPECT_EQ(TurnActionComparer::Compare(*x, *y), -TurnActionComparer::Compare(*y, *x));
  }
}

// An owner named apart (a link support's helper) in place of the actor.
class NamedOwnerAction : public TurnActionOf<NamedOwnerAction> {
 public:
  // The owner goes to the base as given, so an empty string stays empty and does not fall back to
  // the actor's name.
  NamedOwnerAction(Actor* actor, std::string owner) : TurnActionOf(actor, std::move(owner), TurnActionOrder::EnemyAction, 0) {}
  void Start() override {}
  bool Update() override { return false; }
};

TEST_F(TurnActionTest, TheOwnerIsTheActorUnlessNamedApartAndEachActionTakesTheNextIdentity) {
  Actor* hero = Make(Data(ActorType::Player, "hero"));
  const std::string helper = "a helper with a name too long to sit in place";
  // The actor's own name, not its object's: the two differ here.
  Actor* goblin = Make(Data(ActorType::Zako, "goblin"));
  goblin->GetSceneObject()->SetName("goblin's object");
  // Braced initializers are evaluated left to right, so the actions are made in table order and
  // each serial must exceed the one before it.
  struct Case {
    const char* what;
    std::shared_ptr<TurnAction> action;
    std::string owner;
  } cases[] = {
      {"from its actor", Action(hero, O::EnemyAction, "hit"), "hero"},
      {"from its actor's own name", Action(goblin, O::EnemyAction, "bite"), "goblin"},
      {"named apart", std::make_shared<NamedOwnerAction>(hero, helper), helper},
      {"named apart, empty", std::make_shared<NamedOwnerAction>(hero, ""), ""},
      {"named apart, no actor", std::make_shared<NamedOwnerAction>(nullptr, "stand-in"), "stand-in"},
      {"no actor", Action(nullptr, O::EnemyAction, "none"), ""},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(cases[i].action->ownerName(), cases[i].owner) << cases[i].what;
    if (i > 0) EXPECT_GT(cases[i].action->serial(), cases[i - 1].action->serial()) << cases[i].what;
  }

  // A name read from elsewhere is the action's own copy: the source keeps its own, and a later
  // change of either leaves the other alone.
  std::string source = "power strike from a skill's long name";
  auto named = Action(hero, O::EnemyAction, "first");
  named->SetName(source);
  named->SetOwnerName(source);
  EXPECT_EQ(named->name(), "power strike from a skill's long name");
  // If the action held a view of the source or a reference to it, this change would show up in its
  // name.
  source += " changed";
  EXPECT_EQ(named->name(), "power strike from a skill's long name");
  EXPECT_EQ(named->ownerName(), "power strike from a skill's long name");
  named->SetName(std::string("made"));
  EXPECT_EQ(named->name(), "made");
  EXPECT_EQ(source, "power strike from a skill's long name changed");
}

TEST_F(TurnActionTest, ACloneSharesTheDoneFlagButKeepsItsOwnAim) {
  Actor* hero = Make(Data(ActorType::Player, "hero"));
  Actor* one = Make(Data(ActorType::Zako, "one"));
  Actor* two = Make(Data(ActorType::Zako, "two"));
  auto original = Action(hero, O::CharacterAttackAction, "hit", 5);
  original->SetAimTargets({engine::Ref<Actor>(one)});
  std::shared_ptr<TurnAction> copy = original->Clone();
  // The clone is returned as the base type; the cast checks that it is still the derived class,
  // with its own Start and Update.
  ASSERT_NE(dynamic_cast<ScriptedTurnAction*>(copy.get()), nullptr);
  EXPECT_EQ(copy->priority(), 5);
  EXPECT_EQ(copy->ownerName(), "hero");
  ASSERT_EQ(copy->aimTargets().size(), 1u);
  copy->SetAimTargets({engine::Ref<Actor>(two)});
  EXPECT_EQ(original->aimTargets().front().Get(), one);
  EXPECT_NE(copy->serial(), original->serial());

  int seen = 0;
  // The subscription is held in a local so that it is still there when SetIsDone runs. The
  // listener sits on the original while the flag is set on the copy.
  auto subscription = original->isDoneObserbable()->Subscribe([&](bool) { ++seen; });
  copy->SetIsDone(true);
  EXPECT_TRUE(original->isDone());
  // A lower bound leaves room for a notice given at subscription as well.
  EXPECT_GE(seen, 1);
}

}  // namespace
}  // namespace Battle::testing
