#pragma once
#include <string_view>

namespace app {

// Revision label and product name of this client build.
class RevisionDefinition {
 public:
  static constexpr std::string_view revision = "ver1.00";
  static constexpr std::string_view productName = "custom";
};

}  // namespace app
