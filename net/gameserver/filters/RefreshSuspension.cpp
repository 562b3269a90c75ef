/*
 * Keeps two linked tables: the suspensions held by calls, and a count per model kind with the
 * caching switch's earlier value. Suspend adds to both; Resume and Sweep drop held entries and
 * pass their kinds to Release, which restores a switch when its count runs out.
 */
#include "net/gameserver/filters/RefreshSuspension.h"

#include <algorithm>
#include <typeindex>
#include <unordered_map>

#include "engine/World.h"
#include "net/apicore/Api.h"
#include "net/apicore/ApiRef.h"

namespace Ostrel::Network::Filters {
namespace {

struct Held {
  // Serves only for comparing addresses; whether the call still lives is asked of the ref.
  const ApiCore::IApi* call = nullptr;
  ApiCore::ApiRef ref;
  RefreshSuspension::Kinds kinds;
};

struct KindState {
  int count = 0;
  bool wasOn = false;
};

struct State {
  std::vector<Held> held;
  std::unordered_map<std::type_index, KindState> kinds;
};

// The reset hook is registered once, on first use, and empties both tables without touching the
// caching switches.
State& S() {
  static State state;
  static engine::ResetHookRegistration reset([] { state = State{}; });
  return state;
}

void Release(const RefreshSuspension::Kinds& kinds) {
  for (const std::type_info* kind : kinds) {
    auto it = S().kinds.find(std::type_index(*kind));
    if (it == S().kinds.end()) continue;
    // The entry goes with its last holder, so the next suspension reads the switch afresh.
    if (--it->second.count <= 0) {
      ApiCore::Api<>::SetCaching(*kind, it->second.wasOn);
      S().kinds.erase(it);
    }
  }
}

}  // namespace

void RefreshSuspension::Suspend(ApiCore::IApi& call, const Kinds& kinds) {
  Resume(call);
  for (const std::type_info* kind : kinds) {
    KindState& state = S().kinds[std::type_index(*kind)];
    // Only the first holder saves the switch. If it was on and two calls suspend the kind, the
    // second finds it off but saves nothing; the count goes 2, 1, 0 and the switch comes back on
    // at 0.
    if (state.count++ == 0) state.wasOn = ApiCore::Api<>::IsCaching(*kind);
    ApiCore::Api<>::SetCaching(*kind, false);
  }
  S().held.push_back({&call, ApiCore::ApiRef::Of(call), kinds});
}

void RefreshSuspension::Resume(ApiCore::IApi& call) {
  auto& held = S().held;
  for (auto it = held.begin(); it != held.end();) {
    // A destroyed call's address may be taken again by a new one: only a live match counts.
    if (it->call == &call && (it->ref.Get() == &call || !it->ref)) {
      // The kinds are moved out first because erase destroys the entry that owns them.
      Kinds kinds = std::move(it->kinds);
      it = held.erase(it);
      Release(kinds);
    } else {
      ++it;
    }
  }
}

void RefreshSuspension::Sweep() {
  auto& held = S().held;
  for (auto it = held.begin(); it != held.end();) {
    ApiCore::ApiBase* live = it->ref.Get();
    // A finished call counts as gone even while its object is still alive.
    if (!live || live->IsDone()) {
      Kinds kinds = std::move(it->kinds);
      it = held.erase(it);
      Release(kinds);
    } else {
      ++it;
    }
  }
}

bool RefreshSuspension::IsHeld(const ApiCore::IApi& call) {
  const auto& held = S().held;
  return std::any_of(held.begin(), held.end(), [&](const Held& h) { return h.call == &call && h.ref.Get() == &call; });
}

int RefreshSuspension::Count(const std::type_info& kind) {
  auto it = S().kinds.find(std::type_index(kind));
  return it == S().kinds.end() ? 0 : it->second.count;
}

}  // namespace Ostrel::Network::Filters
