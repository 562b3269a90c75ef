/*
 * Checks the registry of actors and the questions asked of it: who is on which side, who is alive,
 * who leads, who is aimed at and in what order enemies are shown. Most tests register a few actors
 * through Make, whose order is the order the queries answer in, then change state, hit points,
 * positions or targets and ask again. Several cases turn on the difference between an actor that
 * is in the Dead state, one without hit points and one that is destroyed. Tests that set states by
 * hand call ToIdle first.
 */
#include <gtest/gtest.h>

#include "tests/battle/actors/ActorFixture.h"
#include "tests/support/AllocationProbe.h"

namespace Battle::testing {
namespace {

class ActorManagerTest : public ActorFixture {
 protected:
  static std::vector<Actor*> List(const ActorView& view) {
    std::vector<Actor*> out;
    // Walks a copy, because the view comes in as a const reference. The result is a plain vector
    // that can be compared with an expected order.
    for (Actor* a : ActorView(view)) out.push_back(a);
    return out;
  }
};

TEST_F(ActorManagerTest, TheFirstRegisteredPlayerIsTheAvatar) {
  Actor* first = Make(Data(ActorType::Player, "first"));
  Make(Data(ActorType::Player, "second"));
  // A second player registered later does not take over the avatar.
  EXPECT_EQ(manager->Avator(), first);
  EXPECT_EQ(manager->Player(), first);
}

TEST_F(ActorManagerTest, SideQueriesFilterTheRegistryInRegistrationOrder) {
  Actor* ally = Make(Data(ActorType::NonPlayer));
  Actor* hero = Make(Data(ActorType::Player));
  Actor* slime = Make(Data(ActorType::Zako));
  Actor* boss = Make(Data(ActorType::Boss));
  EXPECT_EQ(List(manager->Characters()), (std::vector<Actor*>{ally, hero}));
  EXPECT_EQ(List(manager->Enemies()), (std::vector<Actor*>{slime, boss}));
  EXPECT_EQ(List(manager->NonPlayers()), (std::vector<Actor*>{ally}));
  // The flag leaves the asker out: with true the hero gets only the ally, while with false below
  // the boss is listed among its own allies.
  EXPECT_EQ(List(manager->GetAllies(*hero, true)), (std::vector<Actor*>{ally}));
  EXPECT_EQ(List(manager->GetAllies(*boss, false)), (std::vector<Actor*>{slime, boss}));
  EXPECT_EQ(List(manager->GetOpponents(*slime)), (std::vector<Actor*>{ally, hero}));
  // The ally registered before the hero, so it is the first character even though it is not of the
  // player type.
  EXPECT_EQ(manager->MainAttacker(), ally);
  // Another player type no longer counts as the player's own.
  manager->PlayerType = ActorType::NonPlayer;
  // The hero, of type Player, drops out once the type is switched, while the non-player stays a
  // character.
  EXPECT_EQ(List(manager->Characters()), (std::vector<Actor*>{ally}));
}

// A side is alive while any of it, the asker included, is not in Dead; an actor destroyed but
// still registered counts as none, and the first character is the first registered one standing
// in the registry, whatever its state.
TEST_F(ActorManagerTest, ASideLivesWhileAnyOfItIsNotDead) {
  Actor* hero = Make(Data(ActorType::Player, "hero"));
  Actor* ally = Make(Data(ActorType::NonPlayer, "ally"));
  Actor* slime = Make(Data(ActorType::Zako, "slime"));
  Actor* boss = Make(Data(ActorType::Boss, "boss"));
  ToIdle();
  // The transition itself is asserted, since a refused change to Dead would make the checks below
  // test a living actor.
  auto dead = [](Actor* a) { ASSERT_TRUE(a->stateMachine()->SetState(ActorState::Dead)); };
  EXPECT_TRUE(manager->AnyAllyAlive(*slime));
  dead(slime);
  EXPECT_TRUE(manager->AnyAllyAlive(*slime)) << "the boss stands";
  dead(hero);
  EXPECT_TRUE(manager->AnyAllyAlive(*hero)) << "a non-player is on the characters' side";
  EXPECT_EQ(manager->MainAttacker(), hero) << "a dead first character is still the first";
  engine::DestroyImmediate(boss->GetSceneObject());
  // The slime is dead and the boss destroyed, so nothing on the enemy side is left to count.
  EXPECT_FALSE(manager->AnyAllyAlive(*slime)) << "the destroyed boss counts as none";
  engine::DestroyImmediate(hero->GetSceneObject());
  // Being destroyed moves the hero out of first place, which being dead did not.
  EXPECT_EQ(manager->MainAttacker(), ally);
  dead(ally);
  EXPECT_FALSE(manager->AnyAllyAlive(*ally));
}

TEST_F(ActorManagerTest, TheOnlyLivingCharacterHasNoAlliesBesidesItself) {
  Actor* hero = Make(Data(ActorType::Player));
  // With the asker left out the list is empty rather than falling back to the asker.
  EXPECT_TRUE(List(manager->GetAllies(*hero, true)).empty());
  EXPECT_EQ(List(manager->GetAllies(*hero, false)), std::vector<Actor*>{hero});
}

TEST_F(ActorManagerTest, ReadingTheSideQueriesAllocatesNothing) {
  Make(Data(ActorType::Player));
  Make(Data(ActorType::NonPlayer));
  Actor* slime = Make(Data(ActorType::Zako));
  // Without the probe a count of 0 would prove nothing, so the test is skipped instead of passing.
  if (!engine::testing::AllocationProbe::Available()) GTEST_SKIP() << "needs the sanitizer allocator";
  int seen = 0;
  engine::testing::AllocationProbe probe;
  // Walks the views directly, as the vector built by List would allocate by itself.
  for (Actor* a : manager->Characters()) seen += a != nullptr;
  for (Actor* a : manager->GetOpponents(*slime)) seen += a != nullptr;
  for (Actor* a : manager->Enemies()) seen += a != nullptr;
  EXPECT_EQ(probe.Allocated(), 0u);
  // Two characters, the same two as the slime's opponents, and one enemy make 5, which shows that
  // the loops ran.
  EXPECT_EQ(seen, 5);
}

TEST_F(ActorManagerTest, InterfaceOrderSortsEnemiesByLocalXKeepingTiesInOrder) {
  Actor* a = Make(Data(ActorType::Zako, "a"));
  Actor* b = Make(Data(ActorType::Zako, "b"));
  Actor* c = Make(Data(ActorType::Zako, "c"));
  Actor* d = Make(Data(ActorType::Zako, "d"));
  a->SetLocalPosition({1.5f, 0, 0});
  b->SetLocalPosition({-2, 0, 0});
  c->SetLocalPosition({0, 0, 0});
  d->SetLocalPosition({0, 0, 5});
  // The x values are 1.5, -2, 0 and 0; c and d tie at 0 and keep their registration order, and the
  // z of 5 on d plays no part.
  EXPECT_EQ(manager->UIOrderEnemies(), (std::vector<Actor*>{b, c, d, a}));
}

TEST_F(ActorManagerTest, InterfaceOrderAskedAgainFollowsTheMovesWithoutAllocating) {
  std::vector<Actor*> e;
  for (const char* name : {"a", "b", "c", "d", "e"}) e.push_back(Make(Data(ActorType::Zako, name)));
  Make(Data(ActorType::Player));
  for (size_t i = 0; i < e.size(); ++i) e[i]->SetLocalPosition({static_cast<float>(i), 0, 0});
  // This first call may allocate; it lets the list reach its full size before the measured call.
  // The player registered above must not appear in it.
  EXPECT_EQ(manager->UIOrderEnemies(), e);
  // Reversed, with a tie at each end of the line.
  const float xs[] = {3, 3, 1, -1, -1};
  for (size_t i = 0; i < e.size(); ++i) e[i]->SetLocalPosition({xs[i], 0, 0});
  const bool probed = engine::testing::AllocationProbe::Available();
  // Made after the question about availability and right before the call, so that only the sort is
  // measured. A sort that takes a temporary buffer, as std::stable_sort may, would show here.
  engine::testing::AllocationProbe probe;
  // Held by reference, because copying the vector would allocate and be counted.
  const std::vector<Actor*>& order = manager->UIOrderEnemies();
  if (probed) EXPECT_EQ(probe.Allocated(), 0u);
  // Positions 3, 3, 1, -1, -1 sort to the two at -1, then 1, then the two at 3, each pair still in
  // registration order.
  EXPECT_EQ(order, (std::vector<Actor*>{e[3], e[4], e[2], e[0], e[1]}));
}

TEST_F(ActorManagerTest, ClearingEnemiesDestroysThemAndClearsEveryTarget) {
  Actor* hero = Make(Data(ActorType::Player));
  Actor* ally = Make(Data(ActorType::NonPlayer));
  Actor* slime = Make(Data(ActorType::Zako));
  engine::Ref<Actor> kept(slime);
  hero->SetTarget(slime, false);
  // This target is a fellow character, so clearing it shows that targets go whether or not they
  // aimed at an enemy.
  ally->SetTarget(hero, true);
  manager->ClearEnemies();
  // The reference reads as empty at once, with no frame stepped in between.
  EXPECT_FALSE(kept);
  EXPECT_TRUE(List(manager->Enemies()).empty());
  EXPECT_EQ(hero->Target(), nullptr);
  EXPECT_EQ(ally->Target(), nullptr);
  EXPECT_EQ(List(manager->Characters()), (std::vector<Actor*>{hero, ally}));
}

TEST_F(ActorManagerTest, ClearingDeadEnemiesTakesThoseWithoutHitPointsAndTheDead) {
  Actor* hero = Make(Data(ActorType::Player));
  Actor* fallen = Make(Data(ActorType::Zako, "fallen"));
  Actor* dead = Make(Data(ActorType::Zako, "dead"));
  Actor* standing = Make(Data(ActorType::Zako, "standing"));
  ToIdle();
  engine::Ref<Actor> fallenRef(fallen);
  fallen->status()->SetHp(0);
  // This one is dead by its state but keeps its 1000 hit points, whereas fallen has none and
  // standing is alive with 5.
  dead->stateMachine()->SetState(ActorState::Dead);
  standing->status()->SetHp(5);
  hero->SetTarget(fallen, false);
  manager->ClearDeadEnemies();
  EXPECT_FALSE(fallenRef);
  EXPECT_EQ(List(manager->Enemies()), std::vector<Actor*>{standing});
  EXPECT_EQ(hero->Target(), nullptr);
  // The dead one was unregistered, not destroyed: it still has hit points.
  EXPECT_TRUE(engine::Ref<Actor>(dead));
}

TEST_F(ActorManagerTest, TheDividerLeaderIsTheCharacterWithTheLeadersMemberId) {
  ActorData first = Data(ActorType::NonPlayer);
  first.memberId = 3;
  ActorData second = Data(ActorType::Player);
  second.memberId = 7;
  Make(first);
  Actor* leader = Make(second);
  battle->leaderId = 7;
  // The leader is matched by member id and not by place: id 7 belongs to the second one
  // registered.
  EXPECT_EQ(manager->DividerLeader(), leader);
  battle->leaderId = 9;
  // No character has id 9, and the first character is not offered in its place.
  EXPECT_EQ(manager->DividerLeader(), nullptr);
}

TEST_F(ActorManagerTest, TargetedCountAndTheFirstCharacterFreeToAct) {
  Actor* hero = Make(Data(ActorType::Player));
  Actor* ally = Make(Data(ActorType::NonPlayer));
  Actor* a = Make(Data(ActorType::Zako));
  Actor* b = Make(Data(ActorType::Zako));
  ToIdle();
  a->SetTarget(hero, false);
  b->SetTarget(hero, false);
  b->stateMachine()->SetState(ActorState::Dead);
  // Both enemies aim at the hero, but b is dead and is not counted.
  EXPECT_EQ(manager->TargetedCount(*hero), 1);
  hero->status()->SetStatusAilments(StatusAilments::Sleep);
  // The sleeping hero is passed over although it registered first.
  EXPECT_EQ(manager->NoneActionImpossibilityPlayer(), ally);
}

TEST_F(ActorManagerTest, TheSelectionIsObservable) {
  Actor* hero = Make(Data(ActorType::Player));
  std::vector<Actor*> seen;
  manager->observableSelectedCharacter().Subscribe([&](Actor* a) { seen.push_back(a); });
  manager->SetSelectedCharacter(hero);
  // Subscribing delivers the current selection at once, here null, and the hero follows when it is
  // set.
  EXPECT_EQ(seen, (std::vector<Actor*>{nullptr, hero}));
  engine::DestroyImmediate(hero->GetSceneObject());
  // A destroyed selection reads as null without being cleared by a call.
  EXPECT_EQ(manager->SelectedCharacter(), nullptr);
}

}  // namespace
}  // namespace Battle::testing
