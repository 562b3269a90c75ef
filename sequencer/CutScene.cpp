#include "sequencer/CutScene.h"

#include "engine/SceneObject.h"

namespace sequencer {

ENGINE_REGISTER_TYPE(CutScene);

}  // namespace sequencer
