#pragma once
#include <memory>

#include "battle/flow/SystemParameterDefineData.h"
#include "engine/Object.h"

namespace Battle {

class SystemParameterFactory {
 public:
  static constexpr const char* PATH = "DataAssets/System/SystemParameterDefineData";

  // The asset from the built-in resources, loaded afresh. When it cannot be loaded the error is
  // logged and a new asset with the default values stands in, so a battle can still start.
  engine::Ref<SystemParameterDefineData> MakeSystemParameterDefine();
};

}  // namespace Battle
