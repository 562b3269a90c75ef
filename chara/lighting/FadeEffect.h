#pragma once
#include <functional>

#include "engine/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/math/MathJson.h"
#include "engine/rendering/Renderer.h"

namespace Corvel {

// Fades the main colour of its renderer's own material towards a target over time, with a
// completion callback; the renderer is shown exactly while the colour's alpha is above 0.
class FadeEffect : public engine::Behaviour {
 public:
  using OnFadeCompleteFunc = std::function<void()>;

  // Kept after it runs.
  OnFadeCompleteFunc onFadeComplete;
  engine::Color mTargetColor;
  engine::Color mDeltaColor;  // per second
  float mFadeTimeRemaining = 0.0F;

  bool IsFadeComplete() const { return mFadeTimeRemaining <= 0.0F; }
  // The material's colour now; clear without a renderer.
  engine::Color Color() const;
  float Alpha() const { return Color().a; }
  // At once; no callback, the target unchanged.
  void SetColor(const engine::Color& color);
  void EndFadeImmediately();
  // A time of 0 or less sets the colour at once without the callback.
  void FadeToColor(const engine::Color& color, float fadeTime);
  // A time of 0 or less, or no change to make, sets the colour at once and runs the callback.
  void FadeToAlpha(float alpha, float fadeTime);

  static void DescribeFields(auto& f) {
    f.Field("mTargetColor", &FadeEffect::mTargetColor);
    f.Field("mDeltaColor", &FadeEffect::mDeltaColor);
    f.Field("mFadeTimeRemaining", &FadeEffect::mFadeTimeRemaining);
  }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void SetMaterialColor(const engine::Color& color);
  void Complete();

  engine::Ref<engine::Renderer> renderer_;
};

}  // namespace Corvel
