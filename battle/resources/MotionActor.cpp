#include "battle/resources/MotionActor.h"

#include "battle/actors/ActorAnimation.h"
#include "battle/resources/AbsorbMotionOffset.h"
#include "engine/SceneObject.h"

namespace Battle {

ENGINE_REGISTER_TYPE(MotionActor);

AbsorbMotionOffset* MotionActor::absorbMotionOffset() const { return GetSceneObject()->GetComponent<AbsorbMotionOffset>(); }
ActorAnimation* MotionActor::actorAnimation() const { return GetSceneObject()->GetComponent<ActorAnimation>(); }

}  // namespace Battle
