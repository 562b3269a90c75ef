/*
 * Covers and uncovers the screen by tweening the alpha of one image. Initialize has to succeed
 * first, since the fades do nothing without the image or while requests are disabled. The public
 * fades settle the colours and the immediate cases, then share StartTween, which sets up the same
 * tween anew for each run. A fade-in also disables the image when it ends.
 */
#include "ui/FadeManager.h"

#include "app/ICommonCanvas.h"
#include "app/ServiceSlot.h"
#include "app/GameDefine.h"
#include "engine/Debug.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Templates.h"

namespace BaseSystem::UI {

namespace {
constexpr float kDefaultTime = GameDefine::SYSTEM::FadeTimeDefault;
}

void FadeManager::Initialize() {
  engine::Transform* parent = GetSceneObject()->GetTransform();
  if (app::ICommonCanvas* common = app::ServiceSlot<app::ICommonCanvas>::Get())
    if (engine::SceneObject* canvas = common->commonCanvasObject()) parent = canvas->GetTransform();
  engine::SceneObject* beta = nullptr;
  if (engine::Ref<engine::SceneObject> original = engine::Resources::Load<engine::SceneObject>(FADE_TEMPLATE_PATH))
    beta = engine::Instantiate(original.Get(), parent, false);
  if (!beta) {
    engine::Debug::LogError("the fade image template is missing");
    return;
  }
  _beta = beta->GetComponent<engine::Image>();
  _tween = beta->GetComponent<sequencer::FTweenUIColor>();
  if (!_tween) _tween = beta->AddComponent<sequencer::FTweenUIColor>();
  // An image already assigned in the template is kept.
  if (_tween && !_tween->image) _tween->image = _beta;
  if (_beta) _beta->SetEnabled(false);
  // Reached only when the template could be instantiated; the early return above leaves requests
  // disabled.
  _requestEnable = true;
}

void FadeManager::FadeOut(const engine::Color& color) { FadeOut(color, kDefaultTime, false); }

void FadeManager::FadeOut(const engine::Color& color, float time, bool ignoreTimeScale) {
  if (!_requestEnable || !_beta) return;
  // The screen is already fully covered, so the call does nothing, even for another colour.
  if (_beta->Enabled() && _beta->GetColor().a == 1.0F) return;
  _beta->SetEnabled(true);
  // Below 0.001 seconds the colour is set at once with its own alpha. The tween is stopped first
  // so that it cannot write over it.
  if (time < kImmediate) {
    if (_tween) _tween->Stop();
    _beta->SetColor(color);
    return;
  }
  // Only red, green and blue are taken from the colour: (1, 0, 0, 0.5) runs from (1, 0, 0, 0) to
  // (1, 0, 0, 1).
  StartTween(engine::Color(color.r, color.g, color.b, 0), engine::Color(color.r, color.g, color.b, 1), time, ignoreTimeScale,
             false);
}

void FadeManager::FadeIn(const engine::Color& color) { FadeIn(color, kDefaultTime, false); }

void FadeManager::FadeIn(const engine::Color& color, float time, bool ignoreTimeScale) {
  // A disabled image means nothing covers the screen, so there is nothing to fade away.
  if (!_requestEnable || !_beta || !_beta->Enabled()) return;
  StartTween(engine::Color(color.r, color.g, color.b, 1), engine::Color(color.r, color.g, color.b, 0), time, ignoreTimeScale,
             true);
}

void FadeManager::FadeIn() { FadeIn(kDefaultTime, false); }

void FadeManager::FadeIn(float time, bool ignoreTimeScale) {
  if (!_requestEnable || !_beta || !_beta->Enabled()) return;
  if (time < kImmediate) {
    if (_tween) _tween->Stop();
    _beta->SetColor(engine::Color(0, 0, 0, 0));
    _beta->SetEnabled(false);
    return;
  }
  // Keeps the tint the image has now, so the caller need not know which colour the screen was
  // faded to.
  const engine::Color current = _beta->GetColor();
  StartTween(engine::Color(current.r, current.g, current.b, 1), engine::Color(current.r, current.g, current.b, 0), time,
             ignoreTimeScale, true);
}

void FadeManager::StartTween(const engine::Color& from, const engine::Color& to, float time, bool ignoreTimeScale,
                             bool disableAtEnd) {
  if (!_tween) return;
  if (time <= 0) {
    // A tween of no length would show its start for a frame: the fade ends here instead.
    _tween->Stop();
    if (_beta) {
      _beta->SetColor(to);
      if (disableAtEnd) _beta->SetEnabled(false);
    }
    return;
  }
  _tween->from = from;
  _tween->to = to;
  _tween->duration = time;
  _tween->ignoreTimeScale = ignoreTimeScale;
  // The tween is reused, so a handler left from an earlier fade-in would disable the image at the
  // end of a fade-out and uncover the screen.
  _tween->onFinished.Clear();
  if (disableAtEnd) {
    // Captures its own Ref to the image instead of this, and tests it in case the image is gone by
    // the end.
    _tween->onFinished += [beta = _beta](sequencer::FTween*) {
      if (beta) beta->SetEnabled(false);
    };
  }
  _tween->Play();
}

bool FadeManager::IsActive() const { return _tween && _tween->isPlaying(); }
bool FadeManager::IsOverlay() const { return _beta && _beta->Enabled(); }
// Looks at the alpha alone: an enabled image at alpha 0.5 is an overlay but not a cover.
bool FadeManager::IsCover() const { return _beta && _beta->GetColor().a == 1.0F; }

ENGINE_REGISTER_TYPE(FadeManager);

}  // namespace BaseSystem::UI
