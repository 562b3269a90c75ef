/*
 * Finds the asset of a status ailment from its flag: the flag's single bit gives an index, the
 * index a name, and the name a resource path. Loaded assets stay in a cache shared by the lookups
 * here, and the value limits are written into an asset's effect records when it enters that cache.
 */
#include "battle/actors/StatusAilment.h"

#include <map>

#include "engine/Debug.h"
#include "engine/Resources.h"
#include "engine/World.h"

namespace Battle {

namespace {

std::map<StatusAilments, engine::Ref<StatusAilment>>& Cache() {
  static std::map<StatusAilments, engine::Ref<StatusAilment>> cache;
  // A function static like the cache, so the hook is registered once, on first use.
  static engine::ResetHookRegistration reset([] { cache.clear(); });
  return cache;
}

// Ordered by bit number: bit 0 is Poison, bit 1 is Stun. Moving or inserting a name shifts every
// later flag to another asset.
constexpr const char* kNames[] = {"Poison",
                                  "Stun",
                                  "Confusion",
                                  "Blindness",
                                  "Seal",
                                  "Interference",
                                  "Sleep",
                                  "Brake",
                                  "BurstSeal",
                                  "Shield",
                                  "Regenerate",
                                  "Drain",
                                  "DebuffDisable",
                                  "BadStatusAilmentsDisable",
                                  "DebuffAndBadStatusAilmentsDisable",
                                  "HateUp",
                                  "HateDown",
                                  "DamageTaken"};

// Loads into the cache; the limits go into every effect record's arguments.
StatusAilment* Load(StatusAilments type, float lower, float upper) {
  auto& cache = Cache();
  // A cached asset returns before the limits are written, so the limits of the call that loaded it
  // stay in force. An entry whose reference has gone empty is loaded again.
  if (auto it = cache.find(type); it != cache.end() && it->second) return it->second.Get();
  const std::string name = StatusAilment::MemberName(type);
  engine::Ref<StatusAilment> asset;
  if (!name.empty()) asset = engine::Resources::Load<StatusAilment>(StatusAilment::PATH + name);
  if (!asset) {
    engine::Debug::LogError("無効な状態異常: " + (name.empty() ? std::to_string(static_cast<int32_t>(type)) : name));
    return nullptr;
  }
  for (nlohmann::json& record : asset->_effects) {
    if (!record.is_object()) continue;
    // Indexing adds a null member when the record has no "effect"; the next line turns that into
    // an object, so the limits can be stored.
    nlohmann::json& args = record["effect"];
    if (!args.is_object()) args = nlohmann::json::object();
    args["valueLowerLimit"] = lower;
    args["valueUpperLimit"] = upper;
  }
  cache[type] = asset;
  return asset.Get();
}

}  // namespace

StatusAilment* StatusAilment::GetStatusAilment(StatusAilments type, float valueLowerLimit, float valueUpperLimit) {
  return Load(type, valueLowerLimit, valueUpperLimit);
}

bool StatusAilment::HasStatusAilmentAsset(StatusAilments type) {
  auto& cache = Cache();
  if (auto it = cache.find(type); it != cache.end() && it->second) return true;
  // Not cached yet: look without writing limits, so the first real load still sets them.
  const std::string name = MemberName(type);
  if (!name.empty() && engine::Resources::Load<StatusAilment>(PATH + name)) return true;
  engine::Debug::LogError("無効な状態異常: " + (name.empty() ? std::to_string(static_cast<int32_t>(type)) : name));
  return false;
}

// Gives the number of the highest set bit: 8 gives 3, and a combination such as 6 gives 2. No bits
// give -1.
int32_t StatusAilment::GetStatusAilmentIndex(StatusAilments statusAilment) {
  auto bits = static_cast<uint32_t>(statusAilment);
  if (bits == 0) return -1;
  int32_t index = 0;
  while (bits >>= 1) ++index;
  return index;
}

std::string StatusAilment::MemberName(StatusAilments statusAilment) {
  const auto bits = static_cast<uint32_t>(statusAilment);
  // Only a single flag has a name: 8 & 7 is 0 and passes, while 6 & 5 is 4 and is refused.
  if (bits == 0 || (bits & (bits - 1)) != 0) return {};
  const int32_t index = GetStatusAilmentIndex(statusAilment);
  // Flags beyond the table give an empty name, which callers report as an invalid ailment by
  // number.
  return index < static_cast<int32_t>(std::size(kNames)) ? kNames[index] : std::string();
}

ENGINE_REGISTER_TYPE(StatusAilment);

}  // namespace Battle
