#include "battle/hud/BattleSinkButton.h"

#include "engine/SceneObject.h"

namespace Battle::Hud {

ENGINE_REGISTER_TYPE(BattleSinkButton);

}  // namespace Battle::Hud
