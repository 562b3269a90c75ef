#pragma once
#include <functional>
#include <string>
#include <tuple>
#include <type_traits>
#include <typeindex>

#include "engine/Object.h"

namespace engine {

// The methods that events set in template data may name, by name and argument types.
// A component type registers its listener methods once, in its source:
//
//   ENGINE_REGISTER_EVENT_METHOD(Game::Dialog, OnOk);   // void Dialog::OnOk()
//
// Arguments are taken by value or const reference.
class EventMethods {
 public:
  template <class T, class... A>
  static void Register(std::string name, void (T::*method)(A...)) {
    AddInvoker<T, A...>(std::move(name), [method](T& target, const std::decay_t<A>&... args) { (target.*method)(args...); });
  }
  template <class T, class... A>
  static void Register(std::string name, void (T::*method)(A...) const) {
    AddInvoker<T, A...>(std::move(name), [method](T& target, const std::decay_t<A>&... args) { (target.*method)(args...); });
  }

  // Calls the method of that name registered for the target's type (or a base of it) that
  // takes exactly these argument types; false when there is none.
  template <class... A>
  static bool Call(Object& target, const std::string& name, const A&... args) {
    std::tuple<const A&...> packed(args...);
    return Invoke(target, name, std::type_index(typeid(std::tuple<A...>)), &packed);
  }

  static bool Has(const std::string& name);

 private:
  using Invoker = std::function<bool(Object& target, const void* packedArgs)>;

  template <class T, class... A, class Fn>
  static void AddInvoker(std::string name, Fn call) {
    using Packed = std::tuple<const std::decay_t<A>&...>;
    Add(std::move(name), std::type_index(typeid(std::tuple<std::decay_t<A>...>)),
        [call](Object& target, const void* packedArgs) -> bool {
          auto* typed = dynamic_cast<T*>(&target);
          if (!typed) return false;
          std::apply([&](const auto&... a) { call(*typed, a...); }, *static_cast<const Packed*>(packedArgs));
          return true;
        });
  }
  static void Add(std::string name, std::type_index signature, Invoker invoker);
  static bool Invoke(Object& target, const std::string& name, std::type_index signature, const void* packedArgs);
};

template <class T>
struct EventMethodRegistration {
  template <class M>
  EventMethodRegistration(const char* name, M method) {
    EventMethods::Register(name, method);
  }
};

}  // namespace engine

#define ENGINE_EVENT_METHOD_CONCAT_INNER(a, b) a##b
#define ENGINE_EVENT_METHOD_CONCAT(a, b) ENGINE_EVENT_METHOD_CONCAT_INNER(a, b)
#define ENGINE_REGISTER_EVENT_METHOD(Type, Method)                                                            \
  static const ::engine::EventMethodRegistration<Type> ENGINE_EVENT_METHOD_CONCAT(engineEventMethod_, __COUNTER__) { \
    #Method, &Type::Method                                                                                    \
  }
