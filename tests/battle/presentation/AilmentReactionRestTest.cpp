// An actor's ailment reaction at rest behind the battle's own presentation: the effect service
// keeping a loop for the actor, the enemy cursor coming on and a presentation installed wake it.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "battle/actors/Actor.h"
#include "battle/actors/StatusAilmentAction.h"
#include "battle/flow/BattleTime.h"
#include "battle/hud/EnemyCursorController.h"
#include "battle/presentation/BattlePresentation.h"
#include "battle/presentation/EffectManager.h"
#include "engine/SceneObject.h"
#include "engine/Templates.h"
#include "engine/UpdateHooks.h"
#include "tests/battle/turn/FakePerformancePresentation.h"
#include "tests/support/EngineTest.h"

namespace Battle {
namespace {

using S = StatusAilments;
using P = StatusAilmentsEffectPriority;

class AilmentReactionRestTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    BattleTime::Initialize();
    effects = engine::SceneObject::Create("EffectManager")->AddComponent<Effect::EffectManager>();
    engine::SceneObject::Create("Presentation")->AddComponent<Presentation::BattlePresentation>();
    engine::SceneObject* root = engine::SceneObject::Create("hero");
    hero = root->AddComponent<Actor>();
    reaction = root->AddComponent<StatusAilmentAction>();
    Step();
    reaction->RegistrationStatusAilment(S::Poison, P::Poison);
  }

  bool Resting() const { return engine::IsUpdateHookSuspended(*reaction, engine::UpdateHook::Update); }
  engine::SceneObject* Loop() const {
    return effects->Generate(engine::Templates::FromJson({{"name", "fx_poison"}}, "fx_poison"), engine::Vector3::one);
  }

  Effect::EffectManager* effects = nullptr;
  Actor* hero = nullptr;
  StatusAilmentAction* reaction = nullptr;
};

TEST_F(AilmentReactionRestTest, ALoopKeptForTheActorWakesItToTakeTheLoopDownOutsideTheBattleDisplay) {
  Step();
  ASSERT_TRUE(Resting());
  engine::Ref<engine::SceneObject> loop(Loop());
  effects->PoolStatusAilmentEffectObject(hero, S::Poison, loop.Get());
  EXPECT_FALSE(Resting());
  Step(2);
  EXPECT_FALSE(loop);
  EXPECT_FALSE(effects->IsShowingStatusAilmentEffect(hero));
  EXPECT_TRUE(Resting());
}

// Enabled, the cursor counts as on even where its object is inactive and no OnEnable comes.
TEST_F(AilmentReactionRestTest, TheEnemyCursorComingOnWakesItActiveOrNot) {
  engine::SceneObject* hud = engine::SceneObject::Create("Cursor");
  auto* cursor = hud->AddComponent<Hud::EnemyCursorController>();
  cursor->SetEnabled(false);
  Step();
  ASSERT_TRUE(Resting());
  cursor->SetEnabled(true);
  EXPECT_FALSE(Resting());
  Step(2);
  EXPECT_FALSE(Resting());  // asked each frame of the battle display

  Hud::EnemyCursorController::SetEnable(false);
  hud->SetActive(false);
  Step();
  ASSERT_TRUE(Resting());
  Hud::EnemyCursorController::SetEnable(true);
  ASSERT_TRUE(Hud::EnemyCursorController::IsEnabled());
  EXPECT_FALSE(Resting());
}

// The reaction rested on the answers of the presentation before; the new one shows a loop for
// its actor, which it takes down in the first frame.
TEST_F(AilmentReactionRestTest, APresentationInstalledWakesItToAnswerWhatThatOneShows) {
  testing::FakePerformancePresentation::Install();
  engine::Ref<engine::SceneObject> loop(Loop());
  effects->PoolStatusAilmentEffectObject(hero, S::Poison, loop.Get());
  Step();
  ASSERT_TRUE(Resting());
  ASSERT_TRUE(effects->IsShowingStatusAilmentEffect(hero));
  engine::SceneObject::Create("Next")->AddComponent<Presentation::BattlePresentation>();
  Step();
  EXPECT_FALSE(effects->IsShowingStatusAilmentEffect(hero));
}

}  // namespace
}  // namespace Battle
