/*
 * Keeps the process-wide table that maps a method name to its registered overloads. Registration
 * appends entries, and a call looks up the name, then picks the entry by argument types and by the
 * target's type.
 */
#include "engine/ui/EventMethods.h"

#include <unordered_map>
#include <vector>

namespace engine {
namespace {

struct Entry {
  std::type_index signature;
  std::function<bool(Object&, const void*)> invoke;
};

// Filled from static initialisers; never reset (it describes code, not state).
std::unordered_map<std::string, std::vector<Entry>>& Table() {
  // A local static is built on first use, so registrations running in static initialisers of other
  // source files find it ready in whatever order they run.
  static std::unordered_map<std::string, std::vector<Entry>> table;
  return table;
}

}  // namespace

void EventMethods::Add(std::string name, std::type_index signature, Invoker invoker) {
  Table()[std::move(name)].push_back({signature, std::move(invoker)});
}

bool EventMethods::Has(const std::string& name) { return Table().count(name) > 0; }

bool EventMethods::Invoke(Object& target, const std::string& name, std::type_index signature, const void* packedArgs) {
  auto it = Table().find(name);
  if (it == Table().end()) return false;
  // The signature is compared first because the invoker casts the packed arguments without a
  // check. If two component types both register OnOk, the first invoker returns false for a target
  // of the other type and the loop goes on to the second.
  for (const Entry& e : it->second)
    if (e.signature == signature && e.invoke(target, packedArgs)) return true;
  return false;
}

}  // namespace engine
