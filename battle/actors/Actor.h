/*
 * Holds one combatant's data and answers questions about it, mostly through inline getters over
 * private fields that Initialize is there to fill. Life checks keep no result: each call reads the
 * current state from the state machine, so an answer can change as soon as the machine moves on.
 * Side checks rest on two stored flags, which also decide how the shared id is read. Hits, damage,
 * heals and revivals enter through separate methods, and the last hit stays stored for later
 * readers.
 */
#pragma once
// One combatant: identity, kind, weapons, skills, target and burst gauge, and the entry points
// through which attacks, damage and heals reach it. Life and death are the states of its state
// machine; nothing here keeps a separate alive flag.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/GameDefine.h"
#include "battle/actors/ActorBehaviour.h"
#include "battle/actors/ActorStateMachine.h"
#include "data/battle/ActorType.h"
#include "battle/actors/AttackInfo.h"
#include "battle/actors/HealInfo.h"
#include "battle/actors/HitInfo.h"
#include "data/battle/ActorData.h"
#include "battle/flow/BattleAssetsFwd.h"
#include "data/battle/SkillData.h"
#include "engine/math/Vector3.h"

namespace Battle {

// Forward declarations are enough here because shared_ptr fixes its deleter when the object is
// handed over, so this header can hold and destroy both pointers without the full types. A
// unique_ptr member would need the complete type wherever the actor is destroyed.
class IBurstGauge;
class ActorModel;

class Actor : public ActorBehaviour {
 public:
  // --- set-up -------------------------------------------------------------------------------
  void Initialize(const ActorData& data, std::shared_ptr<ActorAssets> assets);
  // A buddy's divider for link supports.
  void Initialize(int32_t buddyId);

  // --- identity -----------------------------------------------------------------------------
  int64_t Id() const { return id_; }
  int32_t MemberId() const { return memberId_; }
  const std::string& Name() const { return name_; }
  ActorType Type() const { return type_; }
  bool IsPlayer() const { return isPlayer_; }
  bool IsNonPlayer() const { return isNonPlayer_; }
  // ActorAnimation::GetIdleMotionState also branches on this: under Stun or Confusion a character
  // idles in the Stun motion, any other actor in Down.
  bool IsCharacter() const { return isCharacter_; }
  bool IsEnemy() const { return isEnemy_; }
  // Characters and enemies share id_, so the flag decides which reading is valid. With id_ 12 and
  // only isCharacter_ set, this gives 12 and EnemyId gives -1. The cast narrows 64 bits to 32, so
  // character ids must fit in an int32_t.
  int32_t CharacterId() const { return isCharacter_ ? static_cast<int32_t>(id_) : -1; }
  int64_t EnemyId() const { return isEnemy_ ? id_ : -1; }
  bool IsPlayerPerson() const { return personId_ == 1; }
  GameDefine::SoulbrandType SoulbrandType() const { return soulbrandType_; }
  GameDefine::SoulbrandType SoulbrandLongType() const { return soulbrandLongType_; }
  GameDefine::PhysicsElementType WeaponCategory() const { return weaponCategory_; }
  GameDefine::ElementType WeaponElementType() const { return weaponElementType_; }
  const std::vector<SkillData>& Skills() const { return skills_; }
  const std::vector<SkillData>& PassiveSkills() const { return passiveSkills_; }
  GameDefine::GenderType Gender() const { return gender_; }
  int32_t PersonID() const { return personId_; }
  int32_t Rarity() const { return rarity_; }
  int32_t Level() const { return level_; }
  float ChestOffsetY() const { return chestOffsetY_; }
  int32_t ChargeTurn() const { return chargeTurn_; }
  const std::shared_ptr<ActorAssets>& Assets() const { return assets_; }
  // The actor keeps ownership; the result is null while no gauge is set, so callers must check it.
  IBurstGauge* BurstGauge() const { return burstGauge_.get(); }

  // --- life ---------------------------------------------------------------------------------
  // Inline: the turn's checks ask these of every actor again and again.
  bool IsDead() {
    // Without a state machine the actor counts as not dead, so IsAlive and CanTargeted then answer
    // true.
    ActorStateMachine* m = stateMachine();
    return m && m->CurrentState() == ActorState::Dead;
  }
  bool IsAlive() { return !IsDead(); }
  bool CanTargeted() { return !IsDead(); }
  bool IsRetire() { return IsDead(); }
  bool IsGoingRetire() { return IsDead(); }
  // DeadWait is distinct from Dead: during it IsDead is false, so the actor still counts as alive
  // and can be targeted. Only the move to Dead flips those answers.
  bool IsDeadWait() {
    ActorStateMachine* m = stateMachine();
    return m && m->CurrentState() == ActorState::DeadWait;
  }
  bool IsAttacking();
  bool IsFreeze();
  bool IsReactHit();
  bool IsGuard() const { return false; }
  bool InAir() const { return false; }
  // Both actors must carry the same side flag. An actor with neither flag is nobody's ally, so
  // IsOpponent is true for it against everyone.
  bool IsAlly(const Actor& other) const { return (isCharacter_ && other.isCharacter_) || (isEnemy_ && other.isEnemy_); }
  bool IsOpponent(const Actor& other) const { return !IsAlly(other); }
  bool IsSuperArmor(const AttackInfo& attack);

  // --- target -------------------------------------------------------------------------------
  Actor* Target() const { return target_.Get(); }
  void SetTarget(Actor* target, bool force);
  void ClearTarget() { target_.Reset(); }
  void UpdateTarget();
  std::vector<Actor*> ApproachedAttackers();
  engine::Vector3 DefaultLookat();
  engine::Vector3 EnemysLookat();

  // --- hits and revival ---------------------------------------------------------------------
  bool Hit(const AttackInfo& attack, HitInfo& hit);
  void Damage(const AttackInfo& attack);
  void Heal(const HealInfo& heal, bool revive);
  // Empty until a hit is stored. The reference shows the live member, so copy it if the old hit
  // must outlast the next SetLastHit.
  const std::optional<HitInfo>& LastHit() const { return lastHit_; }
  // Passing std::nullopt forgets the stored hit.
  void SetLastHit(std::optional<HitInfo> hit) { lastHit_ = std::move(hit); }
  void Reborn(int32_t hp);
  void Reborn();
  void ContinueReborn();

  // --- battle-time flags --------------------------------------------------------------------
  bool blockIddle = false;
  int32_t activationCount = 0;
  bool muteBurstSound = false;
  bool isDrunk = false;
  engine::Vector3 firstPosition;
  int32_t MemberIndex = 0;
  // The built model, once the actor builder has made it; none for a model-less actor.
  std::shared_ptr<ActorModel> model;

 private:
  void OnBurstGaugeChanged(bool readyNextLevel);
  void OnDeadFinishResetGauge();
  bool IsSelectedCharacter();

  std::shared_ptr<ActorAssets> assets_;
  engine::Ref<Actor> target_;
  int64_t id_ = 0;
  int32_t memberId_ = 0;
  std::string name_;
  ActorType type_ = ActorType::None;
  bool isPlayer_ = false;
  bool isNonPlayer_ = false;
  bool isCharacter_ = false;
  bool isEnemy_ = false;
  // Empty braces give both soulbrand types the enum's zero value, unlike the weapon fields below,
  // which name None outright.
  GameDefine::SoulbrandType soulbrandType_{};
  GameDefine::SoulbrandType soulbrandLongType_{};
  GameDefine::PhysicsElementType weaponCategory_ = GameDefine::PhysicsElementType::None;
  GameDefine::ElementType weaponElementType_ = GameDefine::ElementType::None;
  std::optional<HitInfo> lastHit_;
  std::vector<SkillData> skills_;
  std::vector<SkillData> passiveSkills_;
  GameDefine::GenderType gender_ = GameDefine::GenderType::Unknown;
  int32_t personId_ = 0;
  int32_t rarity_ = 0;
  int32_t level_ = 0;
  float chestOffsetY_ = 0.0f;
  std::shared_ptr<IBurstGauge> burstGauge_;
  uint64_t gaugeListener_ = 0;
  int32_t chargeTurn_ = 0;
};

}  // namespace Battle
