/*
 * Checks the path, then replaces the file with the bytes in one write, turning each failed step
 * into a result with its message.
 */
#include "chara/lighting/ToolFileWrite.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <string_view>

namespace Corvel {
namespace {

bool ClimbsOut(std::string_view path) {
  std::size_t start = 0;
  while (start <= path.size()) {
    std::size_t end = path.find_first_of("/\\", start);
    if (end == std::string_view::npos) end = path.size();
    // Whole segments are compared, so "a/../b" is refused while "a..b/c" passes.
    if (path.substr(start, end - start) == "..") return true;
    start = end + 1;
  }
  return false;
}

}  // namespace

ToolFileWriteResult WriteToolFile(const std::string& path, std::span<const std::uint8_t> bytes) {
  if (path.empty()) return {false, "no file path"};
  if (ClimbsOut(path)) return {false, "the path may not contain \"..\" segments: " + path};
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) return {false, "cannot open " + path + ": " + std::strerror(errno)};
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // Closing flushes the buffer, so an error that shows only then is still caught below.
  out.close();
  if (!out) return {false, "cannot write " + path};
  return {true, {}};
}

}  // namespace Corvel
