/*
 * Answers ownership, level-up and stat questions for a buddy record. The two simulations run on a
 * temporary LevelUpSimulator filled from the record's level, limit and exp; the methods are const,
 * and results come back through reference parameters or the return value.
 */
#include "net/models/EntityUserBuddy.h"

#include "data/master/LevelGrowth.h"
#include "data/master/MasterData.h"
#include "net/player/User.h"
#include "data/master/MistressParameterUtility.h"
#include "net/player/LevelUpSimulator.h"

namespace Ostrel::Network::Models {
namespace {

using Ostrel::Param::MistressParameterUtility;

LevelUpSimulator Simulator(const EntityUserBuddy& buddy) {
  return {buddy.level, buddy.level_limit, buddy.exp, &MistressParameterUtility::GetBuddyExpRequiredForLevel};
}

}  // namespace

bool EntityUserBuddy::isMine() const { return User::IsMine(user_id); }

void EntityUserBuddy::SimulateAddExp(int32_t addExp, int32_t& newLevel, int32_t& newExp) const {
  Simulator(*this).SimulateAddExp(addExp, newLevel, newExp);
}

int32_t EntityUserBuddy::SimulateLevelToConsumeAllFc(int32_t fc, int32_t& consumedFc, int32_t& producedExp) const {
  return Simulator(*this).SimulateLevelToConsumeAllFc(
      fc, MistressParameterUtility::GetExpPerFc(GameDefine::CoreAssetType::Buddy), consumedFc, producedExp);
}

int32_t EntityUserBuddy::CalcRequiredExpToLevel(int32_t newLevel) const {
  const auto* p = MistressParameterUtility::param();
  // The sum is kept in 64 bits until the exp already held is taken off, then clamped: 500 needed
  // with 120 held gives 380. Without the parameter table the result is minus the held exp.
  const int64_t needed = p ? MistressParameterUtility::CalcRequiredExpToLevelWide(level, newLevel, p->buddyNextLevelExp) : 0;
  return Master::ClampToInt32(needed - exp);
}

void EntityUserBuddy::CalcNewLevelStatus(int32_t newLevel, int32_t& hp, int32_t& ap, int32_t& dp) const {
  // Zeroed first, so a missing table or row yields three zeros.
  hp = ap = dp = 0;
  const auto& buddies = Master::MasterData::Buddies();
  const auto row = buddies ? buddies->Get(mst_buddy_id) : nullptr;
  if (!row) return;
  hp = Master::StatAtLevel(row->base_vitality, row->increment_vitality, newLevel);
  ap = Master::StatAtLevel(row->base_attack, row->increment_attack, newLevel);
  dp = Master::StatAtLevel(row->base_defense, row->increment_defense, newLevel);
}

}  // namespace Ostrel::Network::Models
