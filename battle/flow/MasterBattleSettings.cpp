#include "battle/flow/MasterBattleSettings.h"

#include "engine/SceneObject.h"

namespace Battle {

ENGINE_REGISTER_TYPE(MasterBattleSettings);

}  // namespace Battle
