/*
 * Registers InitialTemplates as a type with the engine.
 */
#include "flow/InitialTemplates.h"

#include "engine/detail/SceneObjectImpl.h"

namespace app {

ENGINE_REGISTER_TYPE(InitialTemplates);

}  // namespace app
