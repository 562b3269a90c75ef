#include "battle/presentation/EffectActorHeadTracker.h"

#include "battle/actors/Actor.h"
#include "battle/presentation/EffectUtility.h"
#include "battle/resources/ActorModel.h"
#include "engine/SceneObject.h"
#include "engine/TypeRegistry.h"
#include "foundation/transform/GUtility.h"

namespace Battle::Effect {

void EffectActorHeadTracker::Init(Actor* target, const engine::Vector3& offset, bool isRegenerate) {
  actor = target;
  offsetPos = offset;
  if (!target) return;
  if (isRegenerate) {
    targetPosObject = target->GetTransform();
  } else {
    engine::Transform* node = nullptr;
    const ActorModel* model = EffectUtility::ModelOf(target);
    if (engine::SceneObject* root = model ? model->Model() : nullptr)
      for (const char* name : {HEAD, JOINT_HEAD, NECK, JOINT_NECK})
        if ((node = Utility::GUtility::SearchTransform(root->GetTransform(), name, false))) break;
    if (!node && model) node = model->_head ? model->_head.Get() : model->_jointRoot.Get();
    targetPosObject = node;
    if (node) {
      const std::string& found = node->GetSceneObject()->Name();
      if (found == JOINT_NECK || (found == JOINT_HEAD && target->IsEnemy())) offsetPos.z -= 1.5f;
    }
  }
  Update();
}

void EffectActorHeadTracker::Update() {
  if (!targetPosObject) return;
  targetPos = targetPosObject->Position();
  GetSceneObject()->GetTransform()->SetPosition(targetPos + offsetPos);
}

ENGINE_REGISTER_TYPE(EffectActorHeadTracker);

}  // namespace Battle::Effect
