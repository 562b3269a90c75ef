#pragma once
#include "engine/Behaviour.h"

namespace engine {

// The legacy animation component; grows when the game's animation code needs it.
class Animation : public Behaviour {};

}  // namespace engine
