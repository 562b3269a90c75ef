#pragma once
#include "engine/math/MathJson.h"
#include "engine/ui/LayoutElement.h"
#include "sequencer/FTween.h"

namespace sequencer {

// Tweens the preferred width and height of the layout element on its own object; a result
// within the float tolerance of `to` in both is written as exactly `to`.
class FTweenLayoutElementPreferredSize : public FTween {
 public:
  engine::Vector2 from;
  engine::Vector2 to;
  bool initOnEnable = false;
  engine::Vector2 defaultValue;  // the preferred size when the tween started
  engine::Ref<engine::LayoutElement> layoutElement;

  static void DescribeFields(auto& f) {
    FTween::DescribeFields(f);
    f.Field("from", &FTweenLayoutElementPreferredSize::from);
    f.Field("to", &FTweenLayoutElementPreferredSize::to);
    f.Field("initOnEnable", &FTweenLayoutElementPreferredSize::initOnEnable);
    f.Field("defaultValue", &FTweenLayoutElementPreferredSize::defaultValue);
    f.Field("layoutElement", &FTweenLayoutElementPreferredSize::layoutElement);
  }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnPlay() override;
  void OnUpdate() override;

 private:
  // Zero and nothing without a layout element.
  engine::Vector2 preferredSize() const;
  void SetPreferredSize(const engine::Vector2& size);
};

}  // namespace sequencer
