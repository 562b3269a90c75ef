/*
 * Registers AssignDataAsset with the engine; its data layout lives in the header.
 */
#include "foundation/behaviours/AssignDataAsset.h"

#include "engine/SceneObject.h"

namespace Utility {

ENGINE_REGISTER_TYPE(AssignDataAsset);

}  // namespace Utility
