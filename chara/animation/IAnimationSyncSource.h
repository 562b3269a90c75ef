#pragma once
// The clock of one playing skin-animation layer. Kit players that must stay in step with the
// body (morph, part-visibility and camera tracks) read its time and length every frame and never
// set them; the skin animators own their sources and share them with the followers.
#include <string>

#include "engine/animation/AnimationCurve.h"

namespace Corvel {

class IAnimationSyncSource {
 public:
  virtual ~IAnimationSyncSource() = default;

  // The clip or state now playing on the layer; empty when nothing plays.
  virtual std::string Name() const = 0;
  // A clip is active on the layer and playing.
  virtual bool Enabled() const = 0;
  // Seconds into the clip.
  virtual float Time() const = 0;
  virtual void SetTime(float time) = 0;
  // Lengths of the clip: 0 to 1 over one length.
  virtual float NormalizedTime() const = 0;
  virtual void SetNormalizedTime(float value) = 0;
  virtual float Length() const = 0;
  virtual float Speed() const = 0;
  virtual void SetSpeed(float speed) = 0;
  virtual engine::WrapMode WrapMode() const = 0;
  virtual void SetWrapMode(engine::WrapMode mode) = 0;
};

}  // namespace Corvel
