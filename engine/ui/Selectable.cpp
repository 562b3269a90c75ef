/*
 * Turns pointer, selection and move events into one visual state and shows it on the target
 * graphic. The event handlers set three flags (pointer inside, pointer down, selected);
 * CurrentSelectionState ranks them, and DoStateTransition applies the matching tint or sprite.
 * Enabled controls sit in a shared registry, which FindSelectable searches when OnMove asks for a
 * neighbour. OnEnable and OnDisable keep that registry and the flags in step, so overrides of them
 * need to call these versions.
 */
#include "engine/ui/Selectable.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/ui/AxisEventData.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// Built on first use, with a hook registered alongside it that empties the list on an engine
// reset. An entry can turn null while it is listed, so readers test each one.
std::vector<Ref<Selectable>>& Registered() {
  static std::vector<Ref<Selectable>> list;
  static ResetHookRegistration reset([] { list.clear(); });
  return list;
}

// Dividing by the larger component pushes the direction out to the border of a square, which is
// then scaled to the rect. For a 100 by 40 rect, (0.6, 0.8) becomes (0.75, 1), a point (37.5, 20)
// from the centre. A zero direction gives the centre itself.
Vector3 PointOnRectEdge(const RectTransform* rt, Vector2 dir) {
  if (!rt) return Vector3::zero;
  if (dir != Vector2::zero) dir = dir / std::max(std::fabs(dir.x), std::fabs(dir.y));
  Rect r = rt->GetRect();
  Vector2 p = r.Center() + Vector2::Scale(r.Size(), dir * 0.5F);
  return Vector3(p.x, p.y, 0);
}

}  // namespace

void Selectable::SetInteractable(bool v) {
  if (interactable_ == v) return;
  interactable_ = v;
  // A control that can no longer be used gives up the selection first, so the state worked out
  // below starts from the updated selection.
  if (!interactable_)
    if (EventSystem* es = EventSystem::Current(); es && es->CurrentSelectedGameObject() == GetSceneObject())
      es->SetSelectedGameObject(nullptr);
  if (IsActive()) DoStateTransition(CurrentSelectionState(), false);
}

bool Selectable::IsInteractable() const {
  if (!interactable_) return false;
  for (SceneObject* o = GetSceneObject(); o; o = o->Parent()) {
    bool stop = false;
    for (CanvasGroup* g : o->GetComponents<CanvasGroup>()) {
      if (!g->Enabled()) continue;
      if (!g->Interactable()) return false;
      // Only ends the climb after this object: its remaining groups are still checked and can
      // still refuse.
      if (g->IgnoreParentGroups()) stop = true;
    }
    if (stop) break;
  }
  return true;
}

void Selectable::SetTransition(Transition t) {
  if (transition_ == t) return;
  transition_ = t;
  if (IsActive()) DoStateTransition(CurrentSelectionState(), false);
}

void Selectable::SetColors(const ColorBlock& colors) {
  colors_ = colors;
  if (IsActive()) DoStateTransition(CurrentSelectionState(), false);
}

void Selectable::SetSpriteState(const SpriteState& s) {
  spriteState_ = s;
  if (IsActive()) DoStateTransition(CurrentSelectionState(), false);
}

void Selectable::SetTargetGraphic(Graphic* g) {
  targetGraphic_ = g;
  // Instant, so a newly assigned graphic takes on the current look without a fade.
  if (IsActive()) DoStateTransition(CurrentSelectionState(), true);
}

// The order of the tests is the priority: a pressed control that is also selected and hovered
// reports Pressed, and a disabled one reports Disabled whatever its flags say.
Selectable::SelectionState Selectable::CurrentSelectionState() const {
  if (!IsInteractable()) return SelectionState::Disabled;
  if (isPointerDown_) return SelectionState::Pressed;
  if (hasSelection_) return SelectionState::Selected;
  if (isPointerInside_) return SelectionState::Highlighted;
  return SelectionState::Normal;
}

void Selectable::Select() {
  EventSystem* es = EventSystem::Current();
  if (!es || es->AlreadySelecting()) return;
  es->SetSelectedGameObject(GetSceneObject());
}

// Returns a separate list, so enabling or disabling controls while walking the result does not
// disturb the iteration.
std::vector<Selectable*> Selectable::AllSelectables() {
  std::vector<Selectable*> found;
  for (const auto& s : Registered())
    if (s) found.push_back(s.Get());
  return found;
}

void Selectable::Awake() {
  // A graphic that is already assigned wins; the one on the same object is just the fallback.
  if (!targetGraphic_) targetGraphic_ = GetComponent<Graphic>();
}

void Selectable::OnEnable() {
  auto& list = Registered();
  std::erase_if(list, [](const Ref<Selectable>& s) { return !s; });
  list.emplace_back(this);
  EventSystem* es = EventSystem::Current();
  // The object may have been selected while this component was disabled, so the flag is read back
  // from the event system rather than assumed false.
  hasSelection_ = es && es->CurrentSelectedGameObject() == GetSceneObject();
  isPointerDown_ = false;
  DoStateTransition(CurrentSelectionState(), true);
}

void Selectable::OnDisable() {
  // Drops dead entries along with this one.
  std::erase_if(Registered(), [this](const Ref<Selectable>& s) { return !s || s.Get() == this; });
  InstantClearState();
}

// Resets the graphic directly instead of through DoStateTransition, which does nothing once the
// object is inactive in the hierarchy. White leaves a multiplied tint neutral.
void Selectable::InstantClearState() {
  isPointerInside_ = false;
  isPointerDown_ = false;
  hasSelection_ = false;
  switch (transition_) {
    case Transition::ColorTint:
      if (Graphic* g = targetGraphic_.Get()) g->CrossFadeColor(Color::white, 0, true, true);
      break;
    case Transition::SpriteSwap:
      if (Image* image = GetImage()) image->SetOverrideSprite(nullptr);
      break;
    default:
      break;
  }
}

void Selectable::DoStateTransition(SelectionState state, bool instant) {
  if (!GetSceneObject()->ActiveInHierarchy()) return;
  Color tint;
  // Stays null for Normal, so a sprite swap then removes the override.
  Sprite* sprite = nullptr;
  switch (state) {
    case SelectionState::Normal: tint = colors_.normalColor; break;
    case SelectionState::Highlighted:
      tint = colors_.highlightedColor;
      sprite = spriteState_.highlightedSprite.Get();
      break;
    case SelectionState::Pressed:
      tint = colors_.pressedColor;
      sprite = spriteState_.pressedSprite.Get();
      break;
    case SelectionState::Selected:
      tint = colors_.selectedColor;
      sprite = spriteState_.selectedSprite.Get();
      break;
    case SelectionState::Disabled:
      tint = colors_.disabledColor;
      sprite = spriteState_.disabledSprite.Get();
      break;
  }
  switch (transition_) {
    case Transition::ColorTint:
      if (Graphic* g = targetGraphic_.Get())
        g->CrossFadeColor(tint * colors_.colorMultiplier, instant ? 0 : colors_.fadeDuration, true, true);
      break;
    case Transition::SpriteSwap:
      if (Image* image = GetImage()) image->SetOverrideSprite(sprite);
      break;
    default:
      break;
  }
}

void Selectable::EvaluateAndTransitionToSelectionState() {
  // A disabled control keeps its look while its flags go on changing; the next full transition
  // picks them up.
  if (!IsActive() || !IsInteractable()) return;
  DoStateTransition(CurrentSelectionState(), false);
}

Selectable* Selectable::FindSelectable(const Vector3& direction) const {
  Vector3 dir = direction.Normalized();
  Transform* t = GetTransform();
  // The rect's edges are in local space, so the world direction is rotated back before the
  // starting point on the border is found.
  Vector3 localDir = Quaternion::Inverse(t->Rotation()) * dir;
  Vector3 pos = t->TransformPoint(PointOnRectEdge(dynamic_cast<RectTransform*>(t), Vector2(localDir.x, localDir.y)));
  float best = -std::numeric_limits<float>::infinity();
  Selectable* pick = nullptr;
  for (Selectable* s : AllSelectables()) {
    if (s == this || !s->IsInteractable() || s->Navigation() == NavigationMode::None) continue;
    auto* rt = dynamic_cast<RectTransform*>(s->GetTransform());
    Vector3 centre = rt ? Vector3(rt->GetRect().Center().x, rt->GetRect().Center().y, 0) : Vector3::zero;
    Vector3 toIt = s->GetTransform()->TransformPoint(centre) - pos;
    float dot = Vector3::Dot(dir, toIt);
    // Skips whatever lies behind or exactly sideways, and also a target at the starting point,
    // which would make the division below 0 by 0.
    if (dot <= 0) continue;
    // This equals the cosine of the angle divided by the distance, so it favours targets both near
    // and straight ahead. A target 100 ahead scores 100 / 10000 = 0.01; one 100 ahead and 100
    // aside scores 100 / 20000 = 0.005. On a tie the one enabled earlier stays.
    float score = dot / toIt.SqrMagnitude();
    if (score > best) {
      best = score;
      pick = s;
    }
  }
  return pick;
}

void Selectable::OnMove(AxisEventData& eventData) {
  bool horizontal = eventData.moveDir == MoveDirection::Left || eventData.moveDir == MoveDirection::Right;
  bool allowed = navigation_ == NavigationMode::Automatic ||
                 (horizontal ? navigation_ == NavigationMode::Horizontal : navigation_ == NavigationMode::Vertical);
  // None needs its own test because it counts as vertical above. Explicit matches neither axis, so
  // such a control does not move the selection here.
  if (!allowed || eventData.moveDir == MoveDirection::None) return;
  Quaternion r = GetTransform()->Rotation();
  Vector3 dir = eventData.moveDir == MoveDirection::Left    ? Vector3::left
                : eventData.moveDir == MoveDirection::Right ? Vector3::right
                : eventData.moveDir == MoveDirection::Up    ? Vector3::up
                                                            : Vector3::down;
  // Rotated by the control's own rotation, so "right" follows its local axis even when it is
  // turned.
  Selectable* next = FindSelectable(r * dir);
  if (next && next->IsActive()) eventData.SetSelectedObject(next->GetSceneObject());
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
  if (eventData.Button() != PointerEventData::InputButton::Left) return;
  if (IsInteractable() && navigation_ != NavigationMode::None)
    if (EventSystem* es = EventSystem::Current()) es->SetSelectedGameObject(GetSceneObject(), &eventData);
  // Recorded even when the control is not interactable; CurrentSelectionState puts Disabled first,
  // so it does not show as pressed.
  isPointerDown_ = true;
  EvaluateAndTransitionToSelectionState();
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
  if (eventData.Button() != PointerEventData::InputButton::Left) return;
  isPointerDown_ = false;
  EvaluateAndTransitionToSelectionState();
}

void Selectable::OnPointerEnter(PointerEventData&) {
  isPointerInside_ = true;
  EvaluateAndTransitionToSelectionState();
}

void Selectable::OnPointerExit(PointerEventData&) {
  isPointerInside_ = false;
  EvaluateAndTransitionToSelectionState();
}

void Selectable::OnSelect(BaseEventData&) {
  hasSelection_ = true;
  EvaluateAndTransitionToSelectionState();
}

void Selectable::OnDeselect(BaseEventData&) {
  hasSelection_ = false;
  EvaluateAndTransitionToSelectionState();
}

void Selectable::OnCanvasGroupChanged() {
  // Calls the transition directly, since EvaluateAndTransitionToSelectionState would return early
  // just when a group has disabled the control.
  if (IsActive()) DoStateTransition(CurrentSelectionState(), false);
}

}  // namespace engine
