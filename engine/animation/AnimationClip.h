#pragma once
#include <string>
#include <vector>

#include "engine/Object.h"

namespace engine {

// A named method an animator calls when its state's clip passes the time.
struct AnimationEvent {
  float time = 0;  // seconds into the clip
  std::string functionName;
  std::string stringParameter;
  int intParameter = 0;
  float floatParameter = 0;
};

// An animation clip as a data asset: its length and frame rate; its curves are not modelled.
class AnimationClip : public Object {
 public:
  float length = 0.0f;  // seconds
  float frameRate = 60.0f;
  bool legacy = false;
  bool isLooping = false;
  std::vector<AnimationEvent> events;

  static void DescribeFields(auto& f) {
    f.Field("length", &AnimationClip::length);
    f.Field("frameRate", &AnimationClip::frameRate);
    f.Field("legacy", &AnimationClip::legacy);
    f.Field("isLooping", &AnimationClip::isLooping);
  }
};

}  // namespace engine
