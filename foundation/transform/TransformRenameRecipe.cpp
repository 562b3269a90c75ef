/*
 * Registers the recipe type, which holds only data and renames nothing itself.
 */
#include "foundation/transform/TransformRenameRecipe.h"

#include "engine/SceneObject.h"

namespace Utility {

ENGINE_REGISTER_TYPE(TransformRenameRecipe);

}  // namespace Utility
