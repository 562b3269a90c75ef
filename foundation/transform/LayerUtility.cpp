/*
 * Sets one layer on a whole subtree by handing a setter to MethodDispatcher, which ignores a null
 * root.
 */
#include "foundation/transform/LayerUtility.h"

#include "foundation/transform/MethodDispatcher.h"

namespace Utility {

void LayerUtility::SetAllLayer(engine::SceneObject* gameObject, int layer) {
  MethodDispatcher::DispatchMethodRecursive(gameObject, [layer](engine::SceneObject* node) { node->SetLayer(layer); });
}

}  // namespace Utility
