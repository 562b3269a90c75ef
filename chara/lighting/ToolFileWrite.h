#pragma once
// Writing the kit tools' image exports: a path that climbs with a ".." segment is refused, and
// every failure comes back to the caller with its reason.
#include <cstdint>
#include <span>
#include <string>

namespace Corvel {

struct ToolFileWriteResult {
  bool written = false;
  std::string error;  // empty when written
};

// Creates or replaces the file with the bytes.
ToolFileWriteResult WriteToolFile(const std::string& path, std::span<const std::uint8_t> bytes);

}  // namespace Corvel
