/*
 * Registers NodeVisualizer with the engine and adds no behaviour.
 */
#include "chara/dynamics/NodeVisualizer.h"

#include "engine/SceneObject.h"

namespace Corvel {

ENGINE_REGISTER_TYPE(NodeVisualizer);

}  // namespace Corvel
