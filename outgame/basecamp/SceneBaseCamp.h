#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/Object.h"
#include "engine/Routine.h"
#include "platform/DateTime.h"
#include "outgame/lobby/SceneOutGameBase.h"

namespace engine {
class CanvasGroup;
class Material;
class MeshRenderer;
class Transform;
class SceneObject;
}  // namespace engine

namespace OutGame {

// The hub every lobby screen returns to. One start routine sets the camera for the screen
// shape, picks the background of the period, fetches the banners, refreshes the shop and badge
// lists at most once per `_API_CAST_SPAN` seconds, reports ready and then plays the hub's
// pop-ups in order before the hub takes touches.
class SceneBaseCamp : public SceneOutGameBase<SceneBaseCamp> {
 public:
  static constexpr const char* SCENE_NAME = "SceneBaseCamp";
  static constexpr const char* TEMPLATE_NAME = "SceneBaseCamp";
  static constexpr const char* CHARACTER_COMMON_BUNDLE = "character/common/corvel";
  static constexpr const char* BACKGROUND_BUNDLE = "basecamp/backtexture";
  static constexpr const char* BGM_HUB = "vuq_bgm_out_01";
  static constexpr const char* BGM_MISSION = "vuq_bgm_out_02";
  static constexpr float LEAVE_FADE_TIME = 0.3F;

  // Registers the built-in template and the scene built from it.
  static void RegisterScene();

  float asp2x1 = 2.0F;
  float asp4x3 = 1.4F;
  int32_t view2x1 = 43;
  int32_t view16x9 = 45;
  int32_t view4x3 = 54;
  float timeSnap = 1.0F;
  int32_t _API_CAST_SPAN = 300;
  bool inputReception = true;

  engine::Transform* CanvasTransformFor2D() const { return _CANVAS.Get(); }
  engine::CanvasGroup* canvasGroup() const { return _CANVAS_GROUP.Get(); }
  engine::MeshRenderer* backgroundRenderer() const { return _BG_IND.Get(); }
  // Set once the start routine has let the hub take touches.
  bool isStarted() const { return _started; }

  // The scene's own interface: its canvas, the canvas's group and the background renderer.
  void SetReferences(engine::Transform* canvas, engine::CanvasGroup* group, engine::MeshRenderer* background);

  // The first background row, in table order, whose period holds `now`, bounds included.
  static std::optional<int32_t> BackgroundIdAt(const platform::DateTime& now);

  // The field of view for a width / height ratio.
  int32_t FieldOfViewFor(float aspect) const;

  void OnPressBack() override;
  void ToNextScene(const std::string& sceneName);
  void OnClickMainMenuButton(const std::string& sceneName) { ToNextScene(sceneName); }
  engine::Routine CastInformationList(std::function<void(bool)> callback);
  engine::Routine RefreshBadges();

  void OnClickMission();
  void OnClickOrder();
  void OnClickItemList();
  void OnClickInformation();
  void OnClickPresent();
  void OnClickAchievment();
  void OnClickFriendList();
  void OnClickShop();
  void OnClickExchange();
  void OnClickOtherMenu();
  void OnClickFavoriteMenu();

  static void DescribeFields(auto& f) {
    f.Field("asp2x1", &SceneBaseCamp::asp2x1);
    f.Field("asp4x3", &SceneBaseCamp::asp4x3);
    f.Field("view2x1", &SceneBaseCamp::view2x1);
    f.Field("view16x9", &SceneBaseCamp::view16x9);
    f.Field("view4x3", &SceneBaseCamp::view4x3);
    f.Field("timeSnap", &SceneBaseCamp::timeSnap);
    f.Field("_API_CAST_SPAN", &SceneBaseCamp::_API_CAST_SPAN);
    f.Field("inputReception", &SceneBaseCamp::inputReception);
    f.Field("_CANVAS", &SceneBaseCamp::_CANVAS);
    f.Field("_CANVAS_GROUP", &SceneBaseCamp::_CANVAS_GROUP);
    f.Field("_BG_IND", &SceneBaseCamp::_BG_IND);
  }

 protected:
  void OnInitialize() override;
  void OnFinalize() override;
  engine::Routine StartAsync() override;

 private:
  static engine::Routine ToNextSceneRoutine(engine::Ref<SceneBaseCamp> self, std::string sceneName);
  static engine::Routine WatchInputReception(engine::Ref<SceneBaseCamp> self);
  void SetCamera();
  void ShowBackground();
  void RefreshListsOrBadges();
  void SetTouchable(bool touchable);
  void OpenCommonList(int listType);
  void OpenShop(int shopType, bool coinShop);
  // A debounced press: false while presses are held off, else holds them off and is true.
  bool TakeDebouncedPress();

  engine::Ref<engine::Transform> _CANVAS;
  engine::Ref<engine::CanvasGroup> _CANVAS_GROUP;
  engine::Ref<engine::MeshRenderer> _BG_IND;
  // The background's own material when the scene gives the renderer none.
  std::unique_ptr<engine::Material> _backgroundMaterial;
  bool _started = false;
};

}  // namespace OutGame
