#pragma once
#include "engine/Component.h"

namespace engine {

// A particle emitter: play state only; nothing is emitted or drawn.
class ParticleSystem : public Component {
 public:
  bool IsPlaying() const { return playing_; }
  void Play() { playing_ = true; }
  void Stop() { playing_ = false; }

 private:
  bool playing_ = false;
};

}  // namespace engine
