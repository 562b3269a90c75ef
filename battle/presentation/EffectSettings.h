#pragma once
// The battle-wide effect tuning: how long an effect event without an end time plays, and how
// deep each melee weapon kind's trail is drawn. A built-in data asset, loaded once.
#include <nlohmann/json.hpp>
#include <vector>

#include "app/GameDefine.h"
#include "engine/Object.h"

namespace Battle::Effect {

using GameDefine::SoulbrandType;

struct SoulbrandInfo {
  SoulbrandType _type = SoulbrandType::_Terminator;
  float _trailScale = 1.0f;
};

// Missing members keep their defaults; a member of the wrong kind fails the entry.
void from_json(const nlohmann::json& j, SoulbrandInfo& info);

class EffectSettings : public engine::Object {
 public:
  static constexpr const char* kTypeName = "Battle.Effect.EffectSettings";
  static constexpr const char* kResourcePath = "DataAsset/EffectSettings";

  EffectSettings();

  float _defaultEffectDuration = 6.0f;
  std::vector<SoulbrandInfo> _soulbrandInfos;

  // The asset, loaded on first use and kept; null while it cannot be loaded (tried again on the
  // next call).
  static EffectSettings* Instance();

  // The trail scale of a weapon kind; null when the kind has no entry.
  const SoulbrandInfo* Find(SoulbrandType type) const;

  static void DescribeFields(auto& f) {
    f.Field("_defaultEffectDuration", &EffectSettings::_defaultEffectDuration);
    f.Field("_soulbrandInfos", &EffectSettings::_soulbrandInfos);
  }
};

}  // namespace Battle::Effect
