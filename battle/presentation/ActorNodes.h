#pragma once
// The nodes of an actor's built model that the staging reaches: the model, its root joint and
// head, and its height class. An actor without a built model answers with its own transform
// (root joint) and the smallest class.
#include "battle/resources/ActorModel.h"
#include "engine/Transform.h"

namespace Battle {

class Actor;

namespace ActorNodes {

const ActorModel* ModelOf(const Actor& actor);
// The model's first object, else the actor's own transform.
engine::Transform* ModelRoot(const Actor& actor);
// The model's root joint, else the actor's own transform.
engine::Transform* RootJoint(const Actor& actor);
// Null without a model head.
engine::Transform* Head(const Actor& actor);
ActorSizeType HeightClass(const Actor& actor);

}  // namespace ActorNodes
}  // namespace Battle
