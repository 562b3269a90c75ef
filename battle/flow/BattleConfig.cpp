/*
 * Reads hit stop and vibration entries from JSON and hands out one battle configuration, loaded on
 * first use and kept until a world reset. Vibrations are looked up in a map built once from the
 * list, so later edits to the list do not reach it.
 */
#include "battle/flow/BattleConfig.h"

#include "engine/Resources.h"
#include "engine/World.h"

namespace Battle {

void from_json(const nlohmann::json& j, HitStopInfo& info) {
  // Starting from defaults keeps a reused object's old values out of fields the entry lacks.
  info = HitStopInfo{};
  // Without this check a non-object would pass as all defaults, since contains is simply false for
  // it.
  if (!j.is_object()) throw nlohmann::json::type_error::create(302, "hit stop entry is not an object", &j);
  if (j.contains("mode")) info.mode = engine::JsonInteger<HitStopMode>(j.at("mode"));
  if (j.contains("time")) info.time = j.at("time").get<float>();
}

void from_json(const nlohmann::json& j, ScreenVibrationInfo& info) {
  info = ScreenVibrationInfo{};
  if (!j.is_object()) throw nlohmann::json::type_error::create(302, "vibration entry is not an object", &j);
  if (j.contains("mode")) info.mode = engine::JsonInteger<VibrationMode>(j.at("mode"));
  if (j.contains("animCurveX")) info.animCurveX = j.at("animCurveX").get<engine::AnimationCurve>();
  if (j.contains("animCurveY")) info.animCurveY = j.at("animCurveY").get<engine::AnimationCurve>();
}

namespace {

// The asset this world loaded; a world reset forgets it, so the next world loads its own. One
// static for both, as the many calls a battle makes each pass its guard.
struct Loaded {
  engine::Ref<BattleConfig> config;
  // The hook captures this, so the struct must stay at one address, which the static gives it.
  engine::ResetHookRegistration reset{[this] { config.Reset(); }};
};

Loaded& Kept() {
  static Loaded kept;
  return kept;
}

}  // namespace

BattleConfig* BattleConfig::Instance() {
  engine::Ref<BattleConfig>& loaded = Kept().config;
  if (BattleConfig* config = loaded.Get()) return config;
  // A failed load leaves the reference empty: the caller gets null and the next call tries again.
  loaded = engine::Resources::Load<BattleConfig>(PATH);
  return loaded.Get();
}

const std::map<VibrationMode, ScreenVibrationInfo>& BattleConfig::vibrations() {
  if (!_vibrations) {
    _vibrations.emplace();
    // emplace keeps an existing key, so the first entry listed for a mode wins.
    for (const ScreenVibrationInfo& info : vibrationInfo) _vibrations->emplace(info.mode, info);
  }
  return *_vibrations;
}

std::optional<ScreenVibrationInfo> BattleConfig::FindVibration(VibrationMode mode) {
  const auto& map = vibrations();
  auto it = map.find(mode);
  if (it == map.end()) return std::nullopt;
  return it->second;
}

// Borders must ascend. With borders 10 and 20, 5 gives 0, 10 gives 1 because the comparison is
// strict, and 25 gives 2; an empty list gives 0.
int32_t BattleConfig::SizeClass(const std::vector<float>& borders, float value) {
  for (size_t i = 0; i < borders.size(); ++i)
    if (borders[i] > value) return static_cast<int32_t>(i);
  return static_cast<int32_t>(borders.size());
}

ENGINE_REGISTER_TYPE(BattleConfig);

}  // namespace Battle
