// The battle scene's presentation object: the seams it serves while it lives.
#include <gtest/gtest.h>

#include <memory>

#include "battle/actors/IActorActions.h"
#include "battle/actors/IActorCombatPresentation.h"
#include "battle/actors/IActorDeathPresentation.h"
#include "battle/actors/IActorPresentation.h"
#include "battle/flow/IBattleFlowServices.h"
#include "battle/flow/IRoundPresentation.h"
#include "battle/presentation/ActorActions.h"
#include "battle/presentation/BattlePresentation.h"
#include "battle/turn/IPerformancePresentation.h"
#include "battle/turn/ITurnActionPresentation.h"
#include "engine/SceneObject.h"
#include "tests/battle/actors/ActorFixture.h"
#include "tests/support/EngineTest.h"
#include "tests/support/FakeActorServices.h"

namespace Battle::Presentation {
namespace {

// Needs no actors: the win in these tests is played with a null actor.
class BattlePresentationTest : public engine::testing::EngineTest {};

// Every seam, as the battle core reaches it, and as the presentation object implements it.
void ExpectServedBy(BattlePresentation* p) {
  // Each interface is a separate base of the object and may have its own address, so the pointer
  // is cast to the matching one before comparing. A null pointer stays null through the cast,
  // which lets the same helper check that the seams are empty.
  EXPECT_EQ(IActorPresentation::Get(), static_cast<IActorPresentation*>(p));
  EXPECT_EQ(IActorDeathPresentation::Get(), static_cast<IActorDeathPresentation*>(p));
  EXPECT_EQ(ITurnActionPresentation::Get(), static_cast<ITurnActionPresentation*>(p));
  EXPECT_EQ(IPerformancePresentation::Get(), static_cast<IPerformancePresentation*>(p));
  EXPECT_EQ(IActorCombatPresentation::Get(), static_cast<IActorCombatPresentation*>(p));
  EXPECT_EQ(IBattleFlowServices::Get(), static_cast<IBattleFlowServices*>(p));
  EXPECT_EQ(IRoundPresentation::Get(), static_cast<IRoundPresentation*>(p));
  EXPECT_EQ(IActorActions::Get(), static_cast<IActorActions*>(p));
  EXPECT_EQ(IActorActionPresentation::Get(), static_cast<IActorActionPresentation*>(p));
  EXPECT_EQ(IActionEventServices::Get(), static_cast<IActionEventServices*>(p));
}

// No frame is stepped: the seams must be set as soon as the component is added and cleared as soon
// as its object is destroyed.
TEST_F(BattlePresentationTest, ServesEverySeamWhileItLivesAndClearsThemWhenDestroyed) {
  auto* presentation = engine::SceneObject::Create("Presentation")->AddComponent<BattlePresentation>();
  ExpectServedBy(presentation);

  engine::DestroyImmediate(presentation->GetSceneObject());
  ExpectServedBy(nullptr);
}

// On destruction a seam is cleared only if it still holds the presentation. Clearing without that
// check would remove a service installed later.
TEST_F(BattlePresentationTest, LeavesASeamThatAnotherServiceTookOver) {
  auto* presentation = engine::SceneObject::Create("Presentation")->AddComponent<BattlePresentation>();
  // Must come after the presentation is created, so that it replaces a seam already taken.
  auto& other = testing::FakeActorPresentation::Install();

  engine::DestroyImmediate(presentation->GetSceneObject());
  EXPECT_EQ(IActorPresentation::Get(), &other);
  // A seam nobody took over is still cleared.
  EXPECT_EQ(IRoundPresentation::Get(), nullptr);
}

// 20 frames of 1/60 are 0.33 seconds, short of the 0.5 set here; 15 more make 0.58 and pass it.
// IsWinAnimationPlaying follows the same time as the callback.
TEST_F(BattlePresentationTest, TimedStandInsEndAfterTheirBattleTime) {
  auto* presentation = engine::SceneObject::Create("Presentation")->AddComponent<BattlePresentation>();
  presentation->standInSeconds = 0.5f;
  bool won = false;
  presentation->PlayWin(nullptr, [&won] { won = true; });
  EXPECT_TRUE(presentation->IsWinAnimationPlaying());
  Step(20, 1.0f / 60.0f);
  EXPECT_FALSE(won);
  Step(15, 1.0f / 60.0f);
  EXPECT_TRUE(won);
  EXPECT_FALSE(presentation->IsWinAnimationPlaying());
}

// Uses the actor fixture because the case depends on a real actor and its components.
class BattlePresentationActorTest : public Battle::testing::ActorFixture {};

// An actor with a script player but without the script of its win or its death (a placeholder
// asset) gets the timed stand-in: its script player would never call back.
TEST_F(BattlePresentationActorTest, AWinOrDeathWithoutItsScriptEndsOnTheStandInsTime) {
  auto* presentation = engine::SceneObject::Create("Presentation")->AddComponent<BattlePresentation>();
  presentation->standInSeconds = 0.5f;
  Actor* hero = Make(Data(ActorType::Player, "hero"));
  hero->GetSceneObject()->AddComponent<ActorActions>();
  bool won = false, dead = false;
  presentation->PlayWin(hero, [&won] { won = true; });
  // Started while the win is still running: both count-downs go on side by side, and neither may
  // cancel or delay the other.
  presentation->PlayerDead(*hero, [&dead] { dead = true; });
  Step(20, 1.0f / 60.0f);
  EXPECT_FALSE(won || dead);
  Step(15, 1.0f / 60.0f);
  EXPECT_TRUE(won);
  EXPECT_TRUE(dead);
  EXPECT_FALSE(presentation->IsWinAnimationPlaying());
}

}  // namespace
}  // namespace Battle::Presentation
