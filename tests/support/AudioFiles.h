#pragma once
// Small sound files made on the spot: 16-bit PCM WAV written by hand, Ogg Vorbis written
// through libsndfile. Tests, benchmarks and the fuzz seeds use them.
#include <cstdint>
#include <functional>
#include <string>

namespace test_support {

// The sample value of a frame and channel, from -1 to 1.
using SampleAt = std::function<float(int frame, int channel)>;

// A 16-bit PCM WAV file; `claimedFrames` (when not negative) is the frame count the header
// claims, whatever the data holds.
std::string MakeWav(int frames, int channels, int frequency, const SampleAt& sample = {}, int claimedFrames = -1);
// An Ogg Vorbis file; empty when the library cannot write one.
std::string MakeOgg(int frames, int channels, int frequency, const SampleAt& sample = {});
// The value a 16-bit PCM sample reads back as.
float Pcm16(float value);

}  // namespace test_support
