#pragma once
// Starts the actor's action scripts: for each kind of battle action it picks the script its
// director plays, records what the actor is doing, puts the actor into its action state, arms
// the hiding of uninvolved actors at the action's first cut scene and calls the caller back
// when the script finishes or is cancelled. A refused action raises the actor's cancel event
// with no script. The skill events of a playing script come back as skill-effect moments.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "battle/actors/ActorBehaviour.h"
#include "battle/actors/AttackInfo.h"
#include "battle/flow/HitStopMode.h"
#include "data/battle/SkillData.h"
#include "battle/resources/SoulbrandType.h"
#include "engine/Event.h"

namespace Battle {

class ActionDirector;
class ActionHeader;
class PlayScriptInfo;
namespace Skill {
class Skill;
}
namespace Burst {
class BurstState;
}

class ActorActions : public ActorBehaviour {
 public:
  static constexpr const char* kTypeName = "Battle.ActorActions";

  enum class ActionMode : int32_t {
    NormalAttack = 0,
    Ability = 1,
    LinkSupport = 2,
    LinkAid = 3,
    BurstStart = 4,
    AllBurstChargeAbility = 5,
    PassiveAbility = 6,
  };

  struct SkillAction {
    std::shared_ptr<Skill::Skill> skill;
    ActionHeader* actionHeader = nullptr;
    // The invoke trigger is handed its handler once, however many rounds start.
    bool triggerArmed = false;
  };

  // True when the script finished, false when it was cancelled.
  using OnFinishCallback = std::function<void(bool)>;

  // --- set-up ------------------------------------------------------------------------------
  void SetWeapon(SoulbrandType weaponShort, SoulbrandType weaponLong);
  void SetSkills(const std::vector<std::pair<std::shared_ptr<Skill::Skill>, ActionHeader*>>& skills);
  void AddPassiveSkill(std::shared_ptr<Skill::Skill> skill, ActionHeader* header);
  void SetLinkAid(std::shared_ptr<Skill::Skill> skill, ActionHeader* header);
  void InitializePerformanceActionHeader();

  // --- queries -----------------------------------------------------------------------------
  PlayScriptInfo* PlayInfo();
  ActionDirector* director();
  ActionMode actionMode() const { return mode_; }
  bool isContinueActionFlag() const { return continueActionFlag_; }
  int32_t skillCount() const { return static_cast<int32_t>(activeSkills_.size()); }
  HitStopMode hitStop() const { return hitStop_; }
  void SetHitStop(HitStopMode mode) { hitStop_ = mode; }
  StumbleType stumbleType() const { return stumbleType_; }
  void SetStumbleType(StumbleType type) { stumbleType_ = type; }
  int32_t ExecuteSkillIndex() const { return skill_; }
  int32_t ExecutePassiveSkillIndex() const { return passiveSkillId_; }
  const SkillData& ExecuteSkill() const { return executeSkill_; }
  void SetExecuteSkill(SkillData skill) { executeSkill_ = std::move(skill); }
  Skill::Skill* GetActiveSkill(int32_t i) const;
  // Null outside the skills or for a skill without a script.
  ActionHeader* GetActiveSkillActionHeader(int32_t i) const;
  Skill::Skill* GetPassiveSkill(int32_t i) const;
  ActionHeader* GetPassiveSkillActionHeader(const Skill::Skill* s) const;
  std::vector<Skill::Skill*> GetPassiveSkills() const;
  bool IsInvokeBurstAbility();
  bool IsMatchBurstChargeActionHeader(const ActionHeader* header) const;
  bool IsInvokeBurstChargeEffect(int32_t skill, int32_t effect) const;

  // --- actions -----------------------------------------------------------------------------
  void Attack();
  void ActiveSkill(int32_t skill, bool force, bool allBurstChargeSkill);
  void PassiveSkill(int32_t skill, bool noDirection);
  void AllInvokePassiveSkill();
  void LinkSupport(int32_t index, bool force);
  void LinkAid(Actor* target, OnFinishCallback onFinish);
  void PlayRecieveLinkAid(OnFinishCallback onFinish);
  void Appear();
  void AppearsFromInvoke(OnFinishCallback onFinish);
  void Activation(OnFinishCallback onFinish);
  void Down(OnFinishCallback onFinish);
  void DownRecovery(OnFinishCallback onFinish);
  void CharacterWin(OnFinishCallback onFinish);
  void PlayerDead(OnFinishCallback onFinish);
  void EnemyDead(OnFinishCallback onFinish, bool fast);
  void PlayerContinue(OnFinishCallback onFinish, bool isFirst);
  void SetContinueAction() { continueActionFlag_ = true; }
  void StopAction();

  // --- skill-effect moments: `effect` counts from 0, below 0 is every effect -----------------
  void ActiveSkillEffect(int32_t effect, HitStopMode hitStop, StumbleType stumbleType, float weight);
  void PassiveSkillEffect(int32_t effect, HitStopMode hitStop, StumbleType stumbleType, float weight);

  // --- handlers ----------------------------------------------------------------------------
  void OnFinishActionHeader(ActionHeader* script, bool success);
  void OnPlayCutScene();
  void OnStartBurstDirection(Burst::BurstState* burstState);
  void DelayShowActor();

  static void DescribeFields(auto&) {}

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void RegisterCallback(ActionHeader* header, OnFinishCallback callback);
  void Play(ActionHeader* header);
  void Refuse();
  void EnterAction();
  void ArmCutSceneHiding();
  void DisarmCutSceneHiding();
  void PlayWithCallback(ActionHeader* header, OnFinishCallback onFinish, bool finishAtOnceWhenMissing);
  void PlaySE(int32_t se, bool canPlayDuplicatedOnFrame);

  engine::Ref<ActionDirector> director_;
  std::vector<SkillAction> activeSkills_;
  std::vector<SkillAction> passiveSkills_;
  std::optional<SkillAction> linkAid_;
  ActionMode mode_ = ActionMode::NormalAttack;
  int32_t skill_ = 0;
  int32_t passiveSkillId_ = 0;
  bool initialized_ = false;
  bool continueActionFlag_ = false;
  std::map<const ActionHeader*, OnFinishCallback> onFinishCallbacks_;
  HitStopMode hitStop_ = HitStopMode::None;
  StumbleType stumbleType_ = StumbleType::Light;
  SkillData executeSkill_;
  engine::Event<>::Token hideToken_ = 0;
  engine::Event<>::Token showToken_ = 0;
  bool burstSubscribed_ = false;
};

}  // namespace Battle
