#pragma once
// The enemy cursor as the HUD frame drives it: set up once per battle, enabled exactly in the
// command display. Targeting by touch fills in here.
#include "foundation/behaviours/SingletonBehaviour.h"

namespace Battle::Hud {

class EnemyCursorController : public foundation::SingletonBehaviour<EnemyCursorController> {
 public:
  static void Initialize();
  static bool IsEnabled();
  static void SetEnable(bool enable);

 protected:
  void Awake() override { Create(false, GetSceneObject()); }
};

}  // namespace Battle::Hud
