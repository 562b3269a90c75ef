#pragma once

namespace Ostrel::Network::Models {

// How another user stands to the player.
enum class Relationship {
  None = 0,
  Followed = 1,  // the player follows the user
  Follower = 2,  // the user follows the player
  Friend = 3,    // both
};

}  // namespace Ostrel::Network::Models
