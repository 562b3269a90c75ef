#include "chara/dynamics/EyeLookNew.h"

#include "engine/SceneObject.h"

namespace Corvel {

ENGINE_REGISTER_TYPE(EyeLookNew);

}  // namespace Corvel
