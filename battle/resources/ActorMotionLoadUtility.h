#pragma once
// Prepares the action scripts an actor will play: their effect templates go into the battle's
// effect pool and their clips to the actor's animation slots, ahead of play.
#include <span>

#include "battle/resources/ActionHeader.h"

namespace Battle {

class Actor;

class ActorMotionLoadUtility {
 public:
  ActorMotionLoadUtility() = delete;
  // The scripts of the actor's weapon: the normal attacks of the forms it has, the burst-start
  // script of its default form, and the first continue script.
  static void Load(Actor* actor);
  static void Load(Actor* actor, ActionHeader* actionHeader);
  static void Load(Actor* actor, std::span<ActionHeader* const> actionHeaders);
};

}  // namespace Battle
