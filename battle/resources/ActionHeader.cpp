#include "battle/resources/ActionHeader.h"

#include "engine/SceneObject.h"

namespace Battle {

ENGINE_REGISTER_TYPE(ActionHeader);

}  // namespace Battle
