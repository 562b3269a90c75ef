#pragma once
// Clip events delivered to components by name. Each component type registers, once, the event
// names it handles and the member each calls (without an argument, or with the event's int,
// float or an enumeration read from its int); an animator passing an event calls every
// component of its own object whose type registered that name. Only registered names reach
// code: an event of any other name is ignored, and nothing is looked up by reflection.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "engine/animation/AnimationClip.h"

namespace engine {

class SceneObject;

class ClipEvents {
 public:
  using Handler = std::function<void(Component&, const AnimationEvent&)>;

  // What a handler may reach while it runs. A `Contained` one asks nothing of any animator or its
  // state behaviours, makes, edits or destroys no controller, clip or other asset, destroys no
  // object at once, registers no handler and delivers no event: an animator whose step called it
  // alone goes on as it planned, without looking again at what it read before the call. Builds
  // with checks (no NDEBUG) throw when such a call moved the animation generation or registered
  // a handler. A `Nothing` one does nothing at all (it reads nothing, writes nothing, throws
  // nothing): it is contained, and an animator need not call it. A name whose every handler does
  // nothing is passed by animators as one nobody registered.
  enum class Reach : uint8_t { Any, Contained, Nothing };

  // A handler reads no more of an event than its int or float (the animator copies no more for
  // a delivery nothing else hears).
  template <class T>
  static void Register(std::string name, void (T::*method)(), Reach reach = Reach::Any) {
    Add<T>(std::move(name), method, [](T& self, void (T::*m)(), const AnimationEvent&) { (self.*m)(); }, reach);
  }
  template <class T>
  static void Register(std::string name, void (T::*method)(int), Reach reach = Reach::Any) {
    Add<T>(std::move(name), method,
           [](T& self, void (T::*m)(int), const AnimationEvent& e) { (self.*m)(e.intParameter); }, reach);
  }
  template <class T>
  static void Register(std::string name, void (T::*method)(float), Reach reach = Reach::Any) {
    Add<T>(std::move(name), method,
           [](T& self, void (T::*m)(float), const AnimationEvent& e) { (self.*m)(e.floatParameter); }, reach);
  }
  template <class T, class E>
    requires std::is_enum_v<E>
  static void Register(std::string name, void (T::*method)(E), Reach reach = Reach::Any) {
    Add<T>(std::move(name), method,
           [](T& self, void (T::*m)(E), const AnimationEvent& e) { (self.*m)(static_cast<E>(e.intParameter)); },
           reach);
  }

  // Calls the handlers of every live component of `target` (active and enabled behaviours
  // only) whose type registered the event's name; returns how many ran.
  static size_t Deliver(SceneObject* target, const AnimationEvent& event);
  // Whether any type registered the name.
  static bool IsRegistered(std::string_view name);

  // A registered member function, kept as its bytes (any class's has the same size).
  using MemberBytes = std::array<unsigned char, sizeof(void (Component::*)())>;

  // A registered name found once, so that delivering by it compares no text and builds none.
  // It stays valid for later registrations of the name; none when nobody registered it yet.
  struct Key {
    int index = -1;
    explicit operator bool() const { return index >= 0; }
  };
  static Key Find(std::string_view name);
  // As Find, for names asked for over and over (a clip's few): the last ones found are tried
  // first.
  static Key FindRecent(std::string_view name);
  // How many names have been registered: a name found with no key keeps none until it grows.
  static size_t NameCount() { return nameCount_; }
  // How many handlers have been registered, of every name.
  static size_t HandlerCount() { return handlerCount_; }
  // Whether the key's name has handlers that do something (a registered one not of Reach::Nothing).
  // Only a registration changes it, moving HandlerCount.
  static bool DoesSomething(Key key);
  // As the delivery by name, for the name `key` stands for; the event's own name is not read.
  static size_t Deliver(SceneObject* target, Key key, const AnimationEvent& event);

  // Where one name's deliveries to one object went last, kept by a caller that delivers the
  // same few names to the same object over and over: while the object has the components it
  // had then and the name has the handlers it had, a delivery to its one taker calls the name's
  // handlers that take it without looking anything up. Whether the taker receives is still asked
  // every time.
  struct Route {
    const SceneObject* target = nullptr;
    int32_t targetId = 0;
    int index = -1;  // the key's; -1: none kept
    size_t entries = 0;
    // Every name's handlers counted when kept: while no name gained one, neither did this one.
    size_t handlers = 0;
    uint64_t version = 0;
    Ref<Component> component;
    uint64_t takers = 0;
    std::ptrdiff_t behaviour = -1;
    // When one of the name's handlers takes the component: that handler's member, called on the
    // component as its type (`self`) without the cast or the table.
    void* self = nullptr;
    void (*invoke)(void* self, const MemberBytes& member, const AnimationEvent& event) = nullptr;
    MemberBytes member{};
    bool contained = false;  // that handler was registered as Reach::Contained or Nothing
  };
  // As Deliver by key; `route` is used when it holds and kept anew when it does not.
  static size_t Deliver(SceneObject* target, Key key, const AnimationEvent& event, Route& route);
  // The delivery by a route that holds and calls its one handler straight; false, having done
  // nothing, otherwise. The event's numbers are read before any handler runs, so it may be the
  // one in a list a handler edits.
  // In line (ClipEventRoute.h): an animator delivers this way most of its events.
  static bool DeliverRouted(SceneObject* target, Key key, const AnimationEvent& event, Route& route) {
    bool contained = false;
    return DeliverRouted(target, key, event, route, contained);
  }
  // As above; `contained` is set when the delivery called nothing or the route's contained
  // handler alone, which returned.
  static bool DeliverRouted(SceneObject* target, Key key, const AnimationEvent& event, Route& route, bool& contained);


 private:
  struct Entry {
    std::string name;
    MemberBytes member{};
    // Calls the member on a component already found to be of the registering type.
    void (*invoke)(void* self, const MemberBytes& member, const AnimationEvent& event) = nullptr;
    // The component as the registering type; null when it is not of it.
    void* (*cast)(Component&) = nullptr;
    // Whether the component is of the registering type.
    bool (*accepts)(Component&) = nullptr;
    Reach reach = Reach::Any;

    // False when the component is not of the registering type.
    bool Call(Component& c, const AnimationEvent& e) const {
      void* self = cast(c);
      if (!self) return false;
      invoke(self, member, e);
      return true;
    }
  };

  // The entries of one name, in registration order.
  struct Name {
    std::string name;
    std::vector<size_t> entries;
    bool doesSomething = false;  // an entry not of Reach::Nothing
  };

  // A plain function and the member's bytes, not a std::function: a delivery is one indirect call.
  template <class T, class M, class Fn>
  static void Add(std::string name, M method, Fn, Reach reach) {
    static_assert(std::is_base_of_v<Component, T>);
    static_assert(std::is_empty_v<Fn> && std::is_trivially_copyable_v<M> && sizeof(M) == sizeof(MemberBytes));
    Entry entry;
    entry.name = std::move(name);
    std::memcpy(entry.member.data(), &method, sizeof(M));
    entry.invoke = [](void* self, const MemberBytes& member, const AnimationEvent& e) {
      M m;
      std::memcpy(&m, member.data(), sizeof(M));
      Fn{}(*static_cast<T*>(self), m, e);
    };
    entry.cast = [](Component& c) -> void* { return As<T>(c); };
    entry.accepts = [](Component& c) { return As<T>(c) != nullptr; };
    entry.reach = reach;
    Append(std::move(entry));
  }
  // A component of the very type is cast without the lookup; one of a type derived from it is
  // found as ComponentAs finds it.
  template <class T>
  static T* As(Component& c) {
    if constexpr (requires { static_cast<T*>(&c); })
      if (&typeid(c) == &typeid(T)) return static_cast<T*>(&c);
    return detail::ComponentAs<T>(&c);
  }
  [[gnu::noinline]] static Key FindAndKeep(std::string_view name, size_t names);
  // Names().size(), kept where the animator's every step can read it.
  static inline size_t nameCount_ = 0;
  // Table().size(): moves with every handler registered, of any name.
  static inline size_t handlerCount_ = 0;
  // The name's handlers registered during a routed call, from the `known`-th on, tried on the
  // component that call was made on, with the event's numbers.
  [[gnu::noinline]] static void RunAdded(const Ref<Component>& component, uint64_t takers, size_t index, size_t known,
                                         float time, int intParameter, float floatParameter);
  static void Append(Entry entry);
  // A contained handler's call moved what it promised to leave: a programming error.
  [[noreturn, gnu::noinline, gnu::cold]] static void ReachedOut(Key key);
  static std::vector<Entry>& Table();
  static std::vector<Name>& Names();
};

// Registers a type's names at start-up: `const engine::ClipEventRegistration r([] { ... });`.
struct ClipEventRegistration {
  explicit ClipEventRegistration(const std::function<void()>& registerNames) { registerNames(); }
};

}  // namespace engine
