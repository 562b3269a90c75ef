// The presentation object puts the staging into the battle: the script commands reach the
// darkening and the cut-ins, the HUD's switch reaches the target lines, and the turn's settings
// follow the battle's settings asset.
#include <gtest/gtest.h>

#include <memory>

#include "battle/actors/Actor.h"
#include "battle/hud/IHudServices.h"
#include "battle/presentation/BattlePresentation.h"
#include "battle/presentation/IStagingCommands.h"
#include "battle/presentation/MonopolyActionManager.h"
#include "battle/presentation/PerformanceSettings.h"
#include "battle/presentation/StagingServices.h"
#include "battle/presentation/TargetLineManager.h"
#include "battle/resources/BattleAssets.h"
#include "battle/resources/BattleResources.h"
#include "battle/turn/ITurnActionPresentation.h"
#include "tests/support/EngineTest.h"

namespace Battle::Presentation {
namespace {

// Starts every test with a live presentation object. The scene owns the component, so the pointer
// must not be used once its object has been destroyed.
class StagingServicesTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    presentation = engine::SceneObject::Create("Presentation")->AddComponent<BattlePresentation>();
  }
  BattlePresentation* presentation = nullptr;
};

TEST_F(StagingServicesTest, TheCommandsAndTheHudReachTheStagingWhileThePresentationLives) {
  IStagingCommands* commands = IStagingCommands::Get();
  ASSERT_NE(commands, nullptr);
  ASSERT_NE(MonopolyActionManager::Instance(), nullptr);
  // Both slots are cast down to the concrete class to show that one StagingServices object serves
  // the script commands and the HUD.
  EXPECT_EQ(dynamic_cast<StagingServices*>(Hud::IHudServices::Get()), dynamic_cast<StagingServices*>(commands));

  ITurnActionPresentation::Get()->PlayMonopoly({0, 0, 0, 0.5f}, {}, 1.0f, 0.5f);
  EXPECT_TRUE(commands->IsMonopolyBlocked());
  ITurnActionPresentation::Get()->StopMonopoly();
  // The stop is given thirty steps to play out before the block is expected to be gone.
  Step(30);
  EXPECT_FALSE(commands->IsMonopolyBlocked());

  // The call goes in through the HUD's side and is read back from the line manager, which proves
  // the link between them. The switch is static, so it is turned on again.
  Hud::SetTargetLinesVisible(false);
  EXPECT_FALSE(TargetLineManager::linesAreVisible());
  Hud::SetTargetLinesVisible(true);
  EXPECT_TRUE(TargetLineManager::linesAreVisible());

  EXPECT_FLOAT_EQ(presentation->allBurstChargeDirection().GetDirectionData(3).distance, 1.6f)
      << "the all-burst layout comes from its built-in asset";

  // The immediate form removes the object within the call, so both slots can be checked without a
  // step.
  engine::DestroyImmediate(presentation->GetSceneObject());
  EXPECT_EQ(IStagingCommands::Get(), nullptr);
  EXPECT_EQ(Hud::IHudServices::Get(), nullptr);
}

TEST_F(StagingServicesTest, TheTurnsSettingsFollowTheLoadedAsset) {
  EXPECT_TRUE(presentation->settings().stun.effect.empty());
  engine::SceneObject::Create("BattleResources")->AddComponent<BattleResources>();
  Step();
  // The test keeps ownership; the battle assets get a bare pointer, which lets the release at the
  // end be tried out.
  auto asset = std::make_unique<PerformanceSettings>();
  asset->stunEffect = {engine::SceneObject::CreateTemplate("stun_fx")};
  asset->enemyStatusAilmentEffectScaleAtHeadPosition = {{3, 3, 3}};
  auto assets = std::make_shared<BattleAssets>();
  assets->performanceSettings = asset.get();
  BattleResources::SetBattleAssets(assets);
  // The asset lists effect templates, while the settings view gives their names.
  EXPECT_EQ(presentation->settings().stun.effect, (std::vector<std::string>{"stun_fx"}));
  auto* enemy = engine::SceneObject::Create("enemy")->AddComponent<Actor>();
  EXPECT_EQ(presentation->EnemyEffectScaleAtHead(enemy), (engine::Vector3{3, 3, 3})) << "a model-less actor is small";
  // The battle assets stay registered, but the settings asset they point to is gone. The view has
  // to notice this on the next read instead of keeping the earlier names.
  asset.reset();
  EXPECT_TRUE(presentation->settings().stun.effect.empty()) << "a released asset leaves an empty view";
}

}  // namespace
}  // namespace Battle::Presentation
