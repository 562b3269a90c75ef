/*
 * Builds a Skill as a small state machine: a target or condition step goes to the open effect if
 * there is one, else to the open group, else it is refused. Finishing an effect turns its
 * collected parts into one invoker at the end of a flat list, and finishing a group folds the tail
 * of that list into a single group invoker. Build closes what is still open and hands the list to
 * the skill. The kind tables are shared by all builders with the same template arguments and must
 * be filled before a step looks a kind up.
 */
#pragma once
// Assembles a runtime skill step by step from (kind, arguments) pairs through four kind tables.
// Steps never raise errors: a kind without a creator, or a step given in the wrong state, is
// refused with false (−1 for the index results).
#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "battle/skill/ISkillEffectTrigger.h"
#include "battle/skill/Skill.h"
#include "battle/skill/SkillEffectInvoker.h"
#include "battle/skill/SkillEffectInvokerGroup.h"
#include "battle/skill/SkillEffectScheduler.h"

namespace Battle::Skill {

// A kind table kept in the order its rows were added; looked up by kind.
template <class Kind, class Object, class Args>
class CreatorTable {
 public:
  using ObjectCreator = std::function<std::shared_ptr<Object>(const Args&)>;

  // A kind added twice keeps its first place and takes the later creator.
  void Add(Kind kind, ObjectCreator creator) {
    // The linear search keeps one row per kind as long as rows are added here; mutableRows goes
    // round this check.
    for (auto& [k, c] : rows_)
      if (k == kind) {
        c = std::move(creator);
        return;
      }
    rows_.emplace_back(kind, std::move(creator));
  }
  // The pointer leads into the row storage, so it holds only until the table is next changed.
  const ObjectCreator* Find(Kind kind) const {
    for (const auto& [k, c] : rows_)
      if (k == kind) return &c;
    return nullptr;
  }
  const std::vector<std::pair<Kind, ObjectCreator>>& rows() const { return rows_; }
  std::vector<std::pair<Kind, ObjectCreator>>& mutableRows() { return rows_; }
  void Clear() { rows_.clear(); }

 private:
  std::vector<std::pair<Kind, ObjectCreator>> rows_;
};

template <class TEffectType, class TEffectArgs, class TTargetType, class TTargetArgs, class TConditionType,
          class TConditionArgs, class TTriggerType, class TTriggerArgs>
class SkillBuilder {
 public:
  using EffectTable = CreatorTable<TEffectType, ISkillEffect, TEffectArgs>;
  using TargetTable = CreatorTable<TTargetType, ISkillTarget, TTargetArgs>;
  using ConditionTable = CreatorTable<TConditionType, ISkillEffectCondition, TConditionArgs>;
  using TriggerTable = CreatorTable<TTriggerType, ISkillEffectTrigger, TTriggerArgs>;

  explicit SkillBuilder(engine::Object* owner) : owner_(owner) {}
  virtual ~SkillBuilder() = default;

  // Each table is a function-local static made on first use, so it can be filled from other static
  // initialisers in whatever order they run.
  static EffectTable& SkillEffectCreators() {
    static EffectTable table;
    return table;
  }
  static TargetTable& SkillEffectTargetCreators() {
    static TargetTable table;
    return table;
  }
  static ConditionTable& SkillEffectConditionCreators() {
    static ConditionTable table;
    return table;
  }
  static TriggerTable& SkillEffectTriggerCreators() {
    static TriggerTable table;
    return table;
  }

  // True tells that the kind has a row, not that an object was made: an empty creator, or one that
  // returns null, gives true with a null result. The Create methods below therefore drop the
  // answer and pass on the pointer.
  template <class Object, class Kind, class Args>
  static bool TryCreateObject(const CreatorTable<Kind, Object, Args>& creators, Kind type, const Args& args,
                              std::shared_ptr<Object>& result) {
    const auto* creator = creators.Find(type);
    if (!creator) {
      result = nullptr;
      return false;
    }
    result = (*creator) ? (*creator)(args) : nullptr;
    return true;
  }

  // Resets the parts of the build; the owner and the repeat flag stay as they were.
  void Clear() {
    mainTarget_ = nullptr;
    invokers_.clear();
    groupIndex_ = -1;
    groupTarget_ = nullptr;
    groupConditions_.clear();
    effect_ = nullptr;
    effectTarget_ = nullptr;
    conditionTarget_ = nullptr;
    effectConditions_.clear();
    effectTriggers_.clear();
    skillInvokeTrigger_ = nullptr;
  }
  // Room for as many invokers as the build will hold at once, so the list is not grown step by step.
  void ReserveInvokers(size_t count) { invokers_.reserve(count); }
  // Read when an effect with triggers is finished, so it must be set before that; effects without
  // triggers do not use it.
  void SetRepeat(bool repeat) { repeat_ = repeat; }
  bool repeat() const { return repeat_; }

  bool SetMainTarget(TTargetType type, const TTargetArgs& args) {
    auto target = CreateSkillEffectTarget(type, args);
    if (!target) return false;
    mainTarget_ = std::move(target);
    return true;
  }

  int BeginSkillEffectGroup() {
    // Groups do not nest: a second Begin answers the index of the group already open.
    if (groupIndex_ != -1) return groupIndex_;
    groupIndex_ = static_cast<int>(invokers_.size());
    return groupIndex_;
  }

  bool FinishSkillEffectGroup() {
    // An effect still open is not in the list yet, so it has to be finished first or it lands
    // behind the group. A group with no finished member is refused and stays open.
    if (groupIndex_ == -1 || groupIndex_ == static_cast<int>(invokers_.size())) return false;
    const auto first = invokers_.begin() + groupIndex_;
    // The members move to the group: the list drops them right after in any case.
    std::vector<std::shared_ptr<ISkillEffectInvoker>> members(std::make_move_iterator(first),
                                                              std::make_move_iterator(invokers_.end()));
    // With groupIndex_ 1 and three invokers, entries 1 and 2 become members and the group takes
    // place 1, leaving two entries.
    invokers_.erase(first, invokers_.end());
    invokers_.push_back(
        std::make_shared<SkillEffectInvokerGroup>(std::move(members), std::move(groupTarget_), std::move(groupConditions_)));
    groupIndex_ = -1;
    groupTarget_ = nullptr;
    groupConditions_.clear();
    return true;
  }

  int BeginSkillEffect(TEffectType type, const TEffectArgs& args) {
    auto effect = CreateSkillEffect(type, args);
    if (!effect) return -1;
    return BeginSkillEffect(std::move(effect));
  }
  int BeginSkillEffect(std::shared_ptr<ISkillEffect> effect) {
    // An open effect without a target cannot be finished: it stays open and the new effect is
    // dropped.
    if (effect_ && !FinishSkillEffect()) return -1;
    effect_ = std::move(effect);
    // The place the effect's invoker will take in the flat list once finished; inside a group that
    // place goes away when the group is folded.
    return static_cast<int>(invokers_.size());
  }

  bool FinishSkillEffect() {
    if (!effect_) return false;
    // The nearest target wins: the effect's own, then the group's, then the main one. The choice
    // is fixed here, so a group or main target set later does not reach this effect.
    std::shared_ptr<ISkillTarget> target = effectTarget_ ? effectTarget_ : groupTarget_ ? groupTarget_ : mainTarget_;
    // Nothing has been moved yet, so after this refusal a target can still be set and the finish
    // tried again.
    if (!target) return false;
    // The open effect's parts go to its invoker: they are dropped below in any case.
    if (!effectTriggers_.empty()) {
      invokers_.push_back(std::make_shared<SkillEffectScheduler>(std::move(effect_), std::move(target),
                                                                  std::move(effectConditions_), std::move(conditionTarget_),
                                                                  std::move(effectTriggers_), repeat_));
    } else {
      invokers_.push_back(std::make_shared<SkillEffectInvoker>(std::move(effect_), std::move(target),
                                                                std::move(effectConditions_), std::move(conditionTarget_)));
    }
    effect_ = nullptr;
    effectTarget_ = nullptr;
    conditionTarget_ = nullptr;
    effectConditions_.clear();
    effectTriggers_.clear();
    return true;
  }

  bool SetTarget(TTargetType type, const TTargetArgs& args) {
    auto target = CreateSkillEffectTarget(type, args);
    return target && SetTarget(std::move(target));
  }
  bool SetConditionTarget(TTargetType type, const TTargetArgs& args) {
    auto target = CreateSkillEffectTarget(type, args);
    return target && SetConditionTarget(std::move(target));
  }
  bool AddCondition(TConditionType type, const TConditionArgs& args) {
    auto condition = CreateSkillEffectCondition(type, args);
    return condition && AddCondition(std::move(condition));
  }
  bool AddTrigger(TTriggerType type, const TTriggerArgs& args, SkillEffectTrigger::EventType eventType) {
    auto trigger = CreateSkillEffectTrigger(type, args);
    if (!trigger) return false;
    // SkillEffectSchedule::AddTrigger files a trigger by its event type, so the type is set before
    // the trigger is handed on.
    trigger->SetEventType(eventType);
    return AddTrigger(std::move(trigger));
  }

  bool SetTarget(std::shared_ptr<ISkillTarget> target) {
    if (effect_) {
      effectTarget_ = std::move(target);
      return true;
    }
    if (groupIndex_ != -1) {
      groupTarget_ = std::move(target);
      return true;
    }
    return false;
  }
  bool SetConditionTarget(std::shared_ptr<ISkillTarget> target) {
    if (effect_) {
      conditionTarget_ = std::move(target);
      return true;
    }
    if (groupIndex_ != -1) {
      // A group has one target for both uses: its conditions are evaluated on it, and members
      // without a target of their own aim at it.
      groupTarget_ = std::move(target);
      return true;
    }
    return false;
  }
  bool AddCondition(std::shared_ptr<ISkillEffectCondition> condition) {
    if (effect_) {
      effectConditions_.push_back(std::move(condition));
      return true;
    }
    if (groupIndex_ != -1) {
      groupConditions_.push_back(std::move(condition));
      return true;
    }
    return false;
  }
  bool AddTrigger(std::shared_ptr<ISkillEffectTrigger> trigger) {
    // Triggers belong to an effect only; an open group does not take them.
    if (!effect_) return false;
    effectTriggers_.push_back(std::move(trigger));
    return true;
  }

  std::shared_ptr<Skill> Build() {
    // The effect comes first so that it becomes a member of the open group. Both answers are
    // ignored: an effect without a target, or a group without members, is left out of the skill.
    if (effect_) FinishSkillEffect();
    if (groupIndex_ != -1) FinishSkillEffectGroup();
    // The invokers go to the skill rather than a copy of them: every build starts from Clear.
    auto skill = std::make_shared<Skill>(owner_.Get(), mainTarget_, std::move(invokers_), skillInvokeTrigger_);
    invokers_.clear();
    return skill;
  }

  // Steps given by kind go through these four methods, so a derived builder can override one to
  // make its objects another way; null means refused.
  virtual std::shared_ptr<ISkillEffect> CreateSkillEffect(TEffectType type, const TEffectArgs& args) {
    std::shared_ptr<ISkillEffect> result;
    TryCreateObject(SkillEffectCreators(), type, args, result);
    return result;
  }
  virtual std::shared_ptr<ISkillTarget> CreateSkillEffectTarget(TTargetType type, const TTargetArgs& args) {
    std::shared_ptr<ISkillTarget> result;
    TryCreateObject(SkillEffectTargetCreators(), type, args, result);
    return result;
  }
  virtual std::shared_ptr<ISkillEffectCondition> CreateSkillEffectCondition(TConditionType type, const TConditionArgs& args) {
    std::shared_ptr<ISkillEffectCondition> result;
    TryCreateObject(SkillEffectConditionCreators(), type, args, result);
    return result;
  }
  virtual std::shared_ptr<ISkillEffectTrigger> CreateSkillEffectTrigger(TTriggerType type, const TTriggerArgs& args) {
    std::shared_ptr<ISkillEffectTrigger> result;
    TryCreateObject(SkillEffectTriggerCreators(), type, args, result);
    return result;
  }

  // Read-only views of the build state.
  engine::Object* owner() const { return owner_.Get(); }
  ISkillTarget* mainTarget() const { return mainTarget_.get(); }
  int groupIndex() const { return groupIndex_; }
  ISkillTarget* groupTarget() const { return groupTarget_.get(); }
  ISkillEffect* effect() const { return effect_.get(); }
  ISkillTarget* effectTarget() const { return effectTarget_.get(); }
  ISkillTarget* conditionTarget() const { return conditionTarget_.get(); }
  const ConditionList& groupConditions() const { return groupConditions_; }
  const ConditionList& effectConditions() const { return effectConditions_; }
  const std::vector<std::shared_ptr<ISkillEffectTrigger>>& effectTriggers() const { return effectTriggers_; }
  size_t invokerCount() const { return invokers_.size(); }

 protected:
  // Only cleared and passed on here: a derived builder can set it before Build.
  std::shared_ptr<ActorSkillInvokeTrigger> skillInvokeTrigger_;

 private:
  engine::Ref<engine::Object> owner_;
  std::shared_ptr<ISkillTarget> mainTarget_;
  std::vector<std::shared_ptr<ISkillEffectInvoker>> invokers_;
  // Index of the group's first member in invokers_, or -1 when no group is open.
  int groupIndex_ = -1;
  std::shared_ptr<ISkillTarget> groupTarget_;
  ConditionList groupConditions_;
  std::shared_ptr<ISkillEffect> effect_;
  std::shared_ptr<ISkillTarget> effectTarget_;
  std::shared_ptr<ISkillTarget> conditionTarget_;
  ConditionList effectConditions_;
  std::vector<std::shared_ptr<ISkillEffectTrigger>> effectTriggers_;
  bool repeat_ = false;
};

}  // namespace Battle::Skill
