#pragma once
// The growth numbers the client carries itself: experience per level and rank, level caps by
// rarity and their rise per awakening or modification, growth materials, experience per item
// and per point, and the base rates of raising a weapon's passive skill. Built into the
// application as one data asset and only read.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/Object.h"

namespace Ostrel::Param {

// Counts of the four material kinds one growth step needs.
struct GrowthMaterials {
  int16_t unique = 0;  // the character's own material, or the weapon's base material
  int16_t ng = 0;      // the first of the three element materials
  int16_t hg = 0;      // the second
  int16_t pg = 0;      // the third

  // 0 unique, 1 ng, 2 hg, 3 pg; any other index gives 0.
  int16_t operator[](int32_t index) const;

  friend bool operator==(const GrowthMaterials&, const GrowthMaterials&) = default;
};

// The materials of each step by current level: the first entry is the step from 0 to 1.
struct AwakeningMaterialsTable {
  std::vector<GrowthMaterials> materialsTable = std::vector<GrowthMaterials>(4);
};
struct ModificationMaterialsTable {
  std::vector<GrowthMaterials> materialsTable = std::vector<GrowthMaterials>(4);
};

// Entries are objects; a missing member keeps its default, a value of the wrong type or out of
// range fails the whole field.
void from_json(const nlohmann::json& j, GrowthMaterials& materials);
void from_json(const nlohmann::json& j, AwakeningMaterialsTable& table);
void from_json(const nlohmann::json& j, ModificationMaterialsTable& table);

struct Defines {
  static constexpr int32_t RANK_MIN = 1;
  static constexpr int32_t LEVEL_MIN = 1;
  static constexpr int32_t RARITY_MIN = 1;
  static constexpr int32_t RARITY_MAX = 6;
  static constexpr int32_t NUM_RARITIES = 6;
  static constexpr int32_t AWAKENING_MIN = 0;
  static constexpr int32_t AWAKENING_MAX = 4;
  static constexpr int32_t NUM_AWAKENINGS = 5;
  static constexpr int32_t MODIFICATION_MIN = 0;
  static constexpr int32_t MODIFICATION_MAX = 4;
  static constexpr int32_t NUM_MODIFICATIONS = 5;
  static constexpr int32_t SOULBRAND_PASSIVE_SKILL_LEVEL_MIN = 1;
  static constexpr int32_t SOULBRAND_PASSIVE_SKILL_LEVEL_MAX = 10;
  static constexpr int32_t NUM_SOULBRAND_PASSIVE_SKILL_LEVELS = 10;
};

class MistressParameter : public engine::Object {
 public:
  static constexpr const char* kTypeName = "Ostrel.Param.MistressParameter";

  // Index r - 1 leads from rank (or level) r to r + 1.
  std::vector<int32_t> userNextRankExp = std::vector<int32_t>(100);
  std::vector<int32_t> characterNextLevelExp = std::vector<int32_t>(100);
  std::vector<int32_t> characterLevelLimitTable = std::vector<int32_t>(Defines::NUM_RARITIES);
  std::vector<int32_t> characterLevelLimitIncreasingTable = std::vector<int32_t>(Defines::NUM_AWAKENINGS);
  std::vector<AwakeningMaterialsTable> awakeningMaterialsTable =
      std::vector<AwakeningMaterialsTable>(Defines::NUM_RARITIES);
  int32_t buddySkillLevelLimit = 10;
  int32_t buddyExpItemPoint = 1000;
  int32_t buddyEnhancementExpPerFc = 1;
  std::vector<int32_t> buddyNextLevelExp = std::vector<int32_t>(100);
  int32_t soulbrandExpItemPoint = 10;
  int32_t soulbrandEnhancementExpPerFc = 1;
  std::vector<int32_t> soulbrandNextLevelExp = std::vector<int32_t>(100);
  std::vector<int32_t> soulbrandLevelLimitTable = std::vector<int32_t>(Defines::NUM_RARITIES);
  std::vector<int32_t> soulbrandLevelLimitIncreasingTable = std::vector<int32_t>(Defines::NUM_MODIFICATIONS);
  std::vector<ModificationMaterialsTable> modificationMaterialsTable =
      std::vector<ModificationMaterialsTable>(Defines::NUM_RARITIES);
  // By current skill level (index level - 1), in hundredths of a percent.
  std::vector<int32_t> soulbrandPassiveSkillLevelUpRate =
      std::vector<int32_t>(Defines::NUM_SOULBRAND_PASSIVE_SKILL_LEVELS);

  static void DescribeFields(auto& f) {
    using P = MistressParameter;
    f.Field("userNextRankExp", &P::userNextRankExp);
    f.Field("characterNextLevelExp", &P::characterNextLevelExp);
    f.Field("characterLevelLimitTable", &P::characterLevelLimitTable);
    f.Field("characterLevelLimitIncreasingTable", &P::characterLevelLimitIncreasingTable);
    f.Field("awakeningMaterialsTable", &P::awakeningMaterialsTable);
    f.Field("buddySkillLevelLimit", &P::buddySkillLevelLimit);
    f.Field("buddyExpItemPoint", &P::buddyExpItemPoint);
    f.Field("buddyEnhancementExpPerFc", &P::buddyEnhancementExpPerFc);
    f.Field("buddyNextLevelExp", &P::buddyNextLevelExp);
    f.Field("soulbrandExpItemPoint", &P::soulbrandExpItemPoint);
    f.Field("soulbrandEnhancementExpPerFc", &P::soulbrandEnhancementExpPerFc);
    f.Field("soulbrandNextLevelExp", &P::soulbrandNextLevelExp);
    f.Field("soulbrandLevelLimitTable", &P::soulbrandLevelLimitTable);
    f.Field("soulbrandLevelLimitIncreasingTable", &P::soulbrandLevelLimitIncreasingTable);
    f.Field("modificationMaterialsTable", &P::modificationMaterialsTable);
    f.Field("soulbrandPassiveSkillLevelUpRate", &P::soulbrandPassiveSkillLevelUpRate);
  }
};

}  // namespace Ostrel::Param
