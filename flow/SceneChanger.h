#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/GameDefine.h"
#include "app/ISceneChangeState.h"
#include "engine/AsyncOperation.h"
#include "engine/Routine.h"
#include "engine/ui/Texture.h"
#include "foundation/behaviours/ComponentSingleton.h"

namespace app {

// The one way between screens. A change blocks touches, captures the last frame for the
// transition effect, parks the engine in an empty placeholder scene while memory is released,
// loads the next scene with its activation held, lets it activate at 90 % and ends once the new
// scene has reported ready and the transition time has passed. Enabled exactly while a change
// runs. Also routes display ids to scenes and panels.
class SceneChanger : public foundation::ComponentSingleton<SceneChanger>, public ISceneChangeState {
 public:
  static constexpr const char* BLANK_SCENE_NAME = "_*_BLANKSCENE_*_";
  static constexpr int RENDER_TEXTURE_W = 1024;
  static constexpr int RENDER_TEXTURE_H = 1024;

  // Start-up's part: the changer on the persistent start-up object, capturing through the main
  // camera and showing the lobby's transition effect.
  static SceneChanger* CreateOnStartup(engine::SceneObject* startupObject);

  // --- changes ---------------------------------------------------------------------------------
  // With `immediately` the change does not wait for the new scene's Ready.
  static void Next(const std::string& sceneName, float time, bool immediately = true);
  static void Next(GameDefine::DisplayID sceneID, int sceneSubID, float time, bool immediately = true);
  static void Next(int sceneID, int sceneSubID, float time, bool immediately = true);
  // The new scene reports that it is set up.
  static void Ready();
  // Ready reported and no change running; false from the start of a change.
  static bool isReady();
  // A frame, unused assets unloaded, a frame, garbage collected.
  static engine::Routine ReleaseResources();
  void StartReleaseResources() override;

  void ToNextScene(const std::string& sceneName, float time, bool capture, bool immediately);

  // --- state -----------------------------------------------------------------------------------
  engine::Texture* renderTexture() const override { return _renderTexture.get(); }
  engine::Texture* lastSceneTexture() const { return _lastSceneTexture.get(); }
  const std::string& lastSceneName() const override { return _lastSceneName; }
  const std::string& nextSceneName() const { return _nextSceneName; }
  bool pending() const { return _pending; }
  void SetPending(bool v) { _pending = v; }
  bool useMainCameraCapture() const { return _useMainCameraCapture; }
  void SetUseMainCameraCapture(bool v) { _useMainCameraCapture = v; }
  using TransitionAction = std::function<void(const std::string&)>;
  const TransitionAction& transitionAction() const { return _transitionAction; }
  void SetTransitionAction(TransitionAction action) { _transitionAction = std::move(action); }
  bool isReadPixelsDone() const { return _isReadPixelsDone; }
  bool isNextSceneLoaded() const { return _isNextSceneLoaded; }
  // Why the latest change could not load its scene; none after a change that loaded.
  const std::optional<std::string>& lastError() const { return _lastError; }
  bool isSceneReady() const override { return _isReady && !Enabled(); }
  void ChangeScene(const std::string& sceneName, float time, bool immediately) override {
    ToNextScene(sceneName, time, true, immediately);
  }
  void ReportReady() override { _isReady = true; }
  void ChangeSceneByDisplayId(int sceneID, int sceneSubID, float time, bool immediately) override {
    Next(sceneID, sceneSubID, time, immediately);
  }

  static void DescribeFields(auto& f) {
    f.Field("useMainCameraCapture", &SceneChanger::_useMainCameraCapture);
    f.Field("pending", &SceneChanger::_pending);
  }

 protected:
  void OnInitialize() override;
  void OnFinalize() override;
  void Update() override;

 private:
  static engine::Routine CaptureAndLoad(engine::Ref<SceneChanger> self);
  static void EnterBlankScene();
  void EndChange();

  std::unique_ptr<engine::Texture> _renderTexture;
  std::unique_ptr<engine::Texture> _lastSceneTexture;
  bool _pending = false;
  std::shared_ptr<engine::AsyncOperation> _asyncOperationHandle;
  std::string _nextSceneName;
  std::string _lastSceneName;
  float _transitionTime = 0;
  float _elapsedTime = 0;
  bool _isNextSceneLoaded = false;
  bool _isReady = false;
  bool _useReadPixels = false;
  bool _isReadPixelsDone = false;
  bool _useMainCameraCapture = false;
  TransitionAction _transitionAction;
  std::optional<std::string> _lastError;
  engine::RoutineHandle _changeRoutine;
};

}  // namespace app
