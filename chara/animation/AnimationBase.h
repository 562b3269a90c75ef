#pragma once
// The time base of the kit's own animation kinds (morph, part visibility, camera): frames, frame
// rate, length and the wrap mode that frame lookups use. The asset's name is the animation's.
#include <string>
#include <string_view>

#include "engine/Object.h"
#include "engine/animation/AnimationCurve.h"

namespace Corvel {

class AnimationBase : public engine::Object {
 public:
  static constexpr const char* kTypeName = "Corvel.AnimationBase";

  int frameCount = 0;
  float length = 0;  // seconds
  float frameRate = 30;
  // Only loop and clamp-forever change frame lookups.
  engine::WrapMode wrapMode = engine::WrapMode::Default;

  // A rate of 0 or less leaves the length 0 rather than infinite.
  void SetFrameCountAndRate(int count, float rate);
  // Rounds down; beyond the int range it gives the nearest bound, not a number gives 0.
  int RoundTimeToFrame(float time) const;

  // An exporter's "prefix@name_P" to "name": the piece after the first "@" when there is one,
  // then without the suffix's two characters when it ends with it.
  static std::string GetFixedName(std::string_view name, std::string_view suffix);

  static void DescribeFields(auto& f) {
    f.Field("frameCount", &AnimationBase::frameCount);
    f.Field("length", &AnimationBase::length);
    f.Field("frameRate", &AnimationBase::frameRate);
    f.Field("wrapMode", &AnimationBase::wrapMode);
  }
};

}  // namespace Corvel
