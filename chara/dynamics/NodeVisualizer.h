#pragma once
// Marks an object for authoring views; no behaviour at run time.
#include "engine/Behaviour.h"

namespace Corvel {

class NodeVisualizer : public engine::Behaviour {
 public:
  static constexpr const char* kTypeName = "Corvel.NodeVisualizer";
};

}  // namespace Corvel
