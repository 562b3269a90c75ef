#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/models/WireModel.h"
#include "net/player/ISimulateLevelUp.h"
#include "platform/DateTime.h"

namespace Master {
struct mst_weapon_skills;
struct mst_weapon_passive_skills;
}  // namespace Master

namespace Ostrel::Network::Models {

// One owned weapon.
class EntityUserWeapon : public WireModel<EntityUserWeapon>, public ISimulateLevelUp {
 public:
  std::string id;  // the key of owned weapons
  std::string user_id;
  std::int32_t mst_weapon_id = 0;
  std::int32_t level = 0;
  std::int32_t level_limit = 0;
  std::int32_t exp = 0;
  std::int32_t exp_limit = 0;
  std::int32_t level_up_material_exp = 0;
  std::int32_t sell_fc = 0;
  std::int32_t passive_skill_level = 0;
  std::int32_t grow_level = 0;
  std::int32_t grow_level_limit = 0;
  std::int32_t vitality = 0;  // hundredths
  std::int32_t attack = 0;  // hundredths
  std::int32_t defense = 0;  // hundredths
  bool locked_flg = false;
  std::optional<platform::DateTime> created_at;
  std::optional<platform::DateTime> updated_at;

  static constexpr auto Fields() {
    return ModelFields(
        platform::Field("id", &EntityUserWeapon::id),
        platform::Field("user_id", &EntityUserWeapon::user_id),
        platform::Field("mst_weapon_id", &EntityUserWeapon::mst_weapon_id),
        platform::Field("level", &EntityUserWeapon::level),
        platform::Field("level_limit", &EntityUserWeapon::level_limit),
        platform::Field("exp", &EntityUserWeapon::exp),
        platform::Field("exp_limit", &EntityUserWeapon::exp_limit),
        platform::Field("level_up_material_exp", &EntityUserWeapon::level_up_material_exp),
        platform::Field("sell_fc", &EntityUserWeapon::sell_fc),
        platform::Field("passive_skill_level", &EntityUserWeapon::passive_skill_level),
        platform::Field("grow_level", &EntityUserWeapon::grow_level),
        platform::Field("grow_level_limit", &EntityUserWeapon::grow_level_limit),
        platform::Field("vitality", &EntityUserWeapon::vitality),
        platform::Field("attack", &EntityUserWeapon::attack),
        platform::Field("defense", &EntityUserWeapon::defense),
        platform::Field("locked_flg", &EntityUserWeapon::locked_flg),
        platform::Field("created_at", &EntityUserWeapon::created_at),
        platform::Field("updated_at", &EntityUserWeapon::updated_at));
  }

  // Into the player state while caching is on; then the group id of its master row, when the
  // weapon master table is loaded and has it (through the installed look-up, else the store).
  void OnAfterRead();

  // The weapon master row's group id, kept when the weapon was read; not on the wire.
  std::optional<std::int32_t> GroupId() const { return groupId_; }
  void SetGroupId(std::optional<std::int32_t> group) { groupId_ = group; }

  // --- what the master tables and the player state say of it (net/player) ---------------------
  bool isMine() const;
  int32_t mst_group_id() const { return groupId_.value_or(0); }
  // The master row's rarity; 0 without the row.
  int32_t rarity() const;
  void SimulateAddExp(int32_t addExp, int32_t& newLevel, int32_t& newExp) const override;
  int32_t SimulateLevelToConsumeAllFc(int32_t fc, int32_t& consumedFc, int32_t& producedExp) const override;
  int32_t CalcRequiredExpToLevel(int32_t newLevel) const override;
  // All 0 without the weapon's master row.
  void CalcNewLevelStatus(int32_t newLevel, int32_t& hp, int32_t& ap, int32_t& dp) const override;
  // Experience gathered since level 1.
  int32_t CalcTotalExp() const;
  // The player's main weapon, or a sub weapon of any of the player's decks.
  bool IsInUse() const;
  // Whether target may be fed to this weapon to raise its grow level.
  bool IsEligibleForModifier(const EntityUserWeapon& target, bool isUsableOnly) const;
  std::shared_ptr<Master::mst_weapon_skills> activeSkill() const;
  // Both slots of the master row (either may be empty); empty without the row.
  std::vector<std::shared_ptr<Master::mst_weapon_passive_skills>> passiveSkills() const;
  // The chance, in ten-thousandths, that feeding `feed` raises the passive skill level.
  int32_t CalcPassiveSkillLevelUpRate(const EntityUserWeapon& feed) const;

 private:
  std::optional<std::int32_t> groupId_;
};

}  // namespace Ostrel::Network::Models
