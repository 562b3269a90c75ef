#pragma once
#include "engine/Behaviour.h"
#include "engine/Routine.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Text.h"

namespace OutGame {

// A one-line ticker of the player's running boost effects: the text runs in from the right
// fast, slows evenly to a steady speed and starts again once it has left the panel. The text
// is read once, when the panel starts; the panel hides itself when there is none.
class EfficacyPeriodsPanel : public engine::Behaviour {
 public:
  static constexpr float SLOW_DOWN_END = -180.0F;
  static constexpr float FAST_BASE = 220.0F;
  static constexpr float FAST_RATE = 4.0F;
  static constexpr float STEADY_SPEED = 160.0F;

  engine::Text* efficacyPeriodsText() const { return _efficacyPeriodsText.Get(); }
  float chatTextX() const { return _chatTextX; }
  engine::Vector2 parentSize() const { return _parentSize; }
  engine::Vector2 cashePos() const { return _cashePos; }

  static void DescribeFields(auto& f) { f.Field("efficacyPeriodsText", &EfficacyPeriodsPanel::_efficacyPeriodsText); }

  engine::Ref<engine::Text> _efficacyPeriodsText;

 protected:
  engine::Routine StartAsync() override;
  void Update() override;

 private:
  float _chatTextX = 0;
  engine::Vector2 _parentSize;
  engine::Vector2 _cashePos;
};

}  // namespace OutGame
