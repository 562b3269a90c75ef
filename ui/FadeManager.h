#pragma once
#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "foundation/behaviours/ComponentSingleton.h"
#include "sequencer/FTweenUIColor.h"

namespace BaseSystem::UI {

// The full-screen colour fade: one image over the common canvas, faded to a colour (out) and
// back (in) by a colour tween. The image is enabled while the screen is covered or fading.
class FadeManager : public foundation::ComponentSingleton<FadeManager> {
 public:
  static constexpr const char* FADE_TEMPLATE_PATH = "Templates/FadeBeta";
  static constexpr float kImmediate = 0.001F;

  // Makes the fade image under the common canvas (or under this object without one).
  void Initialize();

  void FadeOut(const engine::Color& color);
  void FadeOut(const engine::Color& color, float time, bool ignoreTimeScale = false);
  void FadeIn(const engine::Color& color);
  void FadeIn(const engine::Color& color, float time, bool ignoreTimeScale = false);
  void FadeIn();
  void FadeIn(float time, bool ignoreTimeScale = false);

  bool IsActive() const;
  bool IsOverlay() const;
  bool IsCover() const;

  bool requestEnable() const { return _requestEnable; }
  void SetRequestEnable(bool v) { _requestEnable = v; }
  sequencer::FTweenUIColor* tween() const { return _tween.Get(); }
  engine::Image* beta() const { return _beta.Get(); }

  static void DescribeFields(auto&) {}

 private:
  void StartTween(const engine::Color& from, const engine::Color& to, float time, bool ignoreTimeScale, bool disableAtEnd);

  engine::Ref<sequencer::FTweenUIColor> _tween;
  engine::Ref<engine::Image> _beta;
  bool _requestEnable = false;
};

}  // namespace BaseSystem::UI
