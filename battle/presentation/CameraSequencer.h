#pragma once
// The battle's camera sequencer: the cut scenes' "self", "target" and "skilltarget" name the
// actors of the running action; any other key is the base lookup.
#include <string>

#include "sequencer/CameraSequencer.h"

namespace Battle::Presentation {

class CameraSequencer : public sequencer::CameraSequencer {
 public:
  static constexpr const char* kTypeName = "Battle.Presentation.CameraSequencer";

  engine::SceneObject* FindSceneObject(const std::string& name) override;
  // The object of the skill target of the cut scene's actor; none without one.
  engine::SceneObject* GetSkillTarget() const;
};

}  // namespace Battle::Presentation
