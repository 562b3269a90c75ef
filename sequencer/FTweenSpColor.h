#pragma once
#include "engine/RefList.h"
#include "engine/math/MathJson.h"
#include "engine/rendering/SpriteRenderer.h"
#include "sequencer/FTween.h"

namespace sequencer {

// Tweens the colour of the listed sprite renderers (the object's own one when the list is
// empty); with no sprite at all it does nothing.
class FTweenSpColor : public FTween {
 public:
  engine::RefList<engine::SpriteRenderer> sprites;
  engine::Color from = engine::Color::white;
  engine::Color to = engine::Color::white;
  bool initOnEnable = false;
  // Tween only the alpha; every sprite keeps its own red, green and blue.
  bool onlyAlpha = false;
  engine::Color nowColor = engine::Color::white;
  float nowAlpha = 0;

  const engine::Color& color() const { return nowColor; }
  // Also the colour of every listed sprite.
  void SetColor(const engine::Color& value);

  void AddSprite(engine::SpriteRenderer* sprite);
  // Nothing when entry `index` already is `sprite`; removes the entry when `sprite` is none or
  // listed elsewhere; else replaces it. Throws std::out_of_range for an index outside the list.
  void SetSprite(int index, engine::SpriteRenderer* sprite);
  void ClearSprites() { sprites.clear(); }

  static void DescribeFields(auto& f) {
    FTween::DescribeFields(f);
    f.Field("sprites", &FTweenSpColor::sprites);
    f.Field("from", &FTweenSpColor::from);
    f.Field("to", &FTweenSpColor::to);
    f.Field("initOnEnable", &FTweenSpColor::initOnEnable);
    f.Field("onlyAlpha", &FTweenSpColor::onlyAlpha);
    f.Field("nowColor", &FTweenSpColor::nowColor);
    f.Field("nowAlpha", &FTweenSpColor::nowAlpha);
  }

 protected:
  void OnEnable() override;
  void OnPlay() override;
  void OnUpdate() override;

 private:
  void WriteAlpha();
};

}  // namespace sequencer
