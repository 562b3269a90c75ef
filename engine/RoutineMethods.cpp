/*
 * Keeps one process-wide table of makers, keyed by name, behaviour type and argument count, and
 * starts routines from it. Both named StartRoutine overloads go through StartNamed, which finds
 * the maker, builds the routine and hands it to the overload that takes a Routine. A failed lookup
 * or a misfit argument is logged and gives an empty handle.
 */
#include "engine/RoutineMethods.h"

#include <utility>

#include "engine/Debug.h"
#include "engine/SceneObject.h"

namespace engine {
namespace {

struct Entry {
  std::string name;
  std::type_index type;
  int arity;
  bool (*accepts)(const Behaviour&);
  RoutineMethods::Maker make;
};

// A function-local static, so registrations from static initialisers in other source files find
// the vector already built.
std::vector<Entry>& Entries() {
  static std::vector<Entry> entries;
  return entries;
}

}  // namespace

void RoutineMethods::Add(std::string name, std::type_index type, int arity, bool (*accepts)(const Behaviour&),
                         Maker make) {
  for (Entry& e : Entries())
    if (e.type == type && e.arity == arity && e.name == name) {
      e.make = std::move(make);
      return;
    }
  Entries().push_back({std::move(name), type, arity, accepts, std::move(make)});
}

// The result points into the table, so it is good only until the next Add.
const RoutineMethods::Maker* RoutineMethods::Find(const Behaviour& host, std::string_view name, int arity) {
  const Entry* base = nullptr;
  for (const Entry& e : Entries()) {
    if (e.arity != arity || e.name != name) continue;
    // An exact type ends the search even when a base matched earlier.
    if (e.type == std::type_index(typeid(host))) return &e.make;
    if (!base && e.accepts(host)) base = &e;
  }
  return base ? &base->make : nullptr;
}

namespace {

RoutineHandle StartNamed(Behaviour& host, std::string_view methodName, const std::any* argument) {
  const RoutineMethods::Maker* make = RoutineMethods::Find(host, methodName, argument ? 1 : 0);
  const std::string owner = host.GetSceneObject() ? host.GetSceneObject()->Name() : std::string();
  if (!make) {
    Debug::LogError("Routine '" + std::string(methodName) + "' couldn't be started: no such method on '" + owner +
                    "'");
    return {};
  }
  Routine routine = (*make)(host, argument);
  // The cast needs the exact type: an int 1 given to Fade(float) ends here.
  if (!routine) {
    Debug::LogError("Routine '" + std::string(methodName) + "' couldn't be started: the argument does not fit");
    return {};
  }
  return host.StartRoutine(std::move(routine));
}

}  // namespace

RoutineHandle Behaviour::StartRoutine(std::string_view methodName) { return StartNamed(*this, methodName, nullptr); }

RoutineHandle Behaviour::StartRoutine(std::string_view methodName, std::any value) {
  return StartNamed(*this, methodName, &value);
}

}  // namespace engine
