#pragma once
// Where the triggers find their event sources, and how they tell a source is still there.
#include <functional>

#include "battle/actors/Actor.h"
#include "battle/actors/ActorEvents.h"
#include "battle/skill/triggers/EventLink.h"
#include "battle/turn/ITurnManager.h"
#include "engine/Object.h"

namespace Battle::Skill::Triggers {

inline ActorEvents* EventsOf(const engine::Ref<Actor>& actor) {
  Actor* a = actor.Get();
  return a ? a->events() : nullptr;
}

template <class T>
WhileAlive AliveWhile(T* object) {
  return {engine::Ref<engine::Object>(object)};
}

// The turn manager is known only through its slot; one that left it is not touched again.
inline std::function<bool()> WhileInstalled(ITurnManager* turns) {
  return [turns] { return ITurnManager::Get() == turns; };
}

}  // namespace Battle::Skill::Triggers
