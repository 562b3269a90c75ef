#pragma once
#include <string>
#include <vector>

#include "engine/Object.h"

namespace Utility {

// Described lists of references to other assets, filled in by content authors.
class AssignDataAsset : public engine::Object {
 public:
  struct Objects {
    std::string _description;
    std::vector<engine::Ref<engine::Object>> _objects;
  };

  std::string _description;
  std::vector<Objects> _objects;

  // Only the description is read from an asset file: the field descriptions have no form for
  // lists of references yet.
  static void DescribeFields(auto& f) { f.Field("_description", &AssignDataAsset::_description); }
};

}  // namespace Utility
