#pragma once
// Decodes WAV and Ogg Vorbis bytes into interleaved float samples through libsndfile. Only those
// are accepted, whatever else the library could read; bytes from outside are checked
// by the library and by the limits below, never trusted for sizes.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct DecodedAudio {
  int frames = 0;
  int channels = 0;
  int frequency = 0;
  std::vector<float> samples;  // frames * channels, interleaved
};

class AudioDecoder {
 public:
  static constexpr int kMaxChannels = 8;
  static constexpr int kMaxFrequency = 384000;
  // About six minutes of 48 kHz stereo; a longer clip is refused rather than half read.
  static constexpr size_t kMaxSamples = size_t{1} << 25;

  // Whether the bytes start like a WAV (RIFF/WAVE) or Ogg file.
  static bool LooksLikeAudio(std::string_view bytes);
  // The decoded clip; none, with the reason in `error`, for anything not a readable WAV or Ogg.
  static std::optional<DecodedAudio> Decode(std::string_view bytes, std::string* error = nullptr);
};

}  // namespace engine
