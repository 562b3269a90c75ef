#pragma once
// Hides actors by moving them, with every descendant, to the layer "Hide", and shows them by
// moving them back to "Default". A dead actor stays hidden unless the caller forces it.
#include <span>

namespace Battle {

class Actor;

class HideUtility {
 public:
  static constexpr const char* kHideLayer = "Hide";
  static constexpr const char* kDefaultLayer = "Default";

  HideUtility() = delete;

  static void HideActor(Actor* actor);
  static void HideActors(std::span<Actor* const> actors);
  static void ShowActor(Actor* actor, bool isAlive);
  // Each shown as not forced.
  static void ShowActors(std::span<Actor* const> actors);
};

}  // namespace Battle
