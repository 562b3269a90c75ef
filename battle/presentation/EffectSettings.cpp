/*
 * Supplies the battle-wide effect tuning from one shared reference, filled on the first request,
 * and finds a weapon kind's trail entry by a linear search.
 */
#include "battle/presentation/EffectSettings.h"

#include "engine/Resources.h"
#include "engine/World.h"

namespace Battle::Effect {

// Fills a fresh entry and assigns it last: a member of the wrong kind throws before info changes,
// and a missing one gets its default, not what info held before.
void from_json(const nlohmann::json& j, SoulbrandInfo& info) {
  SoulbrandInfo read;
  if (j.contains("_type")) read._type = static_cast<SoulbrandType>(j.at("_type").get<int32_t>());
  if (j.contains("_trailScale")) read._trailScale = j.at("_trailScale").get<float>();
  info = read;
}

EffectSettings::EffectSettings() {
  for (SoulbrandType type : {SoulbrandType::Short, SoulbrandType::Long, SoulbrandType::Buster, SoulbrandType::Hammer,
                             SoulbrandType::Spear, SoulbrandType::Scythe, SoulbrandType::Scissors, SoulbrandType::Drill})
    _soulbrandInfos.push_back({type, 1.0f});
}

namespace {
engine::Ref<EffectSettings>& Kept() {
  static engine::Ref<EffectSettings> kept;
  // Being static, the hook is registered once, on the first call.
  static engine::ResetHookRegistration reset([] { kept.Reset(); });
  return kept;
}
}  // namespace

EffectSettings* EffectSettings::Instance() {
  engine::Ref<EffectSettings>& kept = Kept();
  if (!kept) kept = engine::Resources::Load<EffectSettings>(kResourcePath);
  return kept.Get();
}

const SoulbrandInfo* EffectSettings::Find(SoulbrandType type) const {
  for (const SoulbrandInfo& info : _soulbrandInfos)
    if (info._type == type) return &info;
  return nullptr;
}

ENGINE_REGISTER_TYPE(EffectSettings);

}  // namespace Battle::Effect
