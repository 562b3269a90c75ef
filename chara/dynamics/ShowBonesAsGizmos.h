#pragma once
// Marks a rig whose bones an editor view draws; nothing at run time.
#include "engine/Behaviour.h"

namespace Corvel {

class ShowBonesAsGizmos : public engine::Behaviour {
 public:
  static constexpr const char* kTypeName = "Corvel.ShowBonesAsGizmos";
};

}  // namespace Corvel
