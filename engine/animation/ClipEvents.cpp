#include "engine/animation/ClipEvents.h"

#include <array>
#include <string>

#include "engine/HandlerDispatch.h"
#include "engine/SceneObject.h"
#include "engine/detail/Guarded.h"

namespace engine {

std::vector<ClipEvents::Entry>& ClipEvents::Table() {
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
  names[key ? static_cast<size_t>(key.index) : names.size() - 1].entries.push_back(Table().size());
  Table().push_back(std::move(entry));
}

ClipEvents::Key ClipEvents::Find(std::string_view name) {
  const std::vector<Name>& names = Names();
  for (size_t i = 0; i < names.size(); ++i)
    if (names[i].name == name) return Key{static_cast<int>(i)};
  return {};
}

bool ClipEvents::IsRegistered(std::string_view name) { return static_cast<bool>(Find(name)); }

size_t ClipEvents::Deliver(SceneObject* target, const AnimationEvent& event) {
  // Clips pass a few names over and over: the last ones found are tried first. Names are only
  // added, so a key found stays right; a name not found is looked up again once more came.
  struct Recent {
    bool used = false;
    std::string name;
    Key key;
    size_t names = 0;  // the count of names when it was looked up
  };
  static std::array<Recent, 8> recent;
  static size_t next = 0;
  const size_t names = Names().size();
  for (const Recent& r : recent)
    if (r.used && r.name == event.functionName && (r.key || r.names == names))
      return Deliver(target, r.key, event);
  const Key key = Find(event.functionName);
  Recent& slot = recent[next++ % recent.size()];
  slot.used = true;
  slot.name = event.functionName;
  slot.key = key;
  slot.names = names;
  return Deliver(target, key, event);
}

size_t ClipEvents::Deliver(SceneObject* target, Key key, const AnimationEvent& event) {
  if (!key || static_cast<size_t>(key.index) >= Names().size() || !IsAlive(target)) return 0;
  // Collected first: a handler that adds or removes components changes nothing for this event
  // beyond skipping one destroyed meanwhile. Objects seldom carry more than a few receivers.
  constexpr size_t kInline = 8;
  std::array<Ref<Component>, kInline> first;
  std::vector<Ref<Component>> more;
  size_t count = 0;
  const std::vector<size_t>& entries = Names()[static_cast<size_t>(key.index)].entries;
  auto anyAccepts = [&](Component& c) {
    for (const size_t entry : entries)
      if (!Table()[entry].accepts || Table()[entry].accepts(c)) return true;
    return false;
  };
  for (Component* c : target->Components()) {
    // A component no handler of the name is for is not called at all.
    if (!anyAccepts(*c) || !ReceivesEvents(*c)) continue;
    if (count < kInline) first[count] = Ref<Component>(c);
    else more.emplace_back(c);
    ++count;
  }
  size_t ran = 0;
  for (size_t r = 0; r < count; ++r) {
    const Ref<Component>& receiver = r < kInline ? first[r] : more[r - kInline];
    // By index: a handler may register more.
    for (size_t e = 0; e < Names()[static_cast<size_t>(key.index)].entries.size(); ++e) {
      if (!receiver) break;
      const size_t entry = Names()[static_cast<size_t>(key.index)].entries[e];
      bool called = false;
      detail::Guarded([&] { called = Table()[entry].call(*receiver.Get(), event); });
      if (called) ++ran;
    }
  }
  return ran;
}

}  // namespace engine
