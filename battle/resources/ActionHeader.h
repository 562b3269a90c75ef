#pragma once
// An action script as far as the resources reach into it: the effect templates it spawns, the
// clips of its motion events and the weapon form it plays in. The timed events themselves belong
// to the presentation.
#include "data/battle/WeaponForm.h"
#include "battle/resources/MotionEventArgs.h"
#include "engine/Object.h"
#include "engine/RefList.h"
#include "engine/SceneObject.h"

namespace Battle {

class ActionHeader : public engine::Object {
 public:
  static constexpr const char* kTypeName = "Battle.ActionHeader";

  // One per effect event; empty slots stand for events without a template.
  engine::RefList<engine::SceneObject> effectTemplates;
  MotionEventArgsList motionArgs;
  WeaponForm weaponForm = WeaponForm::Long;

  static void DescribeFields(auto& f) {
    f.Field("effectTemplates", &ActionHeader::effectTemplates);
    f.Field("motionArgs", &ActionHeader::motionArgs);
    f.Field("weaponForm", &ActionHeader::weaponForm);
  }
};

}  // namespace Battle
