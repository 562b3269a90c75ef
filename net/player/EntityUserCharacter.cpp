/*
 * Gives a character record the lookups that need master data: stats including the fixed weapon,
 * and the skills in its slots. The three stat methods share one template that takes the weapon's
 * stat as a member pointer, while the two skill methods return sequences whose callbacks do the
 * table lookups. Missing tables or rows are not errors; they lead to the character's own stat or
 * to an empty or shorter list.
 */
#include "net/models/EntityUserCharacter.h"

#include <cmath>

#include "app/GameDefine.h"
#include "data/master/MasterData.h"
#include "net/player/EntityUserFactory.h"
#include "net/player/User.h"

namespace Ostrel::Network::Models {
namespace {

using Master::MasterData;

// Rounds to the lower integer, also below zero, where an integer cast alone would round toward
// zero.
int32_t Shown(int32_t stored) {
  return static_cast<int32_t>(std::floor(static_cast<float>(stored) / GameDefine::SYSTEM::ParameterCoefficient));
}

// The character's fixed weapon as it stands at level 1, grow level 0; none without one.
std::optional<EntityUserWeapon> FixedWeapon(int32_t mstCharacterId) {
  const auto& characters = MasterData::Characters();
  const auto row = characters ? characters->Get(mstCharacterId) : nullptr;
  if (!row || row->fixed_equip_weapon_id == 0) return std::nullopt;
  const auto& weapons = MasterData::Weapons();
  const auto weapon = weapons ? weapons->Get(row->fixed_equip_weapon_id) : nullptr;
  if (!weapon) return std::nullopt;
  return CreateEntityUserWeapon(*weapon, 1, 0, false);
}

template <class Stat>
int32_t WithWeapon(const EntityUserCharacter& character, int32_t own, Stat stat) {
  // Own and weapon values are rounded down separately and then added: quotients of 12.6 and 3.7
  // give 12 + 3 = 15, not 16.
  const int32_t shown = Shown(own);
  if (auto weapon = FixedWeapon(character.mst_character_id)) return shown + Shown((*weapon).*stat);
  return shown;
}

}  // namespace

bool EntityUserCharacter::isMine() const { return User::IsMine(user_id); }

LazySequence<std::shared_ptr<Master::mst_character_skills>> EntityUserCharacter::activeSkills() const {
  // Copied into the callback so that it doesn't depend on this object staying alive; a later
  // change of grow_rank doesn't affect the sequence.
  const std::pair<int32_t, int32_t> key{mst_character_id, grow_rank};
  return LazySequence<std::shared_ptr<Master::mst_character_skills>>([key] {
    std::vector<std::shared_ptr<Master::mst_character_skills>> skills;
    const auto& sets = MasterData::CharacterSkillSets();
    const auto set = sets ? sets->Get(key) : nullptr;
    if (!set) return skills;
    const auto& rows = MasterData::CharacterSkills();
    for (int32_t id : {set->mst_character_skill_id_slot1, set->mst_character_skill_id_slot2,
                       set->mst_character_skill_id_slot3, set->mst_character_skill_id_slot4}) {
      // Empty slots and ids without a row are left out, so an index in the result is not a slot
      // number: ids 11, 0, 13, 0 give at most two skills, with slot 3 at index 1.
      if (id <= 0 || !rows) continue;
      if (auto skill = rows->Get(id)) skills.push_back(std::move(skill));
    }
    return skills;
  });
}

LazySequence<std::shared_ptr<Master::mst_character_passive_skills>> EntityUserCharacter::passiveSkills() const {
  const int32_t characterId = mst_character_id;
  return LazySequence<std::shared_ptr<Master::mst_character_passive_skills>>([characterId] {
    std::vector<std::shared_ptr<Master::mst_character_passive_skills>> skills;
    const auto& sets = MasterData::CharacterPassiveSkillSets();
    // Looked up by character id alone, so grow_rank plays no part here.
    const auto set = sets ? sets->Get(characterId) : nullptr;
    if (!set) return skills;
    const auto& rows = MasterData::CharacterPassiveSkills();
    for (int32_t id : {set->mst_character_skill_id_slot1, set->mst_character_skill_id_slot2}) {
      if (id <= 0 || !rows) continue;
      if (auto skill = rows->Get(id)) skills.push_back(std::move(skill));
    }
    return skills;
  });
}

int32_t EntityUserCharacter::VitalityWithWeapon() const { return WithWeapon(*this, vitality, &EntityUserWeapon::vitality); }
int32_t EntityUserCharacter::AttackWithWeapon() const { return WithWeapon(*this, attack, &EntityUserWeapon::attack); }
int32_t EntityUserCharacter::DefenseWithWeapon() const { return WithWeapon(*this, defense, &EntityUserWeapon::defense); }

}  // namespace Ostrel::Network::Models
