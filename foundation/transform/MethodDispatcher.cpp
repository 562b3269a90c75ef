#include "foundation/transform/MethodDispatcher.h"

#include <vector>

#include "engine/Transform.h"

namespace Utility {

void MethodDispatcher::DispatchMethodRecursive(engine::SceneObject* go,
                                               const std::function<void(engine::SceneObject*)>& action) {
  if (!engine::IsAlive(go) || !action) return;
  engine::Ref<engine::SceneObject> node(go);
  action(go);
  if (!node) return;
  // The children as the action left them; one it destroys on the way is skipped.
  std::vector<engine::Ref<engine::SceneObject>> children;
  engine::Transform* trans = go->GetTransform();
  for (int i = 0; i < trans->ChildCount(); ++i) children.emplace_back(trans->GetChild(i)->GetSceneObject());
  for (const auto& child : children)
    if (engine::SceneObject* alive = child.Get()) DispatchMethodRecursive(alive, action);
}

}  // namespace Utility
