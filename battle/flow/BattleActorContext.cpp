/*
 * Answers what actors, damage maths and special-state rules ask of the running battle by passing
 * each question on to the battle manager or to the turn, link, gauge and config objects. Install
 * offers one shared context to three service slots, and Clear later empties the slots that hold
 * the given manager's context. Methods that need the manager look it up anew on each call and fall
 * back to a neutral value when it is gone. The gauge factory found last is kept between calls.
 */
#include "battle/flow/BattleActorContext.h"

#include "battle/actors/Actor.h"
#include "battle/actors/TargetUtility.h"
#include "battle/flow/BattleConfig.h"
#include "battle/flow/BattleManager.h"
#include "battle/turn/AbilityAction.h"
#include "battle/turn/BurstGauge.h"
#include "battle/turn/BurstGaugeFactory.h"
#include "battle/turn/BurstSkillAction.h"
#include "battle/turn/LinkSupportManager.h"
#include "battle/turn/SkillAction.h"
#include "battle/turn/TurnManager.h"
#include "data/master/MissionRows.h"
#include "engine/SceneObject.h"
#include "platform/PooledAllocator.h"

namespace Battle {

using Slot = app::ServiceSlot<IActorBattleContext>;
using CombatSlot = app::ServiceSlot<IActorCombatContext>;
using RulesSlot = app::ServiceSlot<ISpecialStateRules>;

namespace {

// The cast gives null for an empty slot and for another implementation, so a context the scene
// supplied stays in place. A context whose manager is already gone is cleared by whichever manager
// asks, while one that belongs to another living manager is left alone.
template <class S, class I>
void ClearOwn(I* installed, BattleManager* manager) {
  auto* own = dynamic_cast<BattleActorContext*>(installed);
  if (own && (own->manager() == manager || !own->manager())) S::Clear();
}

// The monster row of the enemy's entry in the current round, found at its member index.
const Master::mst_monsters* MonsterOf(BattleManager* manager, const Actor& enemy) {
  if (!manager || !enemy.IsEnemy()) return nullptr;
  const Battle::RoundInfo* round = manager->RoundInfo();
  // The sign is tested before the cast, which would turn -1 into a huge index. With three enemies
  // in the round, indexes 0 to 2 pass and 3 gives null.
  if (!round || enemy.MemberIndex < 0 || static_cast<size_t>(enemy.MemberIndex) >= round->enemies.size()) return nullptr;
  // The pointer is borrowed from the round's entry: read it at once rather than store it.
  return round->enemies[static_cast<size_t>(enemy.MemberIndex)].data.monsterMasterData.get();
}

}  // namespace

BattleActorContext::BattleActorContext(BattleManager* manager) : manager_(manager) {}

// Each slot is tested by itself, so a scene that filled one of them still gets this context in the
// other two.
void BattleActorContext::Install(BattleManager* manager) {
  auto context = std::make_shared<BattleActorContext>(manager);
  if (!Slot::Get()) Slot::Set(context);
  if (!CombatSlot::Get()) CombatSlot::Set(context);
  if (!RulesSlot::Get()) RulesSlot::Set(context);
}

// The slots may hold different objects, so ownership is decided for each one separately. A
// repeated call finds nothing of its own and changes nothing.
void BattleActorContext::Clear(BattleManager* manager) {
  ClearOwn<Slot>(Slot::Get(), manager);
  ClearOwn<CombatSlot>(CombatSlot::Get(), manager);
  ClearOwn<RulesSlot>(RulesSlot::Get(), manager);
}

// Init is also the answer without a manager, so a caller cannot tell that case from a battle
// really in Init.
RoundState BattleActorContext::roundState() const {
  const BattleManager* m = manager_.Get();
  return m ? m->CurrentRoundState() : RoundState::Init;
}

bool BattleActorContext::skillCTSEAlreadyDone() const {
  BattleManager* m = manager_.Get();
  return m && m->SkillCTSEAlreadyDone();
}

void BattleActorContext::SetSkillCTSEAlreadyDone(bool done) {
  if (BattleManager* m = manager_.Get()) m->SetSkillCTSEAlreadyDone(done);
}

int32_t BattleActorContext::dividerLeaderId() const {
  BattleManager* m = manager_.Get();
  return m ? m->DividerLeaderId() : 0;
}

Actor* BattleActorContext::ChoiceTarget(Actor* actor, Actor* current) { return TargetUtility::ChoiceTarget(actor, current); }

Burst::BurstGaugeFactory* BattleActorContext::GaugeFactory() {
  using Factory = Burst::BurstGaugeFactory;
  if (!Factory::AnyInBeing()) return nullptr;
  // The only factory in being, living on an object active in the scenes, is what their search
  // finds: each actor made asks without a walk of the scenes, which collected their roots anew.
  if (Factory* kept = factory_.Get(); kept && Factory::InBeing() == 1)
    if (const engine::SceneObject* owner = kept->GetSceneObject(); owner && owner->ActiveInHierarchy()) return kept;
  // Reached when the kept factory is gone or inactive, or when several exist. The result replaces
  // the kept reference even when it is null.
  factory_ = engine::FindObjectOfType<Factory>();
  return factory_.Get();
}

std::shared_ptr<IBurstGauge> BattleActorContext::MakeBurstGauge(int32_t burstTurn, bool isCharacter, ActorEvents& events) {
  if (Burst::BurstGaugeFactory* factory = GaugeFactory()) return factory->Make(burstTurn, isCharacter, &events);
  return platform::MakePooled<Burst::BurstGauge>(engine::Ref<Burst::BurstGaugeSettings>(), burstTurn, isCharacter, &events);
}

engine::Vector3 BattleActorContext::enemysLookat() const {
  BattleConfig* config = BattleConfig::Instance();
  return config ? config->enemysLookat : engine::Vector3::zero;
}

void BattleActorContext::FullChargeLinkSupports() {
  if (LinkSupportManager* links = LinkSupportManager::Instance()) links->FullChargeCpAll();
}

int32_t BattleActorContext::SpecialWeakness(Actor& enemy) {
  const Master::mst_monsters* row = MonsterOf(manager_.Get(), enemy);
  return row ? row->special_weakness : -1;
}

// A character for which no gauge is found counts as not bursting.
bool BattleActorContext::IsBurst(Actor& character) {
  auto* gauge = Burst::BurstGauge::Of(character.BurstGauge());
  return gauge && gauge->IsBurst();
}

// An empty result covers a null actor, one that is not an enemy and an index outside the round,
// which keeps "no row" distinct from a row whose values are zero.
std::optional<MonsterActivationRow> BattleActorContext::MonsterRow(Actor* enemy) {
  const Master::mst_monsters* row = enemy ? MonsterOf(manager_.Get(), *enemy) : nullptr;
  if (!row) return std::nullopt;
  return MonsterActivationRow{row->max_increased_actions_with_activations, row->make_all_activate};
}

std::optional<SkillDivision> BattleActorContext::ExecutingSkillDivision(Actor* actor) {
  TurnManager* turns = TurnManager::Instance();
  // The conditional yields a temporary, and binding it to a const reference keeps it alive until
  // the function returns, while the action taken from it is in use.
  const auto& sequence = turns ? turns->current() : nullptr;
  TurnAction* action = sequence ? sequence->current() : nullptr;
  // The action must belong to the actor asked about: while one actor plays a skill, a query for
  // another gets nothing.
  if (!actor || !action || action->actor() != actor) return std::nullopt;
  // Every turn action offers a skill index, but it is used to look into the actor's skills for
  // these three kinds alone.
  if (!dynamic_cast<SkillAction*>(action) && !dynamic_cast<AbilityAction*>(action) && !dynamic_cast<BurstSkillAction*>(action))
    return std::nullopt;
  const auto& skills = actor->Skills();
  const int32_t index = action->skillIndex();
  if (index < 0 || static_cast<size_t>(index) >= skills.size()) return std::nullopt;
  return skills[static_cast<size_t>(index)].division;
}

bool BattleActorContext::isInvokedForceActivation() const {
  BattleManager* m = manager_.Get();
  return m && m->isInvokedForceActivation();
}

void BattleActorContext::EvaluateInvokedForceActivation() {
  if (BattleManager* m = manager_.Get()) m->EvaluateInvokedForceActivation();
}

}  // namespace Battle
