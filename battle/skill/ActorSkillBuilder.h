#pragma once
// The skill builder closed over the recipe kinds and records: its kind tables give every kind
// its class. Targets and conditions are built in; each effect and trigger family adds its rows
// through the Add… functions (usually from a static registration in its own source), and the
// tables keep their rows in the kinds' declared order whatever order the families load in.
#include <functional>
#include <memory>
#include <vector>

#include "battle/flow/SkillEffectData.h"
#include "battle/skill/ActorSkillInvokeTrigger.h"
#include "battle/skill/SkillBuilder.h"
#include "battle/skill/SkillEffectArgs.h"
#include "battle/skill/SkillEffectConditionArgs.h"
#include "battle/skill/SkillEffectTriggerArgs.h"
#include "battle/skill/SkillInvokeTriggerArgs.h"
#include "battle/skill/SkillTargetArgs.h"
#include "battle/skill/targets/ActorGroup.h"

namespace Battle {
class Actor;
}

namespace Battle::Skill {

using ActorSkillBuilderBase =
    SkillBuilder<SkillEffectType, SkillEffectArgs, SkillEffectTargetType, SkillTargetArgs, SkillEffectConditionType,
                 SkillEffectConditionArgs, SkillEffectTriggerType, SkillEffectTriggerArgs>;

class ActorSkillBuilder : public ActorSkillBuilderBase {
 public:
  using InvokeTriggerTable = CreatorTable<SkillInvokeTriggerType, ActorSkillInvokeTrigger, SkillInvokeTriggerArgs>;
  using SelectorCreator = std::function<std::shared_ptr<Targets::ActorGroup::IActorSelector>(SkillEffectTargetSelectionOrder)>;
  using ParameterSelectorTable = CreatorTable<ActorParameterType, Targets::ActorGroup::IActorSelector, SkillEffectTargetSelectionOrder>;

  explicit ActorSkillBuilder(Actor* owner);
  ActorSkillBuilder(Actor* owner, const std::vector<std::shared_ptr<SkillEffectData>>& effects);

  std::shared_ptr<ISkillEffect> CreateSkillEffect(SkillEffectType type, const SkillEffectArgs& args) override;
  std::shared_ptr<ISkillTarget> CreateSkillEffectTarget(SkillEffectTargetType type, const SkillTargetArgs& args) override;
  std::shared_ptr<ISkillEffectCondition> CreateSkillEffectCondition(SkillEffectConditionType type,
                                                                    const SkillEffectConditionArgs& args) override;
  std::shared_ptr<ISkillEffectTrigger> CreateSkillEffectTrigger(SkillEffectTriggerType type,
                                                                const SkillEffectTriggerArgs& args) override;
  std::shared_ptr<ActorSkillInvokeTrigger> CreateSkillInvokeTrigger(SkillInvokeTriggerType type,
                                                                    const SkillInvokeTriggerArgs& args);
  void SetSkillInvokeTrigger(SkillInvokeTriggerType type, const SkillInvokeTriggerArgs& args);

  using ActorSkillBuilderBase::Build;
  std::shared_ptr<Skill> Build(const std::vector<std::shared_ptr<SkillEffectData>>& effects);
  void Initialize(const std::vector<std::shared_ptr<SkillEffectData>>& effects);
  void AddSkillEffect(const SkillEffectData& data);

  static std::shared_ptr<Targets::ActorGroup::IActorSelector> CreateActorSelector(const SkillTargetArgs& args);

  // --- the registry the families fill -------------------------------------------------------
  static void AddEffectCreator(SkillEffectType type, EffectTable::ObjectCreator creator);
  static void AddTriggerCreator(SkillEffectTriggerType type, TriggerTable::ObjectCreator creator);
  static void AddInvokeTriggerCreator(SkillInvokeTriggerType type, InvokeTriggerTable::ObjectCreator creator);
  static InvokeTriggerTable& SkillInvokeTriggerCreators();
  static ParameterSelectorTable& ActorParameterSelectors();
  // Fills the built-in tables once; every builder does this on creation.
  static void EnsureTables();
};

// Adds one family's rows at static set-up: `static ActorSkillCreatorRegistration r([] { ... });`
struct ActorSkillCreatorRegistration {
  explicit ActorSkillCreatorRegistration(const std::function<void()>& addRows) { addRows(); }
};

}  // namespace Battle::Skill
