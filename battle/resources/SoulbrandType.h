#pragma once
// The weapon kinds and parts of the game's definitions, under the battle's names.
#include "app/GameDefine.h"

namespace Battle {

using GameDefine::SoulbrandPart;
using GameDefine::SoulbrandType;

}  // namespace Battle
