/*
 * Models one owned buddy in two roles: as wire data keyed by Fields(), and as an ISimulateLevelUp
 * whose methods work out level-ups. Those methods are const and hand their results back through
 * return values and reference parameters, so the stored level and exp stay as they are.
 * OnAfterRead() leads from the data side to a refresh of the player state.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/models/WireModel.h"
#include "net/player/ISimulateLevelUp.h"
#include "platform/DateTime.h"

namespace Ostrel::Network::Models {

// One owned buddy.
class EntityUserBuddy : public WireModel<EntityUserBuddy>, public ISimulateLevelUp {
 public:
  std::string id;  // the key of owned buddies
  std::string user_id;
  std::int32_t mst_buddy_id = 0;
  std::int32_t level = 0;
  std::int32_t level_limit = 0;
  std::int32_t exp = 0;
  std::int32_t exp_limit = 0;
  std::int32_t skill_level = 0;
  std::int32_t skill_level_limit = 0;
  std::int32_t vitality = 0;
  std::int32_t attack = 0;
  std::int32_t defense = 0;
  std::optional<platform::DateTime> created_at;
  std::optional<platform::DateTime> updated_at;

  static constexpr auto Fields() {
    return ModelFields(
        platform::Field("id", &EntityUserBuddy::id),
        platform::Field("user_id", &EntityUserBuddy::user_id),
        platform::Field("mst_buddy_id", &EntityUserBuddy::mst_buddy_id),
        platform::Field("level", &EntityUserBuddy::level),
        platform::Field("level_limit", &EntityUserBuddy::level_limit),
        platform::Field("exp", &EntityUserBuddy::exp),
        platform::Field("exp_limit", &EntityUserBuddy::exp_limit),
        platform::Field("skill_level", &EntityUserBuddy::skill_level),
        platform::Field("skill_level_limit", &EntityUserBuddy::skill_level_limit),
        platform::Field("vitality", &EntityUserBuddy::vitality),
        platform::Field("attack", &EntityUserBuddy::attack),
        platform::Field("defense", &EntityUserBuddy::defense),
        platform::Field("created_at", &EntityUserBuddy::created_at),
        platform::Field("updated_at", &EntityUserBuddy::updated_at));
  }

  // EntityUser and EntityUserCharacter declare the same hook, while EntityUserBoost, for one,
  // declares none.
  void OnAfterRead() { RefreshPlayerState(); }

  // --- what the master tables and the player state say of it (net/player) ---------------------
  bool isMine() const;
  // newLevel and newExp are outputs; a caller that wants to keep the result has to store it
  // itself.
  void SimulateAddExp(int32_t addExp, int32_t& newLevel, int32_t& newExp) const override;
  // Three results come back together: the return value, consumedFc and producedExp. Pass separate
  // variables for the two references, as one variable for both would keep just the last value
  // written.
  int32_t SimulateLevelToConsumeAllFc(int32_t fc, int32_t& consumedFc, int32_t& producedExp) const override;
  int32_t CalcRequiredExpToLevel(int32_t newLevel) const override;
  // All 0 without the buddy's master row.
  void CalcNewLevelStatus(int32_t newLevel, int32_t& hp, int32_t& ap, int32_t& dp) const override;
};

}  // namespace Ostrel::Network::Models
