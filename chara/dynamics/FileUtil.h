#pragma once
// The kit's text file reads and writes: the encoding is recognised from a file's first bytes,
// writing uses UTF-8 without a byte-order mark unless told otherwise, and every failure gives
// an empty result or false.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text/TextEncoding.h"

namespace Corvel {

class FileUtil {
 public:
  using Encoding = platform::text::TextEncoding;

  // By the first four bytes: EF BB BF UTF-8, FF FE UTF-16 LE, FE FF UTF-16 BE, "<?xm" UTF-8,
  // 3C 00 UTF-16 LE, 00 3C UTF-16 BE; else the default.
  static Encoding TryToDetectEncoding(const std::string& path, Encoding defaultEncoding);
  static Encoding TryToDetectEncoding(const std::string& path);
  // `count` bytes: the start of the file, zero beyond its end or when it cannot be read.
  static std::vector<std::uint8_t> ReadFirstBytesOfFile(const std::string& path, int count);
  static bool CheckIfBufferStartsWithHeader(std::span<const std::uint8_t> buffer, std::span<const std::uint8_t> header);

  // Decoded with the detected encoding, without its byte-order mark; empty when unreadable.
  static std::string ReadAllText(const std::string& path, Encoding defaultEncoding);
  static std::string ReadAllText(const std::string& path);
  // Split at CR LF, LF or CR (a line end closing the text adds no empty line).
  static std::vector<std::string> ReadAllLines(const std::string& path, Encoding defaultEncoding);
  static std::vector<std::string> ReadAllLines(const std::string& path);

  // Creates or replaces the file. No encoding: UTF-8 without a mark; a given encoding is
  // written with its mark. False on any failure.
  static bool WriteAllText(const std::string& path, std::string_view text,
                           std::optional<Encoding> encoding = std::nullopt);

  // Opening a file browser belongs to authoring tools; nothing happens at run time.
  static void ExploreToDirectory(const std::string& path);

  static bool FileExists(const std::string& path);
  // The whole file, or nothing when it cannot be read.
  static std::optional<std::string> ReadAllBytes(const std::string& path);
  // Lines as ReadAllLines splits them.
  static std::vector<std::string> SplitLines(std::string_view text);
};

}  // namespace Corvel
