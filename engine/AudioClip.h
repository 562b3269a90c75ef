#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Object.h"

namespace engine {

enum class AudioDataLoadState { Unloaded = 0, Loading = 1, Loaded = 2, Failed = 3 };

// A sound: its shape (sample frames, channels, frequency) and its interleaved samples. Nothing
// is played. A clip read from a WAV or Ogg file keeps the file's bytes so its samples can be
// unloaded and loaded again; a clip described only by its shape holds silence.
class AudioClip : public Object {
 public:
  AudioClip() = default;
  // A clip of that shape whose samples are silent (the bundle's described clips).
  AudioClip(std::string name, int samples, int channels, int frequency)
      : Object(std::move(name)), samples_(samples), channels_(channels), frequency_(frequency) {}

  // A clip made by code, silent until SetData; its samples cannot be unloaded.
  static std::unique_ptr<AudioClip> Create(std::string name, int lengthSamples, int channels, int frequency);
  // A clip read from WAV or Ogg bytes; null (with the reason in `error`) when they do not read.
  static std::unique_ptr<AudioClip> FromEncoded(std::string name, std::string bytes, std::string* error = nullptr);

  int Samples() const { return samples_; }
  int Channels() const { return channels_; }
  int Frequency() const { return frequency_; }
  float Length() const { return frequency_ > 0 ? static_cast<float>(samples_) / static_cast<float>(frequency_) : 0.0f; }

  AudioDataLoadState LoadState() const { return state_; }
  bool LoadAudioData();
  // False for a clip made by code, whose samples could not come back.
  bool UnloadAudioData();

  // Fills `data` with samples from frame `offsetSamples` on, wrapping at the clip's end; false
  // while the samples are not loaded or when the offset is outside the clip.
  bool GetData(std::span<float> data, int offsetSamples) const;
  // The held values from frame `offsetSamples` on, in place: at most `count` of them, fewer
  // when the clip ends first, none for a clip of silence. Absent while the samples are not
  // loaded or when the offset is outside the clip. Valid until the samples change.
  std::optional<std::span<const float>> PeekData(int offsetSamples, size_t count) const;
  // Writes samples from frame `offsetSamples` on, wrapping at the clip's end; false while the
  // samples are not loaded or when the offset is outside the clip.
  bool SetData(std::span<const float> data, int offsetSamples);

  static void DescribeFields(auto& f) {
    f.Field("samples", &AudioClip::samples_);
    f.Field("channels", &AudioClip::channels_);
    f.Field("frequency", &AudioClip::frequency_);
  }

 private:
  size_t ValueCount() const;
  bool EnsureSamples();

  int samples_ = 0;
  int channels_ = 1;
  int frequency_ = 44100;
  AudioDataLoadState state_ = AudioDataLoadState::Loaded;
  bool madeByCode_ = false;
  std::shared_ptr<const std::string> encoded_;  // the file's bytes, for loading again
  std::vector<float> data_;                     // empty: silence of the clip's shape
};

}  // namespace engine
