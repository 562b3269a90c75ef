/*
 * Builds the lobby shell and keeps its shared objects. CreateOnStartup makes one holder object and
 * puts the template list and the components on it; OnInitialize installs the services and makes
 * the overlay canvas from that list. Dialogs and panels come from the static instantiate call,
 * which returns null while no manager exists. The dialog parent lives in a separate slot with its
 * own create and destroy calls, and Update plays the touch effect.
 */
#include "outgame/lobby/OutGameManager.h"

#include "app/GameDefine.h"
#include "engine/Debug.h"
#include "engine/Resources.h"
#include "engine/Templates.h"
#include "engine/World.h"
#include "engine/input/Input.h"
#include "outgame/lobby/InterruptDescriptionDialogDisplayManager.h"
#include "outgame/lobby/LoadingObjectPool.h"
#include "outgame/lobby/LobbyRouter.h"
#include "outgame/lobby/LobbyServices.h"
#include "ui/TEMPLATE_TYPE.h"
#include "outgame/lobby/TouchEffectPool.h"
#include "ui/QoUICommonResources.h"
#include "ui/resources/HttpCacheResources.h"

namespace OutGame {
namespace {

engine::Ref<engine::Transform>& DialogParentSlot() {
  static engine::Ref<engine::Transform> slot;
  // The static slot outlives the world, so the hook empties it on reset.
  static engine::ResetHookRegistration reset([] { slot.Reset(); });
  return slot;
}

// Where a touch or the primary button went down this frame.
bool PointerWentDown(engine::Vector2& at) {
  // The first touch that began wins, and the mouse button is asked only when there is none, so one
  // frame yields a single position.
  for (const engine::Touch& touch : engine::Input::Touches())
    if (touch.phase == engine::TouchPhase::Began) {
      at = touch.position;
      return true;
    }
  if (engine::Input::GetMouseButtonDown(0)) {
    engine::Vector3 mouse = engine::Input::MousePosition();
    at = engine::Vector2(mouse.x, mouse.y);
    return true;
  }
  return false;
}

}  // namespace

// While a manager exists, a further call returns it and ignores both arguments.
OutGameManager* OutGameManager::CreateOnStartup(engine::Transform* startupObject, engine::SceneObject* templateList) {
  if (IsExist()) return Instance();
  engine::SceneObject* holder = engine::SceneObject::Create(OBJECT_NAME);
  holder->GetTransform()->SetParent(startupObject, false);
  engine::Ref<engine::SceneObject> list(templateList);
  // A null templateList falls back to the resource at TEMPLATE_LIST_PATH; if that is missing too,
  // an error is logged.
  if (!list) list = engine::Resources::Load<engine::SceneObject>(TEMPLATE_LIST_PATH);
  if (list)
    engine::Instantiate(list.Get(), holder->GetTransform(), false);
  else
    engine::Debug::LogError(std::string("the lobby template list '") + TEMPLATE_LIST_PATH + "' is missing");
  // Added after the list is in place, since OnInitialize instantiates from it.
  auto* manager = holder->AddComponent<OutGameManager>();
  if (!InterruptDescriptionDialogDisplayManager::IsExist()) holder->AddComponent<InterruptDescriptionDialogDisplayManager>();
  if (!QoUI::HttpCacheResources::IsExist()) holder->AddComponent<QoUI::HttpCacheResources>();
  holder->AddComponent<BaseSystem::UI::QoUICommonResources>();
  // This pool goes on the startup object itself, not on the holder, and is left out without one.
  if (startupObject && !LoadingObjectPool::IsExist()) startupObject->GetSceneObject()->AddComponent<LoadingObjectPool>();
  return manager;
}

void OutGameManager::OnInitialize() {
  LobbyServices::Install();
  LobbyRouter::Instance();
  if (auto* clone = templateList()->Instantiate(TEMPLATE_TYPE::OverlayCanvas, GetSceneObject()->GetTransform())) {
    _canvas = clone->GetComponent<engine::Canvas>();
    // The template may lack a Canvas; one is added so that the sorting order has a target.
    if (!_canvas) _canvas = clone->AddComponent<engine::Canvas>();
    _canvas->SetSortingOrder(GameDefine::SYSTEM::CanvasPriority[static_cast<size_t>(GameDefine::SYSTEM::CanvasType::OutGame)]);
  }
}

engine::Transform* OutGameManager::overlayCanvas() {
  if (!IsExist()) return nullptr;
  engine::Canvas* canvas = Instance()->canvas();
  return canvas ? canvas->GetSceneObject()->GetTransform() : nullptr;
}

engine::Transform* OutGameManager::dialogParent() { return DialogParentSlot().Get(); }

// Does nothing while a live parent exists, so repeated calls never stack a second one. If the
// template yields no object, the slot stays empty and a later call tries again.
void OutGameManager::OverlayCanvasDialogParentCreate() {
  if (DialogParentSlot() || !IsExist()) return;
  if (engine::SceneObject* made = Instance()->templateList()->Instantiate(TEMPLATE_TYPE::DialogParent, overlayCanvas()))
    DialogParentSlot() = made->GetTransform();
}

void OutGameManager::OverlayCanvasDialogParentDestroy() {
  if (engine::Transform* parent = DialogParentSlot().Get()) engine::Destroy(parent->GetSceneObject());
  // The object still answers until the end of the frame; the next create must not find it.
  DialogParentSlot().Reset();
}

OutGameTemplateList* OutGameManager::templateList() const { return OutGameTemplateList::Instance(); }

engine::SceneObject* OutGameManager::GetTemplateObject(std::string_view name) const {
  return templateList()->GetTemplate(name);
}

engine::SceneObject* OutGameManager::InstantiateTemplateObject(std::string_view name, engine::Transform* parent) {
  if (!IsExist() || name.empty()) return nullptr;
  return Instance()->templateList()->Instantiate(name, parent);
}

void OutGameManager::Update() {
  // Every touch, on every screen, even while input is blocked.
  engine::Vector2 at;
  // Frames without a new press stop here, so holding or dragging plays nothing.
  if (!PointerWentDown(at)) return;
  TouchEffectPool::Instance()->PlayEffect(engine::Vector3(at.x, at.y, 0), overlayCanvas());
}

ENGINE_REGISTER_TYPE(OutGameManager);

}  // namespace OutGame
