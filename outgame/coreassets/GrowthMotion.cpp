/*
 * Gives the animator a one-state controller unless it already has one.
 */
#include "outgame/coreassets/GrowthMotion.h"

#include "engine/SceneObject.h"
#include "engine/animation/Animator.h"

namespace OutGame::CoreAssets {

void GrowthMotion::Awake() {
  engine::Animator* animator = GetComponent<engine::Animator>();
  if (!animator || animator->GetRuntimeAnimatorController()) return;
  _controller = std::make_unique<engine::RuntimeAnimatorController>(GetSceneObject()->Name());
  // The length is read here, so a later SetLength doesn't change this state.
  _controller->AddState({STATE_PLAY, _length, false, 1, {}});
  // The animator gets a bare pointer; _controller keeps ownership.
  animator->SetRuntimeAnimatorController(_controller.get());
}

ENGINE_REGISTER_TYPE(GrowthMotion);

}  // namespace OutGame::CoreAssets
