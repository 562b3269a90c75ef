/*
 * Looks up the look-at controller and the voice source among the object's children in Awake,
 * replacing whatever the setters stored before then.
 */
#include "chara/dynamics/DialogChara.h"

#include "chara/dynamics/LookAtController.h"
#include "engine/SceneObject.h"

namespace Corvel {

ENGINE_REGISTER_TYPE(DialogChara);

void DialogChara::SetLookAt(LookAtController* controller) { lookAt_ = controller; }

void DialogChara::Awake() {
  lookAt_ = GetSceneObject()->GetComponentInChildren<LookAtController>();
  voiceSource_ = GetSceneObject()->GetComponentInChildren<engine::AudioSource>();
}

}  // namespace Corvel
