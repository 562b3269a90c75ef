#pragma once
#include <functional>

#include "engine/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/ui/Graphic.h"

namespace sequencer {

// Moves the colour of the UI graphic on its object from `from` to `to` over `duration`
// seconds, linearly. Runs per frame only while it plays.
class FTweenUIColor : public engine::Behaviour {
 public:
  engine::Color from = engine::Color::white;
  engine::Color to = engine::Color::white;
  float duration = 1.0F;
  bool ignoreTimeScale = false;
  // Called with the tween when it ends; none for no callback.
  std::function<void(FTweenUIColor*)> onFinished;

  // Restarts from `from`; a tween without duration ends at once.
  void Play();
  // Leaves the colour where it is; no finish callback.
  void Stop();
  bool isPlaying() const { return _playing; }

  static void DescribeFields(auto& f) {
    f.Field("from", &FTweenUIColor::from);
    f.Field("to", &FTweenUIColor::to);
    f.Field("duration", &FTweenUIColor::duration);
    f.Field("ignoreTimeScale", &FTweenUIColor::ignoreTimeScale);
  }

 protected:
  void Awake() override;
  void Update() override;

 private:
  void Apply(float factor);
  void Finish();

  float _elapsed = 0;
  bool _playing = false;
};

}  // namespace sequencer
