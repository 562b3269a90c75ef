#pragma once
#include <string_view>

namespace engine {

// What a layer of an animator is playing, as a value copied out of it.
struct AnimatorStateInfo {
  int fullPathHash = 0;  // of "<layer name>.<state name>"
  int shortNameHash = 0;
  int tagHash = 0;
  float normalizedTime = 0;  // whole loops in the integer part; grows past 1 when not looping
  float length = 0;          // seconds of one pass at speed 1
  float speed = 1;
  bool loop = false;

  // Matches the state's name or its full path.
  bool IsName(std::string_view name) const;
  bool IsTag(std::string_view tag) const;
};

}  // namespace engine
