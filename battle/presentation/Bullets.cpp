/*
 * Builds bullets, moves them each frame and runs the trigger events they carry.
 * BulletFactory::Build places an object at the owner's muzzle and hands a movement to
 * Bullet::Initialize; Begin then sets up the movement, then the receiver, and fires the Start
 * trigger. From there Bullet::Update flies the straight movement on a short path keyed to the
 * hierarchy version, and other movements through their virtual Update. Arrival and a trigger
 * contact with the target both report Hit to BulletEventReceiver, whose flags let the events of a
 * kind run once. Movements and destroy events both end in Bullet::DestroySelf.
 */
#include "battle/presentation/Bullets.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "battle/actors/Actor.h"
#include "battle/actors/ActorExtension.h"
#include "battle/flow/BattleTime.h"
#include "battle/presentation/ActorActions.h"
#include "battle/presentation/ActorNodes.h"
#include "battle/presentation/PlayScriptInfo.h"
#include "battle/resources/ActionHeader.h"
#include "battle/resources/ActorWeapon.h"
#include "battle/resources/MaterialShaderAutoReference.h"
#include "engine/HierarchyVersion.h"
#include "engine/SceneObject.h"
#include "engine/Templates.h"
#include "engine/Transform.h"
#include "engine/TypeRegistry.h"
#include "engine/World.h"
#include "engine/physics/SphereCollider.h"
#include "sequencer/FMath.h"

namespace Battle::Bullets {

namespace {

// Without an actor this is the world origin, so a bullet fired at no target flies towards zero.
engine::Vector3 RootJointPosition(Actor* actor) {
  return actor ? ActorNodes::RootJoint(*actor)->Position() : engine::Vector3::zero;
}

// A point equal to the transform's own position gives no direction to look in, so the rotation is
// then left as it is.
void Face(engine::Transform* t, const engine::Vector3& point) {
  const engine::Vector3 d = point - t->Position();
  if (d.SqrMagnitude() > 0) t->SetRotation(engine::Quaternion::LookRotation(d));
}

// Plain seconds, on the effect itself: it goes with its own object.
class EffectLifetime : public engine::Behaviour {
 public:
  static constexpr const char* kTypeName = "Battle.Bullets.EffectLifetime";
  float left = BulletFactory::kEffectLifetime;
  static void DescribeFields(auto&) {}

 protected:
  // Counts down engine time, while the bullets fly on BattleTime. From 3.0 with frames of 0.5 s,
  // the sixth update reaches 0 and destroys the object.
  void Update() override {
    left -= engine::Time::DeltaTime();
    if (left <= 0) engine::Destroy(GetSceneObject());
  }
};

// The static is built on first use, so it depends on no initialisation order between source files.
// The reset hook registered beside it empties the slot.
engine::Ref<BulletFactory>& FactorySlot() {
  static engine::Ref<BulletFactory> slot;
  static engine::ResetHookRegistration reset([] { slot.Reset(); });
  return slot;
}

}  // namespace

ENGINE_REGISTER_TYPE(EffectLifetime);

// --- movements ---------------------------------------------------------------------------------

void BulletMoveStraight::Initialize() {
  engine::Transform* t = _bullet->GetTransform();
  const float distance = (parameter.target - t->Position()).Magnitude();
  _bombTime = parameter.speed > 0 ? distance / parameter.speed : 0.0f;
  Face(t, parameter.target);
  // Read back after Face has turned the transform, because Plain compares these very bytes with
  // the transform's local rotation.
  facing_ = t->LocalRotation();
  forward_ = facing_ * engine::Vector3::forward;
  // 0 means that no transform is kept, which sends the first frame through FlyChecked to look one
  // up.
  rootAt_ = 0;
}

// The frame's move is all a flying bullet does: while the hierarchy stands still, its transform
// is still its own at the root, where the world place is the local one, and only its rotation is
// compared with the facing. Anything else goes out of line.
[[gnu::always_inline]] inline bool BulletMoveStraight::Plain() const {
  // The version is tested first, and the short circuit matters: root_ is null until FlyChecked has
  // kept a transform. Comparing bytes is stricter than comparing values, so 0 against -0 counts as
  // a change; that costs one trip through FlyChecked.
  return rootAt_ == engine::HierarchyVersion() && std::memcmp(&root_->LocalRotation(), &facing_, sizeof facing_) == 0;
}

[[gnu::always_inline]] inline void BulletMoveStraight::FlyPlain(float dt) {
  engine::Transform* const t = root_;
  t->SetLocalPosition(t->LocalPosition() + forward_ * (parameter.speed * dt));
  _moveTime += dt;
  // Written as a negated "less than" so that a NaN time also counts as arrived, instead of leaving
  // the bullet in flight for good.
  if (!(_moveTime < _bombTime)) [[unlikely]]
    return Arrive();
}

// The virtual entry, with the same choice of path as Bullet::Update. A Bullet flies its own
// straight movement directly and does not come through here.
void BulletMoveStraight::Update() {
  const float dt = BattleTime::deltaTime();
  if (Plain()) return FlyPlain(dt);
  FlyChecked(*_bullet->GetSceneObject(), dt);
}

// Reads the object: at the root, the transform is kept for the frames to come. Most often the
// hierarchy changed elsewhere, and the transform kept is still the object's own at the root.
[[gnu::noinline]] void BulletMoveStraight::FlyChecked(const engine::SceneObject& o, float dt) {
  engine::Transform* const kept = root_;
  // The kept pointer is compared with the object's present transform before it is read, so a null
  // or outdated one falls through to the full path. The destroyed test keeps Stop in force:
  // storing a version again would make Plain true for a bullet that is gone.
  if (!o.Parent() && o.GetTransform() == kept && !_bullet->destroyed() &&
      std::memcmp(&kept->LocalRotation(), &facing_, sizeof facing_) == 0) [[likely]] {
    rootAt_ = engine::HierarchyVersion();
    return FlyPlain(dt);
  }
  engine::Transform& t = *o.GetTransform();
  const float step = parameter.speed * dt;
  if (!o.Parent()) {
    // A destroyed bullet flies no more of its own frames.
    if (!_bullet->destroyed()) {
      root_ = &t;
      rootAt_ = engine::HierarchyVersion();
    }
    // Something else has turned the bullet. The cached forward is rebuilt so that the flight
    // follows the new facing from this frame on; _bombTime stays, so the moment of arrival does
    // not change.
    if (std::memcmp(&t.LocalRotation(), &facing_, sizeof facing_) != 0) {
      facing_ = t.LocalRotation();
      forward_ = facing_ * engine::Vector3::forward;
    }
    t.SetLocalPosition(t.LocalPosition() + forward_ * step);
  } else {
    // Under a parent the local place is not the world place, so the plain flight is ruled out and
    // position and forward are taken in world space each frame.
    rootAt_ = 0;
    t.SetPosition(t.Position() + t.Forward() * step);
  }
  _moveTime += dt;
  if (!(_moveTime < _bombTime)) Arrive();
}

// Reports the target point as the contact, not the bullet's position, which a long frame may have
// carried past it. If Hit has already fired from a contact, the receiver ignores this one. If a
// destroy event among the Hit events has ended the bullet, the DestroySelf below returns at once.
[[gnu::noinline]] void BulletMoveStraight::Arrive() {
  Bullet* bullet = _bullet;
  if (bullet->hitEventReceiver) bullet->hitEventReceiver->Invoke(TriggerType::Hit, parameter.target);
  bullet->DestroySelf();
}

// Sets the goal of the first leg. Center takes the middle between the bullet and the target's root
// joint, so 0 and 10 on an axis give 5; otherwise it is the owner's position, or the bullet's own
// without an owner.
void BulletMoveDetour::Initialize() {
  engine::Transform* t = _bullet->GetTransform();
  engine::Vector3 base;
  if (parameter._detourPoint == BulletData::DetourPoint::Center)
    base = (t->Position() + RootJointPosition(_bullet->target.Get())) * 0.5f;
  else
    base = _bullet->owner ? _bullet->owner->GetTransform()->Position() : t->Position();
  // The rotation is read before MoveReady turns the bullet to its goal, so the offset is laid out
  // in the facing the bullet was launched with.
  MoveReady(base + t->Rotation() * parameter._detourPointOffset, parameter._speed);
}

// Plans one leg from wherever the bullet stands now, so the second leg joins the first without a
// jump. The time is fixed here: 6 units at speed 3 take 2 s. A speed of zero or less gives 0,
// which Move treats as already there.
void BulletMoveDetour::MoveReady(const engine::Vector3& goal, float speed) {
  engine::Transform* t = _bullet->GetTransform();
  _plan._start = t->Position();
  _plan._goal = goal;
  _plan._time = speed > 0 ? (goal - _plan._start).Magnitude() / speed : 0.0f;
  Face(t, goal);
}

// True once the leg's time is up. _state.DeltaTime() serves here as the time spent in the present
// state, not as a frame's step. The position is a blend of start and goal: a of 0.25 is three
// quarters start and one quarter goal. The cap at 1 stops a tween from overshooting the goal, and
// a leg without time skips the division.
bool BulletMoveDetour::Move() {
  const float t = _state.DeltaTime();
  const float a = _plan._time <= 0 ? 1.0f
                                   : std::min(1.0f, sequencer::FMath::Tween(parameter._tweenType, 0, 1, t / _plan._time));
  _bullet->GetTransform()->SetPosition(_plan._start * (1.0f - a) + _plan._goal * a);
  return t >= _plan._time;
}

void BulletMoveDetour::Update() {
  _state.Update(BattleTime::deltaTime());
  switch (_state.Now()) {
    case State::FirstMove:
      if (Move()) {
        // The target's place is taken once, as the first leg ends. Movement of the target during
        // the wait is not followed.
        _target = RootJointPosition(_bullet->target.Get());
        _state.SetNext(State::Wait);
      }
      break;
    case State::Wait:
      if (_state.DeltaTime() > parameter._detourWaitTime) {
        // All aims at the world origin and ignores the offset. Otherwise a target at (4, 0, 2)
        // with offset (0, 1, 0) gives the goal (4, 1, 2).
        const engine::Vector3 goal = parameter._targetPoint == BulletData::TargetPoint::All
                                         ? engine::Vector3::zero
                                         : _target + parameter._targetPointOffset;
        MoveReady(goal, parameter._speed);
        _state.SetNext(State::SecondMove);
      }
      break;
    case State::SecondMove:
      if (Move()) Finish();
      break;
    default: break;
  }
}

// Arrival raises Hit only for a player's bullet. For another owner, or none, the bullet just goes,
// and Hit is left to a trigger contact on the way.
void BulletMoveDetour::Finish() {
  Bullet* bullet = _bullet;
  if (bullet->owner && bullet->owner->IsPlayer() && bullet->hitEventReceiver)
    bullet->hitEventReceiver->Invoke(TriggerType::Hit, _plan._goal);
  bullet->DestroySelf();
}

// --- bullet --------------------------------------------------------------------------------------

void Bullet::Initialize(std::unique_ptr<BulletMove> move, const BulletData& data, Actor* ownerActor,
                        Actor* targetActor) {
  // The straight movement is known by its type and copied, so the object passed in is freed when
  // the call returns. A null movement takes the other branch: the bullet still fires its Start
  // events, but stands still.
  if (auto* straight = dynamic_cast<BulletMoveStraight*>(move.get())) {
    straightMove_ = *straight;
    _bulletMove.reset();
    move_ = &straightMove_;
  } else {
    // Update asks Plain before it looks at move_, so a version left from an earlier straight
    // flight would go on flying the bullet beside its new movement.
    straightMove_.Stop();
    _bulletMove = std::move(move);
    move_ = _bulletMove.get();
  }
  Begin(data, ownerActor, targetActor);
}

// Needs neither a heap allocation nor a cast. Assigning a fresh movement also puts _moveTime back
// to 0.
void Bullet::Initialize(const BulletMoveStraight::Parameter& straight, const BulletData& data, Actor* ownerActor,
                        Actor* targetActor) {
  straightMove_ = BulletMoveStraight(straight);
  _bulletMove.reset();
  move_ = &straightMove_;
  Begin(data, ownerActor, targetActor);
}

// The order matters. Owner and target come before the movement's Initialize, since the detour
// reads both. The receiver gets its data and bullet before Start is invoked, or Invoke would mark
// Start as spent and run nothing.
void Bullet::Begin(const BulletData& data, Actor* ownerActor, Actor* targetActor) {
  owner = ownerActor;
  target = targetActor;
  // Set before the Start trigger, because a destroy event there can end the bullet within this
  // call and must be able to clear it for good.
  straight_ = !destroyed_ && move_ == &straightMove_ ? &straightMove_ : nullptr;
  if (move_) move_->Initialize(this);
  auto* receiver = GetSceneObject()->GetComponent<BulletEventReceiver>();
  if (!receiver) receiver = GetSceneObject()->AddComponent<BulletEventReceiver>();
  hitEventReceiver = receiver;
  receiver->Initialize(data, this);
  receiver->Invoke(TriggerType::Start, GetTransform()->Position());
}

// Told plain only while the straight movement is in use: its kept hierarchy version is 0 otherwise.
void Bullet::Update() {
  const float dt = BattleTime::deltaTime();
  if (straightMove_.Plain()) [[likely]]
    return straightMove_.FlyPlain(dt);
  UpdateChecked();
}

// If an update still reaches a destroyed bullet, straight_ is already null and the flag holds back
// any other movement.
[[gnu::noinline]] void Bullet::UpdateChecked() {
  if (straight_) return straight_->FlyChecked(*GetSceneObject(), BattleTime::deltaTime());
  if (!destroyed_ && move_) move_->Update();
}

// Several ends can meet, such as a destroy event inside Hit followed by the movement's own call,
// so only the first one counts. The movement is stopped before the engine is told to destroy the
// object.
void Bullet::DestroySelf() {
  if (destroyed_) return;
  destroyed_ = true;
  straight_ = nullptr;
  straightMove_.Stop();
  engine::Destroy(GetSceneObject());
}

// --- trigger events ------------------------------------------------------------------------------

void BulletEventReceiver::Initialize(const BulletData& data, Bullet* bullet) {
  // The data is copied, so the events do not depend on the BulletInfo they were fired from.
  _hitEvents = data;
  _bullet = bullet;
}

void BulletEventReceiver::Invoke(TriggerType type, const engine::Vector3& contactPoint) {
  const auto index = static_cast<size_t>(type);
  // A kind outside the table is dropped; a negative one becomes a huge index and is dropped too.
  if (index >= _hit.size() || _hit[index]) return;
  // Marked before the events run, so an event that leads back here with the same kind finds it
  // spent.
  _hit[index] = true;
  Bullet* bullet = _bullet.Get();
  if (!bullet) return;
  Actor* owner = bullet->owner.Get();
  // In the order of the data's events: skill applications, effects, destructions.
  for (const auto& e : _hitEvents.bulletExecutes)
    if (e._triggerType == type) InvokeTrigger(e, owner, *bullet, contactPoint);
  for (const auto& e : _hitEvents.effects)
    if (e._triggerType == type) InvokeTrigger(e, owner, *bullet, contactPoint);
  // Last, so that the effects above could still use the bullet's place before it is told to go.
  for (const auto& e : _hitEvents.destroys)
    if (e._triggerType == type) InvokeTrigger(e, owner, *bullet, contactPoint);
}

// Counts only contact with the bullet's target, compared by scene object, so a collider on a child
// object of the target does not match. The contact point is the position of the other collider's
// transform. The bullet is not ended here: without a destroy event it flies on until its movement
// arrives.
void BulletEventReceiver::OnTriggerEnter(engine::Collider& other) {
  Bullet* bullet = _bullet.Get();
  if (!bullet || bullet->destroyed() || !bullet->target) return;
  if (other.GetSceneObject() != bullet->target->GetSceneObject()) return;
  Invoke(TriggerType::Hit, other.GetTransform()->Position());
}

void InvokeTrigger(const TriggerBulletExecute& e, Actor* owner, Bullet&, const engine::Vector3&) {
  // The skill is applied through the owner's actions, so an owner that is gone, or has no
  // ActorActions, makes this trigger do nothing.
  ActorActions* actions = owner ? owner->GetComponent<ActorActions>() : nullptr;
  if (!actions) return;
  float weight = 1.0f;
  // Script and action mode are read when the trigger fires, not when the bullet was launched. The
  // weight stays 1 unless the script then playing is an ActionHeader.
  if (PlayScriptInfo* info = actions->PlayInfo())
    if (auto* header = dynamic_cast<ActionHeader*>(info->script.Get())) weight = header->CalcSkillEventWeight(e);
  if (actions->actionMode() == ActorActions::ActionMode::PassiveAbility)
    actions->PassiveSkillEffect(e._skillEffect, HitStopMode::None, e._stumbleType, weight);
  else
    actions->ActiveSkillEffect(e._skillEffect, HitStopMode::None, e._stumbleType, weight);
}

void InvokeTrigger(const TriggerEffect& e, Actor*, Bullet& bullet, const engine::Vector3& contactPoint) {
  if (!e._template) return;
  engine::SceneObject* effect = engine::Instantiate(e._template.Get());
  if (!effect) return;
  // Kept inactive while it is placed and fitted out, so it is switched on only at its final place.
  effect->SetActive(false);
  // An effect that rides on the bullet gets no EffectLifetime; one that stands free has to time
  // itself out.
  if (e._withBullet) {
    effect->GetTransform()->SetParent(bullet.GetTransform(), false);
  } else {
    engine::Vector3 position = engine::Vector3::zero;
    engine::Quaternion rotation = engine::Quaternion::identity;
    engine::SceneObject* hitObject = bullet.target ? bullet.target->GetSceneObject() : nullptr;
    // A location without a node puts the effect at the world origin, unrotated, instead of
    // dropping it.
    if (!CalcEffectPlace(e.location, bullet, hitObject, contactPoint, position, rotation)) {
      position = engine::Vector3::zero;
      rotation = engine::Quaternion::identity;
    }
    effect->GetTransform()->SetPosition(position);
    effect->GetTransform()->SetRotation(rotation);
    effect->AddComponent<foundation::MaterialShaderAutoReference>()->refreshOnUpdate = true;
    effect->AddComponent<EffectLifetime>();
  }
  effect->SetActive(true);
}

void InvokeTrigger(const TriggerDestroy&, Actor*, Bullet& bullet, const engine::Vector3&) { bullet.DestroySelf(); }

// Writes position and rotation only when it returns true. Self and Muzzle both give the bullet's
// present place, which at the Start trigger is still the place of launch.
bool CalcEffectPlace(TriggerEffect::EffectLocation location, Bullet& bullet, engine::SceneObject* hitObject,
                     const engine::Vector3& contactPoint, engine::Vector3& position, engine::Quaternion& rotation) {
  using L = TriggerEffect::EffectLocation;
  switch (location) {
    case L::Self:
    case L::Muzzle:
      position = bullet.GetTransform()->Position();
      rotation = bullet.GetTransform()->Rotation();
      return true;
    case L::Owner: {
      if (!bullet.owner) return false;
      engine::Transform* t = bullet.owner->GetTransform();
      position = t->Position();
      rotation = t->Rotation();
      return true;
    }
    case L::ContactPoint: {
      position = contactPoint;
      // The rotation looks from the contact point back to the owner. Without an owner both points
      // passed on are the contact point.
      const engine::Vector3 towards = bullet.owner ? bullet.owner->GetTransform()->Position() : contactPoint;
      rotation = ActorExtension::CalcLookAtRotationXZ(contactPoint, towards);
      return true;
    }
    case L::HitObject:
      if (!hitObject) return false;
      position = hitObject->GetTransform()->Position();
      rotation = hitObject->GetTransform()->Rotation();
      return true;
    case L::HitObjectRootBone: {
      if (!hitObject) return false;
      auto* actor = hitObject->GetComponent<Actor>();
      // A hit object that is no Actor has no root joint, so its own transform is used.
      engine::Transform* t = actor ? ActorNodes::RootJoint(*actor) : hitObject->GetTransform();
      position = t->Position();
      rotation = t->Rotation();
      return true;
    }
  }
  return false;
}

// --- factory -------------------------------------------------------------------------------------

BulletFactory* BulletFactory::Instance() { return FactorySlot().Get(); }
void BulletFactory::Awake() { FactorySlot() = this; }
void BulletFactory::OnDestroy() {
  // Only the factory that holds the slot may clear it. If a newer one has already taken it in
  // Awake, the old one's end leaves it in place.
  if (FactorySlot().Get() == this) FactorySlot().Reset();
}

Bullet* BulletFactory::Fire(const BulletInfo& info, engine::Transform* parent) {
  BulletFactory* factory = Instance();
  return Build(factory ? factory->bulletTemplate.Get() : nullptr, info, parent);
}

Bullet* BulletFactory::Create(const BulletInfo& info, engine::Transform* parent) {
  return Build(bulletTemplate.Get(), info, parent);
}

engine::Transform* BulletFactory::MuzzleOf(const BulletInfo& info) {
  Actor* owner = info._owner;
  // Without an owner there is no muzzle, and Build leaves the object where it was created.
  if (!owner) return nullptr;
  engine::Transform* node = nullptr;
  switch (info._data._muzzle) {
    case BulletData::Muzzle::Self: node = owner->GetTransform(); break;
    case BulletData::Muzzle::Weapon: {
      auto* weapon = owner->GetSceneObject()->GetComponentInChildren<ActorWeapon>(true);
      if (weapon && weapon->model()) node = weapon->model()->_muzzle.Get();
      break;
    }
    default: break;  // the locators stand at the model's root joint
  }
  return node ? node : ActorNodes::RootJoint(*owner);
}

Bullet* BulletFactory::Build(engine::SceneObject* templ, const BulletInfo& info, engine::Transform* parent) {
  engine::SceneObject* o = templ ? engine::Instantiate(templ, parent, true) : nullptr;
  if (!o) {
    // The bare bullet: what the template carries, a trigger sphere and the receiver.
    o = engine::SceneObject::Create("Bullet");
    o->AddComponent<engine::SphereCollider>()->SetIsTrigger(true);
    if (parent) o->GetTransform()->SetParent(parent, true);
  }
  // A template may already carry these components, so only missing ones are added.
  auto* bullet = o->GetComponent<Bullet>();
  if (!bullet) bullet = o->AddComponent<Bullet>();
  if (!o->GetComponent<BulletEventReceiver>()) o->AddComponent<BulletEventReceiver>();

  const BulletData& data = info._data;
  // Placed before Initialize, which measures the flight from this position and fires Start at it.
  // The offset turns with the muzzle, so it keeps its side whichever way the muzzle faces.
  if (engine::Transform* muzzle = MuzzleOf(info)) {
    o->GetTransform()->SetPosition(muzzle->Position() + muzzle->Rotation() * data._muzzleOffset);
    o->GetTransform()->SetRotation(muzzle->Rotation());
  }
  switch (data._bulletType) {
    case BulletData::BulletType::Detour: {
      BulletMoveDetour::Parameter p;
      p._speed = data._speed;
      p._detourWaitTime = data._detourWaitTime;
      p._detourPointOffset = data._detourPointOffset;
      p._targetPointOffset = data._targetPointOffset;
      p._tweenType = data._tweenType;
      p._detourPoint = data._detourPoint;
      p._targetPoint = data._targetPoint;
      bullet->Initialize(std::make_unique<BulletMoveDetour>(p), data, info._owner, info._target);
      return bullet;
    }
    // A homing bullet has no movement of its own; flown straight, it still arrives and is gone.
    case BulletData::BulletType::Homing:
    case BulletData::BulletType::Straight:
    default:
      bullet->Initialize(BulletMoveStraight::Parameter{data._speed, RootJointPosition(info._target)}, data,
                         info._owner, info._target);
      return bullet;
  }
}

ENGINE_REGISTER_TYPE(Bullet);
ENGINE_REGISTER_TYPE(BulletEventReceiver);
ENGINE_REGISTER_TYPE(BulletFactory);

}  // namespace Battle::Bullets
