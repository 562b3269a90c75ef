/*
 * Lets a row be pressed once: OnClick switches off a Selectable under the row before passing the
 * click on, and it stays off until Reset is called, even if the click was refused.
 */
#include "ui/ScrollViewItemOnce.h"

#include "engine/SceneObject.h"
#include "engine/ui/EventMethods.h"
#include "engine/ui/Selectable.h"

namespace BaseSystem::UI {

void ScrollViewItemOnce::OnClick() {
  if (auto* selectable = GetSceneObject()->GetComponentInChildren<engine::Selectable>(true))
    selectable->SetInteractable(false);
  ScrollViewItem::OnClick();
}

void ScrollViewItemOnce::Reset() {
  if (auto* selectable = GetSceneObject()->GetComponentInChildren<engine::Selectable>(true))
    selectable->SetInteractable(true);
}

ENGINE_REGISTER_TYPE(ScrollViewItemOnce);
ENGINE_REGISTER_EVENT_METHOD(ScrollViewItemOnce, Reset);

}  // namespace BaseSystem::UI
