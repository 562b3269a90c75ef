#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "app/ISceneScenario.h"
#include "engine/Behaviour.h"
#include "engine/Routine.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "outgame/scenario/ScenarioDefine.h"

namespace OutGame {

// The host of the story scenes: picks the scenario file of a calling situation from the
// scenario master table, hides the lobby's bars and music, and runs the script in the scene
// "SceneScenario", either as a full scene change or added over the lobby scene behind a fade
// sheet (the lobby scene then keeps its state). One scenario at a time: the static state
// describes the current run and a new start overwrites it.
class SceneScenario : public engine::Behaviour {
 public:
  static constexpr const char* SCENE_NAME = "SceneScenario";
  static constexpr float ASPECT_THRESHOLD = 1.7777778F;  // 16:9
  static constexpr const char* FADE_OUT_ANIMATION = "fadeout";
  static constexpr const char* FADE_IN_ANIMATION = "fadein";
  static constexpr float SCENE_CHANGE_TIME = 1.0F;
  static constexpr float BGM_FADE_TIME = 0.5F;

  // Plays the scenario of the calling situation; without one, `endCallback(false)` at once and
  // nothing fades.
  static void PlayScenarioIfExist(ScenarioDefine::CallScene callScene, int32_t optionID,
                                  engine::LoadSceneMode loadSceneMode, bool skipEnable,
                                  std::function<void(bool)> endCallback);
  static bool IsExist(ScenarioDefine::CallScene callScene, int32_t optionID);
  // The first row in table order of that situation and option.
  static std::optional<std::string> FindScenarioName(ScenarioDefine::CallScene callScene, int32_t optionID);

  // The steps of a start, for a screen that plays a file of its choice.
  static void SetLoadFileName(std::string name);
  static void SetEndCallback(std::function<void(bool)> endCallback);
  // False when the start could not be made (no fade sheet, no scene changer); the end callback
  // has then been called with false.
  static bool StartFade(engine::LoadSceneMode loadSceneMode, bool skipEnable);

  // The end of the script.
  void BackToPrevScene();

  // Puts the host into the tutorial's scenario slot, and a stand-in scenario player into its
  // own, each only when empty.
  static void Install();

  static const std::string& loadFileName();
  static engine::LoadSceneMode loadSceneMode();
  static bool skipEnable();
  static engine::SceneObject* fadeSheet();

  engine::Canvas* rootCanvas() const { return _ROOT_CANVAS.Get(); }
  void SetRootCanvas(engine::Canvas* canvas) { _ROOT_CANVAS = canvas; }
  engine::CanvasScaler* canvasScaler() const { return _CANVAS_SCALER.Get(); }
  void SetCanvasScaler(engine::CanvasScaler* scaler) { _CANVAS_SCALER = scaler; }

  static void DescribeFields(auto& f) {
    f.Field("_ROOT_CANVAS", &SceneScenario::_ROOT_CANVAS);
    f.Field("_CANVAS_SCALER", &SceneScenario::_CANVAS_SCALER);
  }

 protected:
  engine::Routine StartAsync() override;

 private:
  void FitAspect();

  engine::Ref<engine::Canvas> _ROOT_CANVAS;
  engine::Ref<engine::CanvasScaler> _CANVAS_SCALER;
};

// The host as the tutorial flow reaches it.
class SceneScenarioService : public app::ISceneScenario {
 public:
  void PlayScenarioIfExist(CallScene callScene, int32_t optionID, engine::LoadSceneMode loadSceneMode, bool skipEnable,
                           std::function<void(bool)> endCallback) override {
    SceneScenario::PlayScenarioIfExist(callScene, optionID, loadSceneMode, skipEnable, std::move(endCallback));
  }
};

}  // namespace OutGame
