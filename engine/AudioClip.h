#pragma once
#include <string>

#include "engine/Object.h"

namespace engine {

// A sound's shape (sample frames, channels, frequency); nothing is stored or played.
class AudioClip : public Object {
 public:
  AudioClip() = default;
  AudioClip(std::string name, int samples, int channels, int frequency)
      : Object(std::move(name)), samples_(samples), channels_(channels), frequency_(frequency) {}
  int Samples() const { return samples_; }
  int Channels() const { return channels_; }
  int Frequency() const { return frequency_; }
  float Length() const { return frequency_ > 0 ? static_cast<float>(samples_) / static_cast<float>(frequency_) : 0.0f; }

  static void DescribeFields(auto& f) {
    f.Field("samples", &AudioClip::samples_);
    f.Field("channels", &AudioClip::channels_);
    f.Field("frequency", &AudioClip::frequency_);
  }

 private:
  int samples_ = 0;
  int channels_ = 1;
  int frequency_ = 44100;
};

}  // namespace engine
