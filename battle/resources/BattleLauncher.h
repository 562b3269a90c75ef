#pragma once
// Instantiates the battle's presentation templates by kind.
#include <cstdint>

#include "engine/SceneObject.h"
#include "foundation/behaviours/SingletonBehaviour.h"

namespace Battle {

class BattleLauncher : public foundation::SingletonBehaviour<BattleLauncher> {
 public:
  enum class TemplateType : int32_t {
    WeaponTrail = 0,
    WeaponTrailDistort = 1,
    StrikePoseEffect = 2,
    BurstModeEffect = 3,
    BossCutin = 4,
    ActivationCutin = 5,
    BurstAbilityCutin = 6,
    DividerSkillCutIn = 7,
    ActivationEffect = 8,
    AllBurstChargeCutIn = 9,
    EatAllAtOnceCutIn = 10,
    VoiceChat = 11,
    TargetLine = 12,
    _Length = 13,
  };

  // A copy of the template; null without settings, for an empty slot, a kind out of range or a
  // slot that holds no scene object.
  static engine::SceneObject* Template(TemplateType type);
  // The template itself; null as above for missing settings, slots and kinds.
  static engine::Object* TemplateOriginal(TemplateType type);
  // The opening announcer's template of a kind (0..4); null as for TemplateOriginal.
  static engine::Object* AnnouncerTemplate(int32_t kind);
  void Initialize() {}

  static void DescribeFields(auto&) {}

 protected:
  void Awake() override { Create(false, GetSceneObject()); }
};

}  // namespace Battle
