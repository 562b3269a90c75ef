/*
 * Converts the nested morph curves to and from JSON, one pair of functions per level. The library
 * finds them by argument type, so converting a mesh entry also converts the targets inside it.
 */
#include "chara/animation/MorphAnimation.h"

#include "engine/SceneObject.h"

namespace Corvel {

void from_json(const nlohmann::json& j, MorphAnimation::MorphTargetWeightAnimation& target) {
  target.targetName = j.value("targetName", std::string());
  std::vector<AnimationFrameSet::FrameValuePair> pairs;
  // A missing list gives a curve without pairs, and a missing number in a pair reads as 0. A
  // "frameValues" that is not an array makes get_ref throw.
  if (auto values = j.find("frameValues"); values != j.end()) {
    pairs.reserve(values->size());
    for (const nlohmann::json& pair : values->get_ref<const nlohmann::json::array_t&>())
      pairs.emplace_back(pair.value("frameTime", 0.0F), pair.value("frameValue", 0.0F));
  }
  // Goes through the setter instead of filling frameValues directly, so the inverse intervals
  // match the new pairs.
  target.SetFrameValues(std::move(pairs));
}

void to_json(nlohmann::json& j, const MorphAnimation::MorphTargetWeightAnimation& target) {
  // Starts as an explicit array, so a curve without pairs is written as [] and not as null, which
  // the reader above would refuse.
  nlohmann::json pairs = nlohmann::json::array();
  for (const AnimationFrameSet::FrameValuePair& pair : target.frameValues)
    pairs.push_back({{"frameTime", pair.frameTime}, {"frameValue", pair.frameValue}});
  j = nlohmann::json{{"targetName", target.targetName}, {"frameValues", std::move(pairs)}};
}

void from_json(const nlohmann::json& j, MorphAnimation::MorphObjectWeightAnimation& object) {
  object.baseObjectName = j.value("baseObjectName", std::string());
  object.morphTargetAnimations = j.value("morphTargetAnimations", std::vector<MorphAnimation::MorphTargetWeightAnimation>());
}

void to_json(nlohmann::json& j, const MorphAnimation::MorphObjectWeightAnimation& object) {
  j = nlohmann::json{{"baseObjectName", object.baseObjectName}, {"morphTargetAnimations", object.morphTargetAnimations}};
}

ENGINE_REGISTER_TYPE(MorphAnimation);

}  // namespace Corvel
