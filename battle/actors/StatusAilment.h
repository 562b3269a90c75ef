#pragma once
// The data asset of one status ailment: the skill effect records that do the ailment's work.
// One asset per ailment under the built-in resources; loaded once and kept for the whole run.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "battle/actors/StatusAilments.h"
#include "engine/Object.h"

namespace Battle {

class StatusAilment : public engine::Object {
 public:
  static constexpr const char* kTypeName = "Battle.StatusAilment";
  static constexpr const char* PATH = "DataAsset/StatusAilment/";

  StatusAilments type() const { return _type; }
  // The effect records in order, as the skill builder reads them; a copy, so walking it is safe
  // while the asset changes.
  const std::vector<nlohmann::json>& effects() const { return _effects; }

  // The cached asset of one ailment; the limits are written into its effect records on the first
  // load only. Null, with the content error logged, when the asset is missing or malformed.
  static StatusAilment* GetStatusAilment(StatusAilments type, float valueLowerLimit, float valueUpperLimit);
  // Whether the asset of the ailment exists (loading and caching it without limits when needed).
  static bool HasStatusAilmentAsset(StatusAilments type);
  // The bit number of a single ailment: Poison 0, Stun 1, ... DamageTaken 17; -1 for None.
  static int32_t GetStatusAilmentIndex(StatusAilments statusAilment);
  // The member name of a single ailment ("Poison"); empty for a combination.
  static std::string MemberName(StatusAilments statusAilment);
  static bool IsGoodStatusAilement(StatusAilments type) { return Battle::IsGoodStatusAilement(type); }
  static bool IsDuplicationStatusAilment(StatusAilments type) { return Battle::IsDuplicationStatusAilment(type); }

  static void DescribeFields(auto& f) {
    f.Field("_type", &StatusAilment::_type);
    f.Field("_effects", &StatusAilment::_effects);
  }

  StatusAilments _type = StatusAilments::None;
  std::vector<nlohmann::json> _effects;
};

}  // namespace Battle
