#pragma once
// What hits and the damage step need of the presentation: the attack's hit stop and stumble,
// the weapon and the action script in play, the fly texts, the voices and cutting the running
// action. Installed by the presentation; without it hits still change hit points.
#include <cstdint>
#include <optional>

#include "app/ServiceSlot.h"
#include "battle/actors/AttackInfo.h"
#include "data/battle/WeaponForm.h"

namespace Battle {

class Actor;

enum class PersonVoiceSituation : int32_t {
  _None = -1,
  MissionStart = 0,
  MissionCleared = 1,
  MissionFailed = 2,
  MoveToNextWave = 3,
  FinalWaveStart = 4,
  FinalMissionFinalWaveStart = 5,
  AbilityReserve = 6,
  AbilityCancel = 7,
  BurstAbilityReserve = 8,
  BurstAbilityCancel = 9,
  DividerReserve = 10,
  DividerCancel = 11,
  LinkAid = 12,
  HitLinkAid = 13,
  TurnActionStart = 14,
  Idle = 15,
  Warning = 16,
  BladeAttack = 17,
  NozzleAttack = 18,
  HitHealAbility = 19,
  HitBuffAbility = 20,
  HitDebuffAbility = 21,
  BurstAbilityCutin = 22,
  HitDamageLight = 23,
  HitDamageNormal = 24,
  HitDamageHeavy = 25,
  Activation = 26,
  LongDown = 27,
  MyKilledEnemy = 28,
  PartyKilledEnemy = 29,
  MyDead = 30,
  PartyDead = 31,
  ContinueBonus = 32,
  Result = 33,
  Switch = 34,
};

// The script an actor's action director plays.
struct PlayingScript {
  // False when the script object has been destroyed.
  bool live = true;
  // The action's weapon form when the script is an action header, none for any other script.
  std::optional<WeaponForm> headerWeaponForm;
};

class IActorCombatPresentation {
 public:
  virtual ~IActorCombatPresentation() = default;

  virtual HitStopMode hitStop(Actor& actor) = 0;
  virtual StumbleType stumbleType(Actor& actor) = 0;
  // The form the actor's weapon is in; none for an actor without a weapon.
  virtual std::optional<WeaponForm> weaponForm(Actor& actor) = 0;
  virtual std::optional<WeaponForm> weaponDefaultForm(Actor& actor) = 0;
  // None while the director has no play information.
  virtual std::optional<PlayingScript> playingScript(Actor& actor) = 0;
  // Marks the running action director as cut.
  virtual void CutAction(Actor& actor) = 0;

  virtual void GenerateMovingMissText(Actor& actor) = 0;
  virtual void GenerateDownText(Actor& actor) = 0;
  virtual void GenerateResistText(Actor& actor) = 0;
  virtual bool PlayPersonVoice(Actor& actor, PersonVoiceSituation situation) = 0;

  static IActorCombatPresentation* Get() { return app::ServiceSlot<IActorCombatPresentation>::Get(); }
};

}  // namespace Battle
