#include "battle/actors/ActorAnimation.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "battle/actors/Actor.h"
#include "battle/actors/ActorEvents.h"
#include "battle/actors/ActorStatus.h"
#include "battle/flow/BattleConfig.h"
#include "battle/flow/BattleTime.h"
#include "battle/resources/AbsorbMotionOffset.h"
#include "battle/resources/ActorWeapon.h"
#include "battle/resources/MotionBalancer.h"
#include "chara/animation/CharaAnimator.h"
#include "chara/animation/ExtensionAnimator.h"
#include "engine/Debug.h"
#include "engine/SceneObject.h"
#include "engine/SiblingCache.h"
#include "engine/TypeRegistry.h"
#include "engine/UpdateHooks.h"

namespace Battle {

namespace {

constexpr int kStateCount = static_cast<int>(MotionState::_Length);
constexpr const char* kViewerState = "Slot49";
constexpr const char* kViewerClip = "Dummy_Slot49";

constexpr std::array<const char*, 18> kNamedStates = {
    "BackStep", "Damage", "DamageBig", "DamageBlow", "DamageBlowLanding", "Dead", "DeadLoop", "DeadVanish", "Down",
    "FrontStep", "Idle", "IdleLong", "Recovery", "Run", "RunLong", "Stun", "Sleep", "Tumble"};

const std::array<std::string, kStateCount>& StateNames() {
  static const std::array<std::string, kStateCount> names = [] {
    std::array<std::string, kStateCount> n;
    for (size_t i = 0; i < kNamedStates.size(); ++i) n[i] = kNamedStates[i];
    for (int slot = 0; slot < kMotionSlotCount; ++slot)
      n[static_cast<size_t>(SlotState(slot))] = std::string("Slot") + (slot < 10 ? "0" : "") + std::to_string(slot);
    return n;
  }();
  return names;
}

const std::array<int, kStateCount>& StateHashes() {
  static const std::array<int, kStateCount> hashes = [] {
    std::array<int, kStateCount> h{};
    for (size_t i = 0; i < h.size(); ++i) h[i] = engine::Animator::StringToHash("Base Layer." + StateNames()[i]);
    return h;
  }();
  return hashes;
}

std::string SlotClipName(size_t slot) { return std::string("Dummy_Slot") + (slot < 10 ? "0" : "") + std::to_string(slot); }

}  // namespace

// --- tables ------------------------------------------------------------------------------------

std::string_view ActorAnimation::StateName(MotionState state) {
  const int v = static_cast<int>(state);
  if (v < 0 || v >= kStateCount) return "";
  return StateNames()[static_cast<size_t>(v)];
}

std::string_view ActorAnimation::FlagName(Flag flag) {
  switch (flag) {
    case Flag::B_Long:
      return "B_Long";
    case Flag::B_DeadLoop:
      return "B_DeadLoop";
    default:
      return "";
  }
}

int ActorAnimation::StateHash(MotionState state) {
  const int v = static_cast<int>(state);
  return v >= 0 && v < kStateCount ? StateHashes()[static_cast<size_t>(v)] : 0;
}

int ActorAnimation::FlagHash(Flag flag) {
  static const std::array<int, 2> hashes = {engine::Animator::StringToHash("B_Long"),
                                            engine::Animator::StringToHash("B_DeadLoop")};
  const int v = static_cast<int>(flag);
  return v >= 0 && v < 2 ? hashes[static_cast<size_t>(v)] : 0;
}

MotionState ActorAnimation::HashToState(int fullPathHash) {
  // Looked up every frame for every state of every actor: a binary search over the hashes
  // sorted once, ties kept in state order so the first state of a hash wins.
  using Entry = std::pair<int, int>;
  static const std::array<Entry, kStateCount> sorted = [] {
    std::array<Entry, kStateCount> s{};
    for (size_t i = 0; i < s.size(); ++i) s[i] = {StateHashes()[i], static_cast<int>(i)};
    std::sort(s.begin(), s.end());
    return s;
  }();
  const auto it = std::lower_bound(sorted.begin(), sorted.end(), Entry{fullPathHash, 0},
                                   [](const Entry& e, const Entry& key) { return e.first < key.first; });
  return it != sorted.end() && it->first == fullPathHash ? static_cast<MotionState>(it->second)
                                                         : MotionState::_Unknown;
}

// --- set-up ------------------------------------------------------------------------------------

void ActorAnimation::Awake() {
  // Called directly rather than as callbackPlay's first listener: a raise costs more than
  // the reset, and most plays have no other listener.
  playResetsSpeed_ = true;
  battleSpeedToken_ = BattleTime::onChangedBattleSpeed().Add([this](float speed) { UpdateBattleSpeed(speed); });
}

void ActorAnimation::OnDestroy() {
  BattleTime::onChangedBattleSpeed().Remove(battleSpeedToken_);
  ActorBehaviour::OnDestroy();
}

void ActorAnimation::Initialize(engine::Transform* modelParent) {
  animator_ = CharacterModel::AnimatorList();
  weaponAnimator_ = nullptr;
  zvAnimator_ = nullptr;
  if (!modelParent) return;
  animator_.AddChildAnimatorList(modelParent, 1);
  // Update rests while there are no animators (see there).
  engine::ResumeUpdateHook(*this, engine::UpdateHook::Update);
  for (const auto& a : animator_.animators())
    if (a)
      if (auto* kit = a->GetSceneObject()->GetComponent<Corvel::CharaAnimator>()) {
        zvAnimator_ = kit;
        break;
      }
  if (!resetMotionSpeedLock) {
    motionSpeed = 1.0f;
    UpdateSpeed();
  }
  extensionAnimator_ = animator_.GetExtensionAnimator();
}

void ActorAnimation::SetWeaponAnimator(engine::Animator* animator) {
  weaponAnimator_ = animator;
  if (!animator) return;
  for (const auto& a : animator_.animators())
    if (a.Get() == animator) return;
  animator_.AddChildAnimatorList(animator->GetTransform(), 0);
  engine::ResumeUpdateHook(*this, engine::UpdateHook::Update);
  animator->SetSpeed(calcSpeed());
}

void ActorAnimation::AddWeaponAnimator(engine::Transform* animatorTransform, engine::AnimationClip* defaultClip) {
  if (!animatorTransform) return;
  const int before = animator_.count();
  animator_.AddChildAnimatorList(animatorTransform, 1);
  engine::ResumeUpdateHook(*this, engine::UpdateHook::Update);
  if (animator_.count() > before && !weaponAnimator_) weaponAnimator_ = animator_.animators()[static_cast<size_t>(before)];
  animator_.AssignMotionToEmpty(static_cast<int>(MotionType::Weapon), defaultClip, "Dummy_");
  UpdateSpeed();
}

CharacterModel::ExtensionAnimator* ActorAnimation::extensionAnimator() const { return extensionAnimator_.Get(); }

namespace {

// A sibling kept, or its absence as of the object's subtree version: most actors have neither
// of the optional motion helpers, and every play asks for both. Only a component added can end
// an absence, and adding one moves the version on. With none of the kind in being there is
// nothing to look for, so an actor's first play searches its components only when one exists.
template <class T>
[[gnu::noinline]] T* SearchSibling(const engine::Component& self, engine::Ref<T>& slot, uint64_t& absentAt) {
  const engine::SceneObject* owner = self.GetSceneObject();
  if (!owner) return nullptr;
  const uint64_t version = owner->SubtreeVersion();
  if (absentAt == version) return nullptr;
  slot = owner->GetComponent<T>();
  if (!slot) absentAt = version;
  return slot.Get();
}
// Every play asks for both helpers: the kept one, or none in being, is answered in line.
template <class T>
[[gnu::always_inline]] inline T* KeptSibling(const engine::Component& self, engine::Ref<T>& slot, uint64_t& absentAt) {
  if (slot) return slot.Get();
  if (!T::AnyInBeing()) return nullptr;
  return SearchSibling(self, slot, absentAt);
}

}  // namespace

AbsorbMotionOffset* ActorAnimation::absorbMotionOffset() {
  return KeptSibling(*this, absorbMotionOffset_, absorbMotionOffsetAbsentAt_);
}

MotionBalancer* ActorAnimation::motionBalancer() { return KeptSibling(*this, motionBalancer_, motionBalancerAbsentAt_); }

void ActorAnimation::SetBool(Flag flag, bool value) {
  if (flag == Flag::_Length) return;
  animator_.SetBool(FlagHash(flag), value);
}

// --- playing -----------------------------------------------------------------------------------

MotionState ActorAnimation::OptimizedState(MotionState state) const {
  const engine::Animator* body = animator_.count() > 0 ? animator_.animators().front().Get() : nullptr;
  // Controllers without the flag (enemies') never play the long variants.
  if (!body || !body->HasParameter(FlagName(Flag::B_Long)) || !body->GetBool(FlagHash(Flag::B_Long))) return state;
  if (state == MotionState::Idle) return MotionState::IdleLong;
  if (state == MotionState::Run) return MotionState::RunLong;
  return state;
}

float ActorAnimation::ResolveTransition(float transitionDuration) const {
  if (transitionDuration != TRANSITION_DURATION_UNSET) return transitionDuration;
  const BattleConfig* config = BattleConfig::Instance();
  return config ? config->defaultTransitionDuration : 0.0f;
}

void ActorAnimation::Play(MotionState state, bool lockPass, bool absorbOffset, BalancerMode balancerMode,
                          float normalizedTime, float transitionDuration) {
  if (playLock && !lockPass) return;
  if (static_cast<int>(state) >= kStateCount) return;
  if (playResetsSpeed_) ResetMotionSpeed();
  // Most plays have no listener: the raise is not entered for nothing.
  if (!callbackPlay_.Empty()) callbackPlay_.Invoke();
  played_ = OptimizedState(state);
  lastNormalizedTime_ = normalizedTime;
  lastTransitionDuration_ = transitionDuration;
  ++playCount_;
  animator_.Play(StateHash(played_), normalizedTime, ResolveTransition(transitionDuration));
  PlayAfter(state, absorbOffset, balancerMode);
}

void ActorAnimation::PlaySlot(const engine::AnimationClip* clip, bool lockPass, bool absorbOffset,
                              BalancerMode balancerMode, float normalizedTime, float transitionDuration) {
  const MotionState slot = SlotOf(clip);
  if (slot == MotionState::_Unknown) return;
  Play(slot, lockPass, absorbOffset, balancerMode, normalizedTime, transitionDuration);
}

// In line in both plays: it is most of what a play does.
[[gnu::always_inline]] void ActorAnimation::PlayAfter(MotionState state, bool absorbOffset, BalancerMode balancerMode) {
  lastPlayState_ = state;
  if (AbsorbMotionOffset* absorb = KeptSibling(*this, absorbMotionOffset_, absorbMotionOffsetAbsentAt_))
    absorb->SetActive(absorbOffset);
  if (MotionBalancer* balancer = KeptSibling(*this, motionBalancer_, motionBalancerAbsentAt_))
    balancer->SetMode(balancerMode);
  if (ActorEvents* e = events()) {
    e->onAnimationChangeOnce().Invoke();
    // Listeners of the old motion's change and end must not hear the new one's. Most plays
    // find both empty, and clearing an empty event does nothing.
    if (!e->onAnimationChangeOnce().Empty()) e->onAnimationChangeOnce().Clear();
    if (!e->onAnimationFinish().Empty()) e->onAnimationFinish().Clear();
  }
  stateFinish_ = false;
  playedImmediatelyAfter_ = true;
  // Both hooks rest while they have nothing to watch (see Update and LateUpdate). Without
  // animators Update would only rest again; an animator added later wakes it.
  if (hasAnimators()) engine::ResumeUpdateHook(*this, engine::UpdateHook::Update);
  engine::ResumeUpdateHook(*this, engine::UpdateHook::LateUpdate);
}

MotionState ActorAnimation::GetIdleMotionState() {
  ActorStatus* s = status();
  Actor* a = actor();
  if (!s || !a) return MotionState::Idle;
  const StatusAilments held = s->statusAilments();
  if (HasAll(held, StatusAilments::Stun) || HasAll(held, StatusAilments::Confusion))
    return a->IsCharacter() ? MotionState::Stun : MotionState::Down;
  if (HasAll(held, StatusAilments::Sleep)) return MotionState::Sleep;
  if (HasAll(held, StatusAilments::Brake)) return MotionState::Down;
  return MotionState::Idle;
}

void ActorAnimation::FinishMotion() {
  if (stateFinish_) return;
  stateFinish_ = true;
  if (ActorEvents* e = events()) {
    e->onAnimationFinish().Invoke();
    e->onAnimationFinish().Clear();
  }
}

// --- what plays --------------------------------------------------------------------------------

MotionState ActorAnimation::currentState() const {
  if (!hasAnimators()) return played_;
  return HashToState(animator_.GetCurrentAnimatorStateInfo(0).fullPathHash);
}

float ActorAnimation::originalNormalizedTime() const { return animator_.GetCurrentAnimatorStateInfo(0).normalizedTime; }

float ActorAnimation::normalizedTime() const {
  const float t = originalNormalizedTime();
  return isLoopClip() ? std::fmod(t, 1.0f) : t;
}

bool ActorAnimation::isLoopClip() const { return animator_.IsLoopClip(0); }

bool ActorAnimation::isEnd() const {
  if (!hasAnimators()) return stateFinish_;
  // The animators enter a played state at their next evaluation: until then the old state's
  // end is not this motion's.
  if (playedImmediatelyAfter_) return false;
  return originalNormalizedTime() >= 1.0f;
}

float ActorAnimation::originalDeltaTime() const {
  const engine::AnimatorClipInfo clip = animator_.GetCurrentAnimatorClipInfo(0);
  return clip.clip ? originalNormalizedTime() * clip.clip->length() : 0.0f;
}

float ActorAnimation::deltaTime() const {
  const engine::AnimatorClipInfo clip = animator_.GetCurrentAnimatorClipInfo(0);
  return clip.clip ? normalizedTime() * clip.clip->length() : 0.0f;
}

std::string ActorAnimation::ClipName(MotionType type) const { return animator_.ClipName(static_cast<int>(type), 0); }

void ActorAnimation::Update() {
  // A finished motion stays finished until the next PlayAfter, and without animators there is
  // nothing to watch until one is added: both resume this hook.
  if (stateFinish_ || !hasAnimators()) return engine::SuspendUpdateHook(*this, engine::UpdateHook::Update);
  if (playedImmediatelyAfter_) return;
  if (currentState() == lastPlayState_ && originalNormalizedTime() >= 1.0f) FinishMotion();
}

void ActorAnimation::LateUpdate() {
  playedImmediatelyAfter_ = false;
  // Only PlayAfter sets the flag again, and it resumes this hook.
  engine::SuspendUpdateHook(*this, engine::UpdateHook::LateUpdate);
}

// --- speed -------------------------------------------------------------------------------------

void ActorAnimation::SetMotionSpeed(float speed) {
  if (resetMotionSpeedLock) return;
  motionSpeed = speed;
  UpdateSpeed();
}

void ActorAnimation::ResetMotionSpeed() {
  if (resetMotionSpeedLock) return;
  motionSpeed = 1.0f;
  UpdateSpeed();
}

float ActorAnimation::calcSpeed() const { return motionSpeed * BattleTime::battleSpeed(); }

void ActorAnimation::UpdateSpeed() {
  const float speed = calcSpeed();
  animator_.SetSpeed(speed);
  if (zvAnimator_) zvAnimator_->animationSpeed = speed;
}

void ActorAnimation::UpdateBattleSpeed(float) { UpdateSpeed(); }

void ActorAnimation::Pause() {
  animator_.Pause();
  if (zvAnimator_) zvAnimator_->animationSpeed = 0.0f;
}

void ActorAnimation::Resume() {
  animator_.Resume();
  if (zvAnimator_) zvAnimator_->animationSpeed = 1.0f;
}

// --- placeholder slots ---------------------------------------------------------------------------

MotionState ActorAnimation::SlotOf(const engine::AnimationClip* clip) const {
  if (!clip) return MotionState::_Unknown;
  for (size_t i = 0; i < assignedMotions_.size(); ++i)
    if (assignedMotions_[i].charaMotion.Get() == clip) return SlotState(static_cast<int>(i));
  return MotionState::_Unknown;
}

void ActorAnimation::AssignMotion(engine::AnimationClip* charaMotion, engine::AnimationClip* weaponMotion,
                                  WeaponForm weaponForm) {
  if (!charaMotion || SlotOf(charaMotion) != MotionState::_Unknown) return;
  const size_t index = assignedMotions_.size();
  // The controllers hold 50 placeholders: a further clip has nowhere to play.
  if (index >= static_cast<size_t>(kMotionSlotCount)) {
    engine::Debug::LogWarning("ActorAnimation: no free motion slot for '" + charaMotion->Name() + "'");
    return;
  }
  AssignedMotion slot;
  slot.slot = SlotClipName(index);
  slot.charaMotion = charaMotion;
  if (weaponAnimator_ || animator_.count() > 1) slot.weaponMotion = weaponMotion;
  slot.weaponForm = weaponForm;
  animator_.AssignMotion(static_cast<int>(MotionType::Body), slot.slot, charaMotion);
  if (animator_.count() > 1) AssignWeaponMotion(slot.slot, weaponMotion, weaponForm);
  assignedMotions_.push_back(std::move(slot));
}

void ActorAnimation::AssignWeaponMotion(std::string_view clipName, engine::AnimationClip* weaponMotion,
                                        WeaponForm weaponForm) {
  // A script's motion without its own weapon clip plays the weapon's default one of its form.
  if (!weaponMotion)
    if (ActorWeapon* weapon = GetSceneObject()->GetComponentInChildren<ActorWeapon>(true))
      weaponMotion = weapon->WeaponMotion(weaponForm);
  animator_.AssignMotion(static_cast<int>(MotionType::Weapon), clipName, weaponMotion);
}

// --- motion viewer -----------------------------------------------------------------------------

MotionState ActorAnimation::AssignMotionAtFreeSlot(engine::AnimationClip* charaMotion,
                                                   engine::AnimationClip* weaponMotion, WeaponForm form) {
  if (!weaponMotion)
    if (ActorWeapon* weapon = GetSceneObject()->GetComponentInChildren<ActorWeapon>(true); weapon && !weapon->isEmptyHands())
      weaponMotion = weapon->WeaponMotion(form);
  if (charaMotion) animator_.AssignMotion(static_cast<int>(MotionType::Body), kViewerClip, charaMotion);
  if (weaponMotion) animator_.AssignMotion(static_cast<int>(MotionType::Weapon), kViewerClip, weaponMotion);
  return MotionState::Slot49;
}

void ActorAnimation::Play(engine::AnimationClip* charaMotion, engine::AnimationClip* weaponMotion, bool absorbOffset,
                          WeaponForm form, float normalizedTime, float transitionDuration,
                          BalancerMode balancerMode) {
  UpdateSpeed();
  AssignMotionAtFreeSlot(charaMotion, weaponMotion, form);
  played_ = MotionState::Slot49;
  animator_.Play(engine::Animator::StringToHash(kViewerState), normalizedTime, ResolveTransition(transitionDuration));
  PlayAfter(MotionState::Slot49, absorbOffset, balancerMode);
}

void ActorAnimation::CrossFade(engine::AnimationClip* charaMotion, engine::AnimationClip* weaponMotion,
                               bool absorbOffset, WeaponForm form, float normalizedTime) {
  if (!resetMotionSpeedLock) {
    motionSpeed = 0.0f;
    UpdateSpeed();
  }
  AssignMotionAtFreeSlot(charaMotion, weaponMotion, form);
  animator_.CrossFade(engine::Animator::StringToHash(kViewerState), normalizedTime);
  if (AbsorbMotionOffset* absorb = absorbMotionOffset()) absorb->SetActive(absorbOffset);
}

// --- facade --------------------------------------------------------------------------------------

void ActorAnimation::PlayFacial(Corvel::MorphAnimation* facialClip, bool looping) {
  if (extensionAnimator_ && facialClip) extensionAnimator_->PlayFacial(facialClip, looping);
}

}  // namespace Battle

namespace {
const engine::TypeRegistration<Battle::ActorAnimation> animationType;
}  // namespace
