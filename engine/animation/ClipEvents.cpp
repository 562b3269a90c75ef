#include "engine/animation/ClipEvents.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Debug.h"
#include "engine/HandlerDispatch.h"
#include "engine/HierarchyVersion.h"
#include "engine/SceneObject.h"
#include "engine/animation/AnimationGeneration.h"
#include "engine/detail/Guarded.h"
#include "engine/detail/NestedScratch.h"

namespace engine {

__attribute__((always_inline)) std::vector<ClipEvents::Entry>& ClipEvents::Table() {
  static std::vector<Entry> table;
  return table;
}

std::vector<ClipEvents::Name>& ClipEvents::Names() {
  static std::vector<Name> names;
  return names;
}

void ClipEvents::Append(Entry entry) {
  const Key key = Find(entry.name);
  std::vector<Name>& names = Names();
  if (!key) names.push_back({entry.name, {}});
  nameCount_ = names.size();
  Name& named = names[key ? static_cast<size_t>(key.index) : names.size() - 1];
  named.entries.push_back(Table().size());
  if (entry.reach != Reach::Nothing) named.doesSomething = true;
  Table().push_back(std::move(entry));
  handlerCount_ = Table().size();
  // An animator's plan may pass a name's events as unheard only while the handlers stay.
  detail::AnimationEdited();
}

ClipEvents::Key ClipEvents::Find(std::string_view name) {
  const std::vector<Name>& names = Names();
  for (size_t i = 0; i < names.size(); ++i)
    if (names[i].name == name) return Key{static_cast<int>(i)};
  return {};
}

bool ClipEvents::IsRegistered(std::string_view name) { return static_cast<bool>(Find(name)); }

bool ClipEvents::DoesSomething(Key key) {
  const std::vector<Name>& names = Names();
  return key && static_cast<size_t>(key.index) < names.size() && names[static_cast<size_t>(key.index)].doesSomething;
}

size_t ClipEvents::Deliver(SceneObject* target, const AnimationEvent& event) {
  return Deliver(target, FindRecent(event.functionName), event);
}

namespace {

// The names FindRecent looked up last. Names are only added, so a key found stays right; a name
// not found is looked up again once more came.
struct Recent {
  bool used = false;
  std::string name;
  ClipEvents::Key key;
  size_t names = 0;  // the count of names when it was looked up
};
std::array<Recent, 8>& RecentNames() {
  static std::array<Recent, 8> recent;
  return recent;
}

}  // namespace

ClipEvents::Key ClipEvents::FindRecent(std::string_view name) {
  const size_t names = Names().size();
  // Runs of one name are common (a clip's events, a relay's deliveries): the last hit is tried
  // first. At most one kept entry of a name is valid, so the order finds the same one.
  static size_t lastHit = 0;
  std::array<Recent, 8>& recent = RecentNames();
  if (const Recent& r = recent[lastHit]; r.used && r.name == name && (r.key || r.names == names)) return r.key;
  for (size_t i = 0; i < recent.size(); ++i)
    if (const Recent& r = recent[i]; r.used && r.name == name && (r.key || r.names == names)) {
      lastHit = i;
      return r.key;
    }
  return FindAndKeep(name, names);
}

// Out of the way of the hits, which are nearly all.
ClipEvents::Key ClipEvents::FindAndKeep(std::string_view name, size_t names) {
  static size_t next = 0;
  const Key key = Find(name);
  std::array<Recent, 8>& recent = RecentNames();
  Recent& slot = recent[next++ % recent.size()];
  slot.used = true;
  slot.name = name;
  slot.key = key;
  slot.names = names;
  return key;
}

namespace {

// What one name's handlers make of one component type, worked out once per type: which of the
// name's first `entries` handlers take it (bit i for the i-th) and where its behaviour part
// sits (-1: none). A component's type never changes, and names only gain handlers.
struct TypeView {
  const std::type_info* type = nullptr;
  uint64_t takers = 0;
  size_t entries = 0;
  std::ptrdiff_t behaviour = -1;
};
constexpr size_t kViewedEntries = 64;

std::vector<std::vector<TypeView>>& Views() {
  static std::vector<std::vector<TypeView>> views;  // by name
  return views;
}

// The components of one object that one name's handlers take, in the object's order, kept
// while the scenes keep their shape: no component is added or destroyed anywhere without the
// hierarchy's version moving on. Whether each receives is still asked at every delivery.
struct Taker {
  Ref<Component> component;
  uint64_t takers = 0;
  std::ptrdiff_t behaviour = -1;
};
struct Kept {
  const SceneObject* target = nullptr;
  int32_t targetId = 0;
  size_t name = 0;
  size_t entries = 0;
  uint64_t version = 0;
  std::vector<Taker> takers;
  std::vector<Ref<Component>> seen;  // every component the object had, in its order
};

// Whether the object still has the very components it had: the same live objects in the same
// order. Then a version moved on by changes elsewhere leaves its takers as they were.
bool SameComponents(const SceneObject& target, const std::vector<Ref<Component>>& seen) {
  const auto& components = target.Components();
  if (components.size() != seen.size()) return false;
  size_t i = 0;
  for (Component* c : components)
    if (seen[i++].Get() != c) return false;
  return true;
}

// The kept entry of an object and a name, or the one to take for them. A few ways a set, so that
// a handful of pairs meeting in one set do not push each other out at every delivery.
Kept& KeptFor(const SceneObject* target, size_t name) {
  constexpr size_t kWays = 2;
  struct Set {
    std::array<Kept, kWays> ways;
    size_t next = 0;  // the way taken at the next miss
  };
  static std::array<Set, 128> sets;
  const uint64_t at = reinterpret_cast<std::uintptr_t>(target) * 0x9E3779B97F4A7C15ULL + name * 0xC2B2AE3D27D4EB4FULL;
  Set& set = sets[(at >> 32) % sets.size()];
  for (Kept& way : set.ways)
    if (way.target == target && way.name == name) return way;
  return set.ways[set.next++ % kWays];
}

bool Receives(const Component& c, std::ptrdiff_t behaviour) {
  // As ReceivesEvents: live, and a behaviour only while active and enabled.
  return c.IsAlive() &&
         (behaviour < 0 ||
          reinterpret_cast<const Behaviour*>(reinterpret_cast<const char*>(&c) + behaviour)->IsActiveAndEnabled());
}

struct Receiver {
  Ref<Component> component;
  uint64_t takers = 0;
};

// The receivers of one delivery, in lists kept from call to call; one a nesting level, since a
// handler may deliver again.
class Receivers {
 public:
  ~Receivers() { list_->clear(); }
  std::vector<Receiver>& list() { return *list_; }

 private:
  detail::NestedScratch<std::vector<Receiver>> list_;
};

// Calls the name's handlers that take one receiver. By index: a handler may register more, which
// are tried on every receiver left.
// `first`: the first entry to try.
template <class Names, class Table>
[[gnu::always_inline]] inline size_t RunOn(const Receiver& receiver, Names& names, Table& table, size_t index, size_t known,
             const AnimationEvent& event, size_t first = 0) {
  size_t ran = 0;
  for (size_t e = first; e < names[index].entries.size(); ++e) {
    if (!receiver.component) break;
    if (e < known && e < kViewedEntries && !(receiver.takers & (uint64_t{1} << e))) continue;
    const size_t entry = names[index].entries[e];
    bool called = false;
    detail::Guarded([&] { called = table[entry].Call(*receiver.component.Get(), event); });
    if (called) ++ran;
  }
  return ran;
}

// The receivers are collected first: a handler that adds or removes components changes nothing
// for this event beyond skipping one destroyed meanwhile.
template <class Names, class Table>
size_t RunOnAll(const std::vector<Receiver>& receivers, Names& names, Table& table, size_t index, size_t known,
                const AnimationEvent& event) {
  size_t ran = 0;
  for (size_t r = 0; r < receivers.size(); ++r) ran += RunOn(receivers[r], names, table, index, known, event);
  return ran;
}

// The kept takers worked out again, from the object's components as they are now.
template <class Names, class Table>
[[gnu::noinline]] void Rebuild(Kept& kept, SceneObject* target, Names& names, Table& table, size_t index,
                               size_t known, uint64_t version) {
  std::vector<std::vector<TypeView>>& views = Views();
  if (views.size() <= index) views.resize(names.size());
  kept.takers.clear();
  kept.seen.clear();
  for (Component* c : target->Components()) {
    kept.seen.emplace_back(c);
    std::vector<TypeView>& ofName = views[index];
    const std::type_info* type = &typeid(*c);
    auto view = std::find_if(ofName.begin(), ofName.end(), [type](const TypeView& v) { return v.type == type; });
    if (view == ofName.end()) view = ofName.insert(ofName.end(), TypeView{type});
    if (view->entries != known) {
      view->takers = 0;
      for (size_t e = 0; e < known; ++e) {
        const auto& entry = table[names[index].entries[e]];
        if (!entry.accepts || entry.accepts(*c)) view->takers |= uint64_t{1} << e;
      }
      auto* behaviour = dynamic_cast<Behaviour*>(c);
      view->behaviour = behaviour ? reinterpret_cast<char*>(behaviour) - reinterpret_cast<char*>(c) : -1;
      view->entries = known;
    }
    // A component no handler of the name is for is not called at all.
    if (view->takers != 0) kept.takers.push_back({Ref<Component>(c), view->takers, view->behaviour});
  }
  kept.target = target;
  kept.targetId = target->GetInstanceID();
  kept.name = index;
  kept.entries = known;
  kept.version = version;
}

template <class Names, class Table>
[[gnu::noinline]] size_t DeliverToKept(const Kept& kept, Names& names, Table& table, size_t index, size_t known,
                                       const AnimationEvent& event) {
  Receivers collected;
  std::vector<Receiver>& receivers = collected.list();
  for (const Taker& t : kept.takers)
    if (Component* c = t.component.Get(); c && Receives(*c, t.behaviour)) receivers.push_back({t.component, t.takers});
  return RunOnAll(receivers, names, table, index, known, event);
}

// A name with more handlers than a view holds: every component is asked.
template <class Names, class Table>
[[gnu::noinline]] size_t DeliverUnviewed(SceneObject* target, Names& names, Table& table, size_t index,
                                         const AnimationEvent& event) {
  Receivers collected;
  std::vector<Receiver>& receivers = collected.list();
  for (Component* c : target->Components()) {
    bool any = false;
    for (const size_t entry : names[index].entries)
      if (!table[entry].accepts || table[entry].accepts(*c)) {
        any = true;
        break;
      }
    if (any && ReceivesEvents(*c)) receivers.push_back({Ref<Component>(c), ~uint64_t{0}});
  }
  return RunOnAll(receivers, names, table, index, names[index].entries.size(), event);
}

// The name's kept entry for `target`, brought up to `version`.
template <class Names, class Table>
__attribute__((always_inline)) inline Kept& KeptNow(SceneObject* target, Names& names, Table& table, size_t index,
                                                    size_t known, uint64_t version) {
  Kept& kept = KeptFor(target, index);
  const bool same = kept.target == target && kept.targetId == target->GetInstanceID() && kept.name == index &&
                    kept.entries == known;
  // A component added to or taken from the object stamps it with the version it moved to: one
  // stamped no later than the kept version still has the components seen then.
  if (same && kept.version != version && (target->SubtreeVersion() <= kept.version || SameComponents(*target, kept.seen)))
    kept.version = version;
  if (!same || kept.version != version) Rebuild(kept, target, names, table, index, known, version);
  return kept;
}

}  // namespace

// The common delivery, a kept object with one taker, is kept short; the rest is out of line.
size_t ClipEvents::Deliver(SceneObject* target, Key key, const AnimationEvent& event) {
  std::vector<Name>& names = Names();
  std::vector<Entry>& table = Table();
  if (!key || static_cast<size_t>(key.index) >= names.size() || !IsAlive(target)) return 0;
  const size_t index = static_cast<size_t>(key.index);
  const size_t known = names[index].entries.size();
  if (known > kViewedEntries) return DeliverUnviewed(target, names, table, index, event);
  const uint64_t version = HierarchyVersion();
  Kept& kept = KeptNow(target, names, table, index, known, version);
  if (kept.takers.size() != 1) return DeliverToKept(kept, names, table, index, known, event);
  // Most objects have one component for a name: it is held here, not collected. A handler's
  // delivery may reuse the kept entry, so it is held by a reference of its own.
  const Taker& t = kept.takers.front();
  Component* c = t.component.Get();
  if (!c || !Receives(*c, t.behaviour)) return 0;
  const Receiver one{t.component, t.takers};
  return RunOn(one, names, table, index, known, event);
}

namespace {

// The route kept anew from the kept entry the common delivery takes, which it then finds as it is.
template <class Names, class Table, class Route>
[[gnu::noinline]] void KeepRoute(SceneObject* target, int key, Names& names, Table& table, Route& route) {
  route.index = -1;
  if (key < 0 || static_cast<size_t>(key) >= names.size() || !IsAlive(target)) return;
  const size_t index = static_cast<size_t>(key);
  const size_t known = names[index].entries.size();
  if (known > kViewedEntries) return;
  const uint64_t version = HierarchyVersion();
  Kept& kept = KeptNow(target, names, table, index, known, version);
  if (kept.takers.size() != 1) return;
  const Taker& t = kept.takers.front();
  route.target = target;
  route.targetId = target->GetInstanceID();
  route.index = key;
  route.entries = known;
  route.handlers = ClipEvents::HandlerCount();
  route.version = version;
  route.component = t.component;
  route.takers = t.takers;
  route.behaviour = t.behaviour;
  route.self = nullptr;
  route.invoke = nullptr;
  route.contained = false;
  // One handler of the name takes the component: it is called straight (the ones registered
  // after it are still tried after the call).
  const uint64_t taking = t.takers & (known >= kViewedEntries ? ~uint64_t{0} : (uint64_t{1} << known) - 1);
  if (Component* c = t.component.Get(); c && taking != 0 && (taking & (taking - 1)) == 0) {
    const auto& entry = table[names[index].entries[static_cast<size_t>(__builtin_ctzll(taking))]];
    if (void* self = entry.cast(*c)) {
      route.self = self;
      route.invoke = entry.invoke;
      route.member = entry.member;
      route.contained = entry.reach != ClipEvents::Reach::Any;
    }
  }
}

}  // namespace

// The kept entry's one taker, as the common delivery above reaches it, while the object keeps
// its components and the name its handlers; anything else goes the common way and keeps the
// route it finds.
size_t ClipEvents::Deliver(SceneObject* target, Key key, const AnimationEvent& event, Route& route) {
  std::vector<Name>& names = Names();
  if (route.index == key.index && route.target == target && key && IsAlive(target) &&
      route.targetId == target->GetInstanceID()) {
    const size_t index = static_cast<size_t>(key.index);
    const size_t known = names[index].entries.size();
    const uint64_t version = HierarchyVersion();
    if (known == route.entries && (route.version == version || target->SubtreeVersion() <= route.version)) {
      route.version = version;
      // Another name's handler moved the count: this one's stayed, and so does the route.
      route.handlers = handlerCount_;
      Component* c = route.component.Get();
      if (!c || !Receives(*c, route.behaviour)) return 0;
      // Held apart from the route, which a handler's delivery may take over.
      const Receiver one{route.component, route.takers};
      if (!route.invoke) return RunOn(one, names, Table(), index, known, event);
      void* self = route.self;
      const auto invoke = route.invoke;
      const MemberBytes member = route.member;
      size_t ran = 0;
      detail::Guarded([&] {
        invoke(self, member, event);
        ran = 1;
      });
      // Handlers the call registered for the name are tried as well, as the table's walk tries them.
      if (names[index].entries.size() > known) ran += RunOn(one, names, Table(), index, known, event, known);
      return ran;
    }
  }
  KeepRoute(target, key.index, names, Table(), route);
  return Deliver(target, key, event);
}

void ClipEvents::ReachedOut(Key key) {
  const std::vector<Name>& names = Names();
  const std::string name =
      key && static_cast<size_t>(key.index) < names.size() ? names[static_cast<size_t>(key.index)].name : "?";
  throw std::logic_error("clip event handler of '" + name +
                         "' was registered as contained but reached an animator, an asset or the handlers");
}

void ClipEvents::RunAdded(const Ref<Component>& component, uint64_t takers, size_t index, size_t known, float time,
                          int intParameter, float floatParameter) {
  std::vector<Name>& names = Names();
  if (names[index].entries.size() <= known) return;
  AnimationEvent numbers;
  numbers.time = time;
  numbers.intParameter = intParameter;
  numbers.floatParameter = floatParameter;
  const Receiver one{component, takers};
  RunOn(one, names, Table(), index, known, numbers, known);
}

}  // namespace engine
