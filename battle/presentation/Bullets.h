#pragma once
// Bullets of ranged attacks: made at a muzzle of their owner, flown straight to where the target
// was or by way of a detour point, and carrying trigger events (skill application, effects,
// destruction) that fire at most once per kind: at the start and at the hit.
#include <array>
#include <cstdint>
#include <memory>

#include "battle/presentation/ActionEvents.h"
#include "engine/Behaviour.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/TriggerContacts.h"
#include "foundation/behaviours/StateLite.h"

namespace Battle {
class Actor;
}

namespace Battle::Bullets {

using TriggerType = BulletTriggerType;
inline constexpr int32_t kTriggerTypeLength = 3;

struct BulletInfo {
  Actor* _owner = nullptr;
  Actor* _target = nullptr;
  BulletData _data;
};

class Bullet;

class BulletMove {
 public:
  virtual ~BulletMove() = default;
  void Initialize(Bullet* bullet) {
    _bullet = bullet;
    Initialize();
  }
  virtual void Initialize() = 0;
  virtual void Update() = 0;

 protected:
  Bullet* _bullet = nullptr;
};

class BulletMoveStraight final : public BulletMove {
  // The fields a frame's flight reads come first, side by side: the transform and its facing as
  // last seen, then the times and the speed.
  // The bullet's transform at the root, while the hierarchy's version is `rootAt_` (0: none); a
  // move of the object or a new transform moves the version, so the object need not be read.
  engine::Transform* root_ = nullptr;
  uint64_t rootAt_ = 0;
  // The forward of the last local rotation seen, bit for bit: a bullet keeps its facing in flight.
  engine::Quaternion facing_ = engine::Quaternion::identity;
  engine::Vector3 forward_ = engine::Quaternion::identity * engine::Vector3::forward;

 public:
  struct Parameter {
    float speed = 10;
    engine::Vector3 target;
  };
  float _bombTime = 0;
  float _moveTime = 0;
  Parameter parameter;

  explicit BulletMoveStraight(Parameter p) : parameter(p) {}
  void Initialize() override;
  void Update() override;

 private:
  friend class Bullet;
  // Whether this frame's flight is the plain one: the hierarchy as it was when the transform was
  // kept, and the facing as last seen.
  bool Plain() const;
  // The plain flight, and the one that reads the object first.
  void FlyPlain(float dt);
  void FlyChecked(const engine::SceneObject& o, float dt);
  void Arrive();
  // No more flights told plain: the bullet is gone, or flies another way.
  void Stop() { rootAt_ = 0; }
};

class BulletMoveDetour : public BulletMove {
 public:
  enum class State : int32_t { None = -1, FirstMove = 0, Wait = 1, SecondMove = 2 };
  struct Parameter {
    float _speed = 10;
    float _detourWaitTime = 0;
    engine::Vector3 _detourPointOffset;
    engine::Vector3 _targetPointOffset;
    sequencer::FTWEENTYPE _tweenType = static_cast<sequencer::FTWEENTYPE>(0);
    BulletData::DetourPoint _detourPoint = BulletData::DetourPoint::Owner;
    BulletData::TargetPoint _targetPoint = BulletData::TargetPoint::Target;
  };
  struct Plan {
    engine::Vector3 _start;
    engine::Vector3 _goal;
    float _time = 0;
  };
  Parameter parameter;
  Plan _plan;
  foundation::StateLite<State> _state{State::None, State::FirstMove, State::FirstMove};
  engine::Vector3 _target;

  explicit BulletMoveDetour(Parameter p) : parameter(p) {}
  void Initialize() override;
  void Update() override;
  void MoveReady(const engine::Vector3& goal, float speed);
  bool Move();

 private:
  void Finish();
};

class BulletEventReceiver;

class Bullet : public engine::Behaviour {
  // The straight movement, kept in the bullet so that a frame's flight reads one place; in use
  // while `straight_` points to it, which stops when the bullet is destroyed.
  BulletMoveStraight straightMove_{BulletMoveStraight::Parameter{}};
  BulletMoveStraight* straight_ = nullptr;
  bool destroyed_ = false;

 public:
  static constexpr const char* kTypeName = "Battle.Bullets.Bullet";
  engine::Ref<Actor> owner;
  engine::Ref<Actor> target;
  engine::Ref<BulletEventReceiver> hitEventReceiver;

  // A straight movement is copied into the bullet; any other kind is kept as it is given.
  void Initialize(std::unique_ptr<BulletMove> move, const BulletData& data, Actor* owner, Actor* target);
  void Initialize(const BulletMoveStraight::Parameter& straight, const BulletData& data, Actor* owner, Actor* target);
  BulletMove* bulletMove() const { return move_; }
  // Destroys the object; the movement stops at once.
  void DestroySelf();
  bool destroyed() const { return destroyed_; }

  static void DescribeFields(auto&) {}

 protected:
  void Update() override;

 private:
  void Begin(const BulletData& data, Actor* ownerActor, Actor* targetActor);
  void UpdateChecked();

  std::unique_ptr<BulletMove> _bulletMove;
  BulletMove* move_ = nullptr;  // `_bulletMove` or `straightMove_`
};

class BulletEventReceiver : public engine::Behaviour, public engine::ITriggerEnterHandler {
 public:
  static constexpr const char* kTypeName = "Battle.Bullets.BulletEventReceiver";

  void Initialize(const BulletData& data, Bullet* bullet);
  void Invoke(TriggerType type, const engine::Vector3& contactPoint);
  bool hit(TriggerType type) const { return _hit[static_cast<size_t>(type)]; }
  void OnTriggerEnter(engine::Collider& other) override;

  static void DescribeFields(auto&) {}

 private:
  BulletData _hitEvents;
  engine::Ref<Bullet> _bullet;
  std::array<bool, kTriggerTypeLength> _hit{};
};

// Invokes one trigger of each kind; the owner is the bullet's.
void InvokeTrigger(const TriggerBulletExecute& e, Actor* owner, Bullet& bullet, const engine::Vector3& contactPoint);
void InvokeTrigger(const TriggerEffect& e, Actor* owner, Bullet& bullet, const engine::Vector3& contactPoint);
void InvokeTrigger(const TriggerDestroy& e, Actor* owner, Bullet& bullet, const engine::Vector3& contactPoint);

// Where an effect of a bullet goes; false when the location has no node.
bool CalcEffectPlace(TriggerEffect::EffectLocation location, Bullet& bullet, engine::SceneObject* hitObject,
                     const engine::Vector3& contactPoint, engine::Vector3& position, engine::Quaternion& rotation);

class BulletFactory : public engine::Behaviour {
 public:
  static constexpr const char* kTypeName = "Battle.Bullets.BulletFactory";
  static constexpr float kEffectLifetime = 3.0f;
  engine::Ref<engine::SceneObject> bulletTemplate;
  engine::Ref<engine::Transform> bulletParent;

  static BulletFactory* Instance();
  // With the scene's factory, else with a bare bullet (a trigger sphere and the receiver).
  static Bullet* Fire(const BulletInfo& info, engine::Transform* parent);
  Bullet* Create(const BulletInfo& info, engine::Transform* parent);

  static void DescribeFields(auto& f) {
    f.Field("bulletTemplate", &BulletFactory::bulletTemplate);
    f.Field("bulletParent", &BulletFactory::bulletParent);
  }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  // The muzzle node; a missing one falls back to the owner model's root joint.
  static engine::Transform* MuzzleOf(const BulletInfo& info);
  static Bullet* Build(engine::SceneObject* bulletTemplate, const BulletInfo& info, engine::Transform* parent);
};

}  // namespace Battle::Bullets
