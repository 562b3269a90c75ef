#pragma once
#include "engine/math/MathJson.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "sequencer/FTween.h"

namespace sequencer {

// Tweens the colour of a UI image and of a UI text, each when it is set.
class FTweenUIColor : public FTween {
 public:
  engine::Ref<engine::Image> image;
  engine::Ref<engine::Text> text;
  engine::Color from = engine::Color::white;
  engine::Color to = engine::Color::white;
  bool initOnEnable = false;
  // Tween only the alpha, over the image's red, green and blue (the text's without an image).
  bool onlyAlpha = false;
  engine::Color nowColor = engine::Color::white;
  float nowAlpha = 0;

  const engine::Color& color() const { return nowColor; }
  // Also the colour of the image and of the text.
  void SetColor(const engine::Color& value);

  static void DescribeFields(auto& f) {
    FTween::DescribeFields(f);
    f.Field("image", &FTweenUIColor::image);
    f.Field("text", &FTweenUIColor::text);
    f.Field("from", &FTweenUIColor::from);
    f.Field("to", &FTweenUIColor::to);
    f.Field("initOnEnable", &FTweenUIColor::initOnEnable);
    f.Field("onlyAlpha", &FTweenUIColor::onlyAlpha);
    f.Field("nowColor", &FTweenUIColor::nowColor);
    f.Field("nowAlpha", &FTweenUIColor::nowAlpha);
  }

 protected:
  void OnEnable() override;
  void OnPlay() override;
  void OnUpdate() override;

 private:
  void WriteAlpha();
};

}  // namespace sequencer
