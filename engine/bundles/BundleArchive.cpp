/*
 * Encodes and decodes the archive layout: four magic bytes, a 32-bit size, a table of contents of
 * that size, then the asset bytes back to back. Write produces the whole file in memory, while
 * ReadToc needs only the header and table plus the file's size, so assets can stay on disk. Cursor
 * and Put are the two halves of the same little-endian encoding and must change together.
 */
#include "engine/bundles/BundleArchive.h"

#include <cstring>
#include <limits>
#include <stdexcept>

namespace engine {
namespace {

constexpr char kMagic[4] = {'R', 'K', 'B', '1'};

// Reads forward through a span and returns false rather than passing its end. pos_ never exceeds
// the size, so the subtraction in Remaining cannot wrap. A failed Str may already have consumed
// its length, so a caller must give up after a failure.
class Cursor {
 public:
  explicit Cursor(std::span<const uint8_t> bytes) : bytes_(bytes) {}
  bool U8(uint8_t& v) { return Fixed(&v, 1); }
  bool U16(uint16_t& v) { return Int(v); }
  bool U32(uint32_t& v) { return Int(v); }
  bool U64(uint64_t& v) { return Int(v); }
  bool Str(std::string& s) {
    uint16_t n = 0;
    if (!U16(n) || bytes_.size() - pos_ < n) return false;
    s.assign(reinterpret_cast<const char*>(bytes_.data() + pos_), n);
    pos_ += n;
    return true;
  }
  size_t Remaining() const { return bytes_.size() - pos_; }

 private:
  template <class T>
  bool Int(T& v) {
    uint8_t raw[sizeof(T)];
    if (!Fixed(raw, sizeof(T))) return false;
    v = 0;
    // Low byte first on any host: bytes 34 12 (hex) give 0x1234. The cast before the shift matters
    // for 64-bit values, whose top byte moves by 56 bits, more than an int holds.
    for (size_t i = 0; i < sizeof(T); ++i) v |= static_cast<T>(static_cast<T>(raw[i]) << (8 * i));
    return true;
  }
  bool Fixed(uint8_t* out, size_t n) {
    if (Remaining() < n) return false;
    std::memcpy(out, bytes_.data() + pos_, n);
    pos_ += n;
    return true;
  }
  std::span<const uint8_t> bytes_;
  size_t pos_ = 0;
};

template <class T>
void Put(std::vector<uint8_t>& out, T v) {
  for (size_t i = 0; i < sizeof(T); ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

void PutStr(std::vector<uint8_t>& out, const std::string& s) {
  // Refused rather than cut, because the length field has 16 bits: 65536 would be stored as 0 and
  // everything after it misread.
  if (s.size() > std::numeric_limits<uint16_t>::max()) throw std::length_error("bundle text longer than 65535 bytes");
  Put<uint16_t>(out, static_cast<uint16_t>(s.size()));
  out.insert(out.end(), s.begin(), s.end());
}

void Fail(std::string* error, const char* why) {
  if (error) *error = why;
}

}  // namespace

// Changes only A to Z, whatever the locale, and leaves UTF-8 bytes alone. Write and LoadAsset both
// use it, so stored and requested names compare equal.
std::string AsciiLower(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

std::optional<uint32_t> BundleArchive::TocSize(std::span<const uint8_t> header) {
  if (header.size() < kHeaderSize || std::memcmp(header.data(), kMagic, 4) != 0) return std::nullopt;
  Cursor c(header.subspan(4, 4));
  uint32_t size = 0;
  c.U32(size);
  return size;
}

std::optional<BundleToc> BundleArchive::ReadToc(std::span<const uint8_t> bytes, uint64_t fileSize,
                                                std::string* error) {
  auto tocSize = TocSize(bytes);
  if (!tocSize) return Fail(error, "not a bundle archive"), std::nullopt;
  if (bytes.size() - kHeaderSize < *tocSize || fileSize < kHeaderSize + uint64_t{*tocSize})
    return Fail(error, "table of contents runs past the end"), std::nullopt;
  BundleToc toc;
  toc.dataStart = kHeaderSize + uint64_t{*tocSize};
  const uint64_t dataSize = fileSize - toc.dataStart;
  Cursor c(bytes.subspan(kHeaderSize, *tocSize));
  uint32_t depCount = 0;
  // Each name takes at least its two length bytes, so 100 remaining bytes allow at most 50 names.
  // Checking this before the resize keeps a false count from allocating a huge list.
  if (!c.U32(depCount) || depCount > c.Remaining() / 2) return Fail(error, "bad dependency list"), std::nullopt;
  toc.dependencies.resize(depCount);
  for (auto& dep : toc.dependencies)
    if (!c.Str(dep) || dep.empty()) return Fail(error, "bad dependency name"), std::nullopt;
  uint32_t main = 0, count = 0;
  if (!c.U32(main) || !c.U32(count)) return Fail(error, "truncated table of contents"), std::nullopt;
  // Each entry takes at least 2 + 1 + 8 + 8 bytes; a count beyond that cannot be true.
  if (count > c.Remaining() / 19) return Fail(error, "asset count past the end"), std::nullopt;
  toc.entries.resize(count);
  for (auto& e : toc.entries) {
    uint8_t type = 0;
    if (!c.Str(e.name) || !c.U8(type) || !c.U64(e.offset) || !c.U64(e.size))
      return Fail(error, "truncated asset entry"), std::nullopt;
    if (e.name.empty()) return Fail(error, "asset without a name"), std::nullopt;
    if (type >= kBundleAssetTypeCount) return Fail(error, "unknown asset type"), std::nullopt;
    // Compared by subtraction because offset + size could wrap in 64 bits. With 100 data bytes,
    // offset 40 and size 70 fail, since only 60 bytes remain.
    if (e.offset > dataSize || e.size > dataSize - e.offset)
      return Fail(error, "asset bytes outside the archive"), std::nullopt;
    e.type = static_cast<BundleAssetType>(type);
  }
  if (main != kNoMain) {
    if (main >= count) return Fail(error, "main asset index past the entries"), std::nullopt;
    toc.mainIndex = main;
  }
  return toc;
}

std::vector<uint8_t> BundleArchive::Write(const std::vector<std::string>& dependencies,
                                          const std::vector<InputAsset>& assets, std::optional<uint32_t> mainIndex) {
  std::vector<uint8_t> toc;
  Put<uint32_t>(toc, static_cast<uint32_t>(dependencies.size()));
  for (const auto& dep : dependencies) PutStr(toc, dep);
  // An index past the assets is written as no main asset, since ReadToc would refuse the archive
  // otherwise.
  Put<uint32_t>(toc, mainIndex && *mainIndex < assets.size() ? *mainIndex : kNoMain);
  Put<uint32_t>(toc, static_cast<uint32_t>(assets.size()));
  // Offsets are relative to the data area: sizes 10, 5 and 7 give 0, 10 and 15. The loop that
  // appends the bytes must therefore keep this same order.
  uint64_t offset = 0;
  for (const auto& a : assets) {
    PutStr(toc, AsciiLower(a.name));
    Put<uint8_t>(toc, static_cast<uint8_t>(a.type));
    Put<uint64_t>(toc, offset);
    Put<uint64_t>(toc, a.bytes.size());
    offset += a.bytes.size();
  }
  std::vector<uint8_t> out(kMagic, kMagic + 4);
  Put<uint32_t>(out, static_cast<uint32_t>(toc.size()));
  out.insert(out.end(), toc.begin(), toc.end());
  for (const auto& a : assets) out.insert(out.end(), a.bytes.begin(), a.bytes.end());
  return out;
}

}  // namespace engine
