/*
 * Supplies the scaling and the trigger effects on top of AnimationButton: the curve read at
 * curveTime() becomes the scale, and a trigger adds the sound and the optional mirror animation.
 */
#include "ui/ScaleDownButton.h"

#include "app/ISystemSoundPlayer.h"
#include "app/ServiceSlot.h"
#include "app/sound/PlayerID.h"
#include "engine/SceneObject.h"
#include "ui/ExSelectable.h"
#include "ui/UIGlobalData.h"

namespace BaseSystem::UI {

engine::Routine ScaleDownButton::Initialize() {
  // A button that has its own curve keeps it; only an empty one takes the shared curve.
  if (animationCurve.Length() == 0) animationCurve = UIGlobalData::data()->commonScaleDownCurve;
  co_return;
}

void ScaleDownButton::Process() {
  const float v = animationCurve.Evaluate(curveTime());
  GetSceneObject()->GetTransform()->SetLocalScale(engine::Vector3(v, v, 1));
}

void ScaleDownButton::OnPointerDown(engine::PointerEventData& eventData) {
  // A press during a running animation never reaches the base.
  if (_isAnimating) return;
  AnimationButton::OnPointerDown(eventData);
}

void ScaleDownButton::FireTrigger() {
  AnimationButton::FireTrigger();
  if (!_SE.empty())
    if (app::ISystemSoundPlayer* sound = app::ServiceSlot<app::ISystemSoundPlayer>::Get())
      sound->PlaySystemSE(_SE, static_cast<int>(Sound::PlayerID::SE2), true);
  if (_MIRROR_EFFECT) EngineExtensions::ExSelectable::StartSelectedAnimation(this, this, MIRROR_SCALE);
}

ENGINE_REGISTER_TYPE(ScaleDownButton);

}  // namespace BaseSystem::UI
