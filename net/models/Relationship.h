#pragma once
#include "app/GameDefine.h"

namespace Ostrel::Network::Models {

// How another user stands to the player: the game's own enumeration.
using Relationship = GameDefine::Relationship;

}  // namespace Ostrel::Network::Models
