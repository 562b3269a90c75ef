/*
 * Builds a member's status sheet from its character, master row and equipment, and compares two
 * sheets. Create() writes the character's own values first and then runs the three equip methods,
 * each of which clears its own part of the parameters, stores the new source and adds that
 * source's stats. Parameters() fixes one order for the 30 parameters, which both the reset and the
 * subtraction walk. The sheet shares the entities by pointer and reads their stats only in
 * Create() and the equip methods, so later changes to an entity don't reach the parameters by
 * themselves.
 */
#include "net/player/CharacterStatusData.h"

#include "data/battle/GameValue.h"
#include "data/master/MasterData.h"

namespace Master {
namespace {

int32_t D(int32_t stored) { return Battle::ToGameValue(stored); }

// Adds to a single part of a parameter, chosen by member pointer, and leaves the others alone. The
// new value is what the parameter's own Sum gives for the current part and the amount, so several
// buddies or sub-weapons accumulate in one part.
void Add(CharacterParameterData& parameter, int32_t CharacterParameterData::*part, int32_t amount) {
  const std::array<int32_t, 2> values{parameter.*part, amount};
  parameter.*part = parameter.Sum(values);
}

}  // namespace

// The list is built on the first call and lives until the program ends, so the returned reference
// stays valid. Its order matters: operator- pairs it by index with the delta's fields.
const std::array<CharacterParameterData CharacterStatusData::*, 30>& CharacterStatusData::Parameters() {
  using S = CharacterStatusData;
  static const std::array<CharacterParameterData S::*, 30> parameters{
      &S::hp, &S::attack, &S::defense, &S::criticalRate, &S::criticalPower,
      &S::resistFire, &S::resistIce, &S::resistThunder, &S::resistGod, &S::resistNone,
      &S::resistPoison, &S::resistStun, &S::resistConfusion, &S::resistBlindness, &S::resistSeal,
      &S::resistInterference, &S::resistSleep, &S::resistBrake, &S::resistBurstSeal,
      &S::burstAttackRate, &S::burstDefenceRate,
      &S::resistDownAttack, &S::resistDownDefense, &S::resistDownCriticalPowor, &S::resistDownCriticalRate,
      &S::resistDownResistFire, &S::resistDownResistIce, &S::resistDownResistThunder, &S::resistDownResistGod,
      &S::resistDownResistNone};
  return parameters;
}

std::shared_ptr<CharacterStatusData> CharacterStatusData::Create(
    std::shared_ptr<EntityUserCharacter> character, std::shared_ptr<EntityUserWeapon> weapon,
    std::vector<std::shared_ptr<EntityUserBuddy>> buddies, std::vector<std::shared_ptr<EntityUserWeapon>> subWeapons) {
  auto sheet = std::make_shared<CharacterStatusData>();
  sheet->character = std::move(character);
  if (const EntityUserCharacter* c = sheet->character.get()) {
    // Character stats pass through D(), whereas the master row's values below are taken as they
    // are. These assignments replace whole parameters, so they have to come before the equip
    // calls, whose parts they would otherwise erase.
    sheet->hp = CharacterParameterData(D(c->vitality), 0, 0, 0);
    sheet->attack = CharacterParameterData(D(c->attack), 0, 0, 0);
    sheet->defense = CharacterParameterData(D(c->defense), 0, 0, 0);
    std::shared_ptr<mst_characters> row;
    if (const auto& characters = MasterData::Characters()) row = characters->Get(c->mst_character_id);
    if (row) {
      auto base = [](int32_t value) { return CharacterParameterData(value, 0, 0, 0); };
      sheet->criticalRate = base(row->critical_rate);
      sheet->criticalPower = base(row->critical_pow);
      sheet->resistFire = base(row->resist_fire);
      sheet->resistIce = base(row->resist_ice);
      sheet->resistThunder = base(row->resist_thunder);
      sheet->resistGod = base(row->resist_god);
      sheet->resistNone = base(row->resist_none);
      sheet->resistPoison = base(row->resist_poison);
      sheet->resistStun = base(row->resist_stun);
      sheet->resistConfusion = base(row->resist_confusion);
      sheet->resistBlindness = base(row->resist_blindness);
      sheet->resistSeal = base(row->resist_seal);
      sheet->resistInterference = base(row->resist_interference);
      sheet->resistSleep = base(row->resist_sleep);
      sheet->resistBrake = base(row->resist_brake);
      sheet->resistBurstSeal = base(row->resist_burst_seal);
      sheet->burstAttackRate = base(row->burst_attack_rate);
      sheet->burstDefenceRate = base(row->burst_defence_rate);
      sheet->resistDownAttack = base(row->resist_down_attack);
      sheet->resistDownDefense = base(row->resist_down_defense);
      sheet->resistDownCriticalPowor = base(row->resist_down_critical_pow);
      sheet->resistDownCriticalRate = base(row->resist_down_critical_rate);
      sheet->resistDownResistFire = base(row->resist_down_resist_fire);
      sheet->resistDownResistIce = base(row->resist_down_resist_ice);
      sheet->resistDownResistThunder = base(row->resist_down_resist_thunder);
      sheet->resistDownResistGod = base(row->resist_down_resist_god);
      sheet->resistDownResistNone = base(row->resist_down_resist_none);
    }
  }
  // The equip calls run outside the character check, so equipment is added even when there is no
  // character or no master row.
  sheet->EquipWeapon(std::move(weapon));
  sheet->EquipBuddies(std::move(buddies));
  sheet->EquipSubWeapons(std::move(subWeapons));
  return sheet;
}

void CharacterStatusData::EquipWeapon(std::shared_ptr<EntityUserWeapon> newWeapon) {
  // The old weapon's part has to go first, since Add() builds on what is there: 50 replaced by 70
  // would otherwise show 120. A null argument just takes the weapon off.
  if (weapon) ResetParameters(ResetTargets::Weapon);
  weapon = std::move(newWeapon);
  if (!weapon) return;
  Add(hp, &CharacterParameterData::weaponValue, D(weapon->vitality));
  Add(attack, &CharacterParameterData::weaponValue, D(weapon->attack));
  Add(defense, &CharacterParameterData::weaponValue, D(weapon->defense));
}

void CharacterStatusData::EquipBuddies(std::vector<std::shared_ptr<EntityUserBuddy>> newBuddies) {
  if (!buddies.empty()) ResetParameters(ResetTargets::Buddy);
  buddies = std::move(newBuddies);
  for (const auto& buddy : buddies) {
    // Null entries stay in the stored list but add nothing.
    if (!buddy) continue;
    Add(hp, &CharacterParameterData::buddyValue, D(buddy->vitality));
    Add(attack, &CharacterParameterData::buddyValue, D(buddy->attack));
    Add(defense, &CharacterParameterData::buddyValue, D(buddy->defense));
  }
}

void CharacterStatusData::EquipSubWeapons(std::vector<std::shared_ptr<EntityUserWeapon>> newSubWeapons) {
  if (!subWeapons.empty()) ResetParameters(ResetTargets::SubWeapon);
  subWeapons = std::move(newSubWeapons);
  // A sub-weapon lends a tenth of its stats (truncated before the conversion).
  for (const auto& sub : subWeapons) {
    if (!sub) continue;
    // The division is done per weapon: two with a vitality of 19 add D(1) twice, not D(3) once.
    Add(hp, &CharacterParameterData::subWeaponValue, D(sub->vitality / 10));
    Add(attack, &CharacterParameterData::subWeaponValue, D(sub->attack / 10));
    Add(defense, &CharacterParameterData::subWeaponValue, D(sub->defense / 10));
  }
}

void CharacterStatusData::ResetParameters(ResetTargets targets) {
  for (auto parameter : Parameters()) (this->*parameter).Reset(targets);
}

// Recomputes instead of copying: the clone shares the entities but takes its values from them and
// the master data as they are now, so it can differ from this sheet if they have changed.
std::shared_ptr<CharacterStatusData> CharacterStatusData::Clone() const {
  return Create(character, weapon, buddies, subWeapons);
}

CharacterStatusDelta operator-(const CharacterStatusData& a, const CharacterStatusData& b) {
  std::array<int32_t, 30> differences{};
  const auto& parameters = CharacterStatusData::Parameters();
  for (size_t i = 0; i < parameters.size(); ++i) differences[i] = a.*parameters[i] - b.*parameters[i];
  CharacterStatusDelta d;
  // Must list the delta's fields in the same order as Parameters(): index 23, for one, is
  // resistDownCriticalPowor there and resistDownCriticalPower here. The assertion below checks
  // only the count, so two swapped entries would compile and mix up the results.
  int32_t* fields[] = {&d.hp, &d.attack, &d.defense, &d.criticalRate, &d.criticalPower,
                       &d.resistFire, &d.resistIce, &d.resistThunder, &d.resistGod, &d.resistNone,
                       &d.resistPoison, &d.resistStun, &d.resistConfusion, &d.resistBlindness, &d.resistSeal,
                       &d.resistInterference, &d.resistSleep, &d.resistBrake, &d.resistBurstSeal,
                       &d.burstAttackRate, &d.burstDefenceRate,
                       &d.resistDownAttack, &d.resistDownDefense, &d.resistDownCriticalPower, &d.resistDownCriticalRate,
                       &d.resistDownResistFire, &d.resistDownResistIce, &d.resistDownResistThunder,
                       &d.resistDownResistGod, &d.resistDownResistNone};
  static_assert(std::size(fields) == 30);
  for (size_t i = 0; i < differences.size(); ++i) *fields[i] = differences[i];
  return d;
}

}  // namespace Master
