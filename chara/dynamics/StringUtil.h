#pragma once
// Wildcard patterns over texts: `*` any run of characters, `?` one character, everything else
// literal; the whole text must match, case ignored, line breaks included.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Corvel {

class StringUtil {
 public:
  static bool GlobMatch(std::string_view stringToCheck, std::string_view pattern);
  static std::optional<std::string> GlobFind(const std::vector<std::string>& stringsToCheck, std::string_view pattern);
  static std::vector<std::string> GlobFindAll(const std::vector<std::string>& stringsToCheck, std::string_view pattern);
};

}  // namespace Corvel
