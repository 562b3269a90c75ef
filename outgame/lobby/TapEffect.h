#pragma once
#include "engine/Behaviour.h"

namespace OutGame {

// The mark drawn where the player touches. Activating its object restarts it; when its effect
// time has passed it deactivates itself, which returns it to the pool.
class TapEffect : public engine::Behaviour {
 public:
  // Length of the effect's animation in seconds (template value).
  float effectTime() const { return _effectTime; }
  void SetEffectTime(float seconds) { _effectTime = seconds; }

  // The end of the animation.
  void EffectEnd();

  static void DescribeFields(auto& f) { f.Field("_effectTime", &TapEffect::_effectTime); }

 protected:
  void OnEnable() override { _elapsed = 0; }
  void Update() override;

 private:
  float _effectTime = 0.4F;
  float _elapsed = 0;
};

}  // namespace OutGame
