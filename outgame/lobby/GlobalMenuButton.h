#pragma once
#include <array>
#include <functional>
#include <string_view>

#include "engine/Routine.h"
#include "engine/animation/AnimationCurve.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/behaviours/ComponentSingleton.h"

namespace engine {
class Scene;
class Selectable;
}  // namespace engine

namespace OutGame {

// The header's global menu: one button grows a column of six scene buttons out on a curve,
// base camp first. Choosing a scene closes the column and then changes scene, after the current
// lobby scene's hook has had the chance to hold or cancel the change.
class GlobalMenuButton : public foundation::ComponentSingleton<GlobalMenuButton> {
 public:
  enum class SceneNames : int { Info = 0, Items = 1, Gasha = 2, CoreAssets = 3, Deck = 4, BaseCamp = 5 };
  static constexpr int BUTTON_COUNT = 6;
  // Target scene per button; Info and Items open their dialogs instead.
  static constexpr std::array<std::string_view, BUTTON_COUNT> SCENE_NAMES{
      "", "", "SceneGasha", "SceneCoreAssets", "SceneDeckEditor", "SceneBaseCamp"};
  static constexpr const char* SE_OPEN = "SE_SYS_SM_OPEN";
  static constexpr const char* SE_CLOSE = "SE_SYS_SM_CLOSE";
  static constexpr float SCENE_TRANSITION_TIME = 0.5F;
  static constexpr float BASE_CAMP_TRANSITION_TIME = 1.0F;
  // Each button starts growing this much later than the one below it.
  static constexpr float BUTTON_DELAY = 0.02F;
  static constexpr int ITEM_LIST_TYPE = 3;

  // Every scene button interactable, then the current scene's one not.
  void ResetActiveState();
  void OnClickGlobalMenuButton();
  void Close();
  void OnClickSceneIcon(int index);
  void ShowInfomationDialog();
  // Closes the menu and goes to the base camp, also from the base camp itself.
  static void ToBaseCamp();
  void GlobalButtonActiveChange(int sceneNumber, bool active);

  bool isAnimating() const { return _isAnimating; }
  bool isOpened() const { return _isOpened; }
  bool isSceneChangeWait() const { return _isSceneChangeWait; }
  void SetIsSceneChangeWait(bool wait) { _isSceneChangeWait = wait; }
  bool isSceneChange() const { return _isSceneChange; }
  void SetIsSceneChange(bool change) { _isSceneChange = change; }
  // The current lobby scene's hook. Kept for the whole run and counted as unset once its owner
  // is destroyed, so a scene that binds before the header exists still reaches the menu.
  static void SetOnChangeScene(std::function<void()> hook, engine::Object* owner = nullptr);
  static bool hasOnChangeScene();

  int lastSelectedButtonIndex() const { return _lastSelectedButtonIndex; }
  int selectedButtonIndex() const { return _selectedButtonIndex; }
  float time() const { return _time; }
  // The animation's length: the curve's last key.
  float animationLength() const;
  engine::Selectable* sceneButton(int index) const;

  const engine::AnimationCurve& stretchCurve() const { return _STRETCH_CURVE; }
  void SetStretchCurve(engine::AnimationCurve curve) { _STRETCH_CURVE = std::move(curve); }
  engine::RectTransform* buttonsParent() const { return _BUTTONS_PARENT.Get(); }
  void SetButtonsParent(engine::RectTransform* parent) { _BUTTONS_PARENT = parent; }
  engine::CanvasGroup* buttonsGroup() const { return _BUTTONS_GROUP.Get(); }
  void SetButtonsGroup(engine::CanvasGroup* group) { _BUTTONS_GROUP = group; }
  engine::Image* uiMask() const { return _UI_MASK.Get(); }
  void SetUiMask(engine::Image* mask) { _UI_MASK = mask; }

  static void DescribeFields(auto& f) {
    f.Field("_STRETCH_CURVE", &GlobalMenuButton::_STRETCH_CURVE);
    f.Field("_BUTTONS_PARENT", &GlobalMenuButton::_BUTTONS_PARENT);
    f.Field("_BUTTONS_GROUP", &GlobalMenuButton::_BUTTONS_GROUP);
    f.Field("_UI_MASK", &GlobalMenuButton::_UI_MASK);
  }

 protected:
  void OnInitialize() override;
  void OnFinalize() override;
  void Update() override;

 private:
  void ActivateAll();
  void BindButtons();
  void SetButtonsTakeTouches(bool take);
  // The one input block of a scene choice, from the click to the end of the change.
  void TakeChoiceBlock();
  void ReleaseChoiceBlock();
  static void PlaySE(const char* name, int playerID);
  static engine::Routine ToNextScene(engine::Ref<GlobalMenuButton> self);

  engine::AnimationCurve _STRETCH_CURVE;
  engine::Ref<engine::RectTransform> _BUTTONS_PARENT;
  engine::Ref<engine::CanvasGroup> _BUTTONS_GROUP;
  engine::Ref<engine::Image> _UI_MASK;

  int _lastSelectedButtonIndex = -1;
  int _selectedButtonIndex = -1;
  float _time = 0;
  bool _isAnimating = false;
  bool _isOpened = false;
  bool _isSceneChangeWait = false;
  bool _isSceneChange = true;
  bool _choiceBlockHeld = false;
  engine::RoutineHandle _toNextScene;
  uint64_t _sceneLoadedToken = 0;
};

}  // namespace OutGame
