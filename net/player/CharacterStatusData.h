#pragma once
// The full battle status of one party member: each parameter is the character's own value plus
// the parts of its main weapon, its buddies and its sub-weapons (hit points, attack and defence
// only; the rest come from the character's master row).
#include <array>
#include <memory>
#include <vector>

#include "data/master/CharacterParameterData.h"
#include "data/master/CharacterStatusDelta.h"
#include "net/models/EntityUserBuddy.h"
#include "net/models/EntityUserCharacter.h"
#include "net/models/EntityUserWeapon.h"

namespace Master {

class CharacterStatusData {
 public:
  using EntityUserCharacter = Ostrel::Network::Models::EntityUserCharacter;
  using EntityUserWeapon = Ostrel::Network::Models::EntityUserWeapon;
  using EntityUserBuddy = Ostrel::Network::Models::EntityUserBuddy;

  std::shared_ptr<EntityUserCharacter> character;
  std::shared_ptr<EntityUserWeapon> weapon;
  std::vector<std::shared_ptr<EntityUserBuddy>> buddies;
  std::vector<std::shared_ptr<EntityUserWeapon>> subWeapons;

  CharacterParameterData hp;
  CharacterParameterData attack;
  CharacterParameterData defense;
  CharacterParameterData criticalRate;
  CharacterParameterData criticalPower;
  CharacterParameterData resistFire;
  CharacterParameterData resistIce;
  CharacterParameterData resistThunder;
  CharacterParameterData resistGod;
  CharacterParameterData resistNone;
  CharacterParameterData resistPoison;
  CharacterParameterData resistStun;
  CharacterParameterData resistConfusion;
  CharacterParameterData resistBlindness;
  CharacterParameterData resistSeal;
  CharacterParameterData resistInterference;
  CharacterParameterData resistSleep;
  CharacterParameterData resistBrake;
  CharacterParameterData resistBurstSeal;
  CharacterParameterData burstAttackRate;
  CharacterParameterData burstDefenceRate;
  CharacterParameterData resistDownAttack;
  CharacterParameterData resistDownDefense;
  CharacterParameterData resistDownCriticalPowor;
  CharacterParameterData resistDownCriticalRate;
  CharacterParameterData resistDownResistFire;
  CharacterParameterData resistDownResistIce;
  CharacterParameterData resistDownResistThunder;
  CharacterParameterData resistDownResistGod;
  CharacterParameterData resistDownResistNone;

  // A new sheet. Without the character's master row the parameters other than hit points,
  // attack and defence stay 0; without a character every parameter does. A missing weapon adds
  // nothing.
  static std::shared_ptr<CharacterStatusData> Create(std::shared_ptr<EntityUserCharacter> character,
                                                     std::shared_ptr<EntityUserWeapon> weapon,
                                                     std::vector<std::shared_ptr<EntityUserBuddy>> buddies,
                                                     std::vector<std::shared_ptr<EntityUserWeapon>> subWeapons);

  // Each replaces one source: its earlier parts go, the new source's are added.
  void EquipWeapon(std::shared_ptr<EntityUserWeapon> weapon);
  void EquipBuddies(std::vector<std::shared_ptr<EntityUserBuddy>> buddies);
  void EquipSubWeapons(std::vector<std::shared_ptr<EntityUserWeapon>> subWeapons);

  void ResetParameters(ResetTargets targets);

  // A new sheet made from the same character and equipment.
  std::shared_ptr<CharacterStatusData> Clone() const;

  friend CharacterStatusDelta operator-(const CharacterStatusData& a, const CharacterStatusData& b);

  // The thirty parameters in sheet order.
  static const std::array<CharacterParameterData CharacterStatusData::*, 30>& Parameters();
};

}  // namespace Master
