/*
 * Keeps the animators at or below this object at the battle speed, from Start until the object is
 * destroyed.
 */
#include "battle/presentation/BattleCutInSpeed.h"

#include "battle/flow/BattleTime.h"
#include "engine/SceneObject.h"
#include "engine/animation/Animator.h"

namespace Battle {

void BattleCutInSpeed::Start() {
  SetSpeed(BattleTime::battleSpeed());
  subscription_ = BattleTime::onChangedBattleSpeed().Add([this](float) { SetSpeed(BattleTime::battleSpeed()); });
}

void BattleCutInSpeed::OnDestroy() {
  // The token is empty if Start never ran, and then there is nothing to remove.
  if (subscription_) BattleTime::onChangedBattleSpeed().Remove(*subscription_);
  subscription_.reset();
}

void BattleCutInSpeed::SetSpeed(float speed) {
  // Looked up anew at each change, so no list of animators can go stale.
  for (engine::Animator* animator : GetSceneObject()->GetComponentsInChildren<engine::Animator>()) animator->SetSpeed(speed);
}

ENGINE_REGISTER_TYPE(BattleCutInSpeed);

}  // namespace Battle
