#pragma once
#include <string>

#include "engine/animation/Animator.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Shadow.h"
#include "ui/AnimationButton.h"

namespace BaseSystem::UI {

// Sinks onto its drop shadow while held and rises when let go; an accepted release plays its
// sound and, when asked, a mirror flash. Windows' close buttons and the battle's buttons are
// of this kind.
class SinkButton : public AnimationButton {
 public:
  static constexpr const char* DEFAULT_SE = "SE_SYS_RUNE_SELECT";
  static constexpr const char* BLINK_TEMPLATE = "OutBlinkMaskPrefab";
  static constexpr const char* MIRROR_TEMPLATE = "MirrorImage";

  bool _MIRROR_EFFECT = false;
  float animationScalePercentage = 0.5F;
  bool _INIT_BLINK_FLAG = false;
  bool _POINTER_DOWN_EFFECT = false;

  const std::string& seClipName() const { return _SE; }
  void SetSeClipName(std::string name) { _SE = std::move(name); }
  bool keepSinked() const { return _keepSinked; }
  void SetKeepSinked(bool keep) { _keepSinked = keep; }
  engine::Shadow* shadow() const { return _shadow.Get(); }
  void SetShadow(engine::Shadow* shadow) { _shadow = shadow; }
  const engine::Vector2& position() const { return _position; }
  const engine::Vector2& shadowDistance() const { return _shadowDistance; }
  engine::Animator* blinkAnim() const { return _blinkAnim.Get(); }

  // Lets a kept-down button rise.
  void ReleaseSinked();
  // Puts the button back up at once, without animation.
  void ResetSinked();
  void PlayBlinkAnim();
  void StopBlinkAnim();

  void OnPointerDown(engine::PointerEventData& eventData) override;
  void OnPointerUp(engine::PointerEventData& eventData) override;

  static void DescribeFields(auto& f) {
    AnimationButton::DescribeFields(f);
    f.Field("_MIRROR_EFFECT", &SinkButton::_MIRROR_EFFECT);
    f.Field("animationScalePercentage", &SinkButton::animationScalePercentage);
    f.Field("_SE", &SinkButton::_SE);
    f.Field("_INIT_BLINK_FLAG", &SinkButton::_INIT_BLINK_FLAG);
    f.Field("_POINTER_DOWN_EFFECT", &SinkButton::_POINTER_DOWN_EFFECT);
    f.Field("_shadow", &SinkButton::_shadow);
    f.Field("keepSinked", &SinkButton::_keepSinked);
  }

 protected:
  void OnEnable() override;
  engine::Routine Initialize() override;
  void Process() override;

  // Takes the current pose as the raised one: the shadow's offset as its full offset.
  void SettlePosition();

 private:
  engine::Routine SettleNextFrame();
  engine::Routine PointerDownEffect(engine::Ref<engine::SceneObject> flash);
  void CreateBlinkAnim();

  std::string _SE = DEFAULT_SE;
  engine::Ref<engine::Shadow> _shadow;
  engine::Vector2 _position;
  engine::Vector2 _shadowDistance;
  engine::Ref<engine::Animator> _blinkAnim;
  bool _keepSinked = false;
};

}  // namespace BaseSystem::UI
