#include "chara/animation/AudioClipMagnitudeToIndex.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

#include "engine/SceneObject.h"
#include "engine/TypeRegistry.h"

namespace Corvel {

ENGINE_REGISTER_TYPE(AudioClipMagnitudeToIndex);

int AudioClipMagnitudeToIndex::GetTargetIndexFromAudioClip(const engine::AudioClip* clip, int sampleOffset,
                                                           bool isLooping, int sampleCountToAverage) const {
  if (!clip || clip->Channels() < 1 || sampleCountToAverage <= 0 || clip->Samples() <= 0) return 0;
  const int sampleCount = clip->Samples();
  const int start = isLooping ? std::clamp(sampleOffset, 0, sampleCount) : sampleOffset % sampleCount;
  const int n = SampleCountAtRange(clip, start, sampleCountToAverage);
  if (n <= 0) return MagnitudeToIndex(0, thresholds);
  // The window never passes the clip's end, so it is read where it lies, with no copy; values a
  // silent clip does not hold are zeros and cannot raise the peak, and unloaded samples read
  // as silence.
  const std::optional<std::span<const float>> held = clip->PeekData(std::max(0, start), static_cast<size_t>(n));
  const float peak = held ? ComputeMaxMagnitude(*held) : 0.0F;
  return MagnitudeToIndex(peak * kPeakToMagnitude, thresholds);
}

int AudioClipMagnitudeToIndex::TimeToSamples(const engine::AudioClip* clip, float seconds) {
  if (!clip || clip->Length() <= 0.0001F) return 0;
  const float samples = static_cast<float>(clip->Samples()) / clip->Length() * seconds;
  if (!std::isfinite(samples)) return 0;
  const double rounded = std::nearbyint(static_cast<double>(samples));
  return static_cast<int>(std::clamp(rounded, static_cast<double>(std::numeric_limits<int>::min()),
                                     static_cast<double>(std::numeric_limits<int>::max())));
}

int AudioClipMagnitudeToIndex::SampleCountAtRange(const engine::AudioClip* clip, int start, int count) {
  if (!clip) return 0;
  const int64_t from = std::max(0, start);
  const int64_t last = static_cast<int64_t>(clip->Samples()) - clip->Channels() + 1;
  const int64_t end = std::clamp<int64_t>(static_cast<int64_t>(count) + from, 0, std::max<int64_t>(0, last));
  return static_cast<int>(std::max<int64_t>(0, end - from));
}

std::vector<float> AudioClipMagnitudeToIndex::GetSamplesAtRange(const engine::AudioClip* clip, int start, int count) {
  std::vector<float> samples(static_cast<size_t>(SampleCountAtRange(clip, start, count)));
  if (!samples.empty() && !clip->GetData(samples, std::max(0, start))) std::fill(samples.begin(), samples.end(), 0.0F);
  return samples;
}

float AudioClipMagnitudeToIndex::ComputeRootMeanSquareMagnitude(std::span<const float> samples) {
  return samples.empty() ? 0.0F : ComputeMaxMagnitude(samples) * kPeakToMagnitude;
}

int AudioClipMagnitudeToIndex::MagnitudeToIndex(float value, std::span<const float> thresholds) {
  for (size_t i = 0; i < thresholds.size(); ++i)
    if (value <= thresholds[i]) return static_cast<int>(i);
  return static_cast<int>(thresholds.size());
}

float AudioClipMagnitudeToIndex::ComputeAverageMagnitude(std::span<const float> samples) {
  if (samples.empty()) return 0;
  double sum = 0;
  for (float s : samples) sum += std::fabs(s);
  return static_cast<float>(sum / static_cast<double>(samples.size()));
}

float AudioClipMagnitudeToIndex::ComputeMaxMagnitude(std::span<const float> samples) {
  // Eight running peaks, so the loop is not one long chain of dependent maxima; the maximum
  // of the eight is the same value a single running peak gives (NaN values are skipped alike).
  constexpr size_t kLanes = 8;
  float lanes[kLanes] = {};
  const size_t whole = samples.size() / kLanes * kLanes;
  for (size_t i = 0; i < whole; i += kLanes)
    for (size_t l = 0; l < kLanes; ++l) lanes[l] = std::max(lanes[l], std::fabs(samples[i + l]));
  float peak = 0;
  for (float lane : lanes) peak = std::max(peak, lane);
  for (size_t i = whole; i < samples.size(); ++i) peak = std::max(peak, std::fabs(samples[i]));
  return peak;
}

}  // namespace Corvel
