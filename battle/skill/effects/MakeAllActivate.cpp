/*
 * Walks the living members of an enemy owner's side, raises each eligible gauge to its next level
 * and switches that member's special action into activation. Nothing happens when the owner is not
 * an enemy.
 */
#include "battle/skill/effects/MakeAllActivate.h"

#include <memory>
#include <vector>

#include "battle/actors/Actor.h"
#include "battle/actors/ActorManager.h"
#include "battle/actors/ActorStatus.h"
#include "battle/actors/SpecialAction.h"
#include "battle/skill/ActorSkillBuilder.h"
#include "battle/skill/effects/EffectSupport.h"
#include "battle/turn/BurstGauge.h"

namespace Battle::Skill::Effects {

void MakeAllActivate::Apply(Actor& owner, Actor& /*target*/, float /*weight*/) {
  ActorManager* manager = ActorManager::Instance();
  if (!owner.IsEnemy() || !manager) return;
  // The side is copied into refs first, so the activations below do not run while the manager's
  // view is being walked, and a member that has gone is skipped.
  std::vector<engine::Ref<Actor>> side;
  for (Actor* ally : manager->GetAllies(owner, false)) side.emplace_back(ally);
  for (const engine::Ref<Actor>& ref : side) {
    Actor* ally = ref.Get();
    if (!ally || !ally->IsAlive() || Support::HpOf(*ally) <= 0) continue;
    auto* special = ally->GetComponent<SpecialAction>();
    if (!special || !special->Enabled()) continue;
    const SpecialState state = ally->status()->specialState();
    if (state == SpecialState::Activation || state == SpecialState::LongDown) continue;
    Burst::BurstGauge* gauge = Support::GaugeOf(*ally);
    // This test also changes the gauge, so it comes after the other checks: a member already
    // activated or in long down keeps its gauge as it was. A refused raise means no activation.
    if (!gauge || !gauge->SetToNextLevel()) continue;
    special->ChangeActivationState();
  }
}

namespace {

const ActorSkillCreatorRegistration registration([] {
  ActorSkillBuilder::AddEffectCreator(SkillEffectType::MakeAllActive,
                                      [](const SkillEffectArgs&) { return std::make_shared<MakeAllActivate>(); });
});

}  // namespace
}  // namespace Battle::Skill::Effects
