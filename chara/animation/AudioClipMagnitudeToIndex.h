#pragma once
// Turns the loudness of a window of a voice clip into a small index by thresholds: 0 for near
// silence, then 1, 2, ... with growing loudness.
#include <span>
#include <vector>

#include "engine/AudioClip.h"
#include "engine/Behaviour.h"

namespace Corvel {

class AudioClipMagnitudeToIndex : public engine::Behaviour {
 public:
  static constexpr const char* kTypeName = "Corvel.AudioClipMagnitudeToIndex";
  static constexpr float kPeakToMagnitude = 0.70710677F;

  std::vector<float> thresholds{0.045F, 0.6F};

  // The index of the window of `sampleCountToAverage` values from frame `sampleOffset` on (a
  // looping clip clamps the offset into the clip, another one wraps it); 0 without a clip, its
  // channels or its samples. The window is read in place: no call allocates.
  int GetTargetIndexFromAudioClip(const engine::AudioClip* clip, int sampleOffset, bool isLooping,
                                  int sampleCountToAverage) const;

  // The seconds in sample frames, halves to even; 0 for a clip of 0.0001 s or less.
  static int TimeToSamples(const engine::AudioClip* clip, float seconds);
  // `count` interleaved values from frame `start` on, cut where the clip's last frame begins.
  static std::vector<float> GetSamplesAtRange(const engine::AudioClip* clip, int start, int count);
  // The value count GetSamplesAtRange reads.
  static int SampleCountAtRange(const engine::AudioClip* clip, int start, int count);
  // The peak × 1/√2: the root mean square of a sine of that peak. 0 when empty.
  static float ComputeRootMeanSquareMagnitude(std::span<const float> samples);
  // The first threshold the value does not exceed; their count when it exceeds them all.
  static int MagnitudeToIndex(float value, std::span<const float> thresholds);
  static float ComputeAverageMagnitude(std::span<const float> samples);
  static float ComputeMaxMagnitude(std::span<const float> samples);

  static void DescribeFields(auto& f) { f.Field("thresholds", &AudioClipMagnitudeToIndex::thresholds); }
};

}  // namespace Corvel
