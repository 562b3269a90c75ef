/*
 * Registers AssignDataAsset under its type with the engine's type registry.
 */
#include "foundation/AssignDataAsset.h"

#include "engine/TypeRegistry.h"

namespace Utility {

ENGINE_REGISTER_TYPE(AssignDataAsset);

}  // namespace Utility
