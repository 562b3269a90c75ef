/*
 * Lifts chosen scene objects into the filter's safe area and later returns them to their old
 * parents. Instance finds or builds the one filter and registers it for others to close; Open
 * records each move in `objectList`, and Close or Remove plays that record backwards. The record
 * is the only memory of the old parents, so it must be complete before an object is moved and is
 * cleared once the moves are undone.
 */
#include "flow/UIFilter.h"

#include "app/ILobbyServices.h"
#include "app/ServiceSlot.h"
#include "ui/TutorialUIMarker.h"
#include "engine/World.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace app {
namespace {

// The reset hook is a function-local static too, so it is registered once, on first use, and
// empties the shared reference when the engine resets.
engine::Ref<UIFilter>& TheFilter() {
  static engine::Ref<UIFilter> filter;
  static engine::ResetHookRegistration reset([] { filter.Reset(); });
  return filter;
}

}  // namespace

UIFilter* UIFilter::Instance() {
  if (UIFilter* live = TheFilter().Get()) return live;
  // `made` stays null if there is no lobby service, no template or no UIFilter on the clone; each
  // of these leads to the bare object below.
  UIFilter* made = nullptr;
  if (ILobbyServices* lobby = ServiceSlot<ILobbyServices>::Get())
    if (engine::SceneObject* clone = lobby->InstantiateTemplate(TEMPLATE_NAME, nullptr)) made = clone->GetComponent<UIFilter>();
  if (!made) {
    engine::SceneObject* object = engine::SceneObject::Create(TEMPLATE_NAME);
    object->AddComponent<engine::RectTransform>();
    made = object->AddComponent<UIFilter>();
  }
  // Open parents its targets to `safeArea`, so a filter that came without one gets a child for it
  // here.
  if (!made->safeArea) {
    engine::SceneObject* area = engine::SceneObject::Create("SafeArea");
    area->AddComponent<engine::RectTransform>();
    area->GetTransform()->SetParent(made->GetSceneObject()->GetTransform(), false);
    made->safeArea = area->GetTransform();
  }
  TheFilter() = made;
  ServiceSlot<ITutorialFilter>::Set(made, made);
  return made;
}

BaseSystem::UI::UICollider* UIFilter::uiCollider() {
  // Looked up again on each call until a collider is found; the bare filter is built without one,
  // so callers must accept null.
  if (!_uiCollider) _uiCollider = GetSceneObject()->GetComponent<BaseSystem::UI::UICollider>();
  return _uiCollider.Get();
}

void UIFilter::Open(engine::Transform* parent, const std::vector<std::string>& names) {
  if (BaseSystem::UI::FadeInPanel* panel = fadePanel.Get()) panel->Open();
  if (BaseSystem::UI::UICollider* collider = uiCollider(); collider && !collider->Enabled()) collider->SetEnabled(true);
  GetSceneObject()->GetTransform()->SetParent(parent, false);
  for (const std::string& name : names) {
    engine::SceneObject* target = engine::SceneObject::Find(name);
    if (!target) continue;
    TargetObjectInfo info;
    info.name = name;
    info.gameObject = target;
    // Must be read before SetParent below. For a name listed twice, the first entry holds the real
    // parent and the second holds the safe area.
    info.beforeParent = target->GetTransform()->Parent();
    if (TutorialUIMarker* marker = TutorialUIMarker::Create(target->GetTransform(), TutorialUIMarker::Mode::LeftUp)) {
      // Taps must reach the object under the marker.
      for (engine::Graphic* picture : marker->GetSceneObject()->GetComponentsInChildren<engine::Graphic>(true))
        picture->SetRaycastTarget(false);
      // A target whose marker could not be created is still lifted and recorded; its `marker`
      // stays empty and is skipped on restore.
      info.marker = marker;
    }
    target->GetTransform()->SetParent(safeArea.Get(), false);
    objectList.push_back(std::move(info));
  }
}

void UIFilter::RestoreAll() {
  // Latest first: an object marked twice remembers the safe area as its second "before"
  // parent, so only undoing the moves in reverse puts it back where it really was.
  for (auto it = objectList.rbegin(); it != objectList.rend(); ++it) {
    if (engine::SceneObject* object = it->gameObject.Get()) object->GetTransform()->SetParent(it->beforeParent.Get(), false);
    if (TutorialUIMarker* marker = it->marker.Get()) engine::Destroy(marker->GetSceneObject());
  }
  objectList.clear();
}

void UIFilter::Close() {
  if (BaseSystem::UI::FadeInPanel* panel = fadePanel.Get()) panel->Close();
  if (BaseSystem::UI::UICollider* collider = uiCollider()) collider->SetEnabled(false);
  // The targets must leave the safe area before the filter object is destroyed, or they would be
  // destroyed with it as its children.
  RestoreAll();
  // Forgotten at once: the object goes at the frame's end, and a filter opened before then
  // (the next step's) must not be this one, nor take its objects down with it.
  OnDestroy();
  engine::Destroy(GetSceneObject());
}

// Leaves the panel, the collider and the registration alone, so Open can fill the emptied list
// again on this same filter.
void UIFilter::Remove() {
  for (auto it = objectList.rbegin(); it != objectList.rend(); ++it) {
    if (engine::SceneObject* object = it->gameObject.Get()) object->GetTransform()->SetParent(it->beforeParent.Get(), false);
    if (TutorialUIMarker* marker = it->marker.Get()) engine::DestroyImmediate(marker);
  }
  objectList.clear();
}

void UIFilter::OnDestroy() {
  // The identity checks make a repeated call harmless and keep an old filter from unregistering
  // its successor.
  if (TheFilter().Get() == this) TheFilter().Reset();
  if (ServiceSlot<ITutorialFilter>::Get() == this) ServiceSlot<ITutorialFilter>::Clear();
}

ENGINE_REGISTER_TYPE(UIFilter);

}  // namespace app
