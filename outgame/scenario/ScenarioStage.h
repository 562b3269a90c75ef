#pragma once
// The scenario stage: the script manager with its audio desk and command table, the fade
// board, the special-object root and the buttons, built under a canvas root; and the scene
// "SceneScenario" that carries it with its host.
#include "engine/Transform.h"
#include "outgame/scenario/ScenarioScriptManager.h"

namespace OutGame {

struct ScenarioStage {
  // Clip folders of the scenario audio.
  static constexpr const char* BGM_ASSET_PATH = "sound/bgm";
  static constexpr const char* SOUND_ASSET_PATH = "sound/se";
  static constexpr const char* VOICE_ASSET_PATH = "sound/voice";

  // Builds the stage under `root` (a canvas rectangle); the manager of the new stage.
  static ScenarioScriptManager* Build(engine::Transform* root);
  // Registers the scenario scene with its host and stage, unless registered.
  static void RegisterScene();
};

}  // namespace OutGame
