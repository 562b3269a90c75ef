#pragma once
// How morph data finds its meshes and their targets: -1 when there is none.
#include <string_view>

namespace Corvel {

class IMorphObjectMapper {
 public:
  virtual ~IMorphObjectMapper() = default;
  virtual int GetBaseObjectIndex(std::string_view meshName) const = 0;
  virtual int GetTargetIndex(int meshIndex, std::string_view targetName) const = 0;
};

}  // namespace Corvel
