#pragma once
#include "app/GameDefine.h"

namespace Ostrel::Network::Models {

// The item type of every item_type on the wire: the game's own enumeration.
using MasterItemType = GameDefine::MasterItemType;

}  // namespace Ostrel::Network::Models
