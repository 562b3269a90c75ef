/*
 * The fade calls set a target, a rate per second and the time left, and Update advances the
 * material's colour until that time runs out. The colour is not stored separately but read back
 * from the material, so a colour set elsewhere during a fade shifts the remaining steps.
 */
#include "chara/lighting/FadeEffect.h"

#include "engine/SceneObject.h"
#include "engine/Time.h"

namespace Corvel {

ENGINE_REGISTER_TYPE(FadeEffect);

namespace {

bool IsZero(const engine::Color& c) { return c.r * c.r + c.g * c.g + c.b * c.b + c.a * c.a < 1e-10F; }

}  // namespace

void FadeEffect::Awake() { renderer_ = GetSceneObject()->GetComponent<engine::Renderer>(); }

engine::Color FadeEffect::Color() const {
  engine::Renderer* renderer = renderer_.Get();
  if (!renderer) return engine::Color::clear;
  engine::Material* material = renderer->GetMaterial();
  return material ? material->GetMainColor() : engine::Color::clear;
}

void FadeEffect::SetMaterialColor(const engine::Color& color) {
  engine::Renderer* renderer = renderer_.Get();
  if (!renderer) return;
  if (engine::Material* material = renderer->GetMaterial()) material->SetMainColor(color);
}

void FadeEffect::Complete() {
  if (onFadeComplete) onFadeComplete();
}

void FadeEffect::SetColor(const engine::Color& color) {
  SetMaterialColor(color);
  mFadeTimeRemaining = 0.0F;
}

void FadeEffect::EndFadeImmediately() {
  SetMaterialColor(mTargetColor);
  mFadeTimeRemaining = 0.0F;
  // Runs last, so a callback that starts a new fade does not have its state overwritten.
  Complete();
}

void FadeEffect::FadeToColor(const engine::Color& color, float fadeTime) {
  mTargetColor = color;
  mFadeTimeRemaining = fadeTime;
  if (fadeTime <= 0.0F) {
    SetMaterialColor(color);
    return;
  }
  // Going from alpha 1 to 0 in 2 seconds gives -0.5 per second.
  mDeltaColor = (color - Color()) / fadeTime;
}

void FadeEffect::FadeToAlpha(float alpha, float fadeTime) {
  const engine::Color current = Color();
  mTargetColor = engine::Color(current.r, current.g, current.b, alpha);
  mFadeTimeRemaining = fadeTime;
  if (fadeTime > 0.0F) {
    mDeltaColor = (mTargetColor - current) / fadeTime;
    // A real change is left to Update; otherwise the fade ends now, and the time is cleared so
    // that Update does not complete it a second time.
    if (!IsZero(mDeltaColor)) return;
    mFadeTimeRemaining = 0.0F;
  }
  SetMaterialColor(mTargetColor);
  Complete();
}

void FadeEffect::Start() {
  // Drops any fade begun before Start and holds the colour the material has now.
  mFadeTimeRemaining = 0.0F;
  mTargetColor = Color();
  SetColor(mTargetColor);
}

void FadeEffect::Update() {
  if (mFadeTimeRemaining > 0.0F) {
    const float dt = engine::Time::DeltaTime();
    mFadeTimeRemaining -= dt;
    if (mFadeTimeRemaining <= 0.0F) {
      // Sets the exact target, which removes any error the uneven frame steps have added up.
      SetMaterialColor(mTargetColor);
      Complete();
    } else {
      SetMaterialColor(Color() + mDeltaColor * dt);
    }
  }
  // Outside the fade branch, so colours set directly also show or hide the renderer.
  if (engine::Renderer* renderer = renderer_.Get()) renderer->SetEnabled(Color().a > 0.0F);
}

}  // namespace Corvel
