/*
 * Keeps one shared reference to the loaded growth tables and answers look-ups on them. Load fills
 * the reference before the first scene, SetParam replaces it, and a reset hook empties it. The
 * getters fetch the tables through param() and give 0 or none while it is null; the two
 * CalcRequiredExp functions work on the caller's list instead and need nothing loaded. Levels,
 * ranks and rarities count from 1 and are shifted by one to index a list, while awakening and
 * modification levels count from 0 and index directly.
 */
#include "data/master/MistressParameterUtility.h"

#include "engine/Resources.h"
#include "engine/RuntimeInitialize.h"
#include "engine/World.h"

namespace Ostrel::Param {
namespace {

// Function-local statics are built on the first call, so the reference exists even when a static
// initialiser elsewhere asks for it. The hook is registered in that same call, after the reference
// it resets.
engine::Ref<MistressParameter>& Loaded() {
  static engine::Ref<MistressParameter> loaded;
  static engine::ResetHookRegistration reset([] { loaded.Reset(); });
  return loaded;
}

const engine::RuntimeInitializeOnLoadMethod loadAtStartup(&MistressParameterUtility::Load,
                                                          engine::RuntimeInitializeLoadType::BeforeSceneLoad);

// Entry `index` of the list, 0 outside it.
int32_t At(const std::vector<int32_t>& list, int64_t index) {
  return index >= 0 && index < static_cast<int64_t>(list.size()) ? list[static_cast<size_t>(index)] : 0;
}

// Entries [first, first + count) of the list, those outside it counting as 0. Summed wide, then
// wrapped to 32 bits as the tables' own arithmetic does.
int64_t WideSum(const std::vector<int32_t>& list, int64_t first, int64_t count) {
  int64_t total = 0;
  const int64_t end = first + count;
  // Starting at 0 skips negative indices without moving the end: first -1 with count 3 has end 2
  // and adds entries 0 and 1.
  for (int64_t i = first < 0 ? 0 : first; i < end && i < static_cast<int64_t>(list.size()); ++i)
    total += list[static_cast<size_t>(i)];
  return total;
}

int32_t Sum(const std::vector<int32_t>& list, int64_t first, int64_t count) {
  // Two entries of 2,000,000,000 total 4,000,000,000 and come back as -294,967,296.
  return static_cast<int32_t>(WideSum(list, first, count));
}

// Rarity 1 picks the first table and level 0 its first step. None means there is no such step,
// which a caller can tell from a step whose four counts are 0. With the default four steps, level
// 3 is the last that gives an answer.
template <class Table>
std::optional<GrowthMaterials> Materials(const std::vector<Table>& tables, int32_t rarity, int32_t level) {
  if (rarity < 1 || static_cast<size_t>(rarity) > tables.size()) return std::nullopt;
  const auto& steps = tables[static_cast<size_t>(rarity - 1)].materialsTable;
  if (level < 0 || static_cast<size_t>(level) >= steps.size()) return std::nullopt;
  return steps[static_cast<size_t>(level)];
}

int32_t LevelLimit(const std::vector<int32_t>& caps, const std::vector<int32_t>& rises, int32_t rarity, int32_t level) {
  if (rarity < 1 || static_cast<size_t>(rarity) > caps.size()) return 0;
  // A cap of 50 with rises 0, 5, 10 gives 60 at level 2, and the bare 50 at level 3, which is
  // outside the list.
  return static_cast<int32_t>(static_cast<int64_t>(caps[static_cast<size_t>(rarity - 1)]) + At(rises, level));
}

}  // namespace

void MistressParameterUtility::Load() {
  Loaded() = engine::Resources::Load<MistressParameter>(path);
}

const MistressParameter* MistressParameterUtility::param() { return Loaded().Get(); }

// Replaces the tables for all getters at once, since each asks param() anew and keeps no pointer
// between calls.
void MistressParameterUtility::SetParam(engine::Ref<MistressParameter> parameter) { Loaded() = std::move(parameter); }

int32_t MistressParameterUtility::GetUserRankExpRequiredForLevel(int32_t rank) {
  const MistressParameter* p = param();
  return p && rank >= 1 ? At(p->userNextRankExp, int64_t{rank} - 1) : 0;
}

int32_t MistressParameterUtility::GetCharacterExpRequiredForLevel(int32_t level) {
  const MistressParameter* p = param();
  return p && level >= 1 ? At(p->characterNextLevelExp, int64_t{level} - 1) : 0;
}

int32_t MistressParameterUtility::GetBuddyExpRequiredForLevel(int32_t level) {
  const MistressParameter* p = param();
  return p && level >= 1 ? At(p->buddyNextLevelExp, int64_t{level} - 1) : 0;
}

int32_t MistressParameterUtility::GetSoulbrandExpRequiredForLevel(int32_t level) {
  const MistressParameter* p = param();
  return p && level >= 1 ? At(p->soulbrandNextLevelExp, int64_t{level} - 1) : 0;
}

int32_t MistressParameterUtility::GetSoulbrandExpRequiredForLevel(int32_t weaponLevel, int32_t weaponExp,
                                                                  int32_t level) {
  if (weaponLevel >= level) return 0;
  const MistressParameter* p = param();
  if (!p) return 0;
  // The sum starts at the current level's own step, so weaponExp counts as experience gained
  // within that level, not as a lifetime total. From level 3 to 5 it adds entries 2 and 3; with
  // 100 and 150 there and 40 held, 210 is still missing.
  const int32_t needed = Sum(p->soulbrandNextLevelExp, int64_t{weaponLevel} - 1, int64_t{level} - weaponLevel);
  return static_cast<int32_t>(int64_t{needed} - weaponExp);
}

int32_t MistressParameterUtility::CalcRequiredExpToLevel(int32_t fromLevel, int32_t toLevel,
                                                         const std::vector<int32_t>& table) {
  if (fromLevel >= toLevel) return 0;
  // Widened before subtracting, so the difference of two 32-bit levels cannot overflow. Levels 1
  // to 4 give first 0 and count 3: the target level's own entry stays out.
  return Sum(table, int64_t{fromLevel} - 1, int64_t{toLevel} - fromLevel);
}

int64_t MistressParameterUtility::CalcRequiredExpToLevelWide(int32_t fromLevel, int32_t toLevel,
                                                             const std::vector<int32_t>& table) {
  if (fromLevel >= toLevel) return 0;
  return WideSum(table, int64_t{fromLevel} - 1, int64_t{toLevel} - fromLevel);
}

int32_t MistressParameterUtility::GetExpPerFc(GameDefine::CoreAssetType type) {
  const MistressParameter* p = param();
  if (!p) return 0;
  switch (type) {
    case GameDefine::CoreAssetType::Buddy: return p->buddyEnhancementExpPerFc;
    case GameDefine::CoreAssetType::Soulbrand: return p->soulbrandEnhancementExpPerFc;
    default: return 0;
  }
}

std::optional<GrowthMaterials> MistressParameterUtility::GetMaterialsRequiredForAwakening(int32_t rarity,
                                                                                        int32_t awakeningLevel) {
  const MistressParameter* p = param();
  return p ? Materials(p->awakeningMaterialsTable, rarity, awakeningLevel) : std::nullopt;
}

std::optional<GrowthMaterials> MistressParameterUtility::GetMaterialsRequiredForModification(int32_t rarity,
                                                                                           int32_t modificationLevel) {
  const MistressParameter* p = param();
  return p ? Materials(p->modificationMaterialsTable, rarity, modificationLevel) : std::nullopt;
}

int32_t MistressParameterUtility::GetSoulbrandPassiveSkillLevelUpBaseRate(int32_t skillLevel) {
  const MistressParameter* p = param();
  // The test is >= so that the last entry is never read: with ten entries, level 9 reads entry 8,
  // and level 10 gives 0 whatever entry 9 holds.
  if (!p || skillLevel < 1 || static_cast<size_t>(skillLevel) >= p->soulbrandPassiveSkillLevelUpRate.size()) return 0;
  return p->soulbrandPassiveSkillLevelUpRate[static_cast<size_t>(skillLevel - 1)];
}

int32_t MistressParameterUtility::GetCharacterLevelLimit(int32_t rarity, int32_t awakeningLevel) {
  const MistressParameter* p = param();
  return p ? LevelLimit(p->characterLevelLimitTable, p->characterLevelLimitIncreasingTable, rarity, awakeningLevel) : 0;
}

int32_t MistressParameterUtility::GetSoulbrandLevelLimit(int32_t rarity, int32_t modificationLevel) {
  const MistressParameter* p = param();
  return p ? LevelLimit(p->soulbrandLevelLimitTable, p->soulbrandLevelLimitIncreasingTable, rarity, modificationLevel)
           : 0;
}

}  // namespace Ostrel::Param
