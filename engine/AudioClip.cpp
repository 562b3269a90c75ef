/*
 * Builds sound clips and reads and writes their interleaved samples. Callers give positions in
 * frames, which become value indexes when multiplied by the channel count. A clip made from
 * encoded bytes can drop its samples and decode them again later, while one made by Create keeps
 * them. Reads and writes need the Loaded state, in which an empty buffer stands for silence.
 */
#include "engine/AudioClip.h"

#include <algorithm>

#include "engine/audio/AudioDecoder.h"

namespace engine {

std::unique_ptr<AudioClip> AudioClip::Create(std::string name, int lengthSamples, int channels, int frequency) {
  // Zero frames are accepted, but GetData and SetData then fail for every offset.
  if (lengthSamples < 0 || channels < 1 || frequency < 1) return nullptr;
  auto clip = std::make_unique<AudioClip>(std::move(name), lengthSamples, channels, frequency);
  clip->madeByCode_ = true;
  clip->data_.assign(clip->ValueCount(), 0.0f);
  return clip;
}

std::unique_ptr<AudioClip> AudioClip::FromEncoded(std::string name, std::string bytes, std::string* error) {
  auto decoded = AudioDecoder::Decode(bytes, error);
  if (!decoded) return nullptr;
  auto clip = std::make_unique<AudioClip>(std::move(name), decoded->frames, decoded->channels, decoded->frequency);
  clip->data_ = std::move(decoded->samples);
  clip->encoded_ = std::make_shared<const std::string>(std::move(bytes));
  return clip;
}

size_t AudioClip::ValueCount() const {
  if (samples_ <= 0 || channels_ <= 0) return 0;
  // Widened before multiplying, so the product is not limited to the range of int.
  return static_cast<size_t>(samples_) * static_cast<size_t>(channels_);
}

bool AudioClip::LoadAudioData() {
  if (state_ == AudioDataLoadState::Loaded) return true;
  // A clip without encoded bytes just becomes Loaded again with its empty buffer. After a failed
  // decode a later call tries once more.
  if (encoded_) {
    auto decoded = AudioDecoder::Decode(*encoded_);
    if (!decoded) {
      state_ = AudioDataLoadState::Failed;
      return false;
    }
    data_ = std::move(decoded->samples);
  }
  state_ = AudioDataLoadState::Loaded;
  return true;
}

bool AudioClip::UnloadAudioData() {
  if (madeByCode_) return false;
  data_.clear();
  data_.shrink_to_fit();
  state_ = AudioDataLoadState::Unloaded;
  return true;
}

bool AudioClip::EnsureSamples() {
  if (state_ != AudioDataLoadState::Loaded) return false;
  if (data_.size() != ValueCount()) data_.resize(ValueCount(), 0.0f);  // silence taking its first samples
  return true;
}

bool AudioClip::GetData(std::span<float> data, int offsetSamples) const {
  if (state_ != AudioDataLoadState::Loaded || offsetSamples < 0 || offsetSamples >= samples_) return false;
  size_t total = ValueCount();
  if (total == 0) return false;
  size_t at = static_cast<size_t>(offsetSamples) * static_cast<size_t>(channels_);
  // Copied in runs up to the clip's end, then from its start again; silence past what is held.
  size_t done = 0;
  while (done < data.size()) {
    // Example: 10 mono frames, offset 8, 5 values wanted. The first run copies values 8 and 9,
    // then the position wraps to 0 and the second run copies values 0 to 2.
    const size_t run = std::min(data.size() - done, total - at);
    const size_t held = at < data_.size() ? std::min(run, data_.size() - at) : 0;
    if (held > 0) std::copy_n(data_.data() + at, held, data.data() + done);
    std::fill_n(data.data() + done + held, run - held, 0.0f);
    done += run;
    at = (at + run) % total;
  }
  return true;
}

std::optional<std::span<const float>> AudioClip::PeekData(int offsetSamples, size_t count) const {
  if (state_ != AudioDataLoadState::Loaded || offsetSamples < 0 || offsetSamples >= samples_) return std::nullopt;
  const size_t at = static_cast<size_t>(offsetSamples) * static_cast<size_t>(channels_);
  // Loaded but with nothing held here: an empty span tells the caller silence, unlike the absent
  // result above.
  if (at >= data_.size()) return std::span<const float>();
  return std::span<const float>(data_.data() + at, std::min(count, data_.size() - at));
}

bool AudioClip::SetData(std::span<const float> data, int offsetSamples) {
  if (offsetSamples < 0 || offsetSamples >= samples_ || !EnsureSamples()) return false;
  size_t total = data_.size();
  if (total == 0) return false;
  size_t at = static_cast<size_t>(offsetSamples) * static_cast<size_t>(channels_);
  // Data longer than the clip overwrites its own start: 5 values written from offset 0 into 4 mono
  // frames leave the fifth in slot 0.
  for (float value : data) {
    data_[at] = value;
    at = (at + 1) % total;
  }
  return true;
}

}  // namespace engine
