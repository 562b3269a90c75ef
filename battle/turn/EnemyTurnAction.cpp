/*
 * Turns an enemy's skill table into actions in two stages: a plan of dummies, then a real skill
 * for each trigger as it is asked. Initialize must run first, since it builds the sorted skill
 * list and the trigger groups that the later choice reads. GetSkillAction finds the group,
 * ChooseSkillAction narrows it by state, use count and condition, and LotterySkillAction applies
 * cooldown and weight. The winner's use count and turn are written back into the same list, so
 * each choice limits later ones. The skip flag, the local turn count and the wait count also carry
 * over between calls.
 */
#include "battle/turn/EnemyTurnAction.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>

#include "battle/actors/Actor.h"
#include "battle/actors/ActorEvents.h"
#include "battle/actors/ActorManager.h"
#include "battle/actors/ActorStatus.h"
#include "battle/actors/ForceActivation.h"
#include "battle/actors/SpecialAction.h"
#include "battle/actors/SpecialCharger.h"
#include "battle/skill/SkillRecipe.h"
#include "battle/turn/ActionUtility.h"
#include "battle/turn/IEnemySkillRecipes.h"
#include "battle/turn/IEnemyTurnActionFactory.h"
#include "battle/turn/ITurnActionFactory.h"
#include "battle/turn/TurnManager.h"
#include "engine/SceneObject.h"
#include "foundation/utility/Random.h"

namespace Battle {
namespace {

using Condition = SkillActionData::ConditionType;

// Without a turn manager the count reads 0, so cooldown sums still work on a plain number.
int32_t TurnCount() {
  TurnManager* manager = TurnManager::Instance();
  return manager ? manager->turnCount() : 0;
}

std::shared_ptr<TurnSequence> CurrentSequence() {
  TurnManager* manager = TurnManager::Instance();
  return manager ? manager->current() : nullptr;
}

// Clears `out` before reading `set`, so the two must not be the same list. The order of `set` is
// kept, which matters later where the first match wins.
template <class Picks, class Span>
void WithCondition(Span set, Condition condition, Picks& out) {
  out.clear();
  out.reserve(set.size());
  for (auto* info : set)
    if (info->data->condition == condition) out.push_back(info);
}

// The planner's skills are kept in the order of their triggers' values, as a map by trigger
// would hold them.
bool AfterTrigger(SkillActionData::TriggerType trigger, const EnemyTurnAction::SkillActionInfo& info) {
  return static_cast<int32_t>(trigger) < static_cast<int32_t>(info.data->trigger);
}

// Finds both ends of a trigger's run by binary search, which relies on the list being sorted by
// trigger value. A trigger that no skill has gives two equal iterators, an empty range.
template <class Infos>
auto TriggerRange(Infos& infos, SkillActionData::TriggerType trigger) {
  const auto first = std::partition_point(infos.begin(), infos.end(), [trigger](const auto& info) {
    return static_cast<int32_t>(info.data->trigger) < static_cast<int32_t>(trigger);
  });
  return std::pair(first, std::upper_bound(first, infos.end(), trigger, AfterTrigger));
}

bool HasActionBlockingAilment(ActorStatus* status) {
  return status && status->GetActionImpossibilityStatus() != StatusAilments::None;
}

// A placeholder skill action for `trigger`: the skill is chosen when it comes up. In line: a
// plan makes five or more, each for a trigger known where it is made, so its phase is too.
[[gnu::always_inline]] inline std::shared_ptr<TurnAction> MakePlaceholder(IEnemyTurnActionFactory& factory,
                                                                          Actor* self,
                                                                          SkillActionData::TriggerType trigger) {
  // The skill index 0 is no choice of slot 0: the action is marked as a dummy below, and its
  // trigger is what later selects the skill.
  std::shared_ptr<TurnAction> placeholder = factory.MakeSkillAction(
      self, 0, EnemyTurnAction::GetTurnActionOrder(trigger), ActionUtility::UNKNOWN_PRIORITY);
  if (!placeholder) return nullptr;
  placeholder->SetIsDummy(true);
  placeholder->SetTriggerType(trigger);
  return placeholder;
}

}  // namespace

void EnemyTurnAction::Initialize(const std::vector<SkillData>& skills) {
  ActorStatus* st = status();
  skillInfos_.clear();
  skillInfos_.reserve(skills.size());
  for (int32_t slot = 0; slot < static_cast<int32_t>(skills.size()); ++slot) {
    const SkillData& skill = skills[static_cast<size_t>(slot)];
    // A skill without action data gets the None entry, so the code below and the later choice read
    // `info.data` without a null check.
    std::shared_ptr<const SkillActionData> data = skill.action ? skill.action : SkillActionData::None();
    // Skills that the action table invokes or enables are off until then; the choice below does
    // not look at these switches.
    if (st && (data->action == SkillActionData::ActionType::Invoke || data->action == SkillActionData::ActionType::Enable))
      st->SetSkillEnabled(slot, false);
    SkillActionInfo info;
    info.data = data;
    info.skillIndex = slot;
    info.charge = skill.division == SkillDivision::EnemySpecialAbility;
    info.activation = skill.burst;
    info.weight = skill.weight;
    info.executeAfterCooldown = skill.executeAfterCooldown;
    info.coolDownStartTurn = skill.coolDownStartTurn;
    // Behind the skills of its trigger met so far: slots stay in order within a trigger.
    const auto at = std::upper_bound(skillInfos_.begin(), skillInfos_.end(), data->trigger, AfterTrigger);
    // With triggers 2, 0, 2 in slots 0, 1, 2, the list ends up holding slots 1, 0, 2. List
    // position and slot therefore differ, and `skillIndex` is what names the slot.
    skillInfos_.insert(at, std::move(info));
  }
  // One walk over the grouped list finds each asked trigger's group; a value the turn never asks
  // for (negative included) has none.
  triggerGroups_ = {};
  // Equal begin and end mark an empty group, so the first hit sets begin and each later one moves
  // end. Because the list is sorted, a group has no gaps: triggers 0, 2, 2 give group 0 the range
  // 0 to 1 and group 2 the range 1 to 3.
  for (uint32_t at = 0; at < skillInfos_.size(); ++at) {
    const auto index = static_cast<uint32_t>(skillInfos_[at].data->trigger);
    if (index >= kTriggers) continue;
    Group& group = triggerGroups_[index];
    if (group.begin == group.end) group.begin = at;
    group.end = at + 1;
  }
  // Bit n stands for trigger value n. The before-action bit is set even with no such skill,
  // because GetSkillAction counts the local turn on that query and cooldown start turns are
  // measured against it.
  uint32_t answers = kCountedTrigger;
  for (uint32_t at = 0; at < kTriggers; ++at)
    if (triggerGroups_[at].begin != triggerGroups_[at].end) answers |= 1u << at;
  SetAnswers(answers);
  // Drops the subscription of an earlier set-up, so a second call does not leave two handlers, and
  // an enemy that no longer needs one keeps none.
  subscription_.Dispose();
  // The activation only restarts the counts of skills counted until it: an enemy without one has
  // nothing to hear, and most have none.
  const bool restarts = std::any_of(skillInfos_.begin(), skillInfos_.end(), [](const SkillActionInfo& info) {
    return info.data->countType == SkillActionData::CountType::Reset;
  });
  if (st && restarts) {
    // The handler holds a bare `this`, so it must not outlive the planner: OnDestroy disposes the
    // subscription before the base class is torn down.
    subscription_ = st->observableSpecialState().Subscribe([this](SpecialState state) { OnChangeSpecialState(state); });
    subscription_.AddTo(this);
  }
  waitCount_ = 0;
}

void EnemyTurnAction::OnDestroy() {
  subscription_.Dispose();
  ActorTurnAction::OnDestroy();
}

// Looks the component up while the reference is empty and keeps it once found. The result can be
// null, which the caller treats as not charged.
SpecialCharger* EnemyTurnAction::charger() {
  if (!charger_ && GetSceneObject()) charger_ = GetSceneObject()->GetComponent<SpecialCharger>();
  return charger_.Get();
}

SpecialAction* EnemyTurnAction::special() {
  if (SpecialAction* kept = special_.Get()) return kept;
  if (!ISpecialAction::AnyInBeing()) return nullptr;
  special_ = GetSceneObject()->GetComponent<SpecialAction>();
  return special_.Get();
}

// The pointers lead into the planner's own list, so they hold only until the next Initialize
// rebuilds it.
std::vector<const EnemyTurnAction::SkillActionInfo*> EnemyTurnAction::TriggerSkills(TriggerType trigger) const {
  std::vector<const SkillActionInfo*> found;
  const auto [first, last] = TriggerRange(skillInfos_, trigger);
  for (auto it = first; it != last; ++it) found.push_back(&*it);
  return found;
}

// Unlike TriggerSkills this reads the prepared table instead of searching, and it answers only
// triggers below kTriggers; a negative value becomes a huge index and gets an empty span. The span
// is writable on purpose, since the choice updates the use counts through it.
std::span<EnemyTurnAction::SkillActionInfo> EnemyTurnAction::TriggerGroup(TriggerType trigger) {
  const auto index = static_cast<size_t>(trigger);
  if (index >= kTriggers) return {};
  const Group group = triggerGroups_[index];
  return std::span<SkillActionInfo>(skillInfos_).subspan(group.begin, group.end - group.begin);
}

// Gives Reset skills their uses back on activation. One with a limit of 1 that was used before has
// count 1 and is barred; after this its count is 0 and it can be chosen again. Skills of other
// count types keep their counts.
void EnemyTurnAction::OnChangeSpecialState(SpecialState state) {
  Actor* self = actor();
  if (state != SpecialState::Activation || !self || !self->IsActiveAndEnabled()) return;
  for (auto& info : skillInfos_)
    if (info.data->countType == SkillActionData::CountType::Reset) info.count = 0;
}

// The three before-action triggers share one order, so the order alone does not tell them apart;
// the trigger stored on a placeholder does. Values without a case fall through to the ordinary
// enemy action.
TurnActionOrder EnemyTurnAction::GetTurnActionOrder(TriggerType trigger) {
  switch (trigger) {
    case TriggerType::Action:
      return TurnActionOrder::EnemyAction;
    case TriggerType::BeforeAction:
    case TriggerType::BeforeActionSkipTrue:
    case TriggerType::BeforeActionSkipFalse:
      return TurnActionOrder::BeginEnemyAction;
    case TriggerType::AfterAction:
      return TurnActionOrder::EndEnemyAction;
    case TriggerType::BeginTurn:
      return TurnActionOrder::BeginTurnAction;
    case TriggerType::EndTurn:
      return TurnActionOrder::EndTurnAction;
    case TriggerType::EnemyBeforeAction:
      return TurnActionOrder::EnemyBeforeAction;
  }
  return TurnActionOrder::EnemyAction;
}

// The checks form a ladder in which the first match ends the plan: forced waiting, then a blocking
// ailment, then long down, and only then the ordinary placeholders. Moving a step changes which
// state wins when two hold at once.
void EnemyTurnAction::GetTurnActions(TurnActionList& list) {
  Actor* self = actor();
  if (!self || self->IsRetire()) return;
  // A summoned enemy sits out the plan it was flagged for.
  if (self->isDrunk) {
    // Cleared before leaving, so just one plan is missed. The skip flag and the begin-turn events
    // below are left untouched on that plan.
    self->isDrunk = false;
    return;
  }
  // A skill chosen in an earlier turn may have set the flag, and while it is set GetSkillAction
  // answers nothing. It is cleared before the events, so a listener that sets it again is not
  // overruled.
  SetSkipAction(false);
  onBeginTurnAction().Invoke();
  if (SpecialAction* action = special()) action->onBeginTurnAction().Invoke();

  auto add = [&list](std::shared_ptr<TurnAction> action) {
    if (action) list.push_back(std::move(action));
  };
  ActorStatus* st = status();
  // Most battles have none in being: then no search can find one.
  ForceActivation* force = ForceActivation::AnyInBeing() ? GetSceneObject()->GetComponent<ForceActivation>() : nullptr;
  if (force && force->IsExecuteWaitAndSeeAction()) {
    if (auto* factory = IEnemyTurnActionFactory::Get())
      add(factory->MakeWaitAndSeeAction(self, TurnActionOrder::EnemyAction));
    return;
  }
  if (HasActionBlockingAilment(st)) {
    if (auto* factory = ITurnActionFactory::Get())
      add(factory->MakeActionImpossibilityAction(self, st->GetActionImpossibilityStatus(), TurnActionOrder::EnemyAction));
    return;
  }
  if (st && st->hp() > 0 && st->specialState() == SpecialState::LongDown) {
    std::shared_ptr<TurnSequence> sequence = CurrentSequence();
    ITurnActionFactory* kinds = ITurnActionFactory::Get();
    // The test is given no actor: a long-down action already in the current sequence is enough to
    // add none here.
    if (sequence && kinds && sequence->HasAction([kinds](const TurnAction& a) { return kinds->IsLongDownAction(a); }))
      return;
    if (auto* factory = IEnemyTurnActionFactory::Get())
      add(factory->MakeLongDowningAction(self, sequence ? sequence->order() : TurnActionOrder::BeginEnemyAction,
                                         ActionUtility::UNKNOWN_PRIORITY));
    return;
  }
  // One placeholder per moment the enemy may act, all from the same factory for the same actor.
  IEnemyTurnActionFactory* factory = IEnemyTurnActionFactory::Get();
  if (!factory) return;
  auto placeholder = [&](TriggerType trigger) {
    if (std::shared_ptr<TurnAction> made = MakePlaceholder(*factory, self, trigger))
      list.push_back(std::move(made));
  };
  placeholder(TriggerType::BeforeAction);
  placeholder(TriggerType::BeforeActionSkipTrue);
  placeholder(TriggerType::BeforeActionSkipFalse);
  SpecialAction* action = special();
  // Without the special action component the enemy acts once. A repeat count of 2 gives six
  // placeholders: three before, two actions and one after; a count of 0 leaves out the action
  // itself but keeps the others.
  const int32_t repeats = action ? action->actionRepeatTimes : 1;
  for (int32_t i = 0; i < repeats; ++i) placeholder(TriggerType::Action);
  placeholder(TriggerType::AfterAction);
}

std::shared_ptr<TurnAction> EnemyTurnAction::CreateDummySkillAction(TriggerType trigger) {
  IEnemyTurnActionFactory* factory = IEnemyTurnActionFactory::Get();
  Actor* self = actor();
  if (!factory || !self) return nullptr;
  return MakePlaceholder(*factory, self, trigger);
}

// Makes the given skill directly, past condition, cooldown and weight. Its use count and last turn
// are not recorded either, so it does not affect later choices.
std::shared_ptr<TurnAction> EnemyTurnAction::CreateSkillAction(int32_t skillIndex) {
  IEnemyTurnActionFactory* factory = IEnemyTurnActionFactory::Get();
  if (!factory || !actor()) return nullptr;
  return factory->MakeSkillAction(actor(), skillIndex, TurnActionOrder::EnemyAction, ActionUtility::UNKNOWN_PRIORITY);
}

// The result is compared with `SkillActionInfo::activation`, so 0 and 1 must keep the meaning they
// have there.
int32_t EnemyTurnAction::CurrentActivation() {
  ActorStatus* st = status();
  return st && st->specialState() == SpecialState::Activation ? 1 : 0;
}

// One is taken off the living count for the enemy itself, so three living give 2. The floor of 0
// covers a count that finds nobody.
int32_t EnemyTurnAction::OtherLivingAllies() {
  Actor* self = actor();
  ActorManager* manager = ActorManager::Instance();
  if (!self || !manager) return 0;
  int32_t living = 0;
  for (Actor* ally : manager->GetAllies(*self, false)) {
    ActorStatus* st = ally->status();
    if (ally->IsAlive() && st && st->hp() > 0) ++living;
  }
  return std::max(living - 1, 0);
}

// The extra play count is cleared first, or a value left by an earlier choice would add copies to
// this one. The local turn is counted ahead of the skip check, so a skipped before-action query
// still moves cooldown start turns closer.
std::shared_ptr<TurnAction> EnemyTurnAction::GetSkillAction(TriggerType trigger) {
  addActionCount_ = 0;
  if (trigger == TriggerType::BeforeAction) ++localTurnCount_;
  // Most triggers of a turn have no skill: found out before the actor and its state are asked,
  // which would give no action either way.
  if (skipAction()) return nullptr;
  const std::span<SkillActionInfo> found = TriggerGroup(trigger);
  if (found.empty()) return nullptr;
  return ChooseSkillAction(found, trigger);
}

// Tries three pools in order: ready high-priority skills, charged skills with a full charger, then
// conditional ones. The first pool with a candidate decides: if all its skills are still cooling
// down the answer is null, and the next pool is not tried.
std::shared_ptr<TurnAction> EnemyTurnAction::ChooseSkillAction(std::span<SkillActionInfo> infos,
                                                               TriggerType trigger) {
  Actor* self = actor();
  if (!self || self->IsFreeze() || HasActionBlockingAilment(status())) return nullptr;
  const int32_t activation = CurrentActivation();
  // The candidates go straight to their kind, each kind keeping the skills' order.
  Picks normal;
  Picks charged;
  for (auto& info : infos) {
    if (info.activation != activation && info.activation != allActivation) continue;
    // First allows a skill only while it is unused. For the other types a limit of 0 means no
    // limit, and a limit of 2 passes at counts 0 and 1 and bars at 2.
    const bool countAllows = info.data->countType == SkillActionData::CountType::First
                                 ? info.count == 0
                                 : info.data->count == 0 || info.count < info.data->count;
    if (countAllows) (info.charge ? charged : normal).push_back(&info);
  }

  Picks high;
  GetActiveHighPriorityConditionTypeSkills(normal, high);
  if (!high.empty()) return LotterySkillAction(high, trigger);

  // The charger is only asked when a charged skill could answer it.
  if (!charged.empty())
    if (SpecialCharger* specialCharger = charger(); specialCharger && specialCharger->isCharged())
      return LotterySkillAction(charged, trigger);

  Picks conditional;
  GetActiveConditionTypeSkills(normal, conditional);
  if (conditional.empty()) return nullptr;

  // A summoner calls no more once two others stand beside it. The allies are only counted
  // when a summoning skill is among the choices: for any other skill the count changes nothing.
  std::optional<bool> mayCall;
  Picks usable;
  usable.reserve(conditional.size());
  for (auto* info : conditional) {
    if (IsSummoningSkill(info->skillIndex)) {
      if (!mayCall) mayCall = OtherLivingAllies() < 2;
      if (!*mayCall) continue;
    }
    usable.push_back(info);
  }
  if (usable.empty()) return nullptr;
  return LotterySkillAction(usable, trigger);
}

// Keeps the VorrakDown skills only when an ally is down and the wait is over. With a value of 2
// and an ally down throughout, the first two calls raise waitCount_ to 1 and 2 and return nothing;
// the third finds 2 <= 2 and keeps them. One due skill keeps the whole list.
void EnemyTurnAction::GetActiveHighPriorityConditionTypeSkills(PickSpan set, Picks& out) {
  Picks& down = out;
  WithCondition(set, Condition::VorrakDown, down);
  if (down.empty()) return;
  Actor* self = actor();
  ActorManager* manager = ActorManager::Instance();
  bool allyDown = false;
  if (self && manager)
    for (Actor* ally : manager->GetAllies(*self, false)) {
      ActorStatus* st = ally->status();
      if (!st || st->hp() < 1) continue;
      auto* special = ally->GetSceneObject()->GetComponent<SpecialAction>();
      // A set `downReserve` counts the same as being in the long down state already.
      if (st->specialState() == SpecialState::LongDown || (special && special->downReserve)) {
        allyDown = true;
        break;
      }
    }
  if (!allyDown) {
    down.clear();
    return;
  }
  const bool due = std::any_of(down.begin(), down.end(),
                               [this](const SkillActionInfo* info) { return info->data->value <= static_cast<float>(waitCount_); });
  if (due) {
    // Makes later GetSkillAction calls answer null until the next plan clears the flag. The
    // current choice goes on, since the flag was tested before it began.
    SetSkipAction(true);
    return;
  }
  ++waitCount_;
  down.clear();
}

// Conditions are tried from special to general, and the first that yields a skill ends the search:
// just after activation, low hp, activated, then None as the fallback.
void EnemyTurnAction::GetActiveConditionTypeSkills(PickSpan set, Picks& out) {
  ActorStatus* st = status();
  const bool activated = st && st->specialState() == SpecialState::Activation;
  // Its special actions only matter in the activation state.
  SpecialAction* action = activated ? special() : nullptr;
  if (action && !action->specialActionsAfterActivationProcessed) {
    // Marked before the search, so this branch is used up even if no skill matches or no ally is
    // left.
    action->specialActionsAfterActivationProcessed = true;
    const int32_t others = OtherLivingAllies();
    if (others >= 1) {
      WithCondition(set, Condition::AfterActivationNotAlone, out);
      if (!out.empty()) return;
      WithCondition(set, Condition::AfterActivationPerAlly, out);
      if (!out.empty()) {
        // The chosen action is itself one play, so only the rest are extra: with three other
        // allies this is 2, and the lottery adds two clones for three plays in all.
        addActionCount_ = others - 1;
        return;
      }
    }
  }
  out.clear();
  out.reserve(set.size());
  // The table's thresholds are percentages: at an hp share of 0.4 the percent is 40, so a skill
  // with value 50 qualifies and one with 30 does not. Without a status the percent counts as 0.
  const float percent = st ? st->hpPercent() * 100.0f : 0.0f;
  for (auto* info : set)
    if (info->data->condition == Condition::Hp && info->data->value >= percent) out.push_back(info);
  if (!out.empty()) return;
  if (activated) {
    WithCondition(set, Condition::Activation, out);
    if (!out.empty()) return;
  }
  WithCondition(set, Condition::None, out);
}

// Uses two clocks: the start turn is compared with the enemy's local turn, the waiting time with
// the battle's turn count. With start turn 3 and cooldown 4 the skill is barred on local turns 1
// and 2 and free on 3; if chosen at battle turn 5, it passes again from battle turn 9 on.
bool EnemyTurnAction::PassesCooldown(const SkillActionInfo& info) const {
  if (info.executeAfterCooldown < 2) return true;
  if (info.coolDownStartTurn == localTurnCount_) return true;
  if (localTurnCount_ < info.coolDownStartTurn) return false;
  return TurnCount() >= info.turn + info.executeAfterCooldown;
}

std::shared_ptr<TurnAction> EnemyTurnAction::LotterySkillAction(PickSpan set, TriggerType trigger) {
  Picks usable;
  usable.reserve(set.size());
  for (auto* info : set)
    if (PassesCooldown(*info)) usable.push_back(info);
  if (usable.empty()) return nullptr;

  SkillActionInfo* chosen = nullptr;
  // A skill with a real cooldown that is ready goes ahead of the weighted draw, and its weight is
  // ignored. Among several, the first in list order wins, which is the lowest slot.
  for (auto* info : usable)
    if (info->executeAfterCooldown > 1) {
      chosen = info;
      break;
    }
  if (!chosen) {
    // The pick always answers an index of the list: a draw that rounding leaves above every
    // weight falls to the last usable skill with a weight.
    const int32_t picked = Utility::Random::PickUp(usable, [](const SkillActionInfo* info) { return info->weight; });
    chosen = usable[static_cast<size_t>(std::clamp<int32_t>(picked, 0, static_cast<int32_t>(usable.size()) - 1))];
  }

  IEnemyTurnActionFactory* factory = IEnemyTurnActionFactory::Get();
  Actor* self = actor();
  std::shared_ptr<TurnAction> action =
      factory && self ? factory->MakeSkillAction(self, chosen->skillIndex, GetTurnActionOrder(trigger),
                                                 ActionUtility::UNKNOWN_PRIORITY)
                      : nullptr;
  // Leaves before anything is recorded, so a failed creation costs the skill neither a use nor its
  // cooldown.
  if (!action) return nullptr;
  action->SetAllAttack(IsAllAttackSkill(chosen->skillIndex));

  // The sequence retires a finished action by identity, so each extra play is a copy of its own
  // that shares the done flag.
  if (addActionCount_ > 0)
    if (std::shared_ptr<TurnSequence> sequence = CurrentSequence())
      for (int32_t i = 0; i < addActionCount_; ++i) sequence->AddAction(action->Clone(), true, false);

  chosen->count += 1;
  chosen->turn = TurnCount();
  // This trigger gives up the rest of the turn: the placeholders that come up afterwards find the
  // skip flag set and get no skill.
  if (trigger == TriggerType::BeforeActionSkipTrue) SetSkipAction(true);
  if (chosen->data->condition == Condition::VorrakDown) waitCount_ = 0;
  if (chosen->charge) {
    // The handler may run after the events component is gone, hence the checked reference. The
    // shared flag limits the event to the first report of done, even if the stream reports it
    // again.
    engine::Ref<ActorEvents> owner(events());
    auto raised = std::make_shared<bool>(false);
    action->isDoneObserbable()
        ->Subscribe([owner, raised](bool done) {
          if (!done || *raised || !owner) return;
          *raised = true;
          owner->onStartChargeAttackAction().Invoke();
        })
        .AddTo(this);
  }
  return action;
}

// Only the first effect of the first group decides, so a skill that summons in a later effect does
// not count as summoning. A gap anywhere on the way there gives false.
bool EnemyTurnAction::IsSummoningSkill(int32_t skillIndex) {
  IEnemySkillRecipes* recipes = IEnemySkillRecipes::Get();
  const Skill::SkillRecipe* recipe = recipes ? recipes->Recipe(actor(), skillIndex) : nullptr;
  if (!recipe || recipe->groups.empty() || !recipe->groups.front() || recipe->groups.front()->effects.empty()) return false;
  const auto& first = recipe->groups.front()->effects.front();
  return first && first->effect && first->effect->type == Skill::SkillEffectType::InvokeEnemy;
}

bool EnemyTurnAction::IsAllAttackSkill(int32_t skillIndex) {
  IEnemySkillRecipes* recipes = IEnemySkillRecipes::Get();
  const Skill::SkillRecipe* recipe = recipes ? recipes->Recipe(actor(), skillIndex) : nullptr;
  return recipe && recipe->target && recipe->target->allAttack;
}

}  // namespace Battle
