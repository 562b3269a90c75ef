#pragma once
// Presentation tuning of the battle: hit-stop lengths, screen vibrations, motion blending and the
// body size classes. Loaded once from the built-in resources and kept for the process.
#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <utility>
#include <vector>

#include "battle/flow/HitStopMode.h"
#include "engine/Object.h"
#include "engine/animation/AnimationCurve.h"
#include "engine/math/MathJson.h"
#include "engine/math/Vector3.h"

namespace Battle {

enum class VibrationMode : int32_t {
  Light = 0,
  Normal = 1,
  Heavy = 2,
  vibration_H_S = 3,
  vibration_H_M = 4,
  vibration_W_left_S = 5,
  vibration_W_right_S = 6,
  vibration_W_left_M = 7,
  vibration_W_right_M = 8,
  vibration_Aarthquake = 9,
  vibration_Tolvek_Unique = 10,
};

struct HitStopInfo {
  HitStopMode mode = HitStopMode::None;
  float time = 0.0f;  // seconds

  HitStopInfo() = default;
  HitStopInfo(HitStopMode mode, float time) : mode(mode), time(time) {}
};

struct ScreenVibrationInfo {
  VibrationMode mode = VibrationMode::Light;
  engine::AnimationCurve animCurveX;  // horizontal displacement over time
  engine::AnimationCurve animCurveY;  // vertical displacement over time

  ScreenVibrationInfo() = default;
  ScreenVibrationInfo(VibrationMode mode, engine::AnimationCurve x, engine::AnimationCurve y)
      : mode(mode), animCurveX(std::move(x)), animCurveY(std::move(y)) {}
};

void from_json(const nlohmann::json& j, HitStopInfo& info);
void from_json(const nlohmann::json& j, ScreenVibrationInfo& info);

class BattleConfig : public engine::Object {
 public:
  static constexpr const char* kTypeName = "Battle.BattleConfig";
  static constexpr const char* PATH = "DataAsset/BattleConfig";

  std::vector<HitStopInfo> hitStopTimes{{HitStopMode::Light, 0.016f},
                                        {HitStopMode::Normal, 0.048f},
                                        {HitStopMode::Heavy, 0.16f}};
  std::vector<ScreenVibrationInfo> vibrationInfo;
  float defaultTransitionDuration = 0.0f;
  int32_t BurstSkillCost = 1;
  std::vector<float> BodyRadiusBorder{4.5f, 7.5f, 11.5f};
  std::vector<float> BodyHeightBorder{3.5f, 6.5f, 10.5f};
  float DeadAnimationSpeedSmall = 2.0f;
  float DeadAnimationSpeedNormal = 1.5f;
  float DeadCharacterShowTime = 1.4f;
  float MissionClearedBGMFadeout = 1.0f;
  float MissionFailedBGMFadeout = 3.0f;
  engine::Vector3 enemysLookat{0, 0, 0};

  // The loaded asset; null while it cannot be loaded (every call then tries again).
  static BattleConfig* Instance();

  // The vibration entries by mode, built from `vibrationInfo` on first use; a mode listed twice
  // keeps its first entry.
  const std::map<VibrationMode, ScreenVibrationInfo>& vibrations();
  // The entry of a mode; none when the mode has no entry (nothing shakes then).
  std::optional<ScreenVibrationInfo> FindVibration(VibrationMode mode);

  // The size class of a value against ascending borders: the index of the first border strictly
  // above it, or the number of borders when none is.
  static int32_t SizeClass(const std::vector<float>& borders, float value);
  int32_t BodyRadiusClass(float radius) const { return SizeClass(BodyRadiusBorder, radius); }
  int32_t BodyHeightClass(float height) const { return SizeClass(BodyHeightBorder, height); }

  static void DescribeFields(auto& f) {
    f.Field("hitStopTimes", &BattleConfig::hitStopTimes);
    f.Field("vibrationInfo", &BattleConfig::vibrationInfo);
    f.Field("defaultTransitionDuration", &BattleConfig::defaultTransitionDuration);
    f.Field("BurstSkillCost", &BattleConfig::BurstSkillCost);
    f.Field("BodyRadiusBorder", &BattleConfig::BodyRadiusBorder);
    f.Field("BodyHeightBorder", &BattleConfig::BodyHeightBorder);
    f.Field("DeadAnimationSpeedSmall", &BattleConfig::DeadAnimationSpeedSmall);
    f.Field("DeadAnimationSpeedNormal", &BattleConfig::DeadAnimationSpeedNormal);
    f.Field("DeadCharacterShowTime", &BattleConfig::DeadCharacterShowTime);
    f.Field("MissionClearedBGMFadeout", &BattleConfig::MissionClearedBGMFadeout);
    f.Field("MissionFailedBGMFadeout", &BattleConfig::MissionFailedBGMFadeout);
    f.Field("enemysLookat", &BattleConfig::enemysLookat);
  }

 private:
  std::optional<std::map<VibrationMode, ScreenVibrationInfo>> _vibrations;
};

}  // namespace Battle
