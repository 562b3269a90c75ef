/*
 * Reads, decodes and writes whole files, and cuts text into lines. The text readers go through
 * ReadDecoded, which loads the bytes with ReadAllBytes and lets Detect match the first four
 * against kHeaders; the caller's encoding counts only when no entry fits. ReadAllLines then passes
 * the decoded text to SplitLines. No state is kept between calls, so each one opens the file anew.
 */
#include "chara/dynamics/FileUtil.h"

#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

namespace Corvel {
namespace {

// Only the first length bytes are compared; the zeros that fill up a two-byte entry play no part.
struct Header {
  std::array<std::uint8_t, 4> bytes;
  std::size_t length;
  FileUtil::Encoding encoding;
};

// Tested in this order; the first that the file starts with decides.
constexpr Header kHeaders[] = {
    {{0xEF, 0xBB, 0xBF}, 3, FileUtil::Encoding::Utf8},
    {{0xFF, 0xFE}, 2, FileUtil::Encoding::Utf16LE},
    {{0xFE, 0xFF}, 2, FileUtil::Encoding::Utf16BE},
    {{0x3C, 0x3F, 0x78, 0x6D}, 4, FileUtil::Encoding::Utf8},
    {{0x3C, 0x00}, 2, FileUtil::Encoding::Utf16LE},
    {{0x00, 0x3C}, 2, FileUtil::Encoding::Utf16BE},
};

// For example, 3C 00 3F 00 fails the first four entries, the fourth at its second byte, and
// matches the fifth, giving UTF-16 LE.
FileUtil::Encoding Detect(std::span<const std::uint8_t> first, FileUtil::Encoding defaultEncoding) {
  for (const Header& header : kHeaders)
    if (FileUtil::CheckIfBufferStartsWithHeader(first, std::span(header.bytes.data(), header.length)))
      return header.encoding;
  return defaultEncoding;
}

std::span<const std::uint8_t> AsBytes(const std::string& s) {
  return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

// Detection uses the bytes already loaded, so the encoding and the text come from the same read.
// An empty optional means the file could not be read, which differs from an empty text.
std::optional<std::string> ReadDecoded(const std::string& path, FileUtil::Encoding defaultEncoding) {
  const std::optional<std::string> bytes = FileUtil::ReadAllBytes(path);
  if (!bytes) return std::nullopt;
  std::array<std::uint8_t, 4> first{};
  for (std::size_t i = 0; i < first.size() && i < bytes->size(); ++i) first[i] = static_cast<std::uint8_t>((*bytes)[i]);
  return platform::text::DecodeText(AsBytes(*bytes), Detect(first, defaultEncoding));
}

}  // namespace

FileUtil::Encoding FileUtil::TryToDetectEncoding(const std::string& path, Encoding defaultEncoding) {
  return Detect(ReadFirstBytesOfFile(path, 4), defaultEncoding);
}

FileUtil::Encoding FileUtil::TryToDetectEncoding(const std::string& path) {
  return TryToDetectEncoding(path, platform::text::kDefaultEncoding);
}

// A zero or negative count gives an empty buffer.
std::vector<std::uint8_t> FileUtil::ReadFirstBytesOfFile(const std::string& path, int count) {
  std::vector<std::uint8_t> buffer(count > 0 ? static_cast<std::size_t>(count) : 0, 0);
  if (buffer.empty() || path.empty()) return buffer;
  std::ifstream in;
  try {
    in.open(std::filesystem::path(path), std::ios::binary);
  } catch (...) {
    return buffer;
  }
  if (!in) return buffer;
  // A file shorter than count fills only the front; the rest keeps the zeros set at construction.
  in.read(reinterpret_cast<char*>(buffer.data()), static_cast<std::streamsize>(buffer.size()));
  return buffer;
}

bool FileUtil::CheckIfBufferStartsWithHeader(std::span<const std::uint8_t> buffer,
                                             std::span<const std::uint8_t> header) {
  // Must come before the loop, which indexes buffer up to the header's length.
  if (header.size() > buffer.size()) return false;
  for (std::size_t i = 0; i < header.size(); ++i)
    if (buffer[i] != header[i]) return false;
  return true;
}

std::string FileUtil::ReadAllText(const std::string& path, Encoding defaultEncoding) {
  return ReadDecoded(path, defaultEncoding).value_or(std::string());
}

std::string FileUtil::ReadAllText(const std::string& path) {
  // The detected encoding is passed only as the fallback, since ReadDecoded detects again from the
  // bytes it loads.
  return ReadAllText(path, TryToDetectEncoding(path));
}

std::vector<std::string> FileUtil::ReadAllLines(const std::string& path, Encoding defaultEncoding) {
  const std::optional<std::string> text = ReadDecoded(path, defaultEncoding);
  // An unreadable file and an empty one both end up as no lines.
  return text ? SplitLines(*text) : std::vector<std::string>{};
}

std::vector<std::string> FileUtil::ReadAllLines(const std::string& path) {
  return ReadAllLines(path, TryToDetectEncoding(path));
}

bool FileUtil::WriteAllText(const std::string& path, std::string_view text, std::optional<Encoding> encoding) {
  if (path.empty()) return false;
  // Encoding is done before the file is opened, because opening truncates what was there.
  const std::string bytes = encoding ? platform::text::EncodeText(text, *encoding, true)
                                     : platform::text::EncodeText(text, Encoding::Utf8, false);
  try {
    std::ofstream out(std::filesystem::path(path), std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffered bytes, so a write that fails only then still shows in fail();
    // the destructor would lose that error.
    out.close();
    return !out.fail();
  } catch (...) {
    return false;
  }
}

void FileUtil::ExploreToDirectory(const std::string& /*path*/) {}

bool FileUtil::FileExists(const std::string& path) {
  if (path.empty()) return false;
  std::error_code error;
  // The error_code overload reports a failed lookup as false instead of throwing; directories give
  // false too.
  return std::filesystem::is_regular_file(std::filesystem::path(path), error);
}

std::optional<std::string> FileUtil::ReadAllBytes(const std::string& path) {
  if (!FileExists(path)) return std::nullopt;
  try {
    std::ifstream in(std::filesystem::path(path), std::ios::binary);
    if (!in) return std::nullopt;
    // The extra parentheses around the first argument keep this from being parsed as a function
    // declaration.
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Reaching the end of the file is normal here; only bad() marks a real read error.
    if (in.bad()) return std::nullopt;
    return bytes;
  } catch (...) {
    return std::nullopt;
  }
}

// For example, "a\r\nb\n\nc" gives "a", "b", "" and "c": the empty line between two line ends is
// kept.
std::vector<std::string> FileUtil::SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\n' && text[i] != '\r') continue;
    lines.emplace_back(text.substr(start, i - start));
    // Steps over the LF of a CR LF pair, which would otherwise count as a second, empty line.
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    start = i + 1;
  }
  if (start < text.size()) lines.emplace_back(text.substr(start));
  return lines;
}

}  // namespace Corvel
