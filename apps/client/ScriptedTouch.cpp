#include "apps/client/ScriptedTouch.h"

#include "engine/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace client {

bool ScriptedTouch::CentreOf(const engine::Selectable* target, engine::Vector2& at) {
  if (!target) return false;
  auto* rect = dynamic_cast<engine::RectTransform*>(target->GetSceneObject()->GetTransform());
  if (!rect) return false;
  const auto corners = rect->GetWorldCorners();
  // Corners 0 and 2 are opposite (bottom left, top right).
  engine::Vector3 centre((corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2, 0);
  at = engine::RectTransformUtility::WorldToScreenPoint(centre);
  return true;
}

bool ScriptedTouch::Pressable(const engine::Selectable* target) {
  return target && target->GetSceneObject()->ActiveInHierarchy() && target->IsActiveAndEnabled() &&
         target->IsInteractable();
}

bool ScriptedTouch::Press(const engine::Selectable* target, engine::Vector2* at) {
  engine::Vector2 point;
  if (down_ || !CentreOf(target, point)) return false;
  engine::Input::BeginTouch(kFinger, point);
  down_ = true;
  if (at) *at = point;
  return true;
}

void ScriptedTouch::Frame() {
  // The frame after the touch began has seen it down; the next one sees it lifted.
  if (!down_) return;
  engine::Input::EndTouch(kFinger);
  down_ = false;
}

}  // namespace client
