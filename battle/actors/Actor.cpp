/*
 * Sets an actor up from its data and answers the battle's questions about it: whether it can act,
 * whom it targets, what its last hit did and how it comes back to life. Much of the work goes to
 * components beside it (status, state machine, events, hit processor) and to the battle context
 * and presentation, each of which may be absent and is tested for null before use. The data form
 * of Initialize builds the burst gauge and subscribes to its changes and to the actor's death, so
 * later gauge sounds and resets arrive through events. Target changes are announced to listeners
 * just for the selected character.
 */
#include "battle/actors/Actor.h"

#include <charconv>
#include <cstdint>
#include <string>

#include "app/text/GameTextManager.h"
#include "battle/actors/ActorAnimation.h"
#include "battle/actors/ActorEvents.h"
#include "battle/actors/ActorExtension.h"
#include "battle/actors/ActorManager.h"
#include "battle/actors/ActorStateMachine.h"
#include "battle/actors/ActorStatus.h"
#include "battle/actors/IActorBattleContext.h"
#include "battle/actors/IActorHitProcessor.h"
#include "battle/actors/IActorPresentation.h"
#include "battle/actors/PooledFunctor.h"
#include "battle/actors/ForceActivation.h"
#include "battle/actors/ISpecialStates.h"
#include "data/master/MasterData.h"
#include "engine/TypeRegistry.h"

namespace Battle {

namespace {

// A non-player's label, "nps{0:D4}" with its person: the sign, then the magnitude in at least four
// digits. Written out here, as the general formatter takes some thousand instructions for it.
std::string NonPlayerLabel(int32_t person) {
  const bool negative = person < 0;
  // Negation is done in unsigned arithmetic because the lowest int32_t has no positive
  // counterpart: -2147483648 becomes 2147483648. Ten digits hold any uint32_t, so the conversion
  // cannot run out of room.
  const uint32_t magnitude = negative ? 0u - static_cast<uint32_t>(person) : static_cast<uint32_t>(person);
  char digits[10];
  const auto end = std::to_chars(digits, digits + sizeof digits, magnitude).ptr;
  const auto count = static_cast<std::size_t>(end - digits);
  std::string label;
  // Reserves the exact final length. For -7, count is 1, so 3 + 1 + 4 = 8 characters: "nps-0007".
  // For 12345 no zeros are added, giving "nps12345".
  label.reserve(3 + (negative ? 1 : 0) + (count < 4 ? 4 : count));
  label.append("nps");
  if (negative) label.push_back('-');
  if (count < 4) label.append(4 - count, '0');
  label.append(digits, count);
  return label;
}

// Without a text manager the raw label serves as the name.
std::string LocalisedLabel(const std::string& label) {
  app::GameTextManager* texts =
      foundation::ComponentSingleton<app::GameTextManager>::IsExist() ? app::GameTextManager::Instance() : nullptr;
  return texts ? texts->GetText(label) : label;
}

}  // namespace

void Actor::Initialize(const ActorData& data, std::shared_ptr<ActorAssets> assets) {
  id_ = data.id;
  memberId_ = data.memberId;
  personId_ = data.personId;
  rarity_ = data.rarity;
  type_ = data.type;
  gender_ = data.gender;
  isPlayer_ = type_ == ActorType::Player;
  isNonPlayer_ = type_ == ActorType::NonPlayer;
  isCharacter_ = ActorExtension::IsCharacter(type_);
  isEnemy_ = ActorExtension::IsEnemy(type_);
  soulbrandType_ = data.weaponShort.type;
  soulbrandLongType_ = data.weaponLong.type;
  weaponCategory_ = data.physicsElementType;
  weaponElementType_ = data.weaponShort.elementType;
  chargeTurn_ = data.chargeTurn;
  level_ = data.level;
  // Assigned in either branch: a conditional of the data's name and a made label would first
  // copy the data's name into a temporary of its own.
  if (isPlayer_ || isEnemy_) name_ = data.name;
  else name_ = LocalisedLabel(NonPlayerLabel(personId_));
  skills_ = data.activeSkills;
  passiveSkills_ = data.passiveSkills;
  ActorEvents* e = events();
  // The gauge needs both the battle context that makes it and the actor's events it is tied to. If
  // either is missing, burstGauge_ is left as it was, which is why its uses here test it first.
  if (IActorBattleContext* battle = IActorBattleContext::Get(); battle && e)
    burstGauge_ = battle->MakeBurstGauge(data.burstTurn, isCharacter_, *e);
  assets_ = std::move(assets);
  if (ISpecialCharger::AnyInBeing())
    if (auto* charger = GetComponent<ISpecialCharger>()) charger->Initialize(this, true);
  if (burstGauge_) {
    // The handler holds a reference to the actor instead of a bare this, and tests it on each
    // call, so a gauge change arriving after the actor is gone does nothing.
    engine::Ref<Actor> self(this);
    // Its reference does not fit the handler's own storage: the handler's copy comes from the pool.
    gaugeListener_ = burstGauge_->onChangeValue().Add(Pooled([self](bool ready) {
      if (self) self->OnBurstGaugeChanged(ready);
    }));
  }
  if (e) e->onDeadFinish().Add(this, &Actor::OnDeadFinishResetGauge);
  if (ISpecialAction::AnyInBeing())
    if (auto* action = GetComponent<ISpecialAction>()) action->Initialize(data);
  chestOffsetY_ = data.chestOffsetY;
  // Last, so its first switch-off finds the gauge in place.
  if (ForceActivation::AnyInBeing())
    if (auto* force = GetComponent<ForceActivation>()) force->Initialize();
}

// Sets up an actor from a buddy id, with its name taken from the scene object. Fields not assigned
// here, such as id_ and type_, keep their values, and so do the weapon element and category when
// the id has no master row. No sound or death listeners are attached to this gauge.
void Actor::Initialize(int32_t buddyId) {
  isNonPlayer_ = true;
  isCharacter_ = true;
  isEnemy_ = false;
  name_ = GetSceneObject() ? GetSceneObject()->Name() : std::string();
  if (auto buddies = Master::MasterData::Buddies()) {
    if (const auto row = buddies->Get(buddyId)) {
      weaponElementType_ = static_cast<GameDefine::ElementType>(row->element_type);
      weaponCategory_ = static_cast<GameDefine::PhysicsElementType>(row->physics_element_type);
    }
  }
  if (IActorBattleContext* battle = IActorBattleContext::Get())
    if (ActorEvents* e = events()) burstGauge_ = battle->MakeBurstGauge(0, isCharacter_, *e);
}

void Actor::OnBurstGaugeChanged(bool readyNextLevel) {
  if (!readyNextLevel || muteBurstSound) return;
  if (IActorPresentation* presentation = IActorPresentation::Get())
    presentation->PlaySE(SEIndex::SE_BTL_BURST_FULL, true);
}

void Actor::OnDeadFinishResetGauge() {
  if (burstGauge_) burstGauge_->Reset(true);
}

bool Actor::IsAttacking() {
  ActorStateMachine* m = stateMachine();
  return m && m->CurrentState() == ActorState::Action;
}
// Dead, down or in a long down all count as frozen. A missing state machine or status merely drops
// its own test.
bool Actor::IsFreeze() {
  if (IsDead()) return true;
  ActorStateMachine* m = stateMachine();
  if (m && m->CurrentState() == ActorState::Down) return true;
  ActorStatus* s = status();
  return s && s->specialState() == SpecialState::LongDown;
}
bool Actor::IsReactHit() {
  ActorStatus* s = status();
  if (!s) return true;
  // A single one of these four ailments is enough to suppress the reaction, whatever other bits
  // are set, since the masked value is then not None.
  const StatusAilments blocking =
      StatusAilments::Stun | StatusAilments::Sleep | StatusAilments::Confusion | StatusAilments::Brake;
  return (s->statusAilments() & blocking) == StatusAilments::None;
}

// Besides the dead, an actor is armoured against its own attacks, except for damage its status
// ailments cause.
bool Actor::IsSuperArmor(const AttackInfo& attack) {
  if (IsDead()) return true;
  return attack.attacker.Get() == this && attack.reason != DamageType::StatusAilment;
}

bool Actor::IsSelectedCharacter() {
  ActorManager* manager = ActorManager::Instance();
  return manager && manager->SelectedCharacter() == this;
}

void Actor::SetTarget(Actor* target, bool force) {
  if (!target) return;
  // Forcing skips both checks, so a dead actor or an ally can then become the target; null is
  // refused either way.
  if (!force && (target->IsDead() || IsAlly(*target))) return;
  // The enemies are given the main attacker at every turn: one already held is not taken again.
  if (target_.Get() != target) target_ = target;
  // Announced even when the target was already held, unlike in UpdateTarget, which returns early
  // if nothing changed.
  if (IsSelectedCharacter())
    if (ActorEvents* e = events()) e->onChangeTarget().Invoke(target);
}

void Actor::UpdateTarget() {
  IActorBattleContext* battle = IActorBattleContext::Get();
  if (!battle) return;
  // Read once: the choice changes no actor's target.
  Actor* const before = Target();
  Actor* chosen = battle->ChoiceTarget(this, before);
  if (chosen == before) return;
  // The choice may be null, which clears the target; listeners are then told of null.
  target_ = chosen;
  if (IsSelectedCharacter())
    if (ActorEvents* e = events()) e->onChangeTarget().Invoke(Target());
  if (IActorPresentation* presentation = IActorPresentation::Get()) presentation->UpdateTargetLines();
}

std::vector<Actor*> Actor::ApproachedAttackers() {
  std::vector<Actor*> out;
  if (ActorManager* manager = ActorManager::Instance())
    for (Actor* other : manager->GetOpponents(*this))
      if (other->Target() == this && other->IsAttacking()) out.push_back(other);
  return out;
}

engine::Vector3 Actor::DefaultLookat() {
  engine::Vector3 sum = engine::Vector3::zero;
  int count = 0;
  if (ActorManager* manager = ActorManager::Instance())
    for (Actor* other : manager->GetOpponents(*this)) {
      sum += other->firstPosition;
      ++count;
    }
  // The mean of the opponents' first positions: (0,0,4) and (2,0,6) give (1,0,5). With no
  // opponents the zero vector is returned, avoiding a division by zero.
  return count ? sum / static_cast<float>(count) : sum;
}

engine::Vector3 Actor::EnemysLookat() {
  IActorBattleContext* battle = IActorBattleContext::Get();
  engine::Vector3 sum = battle ? battle->enemysLookat() : engine::Vector3::zero;
  int count = 0;
  if (ActorManager* manager = ActorManager::Instance())
    for (Actor* other : manager->GetOpponents(*this)) {
      sum += other->firstPosition;
      ++count;
    }
  return count ? sum / static_cast<float>(count) : sum;
}

// An actor without a hit processor cannot be hit. A miss clears lastHit_, so it never shows an
// earlier blow.
bool Actor::Hit(const AttackInfo& attack, HitInfo& hit) {
  auto* processor = GetComponent<IActorHitProcessor>();
  const bool landed = processor && processor->Hit(attack, hit);
  // Assigned in place: a temporary copy would take and drop every reference twice.
  if (landed) lastHit_ = hit;
  else lastHit_.reset();
  return landed;
}

void Actor::Damage(const AttackInfo& attack) {
  HitInfo hit;
  if (auto* processor = GetComponent<IActorHitProcessor>()) processor->Damage(attack, hit);
  // Stored unconditionally: without a processor this is a default HitInfo, not an empty lastHit_
  // as after a miss.
  lastHit_ = hit;
}

void Actor::Heal(const HealInfo& heal, bool revive) {
  if (IsDead() && !revive) return;
  if (auto* processor = GetComponent<IActorHitProcessor>()) processor->Heal(heal);
}

void Actor::Reborn(int32_t hp) {
  if (ActorStatus* s = status()) s->Reset();
  if (ActorAnimation* a = anime()) a->playLock = false;
  // HP is set after the reset, so the value given is the one that stands. The event comes last,
  // when the actor is already shown again.
  if (ActorStatus* s = status()) s->SetHp(hp);
  if (IActorPresentation* presentation = IActorPresentation::Get()) presentation->ShowActor(this, true);
  if (ActorEvents* e = events()) e->onReborn().Invoke();
}

// Refills HP alone: no status reset, no presentation and no reborn event.
void Actor::Reborn() {
  if (ActorStatus* s = status()) s->SetHp(s->maxHp());
}

void Actor::ContinueReborn() {
  ActorStatus* s = status();
  if (s) {
    s->SetHp(s->maxHp());
    s->FullChargeCpAll();
  }
  if (burstGauge_) burstGauge_->AddNextLevelValue();
  if (isPlayer_)
    if (IActorBattleContext* battle = IActorBattleContext::Get()) battle->FullChargeLinkSupports();
  if (s) s->ResetAllParameters();
  if (ActorEvents* e = events()) e->onReborn().Invoke();
  // The neutral state is entered after the reborn listeners have run, so they still see the
  // earlier state.
  if (ActorStateMachine* m = stateMachine()) m->SetNeutralState();
}

}  // namespace Battle

namespace {
// Constructed during static initialisation, so the type is registered without an explicit call.
const engine::TypeRegistration<Battle::Actor> actorType;
}  // namespace
