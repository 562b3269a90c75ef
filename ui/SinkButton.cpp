/*
 * Sinks a button onto its shadow by deriving two values from one curve: the shadow's distance and
 * the button's anchored position, which move against each other so that the shadow stays in place.
 * SettlePosition records the pose both are computed from. Pointer events go through
 * AnimationButton, whose press flag, clock and animation flag decide whether the flash, the sound
 * and the mirror effect follow.
 */
#include "ui/SinkButton.h"

#include <algorithm>

#include "app/ILobbyServices.h"
#include "app/ISystemSoundPlayer.h"
#include "app/ServiceSlot.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/ExSelectable.h"
#include "app/sound/PlayerID.h"
#include "ui/MirrorImage.h"
#include "ui/UIGlobalData.h"

namespace BaseSystem::UI {

namespace {

engine::RectTransform* RectOf(engine::Component* c) {
  return dynamic_cast<engine::RectTransform*>(c->GetSceneObject()->GetTransform());
}

// PointerDownEffect's colour factor, t * 2, reaches black at exactly this time, so the two must
// change together.
constexpr float kFlashTime = 0.5F;

}  // namespace

void SinkButton::OnEnable() {
  // The pose is read a frame later, so a position set in the frame of enabling is still taken in.
  StartRoutine(SettleNextFrame());
  AnimationButton::OnEnable();
}

engine::Routine SinkButton::SettleNextFrame() {
  co_await engine::WaitForNextFrame{};
  SettlePosition();
}

engine::Routine SinkButton::Initialize() {
  co_await engine::WaitForNextFrame{};
  co_await engine::WaitForNextFrame{};
  // A curve with keys of its own is kept; the common one stands in for an empty curve.
  if (animationCurve.Length() == 0) animationCurve = UIGlobalData::data()->commonSinkCurve;
  SettlePosition();
  if (_INIT_BLINK_FLAG && !_blinkAnim) CreateBlinkAnim();
}

// Stores the fully sunk position, not the raised one: anchored at (10, 20) with a shadow of (2,
// -2), _position becomes (12, 18). It therefore relies on the button being up, since a half-sunk
// pose would be taken as the full distance.
void SinkButton::SettlePosition() {
  if (!_shadow) _shadow = GetSceneObject()->GetComponentInChildren<engine::Shadow>(true);
  _shadowDistance = _shadow ? _shadow->EffectDistance() : engine::Vector2();
  if (engine::RectTransform* rect = RectOf(this)) _position = rect->AnchoredPosition() + _shadowDistance;
}

void SinkButton::CreateBlinkAnim() {
  app::ILobbyServices* lobby = app::ServiceSlot<app::ILobbyServices>::Get();
  if (!lobby) return;
  engine::SceneObject* blink = lobby->InstantiateTemplate(BLINK_TEMPLATE, GetSceneObject()->GetTransform());
  if (!blink) return;
  if (auto* rect = dynamic_cast<engine::RectTransform*>(blink->GetTransform())) {
    // Anchors on the parent's corners with no extra size make the blink cover the button exactly.
    rect->SetAnchorMin(engine::Vector2(0, 0));
    rect->SetAnchorMax(engine::Vector2(1, 1));
    rect->SetSizeDelta(engine::Vector2());
    rect->SetAnchoredPosition(engine::Vector2());
  }
  engine::Image* own = GetImage();
  if (auto* image = blink->GetComponent<engine::Image>(); image && own) image->SetSprite(own->GetSprite());
  _blinkAnim = blink->GetComponent<engine::Animator>();
}

void SinkButton::Process() {
  const float v = animationCurve.Evaluate(curveTime());
  // In the example of SettlePosition, a curve value of 1 gives the raised (10, 20) with the full
  // shadow, and 0 gives (12, 18) with none.
  const engine::Vector2 offset = _shadowDistance * v;
  if (_shadow) _shadow->SetEffectDistance(offset);
  if (engine::RectTransform* rect = RectOf(this)) rect->SetAnchoredPosition(_position - offset);
  engine::Image* image = GetImage();
  if (GetTransition() == Transition::ColorTint && image) {
    // The last step runs with the clock at or past the end (and the mirrored clock below 0).
    const float f = _totalTime > 0 ? std::clamp(curveTime() / _totalTime, 0.0F, 1.0F) : 0;
    // At a quarter of the total time f is 0.25: three parts normal colour, one part pressed.
    image->SetColor(Colors().normalColor * (1 - f) + Colors().pressedColor * f);
  }
}

void SinkButton::OnPointerDown(engine::PointerEventData& eventData) {
  // A press during the animation is dropped before the base class sees it.
  if (_isAnimating) return;
  AnimationButton::OnPointerDown(eventData);
  if (!_POINTER_DOWN_EFFECT) return;
  engine::Image* image = GetImage();
  app::ILobbyServices* lobby = app::ServiceSlot<app::ILobbyServices>::Get();
  if (!image || !lobby) return;
  engine::SceneObject* flash = lobby->InstantiateTemplate(MIRROR_TEMPLATE, GetSceneObject()->GetTransform());
  if (!flash) return;
  if (auto* mirror = flash->GetComponent<MirrorImage>()) mirror->SetSourceImage(image);
  StartRoutine(PointerDownEffect(engine::Ref<engine::SceneObject>(flash)));
}

// Grows the flash while it darkens, then destroys it. With the default percentage of 0.5 the scale
// ends near 1.25. The Ref is tested after the wait because the flash may have been destroyed
// meanwhile.
engine::Routine SinkButton::PointerDownEffect(engine::Ref<engine::SceneObject> flash) {
  const engine::Color start(0.7F, 0.7F, 0.5F, 1);
  float t = 0;
  while (flash) {
    co_await engine::WaitForNextFrame{};
    if (!flash) co_return;
    t += engine::Time::DeltaTime();
    if (auto* image = flash->GetComponent<engine::Image>())
      image->SetColor(engine::Color::Lerp(start, engine::Color::black, t * 2));
    const float s = 1 + t * animationScalePercentage;
    flash->GetTransform()->SetLocalScale(engine::Vector3(s, s, 1));
    if (t >= kFlashTime) {
      engine::Destroy(flash.Get());
      co_return;
    }
  }
}

void SinkButton::OnPointerUp(engine::PointerEventData& eventData) {
  // While kept down the button ignores the release and stays pressed until ReleaseSinked or
  // ResetSinked clears both flags.
  if (_keepSinked || !_isPress) return;
  AnimationButton::OnPointerUp(eventData);
  if (_isPress) return;  // refused: not interactable, or locked against a repeated tap
  if (!_SE.empty())
    if (app::ISystemSoundPlayer* sound = app::ServiceSlot<app::ISystemSoundPlayer>::Get())
      sound->PlaySystemSE(_SE, static_cast<int>(Sound::PlayerID::SE2), true);
  if (_MIRROR_EFFECT) EngineExtensions::ExSelectable::StartSelectedAnimation(this, this, animationScalePercentage);
}

void SinkButton::ReleaseSinked() {
  _keepSinked = false;
  _isPress = false;
  // The clock restarts so that the rise plays from its beginning.
  _time = 0;
  _isAnimating = true;
}

void SinkButton::ResetSinked() {
  _keepSinked = false;
  _isPress = false;
  _time = 0;
  _isAnimating = false;
  if (_shadow) _shadow->SetEffectDistance(_shadowDistance);
  SettlePosition();
}

void SinkButton::PlayBlinkAnim() {
  // There is no animator until CreateBlinkAnim has succeeded, which Initialize attempts when
  // _INIT_BLINK_FLAG is set.
  if (!_blinkAnim) return;
  _blinkAnim->GetSceneObject()->SetActive(true);
  _blinkAnim->SetSpeed(1);
}

void SinkButton::StopBlinkAnim() {
  if (!_blinkAnim) return;
  _blinkAnim->SetSpeed(0);
  _blinkAnim->GetSceneObject()->SetActive(false);
}

ENGINE_REGISTER_TYPE(SinkButton);

}  // namespace BaseSystem::UI
