#pragma once
// Routines named by a string: a behaviour type registers the methods that may be started by
// name, once per process, next to their declaration:
//
//   static engine::RoutineMethodRegistration<Lamp> blink("Blink", &Lamp::Blink);
//   host->StartRoutine("Blink");            // Routine Lamp::Blink()
//   host->StartRoutine("Fade", 0.5f);       // Routine Lamp::Fade(float)
//
// A method registered for a base class serves every type derived from it; one registered for
// the host's own type wins over a base's. The registry describes code, not the world, so it
// survives world resets like the type registry.
#include <any>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Routine.h"

namespace engine {

class RoutineMethods {
 public:
  // Makes the routine of a method; an empty routine when the argument does not fit.
  using Maker = std::function<Routine(Behaviour& host, const std::any* argument)>;

  template <class T>
    requires std::is_base_of_v<Behaviour, T>
  static void Register(std::string name, Routine (T::*method)()) {
    Add(std::move(name), typeid(T), 0, &Accepts<T>, [method](Behaviour& host, const std::any*) {
      return (static_cast<T&>(host).*method)();
    });
  }

  template <class T, class A>
    requires std::is_base_of_v<Behaviour, T>
  static void Register(std::string name, Routine (T::*method)(A)) {
    using Value = std::remove_cvref_t<A>;
    Add(std::move(name), typeid(T), 1, &Accepts<T>, [method](Behaviour& host, const std::any* argument) -> Routine {
      const Value* value = argument ? std::any_cast<Value>(argument) : nullptr;
      if (!value) return {};
      return (static_cast<T&>(host).*method)(*value);
    });
  }

  // The registered method for the host's type (or the nearest registered base) with that name
  // and number of arguments; null when there is none.
  static const Maker* Find(const Behaviour& host, std::string_view name, int arity);

 private:
  template <class T>
  static bool Accepts(const Behaviour& host) {
    return dynamic_cast<const T*>(&host) != nullptr;
  }
  static void Add(std::string name, std::type_index type, int arity, bool (*accepts)(const Behaviour&), Maker make);
};

template <class T>
struct RoutineMethodRegistration {
  template <class M>
  RoutineMethodRegistration(std::string name, M method) {
    RoutineMethods::Register<T>(std::move(name), method);
  }
};

}  // namespace engine
