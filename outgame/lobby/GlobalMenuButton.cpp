/*
 * Runs a folding menu column: a toggle or Close sets the direction and restarts a clock, and
 * Update turns that clock into the column's height and button scales. Choosing a scene icon stores
 * its index, blocks input and closes the column; Update starts ToNextScene only when the closing
 * has finished. That routine calls the scene's hook, waits while the scene holds the change, then
 * switches scene or drops the choice. One flag tracks the input block, so the routine and
 * OnFinalize never release it twice.
 */
#include "outgame/lobby/GlobalMenuButton.h"

#include <algorithm>

#include "app/ISceneChangeState.h"
#include "app/ISystemSoundPlayer.h"
#include "app/InputController.h"
#include "app/ServiceSlot.h"
#include "app/sound/PlayerID.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventMethods.h"
#include "foundation/geometry/ExAnimationCurve.h"
#include "outgame/lobby/LobbyRouter.h"
#include "outgame/lobby/OutGameManager.h"
#include "ui/QoWindow.h"

namespace OutGame {

namespace {

// Static, so a hook can be set before a menu exists and is shared by later menus; the reset hook
// clears it.
LobbyRoute<void()>& ChangeSceneHook() {
  static LobbyRoute<void()> hook;
  static engine::ResetHookRegistration reset([] { hook.Clear(); });
  return hook;
}

void ChangeSceneTo(std::string_view sceneName, float time) {
  if (app::ISceneChangeState* changer = app::ServiceSlot<app::ISceneChangeState>::Get())
    changer->ChangeScene(std::string(sceneName), time, false);
}

}  // namespace

void GlobalMenuButton::SetOnChangeScene(std::function<void()> hook, engine::Object* owner) {
  ChangeSceneHook().Set(std::move(hook), owner);
}

bool GlobalMenuButton::hasOnChangeScene() { return ChangeSceneHook().IsSet(); }

// --- set-up -----------------------------------------------------------------------------------

void GlobalMenuButton::OnInitialize() {
  // The defaults for a choice are not to wait and to go ahead; ToNextScene restores both at its
  // end.
  _isSceneChangeWait = false;
  _isSceneChange = true;
  engine::Ref<GlobalMenuButton> self(this);
  _sceneLoadedToken = engine::SceneManager::SceneLoaded().Add([self](engine::Scene&, engine::LoadSceneMode) {
    if (self) self->ResetActiveState();
  });
  BindButtons();
  // The header may come after the first lobby scene has loaded.
  ResetActiveState();
}

void GlobalMenuButton::OnFinalize() {
  engine::SceneManager::SceneLoaded().Remove(_sceneLoadedToken);
  _sceneLoadedToken = 0;
  // ToNextScene stops early once the menu is gone, so a block still held is given back here;
  // otherwise input would stay disabled.
  if (_choiceBlockHeld) {
    _choiceBlockHeld = false;
    app::InputController::Enable();
  }
}

void GlobalMenuButton::BindButtons() {
  engine::Ref<GlobalMenuButton> self(this);
  if (auto* toggle = GetComponent<engine::Button>())
    toggle->onClick().AddListener([self] {
      if (self) self->OnClickGlobalMenuButton();
    });
  if (!_BUTTONS_PARENT) return;
  engine::Transform* parent = _BUTTONS_PARENT->GetSceneObject()->GetTransform();
  // Children beyond BUTTON_COUNT get no listener, and a shorter column binds just the children it
  // has.
  for (int i = 0; i < std::min(parent->ChildCount(), BUTTON_COUNT); ++i)
    if (auto* button = parent->GetChild(i)->GetSceneObject()->GetComponent<engine::Button>())
      button->onClick().AddListener([self, i] {
        if (self) self->OnClickSceneIcon(i);
      });
}

// Null for an index out of range, a missing child or a child without a Selectable, so callers test
// the result.
engine::Selectable* GlobalMenuButton::sceneButton(int index) const {
  if (!_BUTTONS_PARENT || index < 0 || index >= BUTTON_COUNT) return nullptr;
  engine::Transform* parent = _BUTTONS_PARENT->GetSceneObject()->GetTransform();
  if (index >= parent->ChildCount()) return nullptr;
  return parent->GetChild(index)->GetSceneObject()->GetComponent<engine::Selectable>();
}

void GlobalMenuButton::ActivateAll() {
  for (int i = 0; i < BUTTON_COUNT; ++i)
    if (engine::Selectable* button = sceneButton(i)) button->SetInteractable(true);
}

// Enables every button before disabling the active scene's own, so the previous scene's button
// comes back. In a scene outside the table all of them stay enabled.
void GlobalMenuButton::ResetActiveState() {
  ActivateAll();
  const engine::Scene* scene = engine::SceneManager::GetActiveScene();
  // An unnamed scene would otherwise match a table entry whose name is empty.
  if (!scene || scene->Name().empty()) return;
  for (int i = 0; i < BUTTON_COUNT; ++i) {
    if (SCENE_NAMES[static_cast<size_t>(i)] != scene->Name()) continue;
    _lastSelectedButtonIndex = i;
    if (engine::Selectable* button = sceneButton(i)) button->SetInteractable(false);
    return;
  }
}

void GlobalMenuButton::GlobalButtonActiveChange(int sceneNumber, bool active) {
  if (engine::Selectable* button = sceneButton(sceneNumber)) button->SetInteractable(active);
}

// --- toggling ---------------------------------------------------------------------------------

float GlobalMenuButton::animationLength() const {
  return BaseSystem::EngineExtensions::ExAnimationCurve::GetEndTime(_STRETCH_CURVE);
}

void GlobalMenuButton::SetButtonsTakeTouches(bool take) {
  if (_BUTTONS_GROUP) _BUTTONS_GROUP->SetBlocksRaycasts(take);
}

void GlobalMenuButton::PlaySE(const char* name, int playerID) {
  if (app::ISystemSoundPlayer* sound = app::ServiceSlot<app::ISystemSoundPlayer>::Get())
    sound->PlaySystemSE(name, playerID, false);
}

// Example of a reversal: with a length of 0.4 and an opening stopped at 0.1, the clock restarts at
// 0.3, and Update's closing pose is 0.4 - 0.3 = 0.1, the pose it left.
void GlobalMenuButton::OnClickGlobalMenuButton() {
  // A reversal carries on from the pose it interrupts.
  _time = _isAnimating ? animationLength() - _time : 0;
  _isAnimating = true;
  _isOpened = !_isOpened;
  SetButtonsTakeTouches(false);
  PlaySE(_isOpened ? SE_OPEN : SE_CLOSE, static_cast<int>(Sound::PlayerID::SE2));
}

// Unlike the toggle, this does nothing when the column is closed or already closing, so it can be
// called repeatedly.
void GlobalMenuButton::Close() {
  if (!_isOpened) return;
  // The clock can already be past the end before the next Update, hence the floor at 0.
  _time = _isAnimating ? std::max(0.0F, animationLength() - _time) : 0;
  _isAnimating = true;
  _isOpened = false;
  SetButtonsTakeTouches(false);
  PlaySE(SE_CLOSE, static_cast<int>(Sound::PlayerID::SE4));
}

void GlobalMenuButton::Update() {
  if (!_isAnimating) return;
  const float length = animationLength();
  if (_UI_MASK) _UI_MASK->SetEnabled(_isOpened);
  // Closing plays the same curve backwards.
  const float t = _isOpened ? _time : length - _time;
  if (auto* rect = dynamic_cast<engine::RectTransform*>(GetSceneObject()->GetTransform()))
    rect->SetSizeDelta(engine::Vector2(rect->SizeDelta().x, _STRETCH_CURVE.Evaluate(t)));
  // Base camp (5) first, each lower index BUTTON_DELAY later; a curve too short for the
  // stagger still ends with every button at full size.
  const float span = std::max(length - BUTTON_DELAY * BUTTON_COUNT, 1e-4F);
  for (int i = 0; i < BUTTON_COUNT; ++i) {
    engine::Selectable* button = sceneButton(i);
    if (!button) continue;
    // At t = 0 every scale clamps to 0. At t = length even index 0, the most delayed, has a
    // numerator no smaller than the span's unfloored length, so it clamps to 1.
    const float s = std::clamp((t - BUTTON_DELAY * static_cast<float>(BUTTON_COUNT - 1 - i)) / span, 0.0F, 1.0F);
    button->GetSceneObject()->GetTransform()->SetLocalScale(engine::Vector3(s, s, 1));
  }
  // Tested after the pose is applied, so the last frame of the run is shown before touches return.
  if (_time >= length) {
    _isAnimating = false;
    SetButtonsTakeTouches(true);
    // A close without a choice leaves the index at -1 and starts nothing.
    if (!_isOpened && _selectedButtonIndex >= 0 && !_toNextScene.IsRunning())
      _toNextScene = StartRoutine(ToNextScene(engine::Ref<GlobalMenuButton>(this)));
  }
  _time += engine::Time::DeltaTime();
}

// --- choosing ---------------------------------------------------------------------------------

void GlobalMenuButton::OnClickSceneIcon(int index) {
  if (index < 0 || index >= BUTTON_COUNT || _isAnimating) return;
  if (!SCENE_NAMES[static_cast<size_t>(index)].empty()) {
    // Only an open column has a close that leads to the change, and one change runs at a
    // time (while a scene holds one, input is live again).
    if (!_isOpened || _toNextScene.IsRunning()) return;
    // The index must be stored before Close, because the end of that closing run is what reads it;
    // the block keeps other presses out in the meantime.
    _selectedButtonIndex = index;
    TakeChoiceBlock();
    Close();
    return;
  }
  // Entries without a scene name open a dialog instead, and the column stays as it is.
  if (index == static_cast<int>(SceneNames::Info)) {
    ShowInfomationDialog();
  } else if (index == static_cast<int>(SceneNames::Items)) {
    if (BaseSystem::UI::QoWindow* list = LobbyRouter::Instance().createCommonListPanel(OutGameManager::dialogParent(), ITEM_LIST_TYPE))
      list->Open();
  }
}

void GlobalMenuButton::ShowInfomationDialog() { LobbyRouter::Instance().openMainInfoDialog(OutGameManager::dialogParent()); }

// Goes straight to the scene changer, without the scene's hook or its wait and cancel flags. Does
// nothing when there is no menu.
void GlobalMenuButton::ToBaseCamp() {
  if (!IsExist()) return;
  GlobalMenuButton* menu = Instance();
  if (menu->_isOpened) menu->Close();
  ChangeSceneTo(SCENE_NAMES[static_cast<size_t>(SceneNames::BaseCamp)], BASE_CAMP_TRANSITION_TIME);
}

void GlobalMenuButton::TakeChoiceBlock() {
  if (_choiceBlockHeld) return;
  _choiceBlockHeld = true;
  app::InputController::Disable();
}

void GlobalMenuButton::ReleaseChoiceBlock() {
  if (!_choiceBlockHeld) return;
  _choiceBlockHeld = false;
  app::InputController::Enable();
}

// Takes a Ref, not this, because the menu can be destroyed by the hook or while the routine is
// suspended; it is tested again after both.
engine::Routine GlobalMenuButton::ToNextScene(engine::Ref<GlobalMenuButton> self) {
  const int index = self->_selectedButtonIndex;
  const std::string_view target = index >= 0 && index < BUTTON_COUNT ? SCENE_NAMES[static_cast<size_t>(index)] : "";
  if (!target.empty()) {
    // The hook runs before the two flags are read, so a hook that sets them affects this same
    // change.
    if (ChangeSceneHook().IsSet()) {
      LobbyRoute<void()> hook = ChangeSceneHook();
      hook();
      if (!self) co_return;
    }
    if (self->_isSceneChangeWait) {
      // The scene's own prompt must be answerable while it holds the change.
      self->ReleaseChoiceBlock();
      while (self && self->_isSceneChangeWait) co_await engine::WaitForNextFrame{};
      if (!self) co_return;
      // Blocked again once the scene lets go, so nothing else can be pressed before the change is
      // requested.
      self->TakeChoiceBlock();
    }
    // When the change was cancelled, the last selected index keeps its old value.
    if (self->_isSceneChange) {
      ChangeSceneTo(target, SCENE_TRANSITION_TIME);
      self->_lastSelectedButtonIndex = index;
    }
  }
  // A cancelled choice is dropped, not offered to the scene again at the next close.
  self->_selectedButtonIndex = -1;
  self->ReleaseChoiceBlock();
  self->_isSceneChangeWait = false;
  self->_isSceneChange = true;
}

ENGINE_REGISTER_TYPE(GlobalMenuButton);
ENGINE_REGISTER_EVENT_METHOD(GlobalMenuButton, OnClickGlobalMenuButton);
ENGINE_REGISTER_EVENT_METHOD(GlobalMenuButton, Close);

}  // namespace OutGame
