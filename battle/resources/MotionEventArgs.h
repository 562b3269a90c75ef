#pragma once
// The clips of one motion event of an action script, with the replacements an actor loads for
// its body and weapon kind.
#include <memory>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/TypeRegistry.h"
#include "engine/animation/AnimationClip.h"

namespace Battle {

class MotionEventArgs {
 public:
  engine::Ref<engine::AnimationClip> charaMotion;
  engine::Ref<engine::AnimationClip> weaponMotion;
  bool isNeedToChangeWeaponMotion = false;

  // The replacement body clip when one is stored, else the event's own.
  engine::AnimationClip* motion() const { return motion_ ? motion_.Get() : charaMotion.Get(); }
  void SetMotion(engine::AnimationClip* clip) { motion_ = clip; }
  // The replacement arms clip when one is stored, else the event's own.
  engine::AnimationClip* armsMotion() const { return armsMotion_ ? armsMotion_.Get() : weaponMotion.Get(); }
  void SetArmsMotion(engine::AnimationClip* clip) { armsMotion_ = clip; }

 private:
  engine::Ref<engine::AnimationClip> motion_;
  engine::Ref<engine::AnimationClip> armsMotion_;
};

// The motion events of a script in event order; a serialized field of the script asset:
// an array of {"charaMotion": reference, "weaponMotion": reference, "isNeedToChangeWeaponMotion": bool}.
class MotionEventArgsList : public std::vector<std::shared_ptr<MotionEventArgs>> {
 public:
  bool ReadField(const nlohmann::json& value, const engine::ReferenceResolver& resolve);
  // Each copy of a script keeps replacement clips of its own.
  void CopyField(const MotionEventArgsList& src);
  void RemapField(const engine::ReferenceRemap& remap);
};

}  // namespace Battle
