/*
 * Finds parts of an actor's built model through the motion absorber in its hierarchy, which holds
 * the model. The lookup runs anew on each call, so a replaced model is picked up without any cache
 * to clear.
 */
#include "battle/presentation/ActorNodes.h"

#include "battle/actors/Actor.h"
#include "battle/resources/AbsorbMotionOffset.h"
#include "engine/SceneObject.h"

namespace Battle::ActorNodes {

const ActorModel* ModelOf(const Actor& actor) {
  auto* absorb = actor.GetSceneObject()->GetComponentInChildren<AbsorbMotionOffset>(true);
  // The pointer shares no ownership, so callers should not keep it.
  return absorb ? absorb->actorModel().get() : nullptr;
}

engine::Transform* ModelRoot(const Actor& actor) {
  const ActorModel* model = ModelOf(actor);
  engine::SceneObject* root = model ? model->Model() : nullptr;
  return root ? root->GetTransform() : actor.GetSceneObject()->GetTransform();
}

engine::Transform* RootJoint(const Actor& actor) {
  const ActorModel* model = ModelOf(actor);
  if (model && model->_jointRoot) return model->_jointRoot.Get();
  return actor.GetSceneObject()->GetTransform();
}

engine::Transform* Head(const Actor& actor) {
  const ActorModel* model = ModelOf(actor);
  // Null in two cases: no model at all, or a model whose head is not set.
  return model ? model->_head.Get() : nullptr;
}

ActorSizeType HeightClass(const Actor& actor) {
  const ActorModel* model = ModelOf(actor);
  return model ? model->heightSizeType() : ActorSizeType::S;
}

}  // namespace Battle::ActorNodes
