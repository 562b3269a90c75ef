/*
 * Turns arbitrary bytes into well-formed UTF-8, copying good sequences unchanged and replacing bad
 * ones. Decode puts the bytes held from the previous call in front of the new ones, checks each
 * sequence against the ranges from Trailing, and holds an unfinished tail unless told to flush.
 * The order of calls on one decoder therefore matters, and the last piece needs a flush, or a cut
 * sequence stays held.
 */
#include "platform/text/Utf8Decoder.h"

#include <vector>

namespace platform::text {
namespace {

constexpr char kReplacement[] = "\xEF\xBF\xBD";

// Bytes that follow `lead` and the range of the first of them; 0 for a byte that leads nothing.
int Trailing(std::uint8_t lead, std::uint8_t& low, std::uint8_t& high) {
  low = 0x80;
  high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) return 1;
  // The narrowed ranges rule out overlong forms after E0 and F0, surrogates after ED, and values
  // above U+10FFFF after F4.
  if (lead == 0xE0) {
    low = 0xA0;
    return 2;
  }
  if (lead == 0xED) {
    high = 0x9F;
    return 2;
  }
  if (lead >= 0xE1 && lead <= 0xEF) return 2;
  if (lead == 0xF0) {
    low = 0x90;
    return 3;
  }
  if (lead >= 0xF1 && lead <= 0xF3) return 3;
  if (lead == 0xF4) {
    high = 0x8F;
    return 3;
  }
  return 0;
}

}  // namespace

void Utf8Decoder::Decode(std::span<const std::uint8_t> bytes, std::string& out, bool flush) {
  std::vector<std::uint8_t> joined;
  std::span<const std::uint8_t> data = bytes;
  // `joined` is declared outside this block because `data` views it for the rest of the call. The
  // count is cleared here since the tail may be stored again below.
  if (pendingCount_ > 0) {
    joined.assign(pending_, pending_ + pendingCount_);
    joined.insert(joined.end(), bytes.begin(), bytes.end());
    data = joined;
    pendingCount_ = 0;
  }
  const std::size_t n = data.size();
  std::size_t i = 0;
  while (i < n) {
    const std::uint8_t lead = data[i];
    if (lead < 0x80) {
      out.push_back(static_cast<char>(lead));
      ++i;
      continue;
    }
    std::uint8_t low, high;
    const int need = Trailing(lead, low, high);
    if (need == 0) {
      out += kReplacement;
      ++i;
      continue;
    }
    std::size_t k = 1;
    bool broken = false;
    for (; k <= static_cast<std::size_t>(need); ++k) {
      if (i + k >= n) break;
      const std::uint8_t b = data[i + k];
      const std::uint8_t lo = k == 1 ? low : 0x80, hi = k == 1 ? high : 0xBF;
      if (b < lo || b > hi) {
        broken = true;
        break;
      }
    }
    if (broken) {
      out += kReplacement;
      // k counts the lead and the accepted bytes, not the offending one, which is read again as a
      // possible lead: E2 82 41 gives one U+FFFD and then "A".
      i += k;
      continue;
    }
    if (k <= static_cast<std::size_t>(need)) {  // cut off by the end of the bytes
      if (flush) {
        out += kReplacement;
      } else {
        // At least one byte is missing from a sequence of at most four, so no more than three are
        // held and pending_ cannot overflow.
        for (std::size_t j = i; j < n; ++j) pending_[pendingCount_++] = data[j];
      }
      return;
    }
    out.append(reinterpret_cast<const char*>(data.data() + i), k);
    i += k;
  }
}

std::string DecodeUtf8(std::span<const std::uint8_t> bytes) {
  Utf8Decoder decoder;
  std::string out;
  out.reserve(bytes.size());
  decoder.Decode(bytes, out, true);
  return out;
}

// The lead byte carries the length and the top bits, and each later byte six more: 20AC becomes E2
// 82 AC. Surrogates and values above 10FFFF are not checked for.
void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out.push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (c >> 6)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else if (c < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (c >> 12)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (c >> 18)));
    out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
}

}  // namespace platform::text
