#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/models/WireModel.h"
#include "platform/DateTime.h"
#include "net/models/EntityUserWeapon.h"
#include "net/player/LazySequence.h"

namespace Master {
struct mst_character_skills;
struct mst_character_passive_skills;
}  // namespace Master

namespace Ostrel::Network::Models {

// One owned character.
class EntityUserCharacter : public WireModel<EntityUserCharacter> {
 public:
  std::string user_id;
  std::int32_t mst_character_id = 0;  // the key of owned characters
  std::int32_t gender = 0;  // 0 unknown, 1 male, 2 female
  std::int32_t level = 0;
  std::int32_t level_limit = 0;
  std::int32_t exp = 0;
  std::int32_t exp_limit = 0;
  std::int32_t grow_rank = 0;
  std::int32_t grow_rank_limit = 0;
  std::int32_t vitality = 0;  // hundredths
  std::int32_t attack = 0;  // hundredths
  std::int32_t defense = 0;  // hundredths
  std::shared_ptr<EntityUserWeapon> fixed_equip_weapon;
  std::optional<std::int32_t> costume_id;
  std::optional<platform::DateTime> created_at;
  std::optional<platform::DateTime> updated_at;

  static constexpr auto Fields() {
    return ModelFields(
        platform::Field("user_id", &EntityUserCharacter::user_id),
        platform::Field("mst_character_id", &EntityUserCharacter::mst_character_id),
        platform::Field("gender", &EntityUserCharacter::gender),
        platform::Field("level", &EntityUserCharacter::level),
        platform::Field("level_limit", &EntityUserCharacter::level_limit),
        platform::Field("exp", &EntityUserCharacter::exp),
        platform::Field("exp_limit", &EntityUserCharacter::exp_limit),
        platform::Field("grow_rank", &EntityUserCharacter::grow_rank),
        platform::Field("grow_rank_limit", &EntityUserCharacter::grow_rank_limit),
        platform::Field("vitality", &EntityUserCharacter::vitality),
        platform::Field("attack", &EntityUserCharacter::attack),
        platform::Field("defense", &EntityUserCharacter::defense),
        platform::Field("fixed_equip_weapon", &EntityUserCharacter::fixed_equip_weapon),
        platform::Field("costume_id", &EntityUserCharacter::costume_id),
        platform::Field("created_at", &EntityUserCharacter::created_at),
        platform::Field("updated_at", &EntityUserCharacter::updated_at));
  }

  void OnAfterRead() { RefreshPlayerState(); }

  // --- what the master tables and the player state say of it (net/player) ---------------------
  // Owned by the signed-in player.
  bool isMine() const;
  // The skills of the set for its grow rank, slots 1 to 4; empty without the set.
  LazySequence<std::shared_ptr<Master::mst_character_skills>> activeSkills() const;
  LazySequence<std::shared_ptr<Master::mst_character_passive_skills>> passiveSkills() const;
  // Shown stats: its own plus those of its fixed weapon at level 1, when it has one.
  int32_t VitalityWithWeapon() const;
  int32_t AttackWithWeapon() const;
  int32_t DefenseWithWeapon() const;
};

}  // namespace Ostrel::Network::Models
