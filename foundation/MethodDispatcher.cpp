/*
 * Applies an action to an object and then to its descendants, parent before children.
 */
#include "foundation/MethodDispatcher.h"

#include "engine/Transform.h"

namespace Utility {

void MethodDispatcher::DispatchMethodRecursive(engine::SceneObject* go,
                                               const std::function<void(engine::SceneObject*)>& action) {
  if (!engine::IsAlive(go) || !action) return;
  engine::Ref<engine::SceneObject> node(go);
  action(go);
  if (!node) return;
  engine::Transform* trans = go->GetTransform();
  // Liveness and child count are read again each turn, because the action may destroy objects.
  for (int i = 0; node && i < trans->ChildCount(); ++i) DispatchMethodRecursive(trans->GetChild(i)->GetSceneObject(), action);
}

}  // namespace Utility
