#pragma once
#include "engine/Behaviour.h"
#include "engine/Object.h"

namespace Battle {

// A screen-effect component: runs the effects of its profile; none switches them off.
class PostEffectVolume : public engine::Behaviour {
 public:
  engine::Ref<engine::Object> profile;
  static void DescribeFields(auto& f) { f.Field("profile", &PostEffectVolume::profile); }
};

}  // namespace Battle
