/*
 * Builds WAV and Ogg Vorbis files in memory from a sample callback. The WAV is put together byte
 * by byte, header first, while the Ogg goes through libsndfile, whose virtual I/O callbacks seek,
 * read and write in a growing string. Both ask for samples frame by frame and channel by channel,
 * and an empty callback gives silence.
 */
#include "tests/support/AudioFiles.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace test_support {
namespace {

// RIFF numbers are stored low byte first: 0x1234 becomes 34 12, whatever the byte order of the
// host.
void Put16(std::string& s, uint16_t v) {
  s.push_back(static_cast<char>(v & 0xff));
  s.push_back(static_cast<char>(v >> 8));
}
void Put32(std::string& s, uint32_t v) {
  Put16(s, static_cast<uint16_t>(v & 0xffff));
  Put16(s, static_cast<uint16_t>(v >> 16));
}

// Clamping keeps the result within 16 bits: 1.5 gives 32767 and -1 gives -32767.
int16_t ToPcm(float v) { return static_cast<int16_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f)); }

float Value(const SampleAt& sample, int frame, int channel) { return sample ? sample(frame, channel) : 0.0f; }

struct Growing {
  std::string bytes;
  sf_count_t pos = 0;
};

sf_count_t Length(void* u) { return static_cast<sf_count_t>(static_cast<Growing*>(u)->bytes.size()); }
sf_count_t Seek(sf_count_t offset, int whence, void* u) {
  auto* g = static_cast<Growing*>(u);
  sf_count_t base = whence == SEEK_CUR ? g->pos : whence == SEEK_END ? Length(u) : 0;
  if (base + offset < 0) return -1;
  g->pos = base + offset;
  return g->pos;
}
sf_count_t Read(void* ptr, sf_count_t count, void* u) {
  auto* g = static_cast<Growing*>(u);
  // After a seek past the end the difference is negative; as a size_t it would become a huge copy
  // length.
  sf_count_t n = std::max<sf_count_t>(0, std::min(count, Length(u) - g->pos));
  std::memcpy(ptr, g->bytes.data() + g->pos, static_cast<size_t>(n));
  g->pos += n;
  return n;
}
sf_count_t Write(const void* ptr, sf_count_t count, void* u) {
  auto* g = static_cast<Growing*>(u);
  size_t end = static_cast<size_t>(g->pos + count);
  if (g->bytes.size() < end) g->bytes.resize(end);
  std::memcpy(g->bytes.data() + g->pos, ptr, static_cast<size_t>(count));
  g->pos += count;
  return count;
}
sf_count_t Tell(void* u) { return static_cast<Growing*>(u)->pos; }

}  // namespace

float Pcm16(float value) { return static_cast<float>(ToPcm(value)) / 32768.0f; }

std::string MakeWav(int frames, int channels, int frequency, const SampleAt& sample, int claimedFrames) {
  // A claimedFrames above frames makes the header promise more data than follows: 10 claimed
  // stereo frames give 10 * 2 * 2 = 40 bytes.
  uint32_t dataBytes = static_cast<uint32_t>((claimedFrames >= 0 ? claimedFrames : frames) * channels * 2);
  std::string s = "RIFF";
  Put32(s, 36 + dataBytes);
  s += "WAVEfmt ";
  Put32(s, 16);
  Put16(s, 1);  // PCM
  Put16(s, static_cast<uint16_t>(channels));
  Put32(s, static_cast<uint32_t>(frequency));
  Put32(s, static_cast<uint32_t>(frequency * channels * 2));
  Put16(s, static_cast<uint16_t>(channels * 2));
  Put16(s, 16);
  s += "data";
  Put32(s, dataBytes);
  for (int f = 0; f < frames; ++f)
    for (int c = 0; c < channels; ++c) Put16(s, static_cast<uint16_t>(ToPcm(Value(sample, f, c))));
  return s;
}

std::string MakeOgg(int frames, int channels, int frequency, const SampleAt& sample) {
  Growing out;
  SF_VIRTUAL_IO io{Length, Seek, Read, Write, Tell};
  SF_INFO info{};
  info.channels = channels;
  info.samplerate = frequency;
  info.format = SF_FORMAT_OGG | SF_FORMAT_VORBIS;
  SNDFILE* file = sf_open_virtual(&io, SFM_WRITE, &info, &out);
  if (!file) return {};
  std::vector<float> data(static_cast<size_t>(frames) * static_cast<size_t>(channels));
  for (int f = 0; f < frames; ++f)
    for (int c = 0; c < channels; ++c) data[static_cast<size_t>(f * channels + c)] = Value(sample, f, c);
  sf_writef_float(file, data.data(), frames);
  // Closing writes out what the encoder still holds, so the bytes are complete only after it.
  sf_close(file);
  return out.bytes;
}

}  // namespace test_support
