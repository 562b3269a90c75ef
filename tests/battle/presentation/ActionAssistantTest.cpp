// The action assist: the side's pre-action and the range move at the next cut-scene start.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "battle/actors/Actor.h"
#include "battle/actors/ActorStatus.h"
#include "battle/presentation/ActionAssistant.h"
#include "battle/presentation/ActionDirector.h"
#include "battle/resources/ActionHeader.h"
#include "battle/resources/ActorAssets.h"
#include "battle/resources/ActorModelRecipe.h"
#include "tests/battle/actors/ActorFixture.h"

namespace Battle {
namespace {

// Positions come out of float arithmetic, so points closer than 0.0001 count as equal.
bool Near(const engine::Vector3& a, const engine::Vector3& b) { return (a - b).Magnitude() < 1e-4F; }

class ActionAssistantTest : public testing::ActorFixture {
 protected:
  // An actor with its body measures, standing at `at` (its formation position too).
  Actor* MakeAt(ActorType type, const char* name, engine::Vector3 at, float radius, float depth = 0, float fly = 0) {
    // The actor is initialised with assets that point to the recipe without owning it; the
    // fixture's list keeps the recipe alive for the test. Moving the unique_ptr into that list
    // does not move the recipe itself, so the pointer stays valid.
    Actor* actor = Make(Data(type, name));
    auto recipe = std::make_unique<ActorModelRecipe>();
    recipe->bodyData.rangeRadius = radius;
    recipe->bodyData.depth = depth;
    recipe->bodyData.flyOffset = fly;
    auto assets = std::make_shared<ActorAssets>();
    assets->recipe = recipe.get();
    recipes.push_back(std::move(recipe));
    actor->Initialize(Data(type, name), assets);
    actor->GetSceneObject()->GetTransform()->SetLocalPosition(at);
    // The formation position is where MoveReset sends the actor back to, whatever its position is
    // by then.
    actor->firstPosition = at;
    return actor;
  }
  static engine::Vector3 At(Actor* a) { return a->GetSceneObject()->GetTransform()->LocalPosition(); }
  // Turns the forward axis by the actor's rotation, which gives the direction it looks in.
  static engine::Vector3 Facing(Actor* a) { return a->GetSceneObject()->GetTransform()->LocalRotation() * engine::Vector3::forward; }

  // Plays the header's pre-action on the actor, then starts a cut scene.
  void PreAction(Actor* actor, ActionHeader& header, bool cut = true) {
    // The components are reused on later calls, so a second pre-action meets the same assistant
    // with any move it still has pending.
    auto* director = actor->GetSceneObject()->GetComponent<ActionDirector>();
    if (!director) director = actor->GetSceneObject()->AddComponent<ActionDirector>();
    auto* assistant = actor->GetSceneObject()->GetComponent<ActionAssistant>();
    if (!assistant) assistant = actor->GetSceneObject()->AddComponent<ActionAssistant>();
    director->PlayInfo().script = &header;
    // Set to true before every call, so a false afterwards can only come from the pre-action.
    director->PlayInfo().play = true;
    finished.clear();
    assistant->PreAction(director->PlayInfo(), [this](ActionHeader* h) { finished.push_back(h); });
    // Read before the cut scene starts, so it shows the effect of the pre-action alone.
    played = director->PlayInfo().play;
    if (cut) presentation->cutScene.Invoke();
  }

  std::vector<std::unique_ptr<ActorModelRecipe>> recipes;
  std::vector<ActionHeader*> finished;
  bool played = false;
};

TEST_F(ActionAssistantTest, ACharacterClosesToTheEnemyMinusItsDepthAtItsHeight) {
  Actor* hero = MakeAt(ActorType::Player, "hero", {0, 0, -5}, 1);
  Actor* enemy = MakeAt(ActorType::Enemy, "enemy", {0, 1, 5}, 2, 0.5F);
  hero->SetTarget(enemy, true);
  enemy->SetTarget(hero, true);
  ActionHeader header;
  PreAction(hero, header);
  // The distance is 3.5, so z is 5 - 3.5 = 1.5, and the height 1 is taken from the enemy.
  EXPECT_TRUE(Near(At(hero), {0, 1, 1.5F})) << "1 + 2 + (1 - 0.5) from the enemy";
  EXPECT_TRUE(Near(Facing(hero), {0, 0, 1}));
  EXPECT_TRUE(Near(Facing(enemy), {0, 0, -1})) << "the target turns to the actor";
  EXPECT_EQ(finished, (std::vector<ActionHeader*>{&header}));
  EXPECT_FALSE(played) << "the player's pre-action holds the time";

  // An enemy keeps the full range; its pre-action leaves the time alone.
  hero->GetSceneObject()->GetTransform()->SetLocalPosition({0, 0, -5});
  // Both are put back by hand, as the first half moved the hero. The enemy then ends 4 in front of
  // the hero at z -5, which is -1.
  enemy->GetSceneObject()->GetTransform()->SetLocalPosition({0, 0, 5});
  PreAction(enemy, header);
  EXPECT_TRUE(Near(At(enemy), {0, 0, -1})) << "2 + 1 + 1 from the character";
  EXPECT_TRUE(played);
}

TEST_F(ActionAssistantTest, TheOtherMoveTypes) {
  Actor* hero = MakeAt(ActorType::Player, "hero", {0, 0, -5}, 1);
  Actor* enemy = MakeAt(ActorType::Enemy, "enemy", {4, 0, 5}, 1);
  hero->SetTarget(enemy, true);
  ActionHeader header;

  header._rangeMoveType = RangeMoveType::ToMe;
  PreAction(hero, header);
  EXPECT_TRUE(Near(At(hero), {0, 0, -5}));
  // The enemy starts off the axis at x 4, so only its distance is checked: radius 1 + radius 1 +
  // range 1.
  EXPECT_NEAR((At(enemy) - At(hero)).Magnitude(), 3, 1e-4) << "the target comes to the actor";

  header._rangeMoveType = RangeMoveType::NoMove;
  // Placed straight along x from the hero, so the expected directions are exactly one axis each.
  enemy->GetSceneObject()->GetTransform()->SetLocalPosition({5, 0, -5});
  PreAction(hero, header);
  EXPECT_TRUE(Near(At(hero), {0, 0, -5}));
  EXPECT_TRUE(Near(Facing(hero), {1, 0, 0})) << "no move still turns";
  EXPECT_TRUE(Near(Facing(enemy), {-1, 0, 0}));

  header._rangeMoveType = RangeMoveType::MoveReset;
  hero->GetSceneObject()->GetTransform()->SetLocalPosition({3, 3, 3});
  PreAction(hero, header);
  // The target plays no part in a reset: the hero returns from (3, 3, 3) to its formation
  // position.
  EXPECT_TRUE(Near(At(hero), {0, 0, -5}));
}

TEST_F(ActionAssistantTest, WithoutATargetTheActorGoesToTheCentre) {
  Actor* hero = MakeAt(ActorType::Player, "hero", {0, 0, -5}, 1);
  MakeAt(ActorType::Enemy, "a", {-2, 0, 8}, 1);
  MakeAt(ActorType::Enemy, "b", {2, 0, 12}, 1);
  hero->ClearTarget();
  ActionHeader header;  // ToTarget, but there is no target
  header._startRange = 2;
  PreAction(hero, header);
  // The enemies at (-2, 0, 8) and (2, 0, 12) average to (0, 0, 10). The hero is set on the
  // opposite side of the origin at the start range of 2, so z is -2, and it faces them.
  EXPECT_TRUE(Near(At(hero), {0, 0, -2})) << "2 from the centre, away from the enemies' centre (0, 0, 10)";
  EXPECT_TRUE(Near(Facing(hero), {0, 0, 1}));
}

TEST_F(ActionAssistantTest, CentreWithoutOpponentsLeavesTheActorWhereItIs) {
  Actor* hero = MakeAt(ActorType::Player, "hero", {1, 0, -5}, 1);
  // Called directly, without a pre-action or cut scene. No enemy was made, so there is no
  // opponents' centre to take a direction from.
  ActionAssistant::SetCenterPosition(*hero, 3);
  EXPECT_TRUE(Near(At(hero), {1, 0, -5}));
}

TEST_F(ActionAssistantTest, TheFlyOffsetLiftsOnlyAHealthyEnemyAndOnlyOnce) {
  Actor* hero = MakeAt(ActorType::Player, "hero", {0, 0, -5}, 1);
  Actor* enemy = MakeAt(ActorType::Enemy, "enemy", {0, 0, 5}, 1, 0, 0.75F);
  hero->SetTarget(enemy, true);
  ActionHeader header;
  header._flyOffset = true;
  header._rangeMoveType = RangeMoveType::NoMove;
  // Two pre-actions before one cut scene: one pending move, one lift.
  PreAction(hero, header, false);
  PreAction(hero, header);
  EXPECT_NEAR(At(enemy).y, 0.75F, 1e-5);
  // A listener still attached would lift the enemy once more here.
  presentation->cutScene.Invoke();
  EXPECT_NEAR(At(enemy).y, 0.75F, 1e-5) << "the listener left after its cut scene";

  // Back on the ground first, so that a height of 0 below means that no lift took place.
  enemy->GetSceneObject()->GetTransform()->SetLocalPosition({0, 0, 5});
  enemy->status()->SetHp(0);
  PreAction(hero, header);
  EXPECT_NEAR(At(enemy).y, 0, 1e-5) << "no lift at 0 hp";

  // Only a character lifts its enemy.
  enemy->status()->SetHp(100);
  enemy->SetTarget(hero, true);
  PreAction(enemy, header);
  EXPECT_NEAR(At(hero).y, 0, 1e-5);
}

TEST_F(ActionAssistantTest, RangePositionKeepsTheTargetsHeight) {
  // From the target (3, 1, 4) to the first point the flat offset is (-3, 0, -4), of length 5. At
  // range 5 the result is x 0 and z 0, with the target's height 1 in place of 5.
  EXPECT_TRUE(Near(ActionAssistant::RangePosition({0, 5, 0}, {3, 1, 4}, 5), {0, 1, 0}));
}

}  // namespace
}  // namespace Battle
