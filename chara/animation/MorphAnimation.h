#pragma once
// A morph animation: per animated mesh, a weight curve per blend-shape target (weight 1 = the
// target fully applied), over the seconds of the kit animation's time base. Stored as an engine
// data asset:
//   {"type": "Corvel.MorphAnimation", "fields": {"frameCount": 60, "frameRate": 30, "length": 2,
//    "wrapMode": 2, "morphObjectAnimations": [{"baseObjectName": "face", "morphTargetAnimations":
//    [{"targetName": "smile", "frameValues": [{"frameTime": 0, "frameValue": 0}, ...]}]}]}}
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "chara/animation/AnimationBase.h"
#include "chara/animation/AnimationFrameSet.h"

namespace Corvel {

class MorphAnimation : public AnimationBase {
 public:
  static constexpr const char* kTypeName = "Corvel.MorphAnimation";

  struct MorphTargetWeightAnimation : AnimationFrameSet {
    MorphTargetWeightAnimation() = default;
    MorphTargetWeightAnimation(std::string target, std::vector<FrameValuePair> pairs)
        : AnimationFrameSet(std::move(pairs)), targetName(std::move(target)) {}
    std::string targetName;
  };
  struct MorphObjectWeightAnimation {
    std::string baseObjectName;
    std::vector<MorphTargetWeightAnimation> morphTargetAnimations;
  };

  std::vector<MorphObjectWeightAnimation> morphObjectAnimations;

  static void DescribeFields(auto& f) {
    AnimationBase::DescribeFields(f);
    f.Field("morphObjectAnimations", &MorphAnimation::morphObjectAnimations);
  }
};

// Pairs as {"frameTime", "frameValue"}; the inverse intervals are computed, never read.
void from_json(const nlohmann::json& j, MorphAnimation::MorphTargetWeightAnimation& target);
void to_json(nlohmann::json& j, const MorphAnimation::MorphTargetWeightAnimation& target);
void from_json(const nlohmann::json& j, MorphAnimation::MorphObjectWeightAnimation& object);
void to_json(nlohmann::json& j, const MorphAnimation::MorphObjectWeightAnimation& object);

}  // namespace Corvel
