#pragma once
#include <string>

#include "battle/actors/EntityFactory.h"
#include "engine/animation/AnimationClip.h"

namespace Battle {

// Loads motions from the built-in resources by path.
class MotionFactory : public EntityFactory<MotionFactory, std::string, engine::AnimationClip> {
 public:
  // Null when no clip lies at the path; the parent is not used.
  engine::AnimationClip* Create(const std::string& path, engine::Transform* parent) override;
  static void DescribeFields(auto&) {}
};

}  // namespace Battle
