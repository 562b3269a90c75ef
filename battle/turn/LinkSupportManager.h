#pragma once
// The link supports of the battle: each buddy's skill, the buddy actor that performs it and the
// charge slot that makes it ready once its CP reaches the cost.
#include <cstdint>
#include <memory>
#include <vector>

#include "battle/actors/IObservableSkillStatus.h"
#include "battle/actors/SkillStatus.h"
#include "battle/flow/BattleAssetsFwd.h"
#include "battle/turn/ILinkSupportSkills.h"
#include "data/battle/SkillData.h"
#include "engine/Object.h"
#include "foundation/behaviours/SingletonBehaviour.h"

namespace Battle {

class ActionHeader;
class Actor;
namespace Skill {
class ISkill;
class ISkillEffect;
}  // namespace Skill

class LinkSupportManager : public foundation::SingletonBehaviour<LinkSupportManager> {
 public:
  struct LinkSupportAction {
    engine::Ref<Actor> actor;
    SkillData skillData;
    std::shared_ptr<SkillAssets> recipe;  // may be null
    ActionHeader* header = nullptr;
  };

  void Initialize(const std::vector<LinkSupportAction>& entries);

  int32_t skillCount() const { return static_cast<int32_t>(actions_.size()); }
  std::vector<const IObservableSkillStatus*> observableSkills() const;

  bool IsReady(int32_t index) const;
  bool Enabled(int32_t index) const;
  SkillStatus* GetSkillStatus(int32_t index) const;
  bool SatisfyCost(int32_t index) const;
  int32_t GetCoolTime(int32_t index) const;
  int32_t GetMaxCoolTime(int32_t index) const;
  float GetPercentage(int32_t index) const;
  bool SetEnabled(int32_t index, bool enabled, Skill::ISkillEffect* effect);
  void UpdateSkillTarget(int32_t index);
  void SetAttackSkillTarget(int32_t index);

  void Invoke(int32_t skill, int32_t effect, float weight);
  Skill::ISkill* GetSkill(int32_t skill) const { return skills_.at(skill).get(); }
  const SkillData& GetSkillData(int32_t index) const { return actions_.at(index).skillData; }
  Actor* GetActor(int32_t index) const { return actions_.at(index).actor.Get(); }
  ActionHeader* GetActionHeader(int32_t index) const { return actions_.at(index).header; }
  SkillAssets* GetSkillRecipe(int32_t index) const { return actions_.at(index).recipe.get(); }

  void SetCp(int32_t index, int32_t value);
  void FullChargeCp(int32_t index);
  void FullChargeCpAll();
  void ChangeCp(int32_t index, int32_t value);
  void ChangeCpAll(int32_t value);
  // No caller resets link supports by type; asking is a programming error.
  [[noreturn]] void OnReset(int32_t type);

  void OnNextTurn(int32_t turn, bool instant);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  bool InRange(int32_t index) const { return index >= 0 && index < static_cast<int32_t>(skillStatus_.size()); }
  void Unsubscribe();

  std::vector<std::shared_ptr<Skill::ISkill>> skills_;
  std::vector<std::unique_ptr<SkillStatus>> skillStatus_;
  std::vector<LinkSupportAction> actions_;
  bool subscribed_ = false;
  // The skill system's builder, when the scene installed none of its own.
  std::unique_ptr<ILinkSupportSkills> ownSkills_;
};

}  // namespace Battle
