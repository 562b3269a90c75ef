// WAV and Ogg bytes through the clip reader: what reads has the shape it claims, within the
// limits, and its samples come back the same after an unload.
#include <cstring>
#include <vector>

#include "engine/AudioClip.h"
#include "engine/audio/AudioDecoder.h"
#include "fuzz/FuzzSupport.h"

// The bytes are decoded twice, once directly and once through the clip, so the direct result can
// serve as the reference for the clip's shape and samples.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(fuzz::AsText(data, size));
  std::string error;
  auto decoded = engine::AudioDecoder::Decode(bytes, &error);
  // Both routes must agree on a refusal, and the decoder must also say why.
  if (!decoded) {
    FUZZ_REQUIRE(!error.empty());
    FUZZ_REQUIRE(!engine::AudioClip::FromEncoded("fuzz", bytes));
    return 0;
  }
  FUZZ_REQUIRE(decoded->channels >= 1 && decoded->channels <= engine::AudioDecoder::kMaxChannels);
  FUZZ_REQUIRE(decoded->frequency >= 1 && decoded->frequency <= engine::AudioDecoder::kMaxFrequency);
  FUZZ_REQUIRE(decoded->samples.size() <= engine::AudioDecoder::kMaxSamples);
  // The sample count covers all channels: 100 frames of 2 channels make 200 floats. Both factors
  // are widened before the multiplication.
  FUZZ_REQUIRE(decoded->samples.size() ==
               static_cast<size_t>(decoded->frames) * static_cast<size_t>(decoded->channels));

  auto clip = engine::AudioClip::FromEncoded("fuzz", bytes);
  FUZZ_REQUIRE(clip);
  FUZZ_REQUIRE(clip->Samples() == decoded->frames && clip->Channels() == decoded->channels);
  if (clip->Samples() == 0) return 0;
  std::vector<float> before(decoded->samples.size()), after(decoded->samples.size());
  FUZZ_REQUIRE(clip->GetData(before, 0));
  // Comparing bytes rather than floats lets a NaN sample match itself.
  FUZZ_REQUIRE(std::memcmp(before.data(), decoded->samples.data(), before.size() * sizeof(float)) == 0);
  // The order matters: data must be refused while unloaded, and only the reload on the next line
  // may fill the second buffer.
  FUZZ_REQUIRE(clip->UnloadAudioData() && !clip->GetData(after, 0));
  FUZZ_REQUIRE(clip->LoadAudioData() && clip->GetData(after, 0));
  FUZZ_REQUIRE(std::memcmp(before.data(), after.data(), before.size() * sizeof(float)) == 0);
  return 0;
}
