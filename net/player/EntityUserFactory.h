#pragma once
// Owned-entity records as a master row describes them at a given level: what detail screens and
// a character's fixed weapon show of assets the player need not own.
#include <cstdint>

#include "data/master/CharacterRows.h"
#include "net/models/EntityUserBuddy.h"
#include "net/models/EntityUserCharacter.h"
#include "net/models/EntityUserWeapon.h"

namespace Ostrel::Network::Models {

// A record at its level limit shows the full experience marker.
EntityUserBuddy CreateEntityUserBuddy(const Master::mst_buddies& row, int32_t level, int32_t skillLevel);
// The grow rank's level bonus counts in; the fixed weapon stands at level 1, grow level 0.
EntityUserCharacter CreateEntityUserCharacter(const Master::mst_characters& row, int32_t level, int32_t grow);
// isMax adds ten levels per grow level to the stored level, not to the stats.
EntityUserWeapon CreateEntityUserWeapon(const Master::mst_weapons& row, int32_t level, int32_t growLevel, bool isMax);

}  // namespace Ostrel::Network::Models
