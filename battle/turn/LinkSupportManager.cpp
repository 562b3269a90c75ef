/*
 * Keeps three parallel lists, filled by Initialize and addressed by the same buddy index: built
 * skills, charge slots and the source entries. Each turn that is not instant adds one CP to every
 * slot, while the remaining methods read or change a slot, aim a skill or invoke it. Queries that
 * test the range answer false, zero or null for a bad index, whereas the accessors using at()
 * throw. Building and aiming go through the installed skill builder.
 */
#include "battle/turn/LinkSupportManager.h"

#include <algorithm>
#include <stdexcept>

#include "battle/actors/Actor.h"
#include "battle/actors/ActorManager.h"
#include "battle/actors/ActorStatus.h"
#include "battle/flow/BattleInfo.h"
#include "battle/flow/SharedObject.h"
#include "battle/skill/ISkill.h"
#include "battle/skill/LinkSupportSkills.h"
#include "battle/skill/SkillEffectSchedule.h"
#include "battle/turn/ILinkSupportSkills.h"
#include "battle/turn/ITurnManager.h"

namespace Battle {

void LinkSupportManager::Awake() {
  Create(false, GetSceneObject());
  // A builder that is already installed wins; the manager makes and installs its own only when the
  // slot is empty.
  if (!ILinkSupportSkills::Get()) {
    ownSkills_ = std::make_unique<Skill::LinkSupportSkills>();
    app::ServiceSlot<ILinkSupportSkills>::Set(ownSkills_.get(), this);
  }
}

void LinkSupportManager::OnDestroy() {
  Unsubscribe();
  // The slot is cleared only while it still holds this manager's builder, so one installed later
  // by someone else stays. It must happen here, before the owned builder is destroyed with the
  // manager.
  if (ownSkills_ && ILinkSupportSkills::Get() == ownSkills_.get()) app::ServiceSlot<ILinkSupportSkills>::Clear();
}

void LinkSupportManager::Unsubscribe() {
  if (!subscribed_) return;
  if (ITurnManager* turns = ITurnManager::Get()) turns->onNextTurn().Remove(this, &LinkSupportManager::OnNextTurn);
  subscribed_ = false;
}

void LinkSupportManager::Initialize(const std::vector<LinkSupportAction>& entries) {
  skills_.clear();
  skillStatus_.clear();
  ILinkSupportSkills* builder = ILinkSupportSkills::Get();
  for (const LinkSupportAction& entry : entries) {
    // Without a builder a null skill is still stored, so that the indexes of the three lists stay
    // aligned. Users of skills_ therefore have to test for null.
    skills_.push_back(builder ? builder->Build(entry.actor.Get(), entry.recipe.get()) : nullptr);
    skillStatus_.push_back(std::make_unique<SkillStatus>(entry.skillData));
  }
  Unsubscribe();
  if (ITurnManager* turns = ITurnManager::Get()) {
    // Removing before adding leaves a single subscription even when Initialize runs again; a
    // double one would charge two CP per turn.
    turns->onNextTurn().Remove(this, &LinkSupportManager::OnNextTurn);
    turns->onNextTurn().Add(this, &LinkSupportManager::OnNextTurn);
    subscribed_ = true;
  }
  actions_ = entries;
}

void LinkSupportManager::OnNextTurn(int32_t, bool instant) {
  if (instant) return;
  // No upper bound here: an unused link support keeps counting past its cost.
  for (auto& status : skillStatus_) status->SetCp(status->cp() + 1);
}

// The pointers belong to the manager and dangle once Initialize rebuilds the slots.
std::vector<const IObservableSkillStatus*> LinkSupportManager::observableSkills() const {
  std::vector<const IObservableSkillStatus*> out;
  for (const auto& status : skillStatus_) out.push_back(status.get());
  return out;
}

bool LinkSupportManager::IsReady(int32_t index) const { return InRange(index) && skillStatus_[index]->isAvailable(); }
bool LinkSupportManager::Enabled(int32_t index) const { return InRange(index) && skillStatus_[index]->enabled(); }
SkillStatus* LinkSupportManager::GetSkillStatus(int32_t index) const {
  return InRange(index) ? skillStatus_[index].get() : nullptr;
}
bool LinkSupportManager::SatisfyCost(int32_t index) const {
  return InRange(index) && skillStatus_[index]->satisfyCost();
}
int32_t LinkSupportManager::GetCoolTime(int32_t index) const {
  if (!InRange(index)) return 0;
  // The charge may exceed the cost, so the difference is floored: cost 5 with CP 7 gives 0, not
  // -2.
  return std::max(skillStatus_[index]->maxCp() - skillStatus_[index]->cp(), 0);
}
int32_t LinkSupportManager::GetMaxCoolTime(int32_t index) const {
  return InRange(index) ? skillStatus_[index]->maxCp() : 0;
}
float LinkSupportManager::GetPercentage(int32_t index) const {
  // A cost below 1 would divide by zero or turn the sign, so it reads as 0. The result is not
  // capped: CP 7 of 5 gives 1.4.
  if (!InRange(index) || skillStatus_[index]->maxCp() < 1) return 0.0f;
  return static_cast<float>(skillStatus_[index]->cp()) / static_cast<float>(skillStatus_[index]->maxCp());
}

// Returns the state that was asked for, not whether the call succeeded: false comes back from a
// refused request and from a completed disable alike.
bool LinkSupportManager::SetEnabled(int32_t index, bool enabled, Skill::ISkillEffect* effect) {
  if (!InRange(index)) return false;
  if (!enabled) {
    std::shared_ptr<BattleInfo> info = SharedObject::Get<BattleInfo>();
    // A buddy whose skill is passive cannot be disabled.
    if (info && index < static_cast<int32_t>(info->buddies.size()) && info->buddies[index].data.isPassiveSkill)
      return false;
    if (effect) {
      if (ActorManager* manager = ActorManager::Instance())
        for (Actor* character : manager->Characters()) {
          std::shared_ptr<Skill::SkillEffectSchedule> schedule;
          ActorStatus* status = character->status();
          if (!status || !status->TryGetSkillEffectSchedule(effect, schedule) || !schedule) continue;
          // The disable lasts as long as the effect's schedule on the first character that carries
          // it. The callback can run much later, so it holds a reference to test the manager and
          // checks the index again in case the slots were rebuilt.
          engine::Ref<LinkSupportManager> self(this);
          schedule->onDisable.Add([self, index] {
            if (self && self->InRange(index)) self->skillStatus_[index]->SetEnabled(true);
          });
          break;
        }
    }
  }
  skillStatus_[index]->SetEnabled(enabled);
  return enabled;
}

// Aims at the divider leader, or at no actor when there is no actor manager.
void LinkSupportManager::UpdateSkillTarget(int32_t index) {
  ILinkSupportSkills* skills = ILinkSupportSkills::Get();
  if (!InRange(index) || !skills || !skills_[index]) return;
  ActorManager* manager = ActorManager::Instance();
  skills->UpdateTarget(*skills_[index], manager ? manager->DividerLeader() : nullptr);
}

void LinkSupportManager::SetAttackSkillTarget(int32_t index) {
  ILinkSupportSkills* skills = ILinkSupportSkills::Get();
  if (!InRange(index) || !skills || !skills_[index] || !actions_[index].recipe) return;
  // A target the player picks on the interface must not be overwritten with the main attacker.
  if (skills->SelectsTargetOnUI(*actions_[index].recipe)) return;
  ActorManager* manager = ActorManager::Instance();
  skills->UpdateTarget(*skills_[index], manager ? manager->MainAttacker() : nullptr);
}

// A negative effect index selects the overload that takes only the weight. A skill that was never
// built is skipped, but an index out of range throws.
void LinkSupportManager::Invoke(int32_t skill, int32_t effect, float weight) {
  Skill::ISkill* built = skills_.at(skill).get();
  if (!built) return;
  if (effect < 0)
    built->Invoke(weight);
  else
    built->Invoke(effect, weight);
}

void LinkSupportManager::SetCp(int32_t index, int32_t value) { skillStatus_.at(index)->SetCp(value); }

void LinkSupportManager::FullChargeCp(int32_t index) {
  SkillStatus& status = *skillStatus_.at(index);
  status.SetCp(status.maxCp());
}

void LinkSupportManager::FullChargeCpAll() {
  for (int32_t i = 0; i < skillCount(); ++i) FullChargeCp(i);
}

void LinkSupportManager::ChangeCp(int32_t index, int32_t value) {
  SkillStatus& status = *skillStatus_.at(index);
  // The charge stays between -1 and the cost: CP 3 of 5 plus 4 gives 5, and minus 6 gives -1. The
  // inner max keeps the upper bound from falling below the lower one, which std::clamp does not
  // allow.
  status.SetCp(std::clamp(status.cp() + value, -1, std::max(status.maxCp(), -1)));
}

void LinkSupportManager::ChangeCpAll(int32_t value) {
  for (int32_t i = 0; i < skillCount(); ++i) ChangeCp(i, value);
}

void LinkSupportManager::OnReset(int32_t) { throw std::logic_error("LinkSupportManager::OnReset is not implemented"); }

}  // namespace Battle
