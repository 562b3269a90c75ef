#pragma once
#include "engine/Object.h"

namespace engine {

// An animation clip as a data asset: its length and frame rate; its curves are not modelled.
class AnimationClip : public Object {
 public:
  float length = 0.0f;  // seconds
  float frameRate = 60.0f;
  bool legacy = false;

  static void DescribeFields(auto& f) {
    f.Field("length", &AnimationClip::length);
    f.Field("frameRate", &AnimationClip::frameRate);
    f.Field("legacy", &AnimationClip::legacy);
  }
};

}  // namespace engine
