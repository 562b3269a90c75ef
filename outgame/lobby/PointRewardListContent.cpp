/*
 * Takes a reward for its row and leaves the icon and texts untouched.
 */
#include "outgame/lobby/PointRewardListContent.h"

#include "engine/SceneObject.h"

namespace OutGame {

void PointRewardListContent::SetParams(const PointRewardList::Lineup& /*lineup*/) {}

ENGINE_REGISTER_TYPE(PointRewardListContent);

}  // namespace OutGame
