#pragma once
// Reads the built-in growth tables. Every look-up outside its table (or before the tables are
// loaded) gives 0 or none.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "app/GameDefine.h"
#include "data/master/MistressParameter.h"
#include "engine/Object.h"

namespace Ostrel::Param {

class MistressParameterUtility {
 public:
  static constexpr std::string_view path = "DataAssets/MistressParameter";

  // Loads the built-in asset at `path`; run once by the engine before the first scene.
  static void Load();
  // The loaded tables, or null before Load (or when the resource is missing).
  static const MistressParameter* param();
  static void SetParam(engine::Ref<MistressParameter> parameter);

  static int32_t GetUserRankExpRequiredForLevel(int32_t rank);
  static int32_t GetCharacterExpRequiredForLevel(int32_t level);
  static int32_t GetBuddyExpRequiredForLevel(int32_t level);
  static int32_t GetSoulbrandExpRequiredForLevel(int32_t level);
  // Experience a weapon at weaponLevel holding weaponExp still misses to reach `level`.
  static int32_t GetSoulbrandExpRequiredForLevel(int32_t weaponLevel, int32_t weaponExp, int32_t level);
  // The next-level entries of the levels passed from fromLevel to toLevel; entries past the end
  // of the table count as missing.
  static int32_t CalcRequiredExpToLevel(int32_t fromLevel, int32_t toLevel, const std::vector<int32_t>& table);
  // The same sum in 64 bits, never cut: for totals that are clamped afterwards.
  static int64_t CalcRequiredExpToLevelWide(int32_t fromLevel, int32_t toLevel, const std::vector<int32_t>& table);
  static int32_t GetExpPerFc(GameDefine::CoreAssetType type);
  static std::optional<GrowthMaterials> GetMaterialsRequiredForAwakening(int32_t rarity, int32_t awakeningLevel);
  static std::optional<GrowthMaterials> GetMaterialsRequiredForModification(int32_t rarity, int32_t modificationLevel);
  // 0 from the table's last level on: the highest level cannot rise.
  static int32_t GetSoulbrandPassiveSkillLevelUpBaseRate(int32_t skillLevel);

  // Level caps: the rarity's cap plus the rise of the awakening (modification) level; 0 for a
  // rarity outside the table, and no rise for a level outside its table.
  static int32_t GetCharacterLevelLimit(int32_t rarity, int32_t awakeningLevel);
  static int32_t GetSoulbrandLevelLimit(int32_t rarity, int32_t modificationLevel);
};

}  // namespace Ostrel::Param
