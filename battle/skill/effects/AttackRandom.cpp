/*
 * Aims the owner at a randomly drawn living actor, then waits for the end of the turn to correct
 * the aim. Apply remembers the owner and subscribes Reset to the turn manager's event; Reset
 * unsubscribes and picks an enemy if the owner is not aiming at one. Without a turn manager the
 * random aim is set but no reset follows.
 */
#include "battle/skill/effects/AttackRandom.h"

#include <memory>
#include <vector>

#include "battle/actors/Actor.h"
#include "battle/actors/ActorManager.h"
#include "battle/actors/BattleCalculator.h"
#include "battle/actors/BattleRandom.h"
#include "battle/skill/ActorSkillBuilder.h"
#include "battle/skill/effects/EffectSupport.h"
#include "battle/turn/ITurnManager.h"

namespace Battle::Skill::Effects {

// The event holds a raw pointer to this effect, so the subscription must not outlive it.
AttackRandom::~AttackRandom() { Unsubscribe(); }

void AttackRandom::Apply(Actor& owner, Actor& /*target*/) {
  ActorManager* manager = ActorManager::Instance();
  if (!manager) return;
  std::vector<Actor*> candidates;
  // The owner is not filtered out, so it can draw itself.
  for (Actor* actor : manager->Actors())
    if (actor && Support::HpOf(*actor) > 0) candidates.push_back(actor);
  if (candidates.empty()) return;
  const int32_t index = BattleRandom::Range(0, static_cast<int32_t>(candidates.size()));
  // An index outside the list leaves the owner's aim as it was.
  if (index < 0 || index >= static_cast<int32_t>(candidates.size())) return;
  owner.SetTarget(candidates[static_cast<size_t>(index)], true);
  // Kept as a Ref, since the owner may be gone by the time the turn ends.
  owner_ = engine::Ref<Actor>(&owner);
  if (ITurnManager* turns = ITurnManager::Get()) {
    turns->onEndTurn().Add(this, &AttackRandom::Reset);
    subscribed_ = true;
  }
}

void AttackRandom::Reset(int32_t /*turnCount*/, bool /*instant*/) {
  // Done before the early returns below, so the subscription is dropped even when the aim is left
  // alone.
  Unsubscribe();
  // An owner that died or left the battle meanwhile keeps whatever it had.
  Actor* owner = owner_.Get();
  if (!owner || owner->IsDead()) return;
  // An aim already on an enemy is kept, even if it came from the random draw.
  if (Actor* aimed = owner->Target(); aimed && aimed->IsEnemy()) return;
  ActorManager* manager = ActorManager::Instance();
  if (!manager) return;
  std::vector<Actor*> enemies;
  for (Actor* enemy : manager->Enemies())
    if (enemy && Support::HpOf(*enemy) > 0) enemies.push_back(enemy);
  // With no pick, the current target stays.
  if (Actor* pick = BattleCalculator::SelectActorDependHate(enemies)) owner->SetTarget(pick, true);
}

void AttackRandom::Unsubscribe() {
  // The flag makes a second call harmless, such as the destructor running after Reset.
  if (!subscribed_) return;
  subscribed_ = false;
  if (ITurnManager* turns = ITurnManager::Get()) turns->onEndTurn().Remove(this, &AttackRandom::Reset);
}

namespace {

const ActorSkillCreatorRegistration registration([] {
  ActorSkillBuilder::AddEffectCreator(SkillEffectType::AttackRandom,
                                      [](const SkillEffectArgs&) { return std::make_shared<AttackRandom>(); });
});

}  // namespace
}  // namespace Battle::Skill::Effects
