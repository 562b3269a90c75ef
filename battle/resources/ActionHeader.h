#pragma once
// The action script of a presented battle action: its range move, weapon form, bullets,
// transform pushes and ten lists of timed events. The resource cache reads the effect
// templates and motion arguments of its events to preload them.
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "battle/presentation/ActionEvents.h"
#include "battle/presentation/ActionScript.h"
#include "battle/resources/MotionEventArgs.h"
#include "data/battle/WeaponForm.h"
#include "engine/RecordList.h"
#include "engine/RefList.h"
#include "engine/SceneObject.h"

namespace Battle {

enum class RangeMoveType : int32_t { ToTarget = 0, ToMe = 1, ToCenter = 2, NoMove = 3, MoveReset = 4 };

class ActionHeader : public ActionScript {
 public:
  static constexpr const char* kTypeName = "Battle.ActionHeader";

  float _startRange = 1;
  RangeMoveType _rangeMoveType = RangeMoveType::ToTarget;
  bool _flyOffset = false;
  WeaponForm weaponForm = WeaponForm::Free;
  engine::RecordList<BulletData> bulletData;
  engine::RecordList<TransformPushTrack> pushs;
  engine::RecordList<CameraEvent> cameras;
  engine::RecordList<EffectEvent> effects;
  engine::RecordList<MotionEvent> motions;
  engine::RecordList<FacialEvent> facials;
  engine::RecordList<SkillEvent> skills;
  bool bulletsGroup = false;
  engine::RecordList<BulletEvent> bullets;
  engine::RecordList<ScreenEvent> screens;
  engine::RecordList<CommandEvent> commands;
  engine::RecordList<SoundEvent> sounds;
  engine::RecordList<MaterialEvent> materials;

  // Made from the events once read: one template per effect event (empty slots for events
  // without one) and the arguments of every motion event, shared with the events.
  engine::RefList<engine::SceneObject> effectTemplates;
  MotionEventArgsList motionArgs;

  // Cameras, effects, motions, facials, skills, bullets, screens, commands, sounds, materials;
  // each list in stored order.
  std::vector<const IActionEvent*> events() const override;

  // Whether e is the arguments of the script's last damaging event: the skill or bullet event
  // ending last, a bullet winning a tie.
  bool IsLastSkillEvent(const IActionEventArgs* e) const;
  // The bullet event ending last, the earlier one on a tie; none without bullet events.
  const BulletEvent* GetLastBulletEvent() const;
  // The share of a skill effect that one skill event, or one skill trigger of a bullet, delivers.
  float CalcSkillEventWeight(const SkillEventArgs& e) const;
  float CalcSkillEventWeight(const TriggerBulletExecute& e) const;

  // Shared by everyone, without events.
  static ActionHeader& Empty();

  // Rebuilds the lists made from the events and logs content faults.
  void OnAfterRead();

  static void DescribeFields(auto& f) {
    ActionScript::DescribeFields(f);
    f.Field("_startRange", &ActionHeader::_startRange);
    f.Field("_rangeMoveType", &ActionHeader::_rangeMoveType);
    f.Field("_flyOffset", &ActionHeader::_flyOffset);
    f.Field("weaponForm", &ActionHeader::weaponForm);
    f.Field("bulletData", &ActionHeader::bulletData);
    f.Field("pushs", &ActionHeader::pushs);
    f.Field("cameras", &ActionHeader::cameras);
    f.Field("effects", &ActionHeader::effects);
    f.Field("motions", &ActionHeader::motions);
    f.Field("facials", &ActionHeader::facials);
    f.Field("skills", &ActionHeader::skills);
    f.Field("bulletsGroup", &ActionHeader::bulletsGroup);
    f.Field("bullets", &ActionHeader::bullets);
    f.Field("screens", &ActionHeader::screens);
    f.Field("commands", &ActionHeader::commands);
    f.Field("sounds", &ActionHeader::sounds);
    f.Field("materials", &ActionHeader::materials);
  }

 private:
  using WeightMap = std::map<int32_t, int64_t>;
  const WeightMap& SkillWeights() const;
  const WeightMap& BulletWeights() const;
  std::vector<const TriggerBulletExecute*> BulletSkills() const;

  // Filled on first use and kept.
  mutable std::optional<WeightMap> skillWeights_;
  mutable std::optional<WeightMap> bulletWeights_;
};

}  // namespace Battle
