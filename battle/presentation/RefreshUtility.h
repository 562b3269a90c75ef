#pragma once
// Puts every actor back into its resting presentation: at its formation place, shown, facing
// its opponents, its weapon in the default form. At once, or at the next camera cut scene.
namespace Battle {

class RefreshUtility {
 public:
  // Armed once: a second arming before the cut scene changes nothing.
  static void SetRefreshWhenPlayCutScene();
  static void ResetRefreshWhenPlayCutScene();
  static void OnPlayCutScene();
  static void RefleshActors();
  static bool isArmed();
};

}  // namespace Battle
