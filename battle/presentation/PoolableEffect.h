#pragma once
// The marker on every pooled effect: it hands the effect back to its pool, at once or after some
// battle time, and keeps the effect's particles and animators at the battle speed.
#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/Routine.h"

namespace Battle {

class PoolEffectParent;

class PoolableEffect : public engine::Behaviour {
 public:
  static constexpr const char* kTypeName = "Battle.PoolableEffect";

  // Above 0: the effect returns itself this many battle seconds after its first start.
  float _FINISH_TIME = 0.0f;

  PoolEffectParent* Pool() const { return pool_.Get(); }
  void SetPool(PoolEffectParent* pool) { pool_ = pool; }

  // With a pool, back into it; without one, only this marker goes.
  void ReturnToPool();
  void ReturnToPool(float time);
  static engine::Routine WaitDestroy(engine::Ref<PoolableEffect> self, float time);
  // Every active particle system and animator below runs at the battle speed; the value is unused.
  void SetSpeedParticle(float value);

  static void DescribeFields(auto& f) {
    f.Field("_FINISH_TIME", &PoolableEffect::_FINISH_TIME);
    f.Field("Pool", &PoolableEffect::pool_);
  }

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  engine::Ref<PoolEffectParent> pool_;
  // Listening from the first enable until destroyed: a pooled effect is enabled and disabled
  // over and over, and a speed change reaches it only while it is active and enabled.
  engine::Event<float>::Token speedToken_ = 0;
};

}  // namespace Battle
