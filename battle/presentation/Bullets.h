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
 public:
  struct Parameter {
    float speed = 10;
    engine::Vector3 target;
  };
  Parameter parameter;
  float _bombTime = 0;
  float _moveTime = 0;

  explicit BulletMoveStraight(Parameter p) : parameter(p) {}
  void Initialize() override;
  void Update() override;
  // Update, called by its bullet without the virtual table; `o` is the bullet's object.
  void Fly(engine::SceneObject& o);

 private:
  void FlyTurnedOrOnParent(engine::SceneObject& o, engine::Transform& t, float dt);
  void Arrive();

  // The forward of the last local rotation seen, bit for bit: a bullet keeps its facing in flight.
  engine::Quaternion facing_ = engine::Quaternion::identity;
  engine::Vector3 forward_ = engine::Quaternion::identity * engine::Vector3::forward;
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
 public:
  static constexpr const char* kTypeName = "Battle.Bullets.Bullet";
  engine::Ref<Actor> owner;
  engine::Ref<Actor> target;
  engine::Ref<BulletEventReceiver> hitEventReceiver;

  void Initialize(std::unique_ptr<BulletMove> move, const BulletData& data, Actor* owner, Actor* target);
  BulletMove* bulletMove() const { return _bulletMove.get(); }
  // Destroys the object; the movement stops at once.
  void DestroySelf();
  bool destroyed() const { return destroyed_; }

  static void DescribeFields(auto&) {}

 protected:
  void Update() override;

 private:
  std::unique_ptr<BulletMove> _bulletMove;
  // The movement when it is straight, as most are, while the bullet is not destroyed: called
  // without the virtual table.
  BulletMoveStraight* straight_ = nullptr;
  bool destroyed_ = false;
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
