#include "engine/rendering/Camera.h"

#include "engine/SceneObject.h"

namespace engine {

ENGINE_REGISTER_TYPE(Camera);

}  // namespace engine
