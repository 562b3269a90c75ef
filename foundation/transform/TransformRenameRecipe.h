#pragma once
#include <string>

#include "engine/Object.h"

namespace Utility {

// A stored renaming: replace oldName by newName in every name, or put newName in front.
class TransformRenameRecipe : public engine::Object {
 public:
  std::string oldName;
  std::string newName;
  bool isInsertHead = false;

  static void DescribeFields(auto& f) {
    f.Field("oldName", &TransformRenameRecipe::oldName);
    f.Field("newName", &TransformRenameRecipe::newName);
    f.Field("isInsertHead", &TransformRenameRecipe::isInsertHead);
  }
};

}  // namespace Utility
