/*
 * Describes a single weapon passive effect: who it counts for, what it changes and by how much.
 * mst_weapon_passive_skills::ToResonanceEffectData fills it by casting master ids straight to
 * these enums, so the numbers have to stay equal to the stored ids.
 */
#pragma once
// The battle's record of one resonance (weapon passive) effect.
#include <cstdint>

namespace Battle {

// Taken from the categoryTypeId argument and not from the passive skill row, unlike the condition
// and the target.
enum class VorrakCategoryType : int32_t { Base = 0, FallenAngle = 1, GodUnion = 2, Participation = 3, Taboo = 4 };
// What must hold of the owner for an effect to count. Values outside the list always hold.
enum class ResonanceEffectCondition : int32_t {
  None = 0,
  SlashType = 1,
  PenetrationType = 2,
  CrushType = 3,
  FireElement = 4,
  IceElement = 5,
  ThunderElement = 6,
  GodElement = 7,
  NoneElement = 8,
  Player = 9,
  NotPlayer = 10,
  DeckLeft = 11,
  DeckCenter = 12,
  DeckRight = 13,
  Male = 14,
  Female = 15,
  GenderUnknown = 16,
  WeaponShort = 17,
  WeaponLong = 18,
  WeaponBuster = 19,
  WeaponHammer = 20,
  WeaponSpear = 21,
  WeaponScythe = 22,
  WeaponScissors = 23,
  WeaponDrill = 24,
  WeaponSniper = 25,
  WeaponAssault = 26,
  WeaponBlast = 27,
  WeaponShotgun = 28,
  WeaponBow = 29,
  WeaponCannon = 30,
};

// The quantity an effect raises or lowers.
enum class ResonanceEffectTargetParameter : int32_t {
  // The numbering is separate from ActorParameterType: HP is 3 here and 0 there.
  None = 0,
  DamageAttack = 1,
  DamageDefense = 2,
  HP = 3,
  Attack = 4,
  Defense = 5,
  CriticalProbability = 6,
  CriticalPower = 7,
  ResistFire = 8,
  ResistIce = 9,
  ResistThunder = 10,
  ResistGod = 11,
  ResistNone = 12,
  ResistAllElements = 13,
  ResistPoision = 14,
  ResistStun = 15,
  ResistConfusion = 16,
  ResistBlindness = 17,
  ResistSeal = 18,
  ResistInterefenrece = 19,
  ResistSleep = 20,
  ResistBrake = 21,
  ResistSealBurst = 22,
  ResistAllStatus = 23,
  ResistDebuffAttack = 24,
  ResistDebuffDefense = 25,
  ResistDebuffCriticalPower = 26,
  ResistDebuffCriticalRate = 27,
  ResistDebuffAll = 28,
  ResistDownFire = 29,
  ResistDownIce = 30,
  ResistDownThunder = 31,
  ResistDownGod = 32,
  ResistDownNoneElement = 33,
  ResisitDownAllElements = 34,
  BurstAttackRate = 35,
  BurstDefenseRate = 36,
  HealUpRate = 37,
  DamageAttackAgainstShield = 38,
};

// A default record has condition None, target None and value 0, since the empty braces give the
// zero enumerators.
struct ResonanceEffectData {
  VorrakCategoryType categoryType = VorrakCategoryType::Base;
  ResonanceEffectCondition effectCondition{};
  ResonanceEffectTargetParameter targetParameter{};
  // The row's figure for one level; 0 when the level is outside 1 to 10.
  float effectValue = 0.0f;
};

}  // namespace Battle
