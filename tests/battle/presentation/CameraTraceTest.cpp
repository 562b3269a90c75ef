// The battle camera over one scripted action: the follow controller eases after the acting
// character, the script's camera event hands the camera to a cut scene, and the controller takes
// it back once the cut scene has ended. The per-frame pose and field of view are committed.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

#include "battle/flow/MapInfo.h"
#include "battle/presentation/ActionDirector.h"
#include "battle/presentation/ActionHeaderEventReceiver.h"
#include "battle/presentation/ActorActions.h"
#include "battle/presentation/BattleCamera.h"
#include "battle/presentation/BattlePresentation.h"
#include "battle/presentation/CameraSequencer.h"
#include "battle/resources/ActionHeader.h"
#include "battle/resources/MapAssets.h"
#include "battle/resources/MapRecipe.h"
#include "engine/Application.h"
#include "engine/Resources.h"
#include "engine/rendering/Camera.h"
#include "sequencer/CutScene.h"
#include "tests/battle/FakeBattleManager.h"
#include "tests/battle/actors/ActorFixture.h"
#include "tests/battle/presentation/PresentationFixture.h"
#include "tests/support/GoldenFile.h"

namespace Battle::testing {
namespace {

class CameraTraceTest : public ActorFixture {};

TEST_F(CameraTraceTest, AScriptedActionWithOneCutSceneMovesTheCameraFrameByFrame) {
  engine::Screen::SetResolution(1920, 1080, true);
  const std::string root = engine::Resources::Root();
  engine::Resources::SetRoot(PresentationData().string());
  auto swing = engine::Resources::Load<sequencer::CutScene>("cuts/swing");
  engine::Resources::SetRoot(root);
  ASSERT_TRUE(swing);

  auto* battle = engine::SceneObject::Create("battle")->AddComponent<FakeBattleManager>();
  battle->info.rounds.emplace_back();
  app::ServiceSlot<IBattleManager>::Set(battle, battle);
  MapRecipe recipe;
  recipe.cameraPosition = {0, 3, -10};
  recipe.cameraAngle = {10, 0, 0};
  recipe.cameraFOV = 50.0f;
  auto map = std::make_shared<MapAssets>();
  map->recipe = &recipe;
  battle->info.maps.push_back({"map", map});

  engine::SceneObject::Create("presentation")->AddComponent<Presentation::BattlePresentation>();
  auto* rigObject = engine::SceneObject::Create("BattleCamera");
  auto* lensObject = engine::SceneObject::Create("lens");
  lensObject->GetTransform()->SetParent(rigObject->GetTransform(), false);
  auto* lens = lensObject->AddComponent<engine::Camera>();
  rigObject->AddComponent<Presentation::CameraController>();
  rigObject->AddComponent<Presentation::CameraSequencer>();
  rigObject->AddComponent<sequencer::Director>();
  auto* rig = rigObject->AddComponent<Presentation::BattleCamera>();

  Actor* hero = Make(Data(ActorType::Player, "hero"));
  Actor* goblin = Make(Data(ActorType::Zako, "goblin"));
  hero->GetSceneObject()->AddComponent<ActionHeaderEventReceiver>();
  auto* actions = hero->GetSceneObject()->AddComponent<ActorActions>();
  goblin->GetTransform()->SetPosition({0, 0, 8});
  hero->SetTarget(goblin, true);

  // Half a second in, the script's one camera event plays the cut scene for the hero.
  ActionHeader header;
  header.SetDuration(2.0f);
  CameraEvent camera;
  camera._key = 0.5f;
  camera._args->animation = swing.Get();
  header.cameras.push_back(camera);

  std::string trace;
  auto line = [&](int frame) {
    const engine::Vector3 p = lens->GetTransform()->Position();
    const engine::Vector3 f = lens->GetTransform()->Forward();
    char buffer[200];
    std::snprintf(buffer, sizeof buffer, "%3d (%.3f, %.3f, %.3f) looking (%.3f, %.3f, %.3f) fov %.2f %s\n", frame,
                  p.x, p.y, p.z, f.x, f.y, f.z, lens->FieldOfView(),
                  rig->animator()->IsPlaying() ? "cut" : (rig->controller()->Enabled() ? "follow" : "held"));
    trace += buffer;
  };
  constexpr float kBattleFrame = 1.0f / 30.0f;
  for (int frame = 0; frame < 100; ++frame) {
    if (frame == 10) actions->director()->Action(&header, 0.0f);
    // The hero steps towards its target for a second, from the script's start.
    if (frame >= 10 && frame < 40) hero->GetTransform()->SetPosition({0, 0, 0.1f * static_cast<float>(frame - 9)});
    Step(1, kBattleFrame);
    line(frame);
  }
  engine::testing::ExpectGoldenFile(trace, (PresentationData() / "camera_trace.golden.txt").string());
}

}  // namespace
}  // namespace Battle::testing
