/*
 * Turns the object names a cut scene uses into scene objects. Reserved keys are matched without
 * regard to ASCII case and start from the camera rig's cut scene target or the executing skill's
 * target. A name outside those keys goes on to the base sequencer.
 */
#include "battle/presentation/CameraSequencer.h"

#include "battle/actors/Actor.h"
#include "battle/presentation/ActionHeaderEventReceiver.h"
#include "battle/presentation/BattleCamera.h"

namespace Battle::Presentation {

ENGINE_REGISTER_TYPE(CameraSequencer);

namespace {
std::string Lower(std::string text) {
  for (char& c : text)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return text;
}

engine::SceneObject* ObjectOf(Actor* actor) { return actor ? actor->GetSceneObject() : nullptr; }
}  // namespace

engine::SceneObject* CameraSequencer::FindSceneObject(const std::string& name) {
  const std::string key = Lower(name);
  BattleCamera* rig = BattleCamera::main();
  Actor* cutSceneTarget = rig ? rig->cutSceneTarget.Get() : nullptr;
  if (key == "self") return ObjectOf(cutSceneTarget);
  // Without a rig or a cut scene target, the reserved keys "self" and "target" give null instead
  // of trying the base lookup.
  if (key == "target") return cutSceneTarget ? ObjectOf(cutSceneTarget->Target()) : nullptr;
  if (key == "skilltarget") return GetSkillTarget();
  // The base gets the name as written, not the lowered key, so its own matching sees the original
  // case.
  return sequencer::CameraSequencer::FindSceneObject(name);
}

engine::SceneObject* CameraSequencer::GetSkillTarget() const {
  return ObjectOf(ActionHeaderEventReceiver::ExecutionSkillTarget());
}

}  // namespace Battle::Presentation
