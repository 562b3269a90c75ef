#include "battle/flow/BattleActorContext.h"

#include "battle/actors/TargetUtility.h"
#include "battle/flow/BattleConfig.h"
#include "battle/flow/BattleManager.h"
#include "battle/turn/BurstGaugeFactory.h"
#include "battle/turn/LinkSupportManager.h"
#include "engine/SceneObject.h"

namespace Battle {

using Slot = app::ServiceSlot<IActorBattleContext>;

BattleActorContext::BattleActorContext(BattleManager* manager) : manager_(manager) {}

void BattleActorContext::Install(BattleManager* manager) {
  if (!Slot::Get()) Slot::Set(std::make_shared<BattleActorContext>(manager));
}

void BattleActorContext::Clear(BattleManager* manager) {
  auto* installed = dynamic_cast<BattleActorContext*>(Slot::Get());
  if (installed && (installed->manager() == manager || !installed->manager())) Slot::Clear();
}

RoundState BattleActorContext::roundState() const {
  BattleManager* m = manager_.Get();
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

std::shared_ptr<IBurstGauge> BattleActorContext::MakeBurstGauge(int32_t burstTurn, bool isCharacter, ActorEvents& events) {
  if (auto* factory = engine::FindObjectOfType<Burst::BurstGaugeFactory>())
    return factory->Make(burstTurn, isCharacter, &events);
  return std::make_shared<Burst::BurstGauge>(engine::Ref<Burst::BurstGaugeSettings>(), burstTurn, isCharacter, &events);
}

engine::Vector3 BattleActorContext::enemysLookat() const {
  BattleConfig* config = BattleConfig::Instance();
  return config ? config->enemysLookat : engine::Vector3::zero;
}

void BattleActorContext::FullChargeLinkSupports() {
  if (LinkSupportManager* links = LinkSupportManager::Instance()) links->FullChargeCpAll();
}

}  // namespace Battle
