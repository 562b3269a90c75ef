/*
 * Declares a button that plugs its own curve setup, scaling step and trigger effects into
 * AnimationButton's virtual hooks.
 */
#pragma once
#include <string>

#include "ui/AnimationButton.h"

namespace BaseSystem::UI {

// Shrinks while held and grows back when let go.
class ScaleDownButton : public AnimationButton {
 public:
  static constexpr const char* DEFAULT_SE = "SE_SYS_ENTER3";
  static constexpr float MIRROR_SCALE = 0.125F;

  // When set, each trigger also starts ExSelectable's selected animation with MIRROR_SCALE.
  bool _MIRROR_EFFECT = false;
  // Played on each trigger; an empty name means no sound.
  std::string _SE = DEFAULT_SE;

  void OnPointerDown(engine::PointerEventData& eventData) override;

  static void DescribeFields(auto& f) {
    AnimationButton::DescribeFields(f);
    f.Field("_MIRROR_EFFECT", &ScaleDownButton::_MIRROR_EFFECT);
    f.Field("_SE", &ScaleDownButton::_SE);
  }

 protected:
  engine::Routine Initialize() override;
  void Process() override;
  void FireTrigger() override;
};

}  // namespace BaseSystem::UI
