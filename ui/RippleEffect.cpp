/*
 * Plays the ripple in two phases on one clock, _time, which is -1 while nothing runs. A press
 * builds the ripple if none is alive and grows children 0 and 1; a release grows child 2, after
 * which the ripple is destroyed. A release that comes during the press phase is remembered in
 * _isReleased and played when that phase ends. Start prepares the diameter, the curve and the mask
 * one frame later.
 */
#include "ui/RippleEffect.h"

#include <algorithm>

#include "engine/Resources.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

namespace BaseSystem::UI::Effect {

ENGINE_REGISTER_TYPE(RippleEffect);

namespace {

// Shared by all effects; the reset hook empties it, and the next Initialize loads the template
// again.
engine::Ref<engine::SceneObject>& Template() {
  static engine::Ref<engine::SceneObject> loaded;
  static engine::ResetHookRegistration reset([] { loaded.Reset(); });
  return loaded;
}

engine::RectTransform* RectOf(engine::SceneObject* object) {
  return object ? dynamic_cast<engine::RectTransform*>(object->GetTransform()) : nullptr;
}

}  // namespace

void RippleEffect::Initialize() {
  if (!Template()) Template() = engine::Resources::Load<engine::SceneObject>(TemplatePath);
}

void RippleEffect::Start() { StartRoutine(SetUp(this)); }

engine::Routine RippleEffect::SetUp(engine::Ref<RippleEffect> self) {
  co_await engine::WaitForNextFrame{};
  if (!self) co_return;
  Initialize();
  // Twice the longer side, so a full circle from the centre covers the corners: 200 by 80 gives
  // 400, a radius of 200 where the corners lie about 108 away.
  if (engine::RectTransform* rect = RectOf(self->GetSceneObject()))
    self->_diameter = 2 * std::max(rect->SizeDelta().x, rect->SizeDelta().y);
  self->_spreadingCurve = engine::AnimationCurve::Linear(0, 0, self->_spreadingTime, 1);
  engine::SceneObject* object = self->GetSceneObject();
  if (self->_isRectMask) {
    if (!object->GetComponent<engine::RectMask2D>()) object->AddComponent<engine::RectMask2D>();
  } else if (!object->GetComponent<engine::Mask>()) {
    object->AddComponent<engine::Mask>()->SetShowMaskGraphic(true);
  }
}

void RippleEffect::MakeRipple() {
  Initialize();
  engine::SceneObject* source = Template().Get();
  if (!source) return;
  engine::SceneObject* ripple = engine::Instantiate(source);
  engine::Transform* inner = ripple->GetTransform()->Find("RippleIn");
  if (inner) {
    engine::SceneObject* copy = engine::Instantiate(GetSceneObject(), inner, false);
    // The copy must not ripple itself, so its effects go at once.
    for (RippleEffect* nested : copy->GetComponentsInChildren<RippleEffect>(true)) engine::DestroyImmediate(nested);
    if (engine::RectTransform* rect = RectOf(copy)) {
      rect->SetAnchorMin({0.5F, 0.5F});
      rect->SetAnchorMax({0.5F, 0.5F});
      rect->SetLocalPosition({0, 0, 0});
      if (engine::RectTransform* own = RectOf(GetSceneObject())) rect->SetSizeDelta(own->SizeDelta());
    }
  }
  // Parented only after the copy was made; otherwise copying this object would copy the ripple as
  // well.
  ripple->GetTransform()->SetParent(GetTransform(), false);
  _ripple = ripple;
  isDone_ = false;
}

void RippleEffect::StartPhase(bool press) {
  _isOn = press;
  _time = 0;
}

void RippleEffect::OnPointerDown(engine::PointerEventData& /*eventData*/) {
  if (!_ripple) MakeRipple();
  if (engine::SceneObject* ripple = _ripple.Get()) {
    engine::Transform* root = ripple->GetTransform();
    for (int i = 0; i < 2 && i < root->ChildCount(); ++i)
      if (auto* graphic = root->GetChild(i)->GetSceneObject()->GetComponent<engine::Graphic>()) graphic->SetColor(_effectColor);
    if (root->ChildCount() > 2)
      if (engine::RectTransform* release = RectOf(root->GetChild(2)->GetSceneObject())) release->SetSizeDelta({0, 0});
  }
  StartPhase(true);
  _isReleased = false;
  onClick_.Invoke();
}

void RippleEffect::OnPointerUp(engine::PointerEventData& /*eventData*/) {
  if (_time >= 0) {
    _isReleased = true;
    return;
  }
  _isReleased = false;
  StartPhase(false);
}

void RippleEffect::SizeCircle(int child, float time) {
  engine::Transform* root = _ripple->GetTransform();
  if (child >= root->ChildCount()) return;
  if (engine::RectTransform* circle = RectOf(root->GetChild(child)->GetSceneObject())) {
    const float d = _diameter * _spreadingCurve.Evaluate(time);
    circle->SetSizeDelta({d, d});
  }
}

void RippleEffect::Update() {
  if (_time < 0 || !_ripple) return;
  if (_isOn) {
    SizeCircle(0, _time);
    // Trails the first circle: at _time 0.3 with the default settings the first is at 0.75 of the
    // diameter and this one, read at 0.2, at 0.5.
    SizeCircle(1, _time - _spreadingDelay);
  } else {
    SizeCircle(2, _time);
  }
  // The delay is added so that the second circle also reaches full size: 0.4 + 0.1 = 0.5 seconds
  // by default.
  if (_time < _spreadingTime + _spreadingDelay) {
    _time += engine::Time::DeltaTime();
    return;
  }
  // With the pointer still down the clock stays at -1 and the circles stay grown until OnPointerUp
  // starts the release.
  _time = -1;
  if (!_isOn) {
    engine::Destroy(_ripple.Get());
    _ripple.Reset();
    isDone_ = true;
  } else if (_isReleased) {
    _isReleased = false;
    StartPhase(false);
  }
}

}  // namespace BaseSystem::UI::Effect
