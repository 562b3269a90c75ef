#pragma once
#include <memory>
#include <string>

#include "engine/Object.h"

namespace Ostrel::Network {

// Developer settings of the server client, kept as a data asset.
class OxaLocalDebugOptions : public engine::Object {
 public:
  bool isLocalDebug = false;
  std::string debugUserId;

  // The asset that was set, else an empty one made on first use.
  static OxaLocalDebugOptions* Instance();
  static void SetInstance(OxaLocalDebugOptions* options);

  static void DescribeFields(auto& f) {
    f.Field("isLocalDebug", &OxaLocalDebugOptions::isLocalDebug);
    f.Field("debugUserId", &OxaLocalDebugOptions::debugUserId);
  }
};

}  // namespace Ostrel::Network
