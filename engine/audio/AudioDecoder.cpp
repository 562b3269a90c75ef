/*
 * Turns a whole audio file held in memory into float samples. Decode checks the leading bytes,
 * runs Ogg data through a trial Vorbis setup, then opens the bytes with libsndfile through
 * callbacks over a Memory cursor. Container, channel count and frequency are checked before
 * samples are read in chunks up to a fixed limit. A refusal goes through Fail, which fills in the
 * reason when the caller passed a place for it.
 */
#include "engine/audio/AudioDecoder.h"

#include <ogg/ogg.h>
#include <sndfile.h>
#include <vorbis/codec.h>

#include <algorithm>
#include <cstring>

namespace engine {
namespace {

// A read cursor over bytes it does not own; they must outlive the open file. Seek and Read keep
// pos between 0 and size.
struct Memory {
  const char* data;
  sf_count_t size;
  sf_count_t pos;
};

sf_count_t Length(void* user) { return static_cast<Memory*>(user)->size; }

// With 100 bytes, SEEK_END and offset -10 moves to 90; a target of 101 or below 0 gives -1 and
// leaves the position as it was.
sf_count_t Seek(sf_count_t offset, int whence, void* user) {
  auto* m = static_cast<Memory*>(user);
  sf_count_t base = whence == SEEK_CUR ? m->pos : whence == SEEK_END ? m->size : 0;
  sf_count_t to = base + offset;
  if (to < 0 || to > m->size) return -1;
  m->pos = to;
  return m->pos;
}

sf_count_t Read(void* ptr, sf_count_t count, void* user) {
  auto* m = static_cast<Memory*>(user);
  if (count <= 0) return 0;
  sf_count_t n = std::min(count, m->size - m->pos);
  if (n <= 0) return 0;
  std::memcpy(ptr, m->data + m->pos, static_cast<size_t>(n));
  m->pos += n;
  return n;
}

// The file is opened for reading only, but the callback table has a slot for writing.
sf_count_t Write(const void*, sf_count_t, void*) { return 0; }
sf_count_t Tell(void* user) { return static_cast<Memory*>(user)->pos; }

std::optional<DecodedAudio> Fail(std::string* error, std::string why) {
  if (error) *error = std::move(why);
  return std::nullopt;
}

// Closes the file on every way out of Decode, the early refusals included.
struct FileCloser {
  SNDFILE* file;
  ~FileCloser() {
    if (file) sf_close(file);
  }
};

// Reads the first stream's three Vorbis headers and sets a decoder up over them. The library's
// own Ogg reader loses memory when it meets headers it cannot use, so it only ever sees
// streams that pass here; anything that is not Vorbis (Opus, say) is refused too.
bool VorbisHeadersUsable(std::string_view bytes) {
  ogg_sync_state sync;
  ogg_sync_init(&sync);
  ogg_stream_state stream{};
  bool streamOpen = false;
  vorbis_info info;
  vorbis_comment comment;
  vorbis_info_init(&info);
  vorbis_comment_init(&comment);
  int headers = 0;
  bool failed = false;
  // All the bytes go in at once, so running out of pages means the input has ended. If no buffer
  // could be had, the loop is skipped and the zero header count makes the stream unusable.
  char* buffer = ogg_sync_buffer(&sync, static_cast<long>(bytes.size()));
  if (buffer) {
    std::memcpy(buffer, bytes.data(), bytes.size());
    ogg_sync_wrote(&sync, static_cast<long>(bytes.size()));
  }
  ogg_page page;
  ogg_packet packet;
  for (int got; buffer && !failed && headers < 3 && (got = ogg_sync_pageout(&sync, &page)) != 0;) {
    if (got < 0) continue;  // bytes skipped to the next page
    if (!streamOpen) {
      ogg_stream_init(&stream, ogg_page_serialno(&page));
      streamOpen = true;
    }
    // Ogg may interleave several logical streams; the first page picks the one to test and pages
    // of others are passed over.
    if (ogg_page_serialno(&page) != stream.serialno) continue;
    if (ogg_stream_pagein(&stream, &page) < 0) break;
    // One page can carry several packets, and a header can span pages, so packets are drained
    // after each page until three headers are in.
    while (!failed && headers < 3 && ogg_stream_packetout(&stream, &packet) == 1) {
      if (vorbis_synthesis_headerin(&info, &comment, &packet) < 0)
        failed = true;
      else
        ++headers;
    }
  }
  bool usable = !failed && headers == 3;
  // Headers can parse one by one and still not give a working decoder, so one is set up and torn
  // down as the last test.
  if (usable) {
    vorbis_dsp_state dsp;
    if (vorbis_synthesis_init(&dsp, &info) == 0) {
      vorbis_block block;
      usable = vorbis_block_init(&dsp, &block) == 0;
      if (usable) vorbis_block_clear(&block);
      vorbis_dsp_clear(&dsp);
    } else {
      usable = false;
    }
  }
  // The info is cleared after the decoder state above, which points into it.
  vorbis_comment_clear(&comment);
  vorbis_info_clear(&info);
  if (streamOpen) ogg_stream_clear(&stream);
  ogg_sync_clear(&sync);
  return usable;
}

bool IsOgg(std::string_view bytes) { return bytes.size() >= 4 && bytes.substr(0, 4) == "OggS"; }

}  // namespace

bool AudioDecoder::LooksLikeAudio(std::string_view bytes) {
  if (bytes.size() >= 12 && bytes.substr(0, 4) == "RIFF" && bytes.substr(8, 4) == "WAVE") return true;
  return bytes.size() >= 4 && bytes.substr(0, 4) == "OggS";
}

std::optional<DecodedAudio> AudioDecoder::Decode(std::string_view bytes, std::string* error) {
  // Checked first so the library never guesses among its other formats.
  if (!LooksLikeAudio(bytes)) return Fail(error, "not a WAV or Ogg file");
  if (IsOgg(bytes) && !VorbisHeadersUsable(bytes)) return Fail(error, "not an Ogg Vorbis stream with usable headers");
  Memory memory{bytes.data(), static_cast<sf_count_t>(bytes.size()), 0};
  SF_VIRTUAL_IO io{Length, Seek, Read, Write, Tell};
  SF_INFO info{};
  FileCloser file{sf_open_virtual(&io, SFM_READ, &info, &memory)};
  // No handle exists after a failed open, so the library is asked for its general error instead of
  // a file's.
  if (!file.file) return Fail(error, std::string("unreadable audio: ") + sf_strerror(nullptr));
  int container = info.format & SF_FORMAT_TYPEMASK;
  if (container != SF_FORMAT_WAV && container != SF_FORMAT_WAVEX && container != SF_FORMAT_OGG)
    return Fail(error, "not a WAV or Ogg file");
  if (info.channels < 1 || info.channels > kMaxChannels) return Fail(error, "unsupported channel count");
  if (info.samplerate < 1 || info.samplerate > kMaxFrequency) return Fail(error, "unsupported frequency");

  DecodedAudio out;
  out.channels = info.channels;
  out.frequency = info.samplerate;
  // Read until the data ends instead of trusting the frame count the header claims.
  constexpr sf_count_t kChunkFrames = 4096;
  std::vector<float> chunk(static_cast<size_t>(kChunkFrames) * static_cast<size_t>(info.channels));
  for (;;) {
    sf_count_t got = sf_readf_float(file.file, chunk.data(), kChunkFrames);
    if (got <= 0) break;
    size_t values = static_cast<size_t>(got) * static_cast<size_t>(info.channels);
    // Tested before the insert, so the output never grows past the limit; reaching exactly
    // kMaxSamples is still accepted.
    if (out.samples.size() + values > kMaxSamples) return Fail(error, "audio too long");
    out.samples.insert(out.samples.end(), chunk.begin(), chunk.begin() + static_cast<std::ptrdiff_t>(values));
  }
  // A read of 0 frames ends the loop for damage as well as for the normal end; only the error
  // state tells them apart.
  if (sf_error(file.file) != SF_ERR_NO_ERROR)
    return Fail(error, std::string("damaged audio: ") + sf_strerror(file.file));
  out.frames = static_cast<int>(out.samples.size() / static_cast<size_t>(out.channels));
  return out;
}

}  // namespace engine
