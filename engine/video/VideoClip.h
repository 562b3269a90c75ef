#pragma once
#include <string>

#include "engine/Object.h"

namespace engine {

// A movie's length in seconds; nothing is decoded. Made by code or read as a data asset.
class VideoClip : public Object {
 public:
  VideoClip() = default;
  VideoClip(std::string name, double length) : Object(std::move(name)), length_(length) {}
  double Length() const { return length_; }
  void SetLength(double seconds) { length_ = seconds > 0 ? seconds : 0; }

  static void DescribeFields(auto& f) { f.Field("length", &VideoClip::length_); }

 private:
  double length_ = 0;
};

}  // namespace engine
