#pragma once
// A marker over the enemy the selected player character aims at, shown exactly while the
// controller is enabled: in the command display. It follows the selected character's target
// changes for the rest of the battle.
#include "battle/actors/Actor.h"
#include "engine/Transform.h"
#include "foundation/behaviours/SingletonBehaviour.h"
#include "platform/reactive/Subscription.h"

namespace Battle::Hud {

class EnemyCursorController : public foundation::SingletonBehaviour<EnemyCursorController> {
 public:
  // Upward, in the interface canvas's local units.
  static constexpr float CursorOffsetY = 68.0f;

  engine::Ref<engine::Transform> cursor;

  static void Initialize();
  static bool IsEnabled();
  static void SetEnable(bool enable);

  Actor* target() const { return target_.Get(); }
  Actor* selectedPlayableActor() const { return selectedPlayableActor_.Get(); }
  void UpdateTarget(Actor* actor);
  void UpdateCursorPosition();

  static void DescribeFields(auto& f) { f.Field("cursor", &EnemyCursorController::cursor); }

 protected:
  void Awake() override { Create(false, GetSceneObject()); }
  void OnEnable() override;
  void OnDisable() override;
  void Update() override { UpdateCursorPosition(); }
  void OnDestroy() override;

 private:
  void Follow(Actor* actor);
  void Unfollow();

  engine::Ref<Actor> target_;
  engine::Ref<Actor> selectedPlayableActor_;
  platform::reactive::Subscription selection_;
};

}  // namespace Battle::Hud
