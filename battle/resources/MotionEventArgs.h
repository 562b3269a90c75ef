#pragma once
// The arguments of one motion event of an action script: its clips, with the replacements an
// actor loads for its body and weapon kind, and how the motion plays.
#include <memory>
#include <nlohmann/json.hpp>
#include <vector>

#include "battle/presentation/IActionEventArgs.h"
#include "data/battle/WeaponForm.h"
#include "engine/RecordList.h"
#include "engine/TypeRegistry.h"
#include "engine/animation/AnimationClip.h"

namespace Battle {

// How the motion balancer treats gravity and the root while the motion plays.
enum class MotionBalancerMode : int32_t { Normal = 0, ZeroGravity = 1, AbsorbRoot = 2, ResetNormal = 3 };

class MotionEventArgs : public IActionEventArgs, public engine::RecordField<MotionEventArgs> {
 public:
  engine::Ref<engine::AnimationClip> charaMotion;
  engine::Ref<engine::AnimationClip> weaponMotion;  // none: the weapon's default motion
  bool isNeedToChangeWeaponMotion = false;
  float speed = 1;
  bool absorbOffset = false;
  float startTime = 0;
  MotionBalancerMode balancerMode = MotionBalancerMode::Normal;
  bool isChangingForm = false;
  WeaponForm form = WeaponForm::Long;
  bool isOverrideTransitionDuration = false;
  float transitionDuration = 0;

  // The replacement body clip when one is stored, else the event's own.
  engine::AnimationClip* motion() const { return motion_ ? motion_.Get() : charaMotion.Get(); }
  void SetMotion(engine::AnimationClip* clip) { motion_ = clip; }
  // The replacement arms clip when one is stored, else the event's own.
  engine::AnimationClip* armsMotion() const { return armsMotion_ ? armsMotion_.Get() : weaponMotion.Get(); }
  void SetArmsMotion(engine::AnimationClip* clip) { armsMotion_ = clip; }

  // The motion shown is the one that plays (the replacement when stored).
  std::string ToString() const override;
  static void VisitFields(auto& self, auto&& field) {
    field("charaMotion", self.charaMotion);
    field("weaponMotion", self.weaponMotion);
    field("isNeedToChangeWeaponMotion", self.isNeedToChangeWeaponMotion);
    field("speed", self.speed);
    field("absorbOffset", self.absorbOffset);
    field("startTime", self.startTime);
    field("balancerMode", self.balancerMode);
    field("isChangingForm", self.isChangingForm);
    field("form", self.form);
    field("isOverrideTransitionDuration", self.isOverrideTransitionDuration);
    field("transitionDuration", self.transitionDuration);
  }

 private:
  engine::Ref<engine::AnimationClip> motion_;
  engine::Ref<engine::AnimationClip> armsMotion_;
};

// The motion arguments of a script in event order, shared with its motion events; also read on
// its own: an array of {"charaMotion": reference, "weaponMotion": reference,
// "isNeedToChangeWeaponMotion": bool}.
class MotionEventArgsList : public std::vector<std::shared_ptr<MotionEventArgs>> {
 public:
  bool ReadField(const nlohmann::json& value, const engine::ReferenceResolver& resolve);
  // Each copy of a script keeps replacement clips of its own.
  void CopyField(const MotionEventArgsList& src);
  void RemapField(const engine::ReferenceRemap& remap);
};

}  // namespace Battle
