/*
 * Gathers several signs that a burst charge is over into one event, onEvent_. A matching finished
 * script, or the end of all burst charges while in burst, fires it directly. A first round or a
 * continue that finds the actor in burst links nextTurn_ instead, which fires at a later turn and
 * then drops itself. The handlers call Live before anything else, so the first event after the
 * actor is gone drops all the links.
 */
#include "battle/skill/triggers/OnBurstChargeEnd.h"

#include "battle/flow/BattleEvents.h"
#include "battle/skill/ActorSkillEffectTrigger.h"
#include "battle/skill/ISkillBattleServices.h"
#include "battle/skill/triggers/TriggerSources.h"
#include "battle/turn/BurstGauge.h"
#include "battle/turn/TurnManager.h"

namespace Battle::Skill::Triggers {

OnBurstChargeEnd::~OnBurstChargeEnd() { Leave(); }

void OnBurstChargeEnd::SetEnabled(bool value) {
  // Repeating the current value changes nothing. Disabling leaves the links in place, and enabling
  // again relinks them; Link drops the previous listener first, so no event is heard twice.
  if (value == enabled_) return;
  enabled_ = value;
  if (!value) return;  // nothing unsubscribes it but the end of its actor
  ActorEvents* events = EventsOf(actor);
  if (!events) return;
  finishScript_.Link(events->onFinishScript(),
                     GuardedBy<ActionHeader*>(life_, [this](ActionHeader* h) { OnFinishScript(h); }), AliveWhile(events));
  auto whileBattle = AliveWhile(BattleEvents::Instance());
  if (auto* e = BattleEvents::onFinishedAllBurstCharge())
    allBurstCharge_.Link(*e, GuardedBy<>(life_, [this] { OnFinishedAllBurstCharge(); }), whileBattle);
  if (auto* e = BattleEvents::onRoundStart())
    roundStart_.Link(*e, GuardedBy<int>(life_, [this](int round) { OnRoundStart(round); }), whileBattle);
  if (auto* e = BattleEvents::onFinishedContinue())
    continued_.Link(*e, GuardedBy<>(life_, [this] { OnFinishedContinue(); }), whileBattle);
}

void OnBurstChargeEnd::SendEvent() {
  if (!onEvent_.Empty()) onEvent_.Invoke();
}

bool OnBurstChargeEnd::Live() {
  if (actor) return true;
  Leave();
  return false;
}

void OnBurstChargeEnd::Leave() {
  finishScript_.Unlink();
  allBurstCharge_.Unlink();
  roundStart_.Unlink();
  continued_.Unlink();
  nextTurn_.Unlink();
}

bool OnBurstChargeEnd::IsBurst() const {
  Actor* owner = actor.Get();
  auto* gauge = owner ? Burst::BurstGauge::Of(owner->BurstGauge()) : nullptr;
  return gauge && gauge->IsBurst();
}

void OnBurstChargeEnd::WaitNextTurn() {
  ITurnManager* turns = ITurnManager::Get();
  if (!turns) return;
  // Linking replaces a wait already pending, so a round start and a continue before the same turn
  // still fire once.
  nextTurn_.Link(turns->onNextTurn(),
                 GuardedBy<int32_t, bool>(life_, [this](int32_t turn, bool instant) { AddPassiveSkillAction(turn, instant); }),
                 WhileInstalled(turns));
}

void OnBurstChargeEnd::OnFinishScript(ActionHeader* actionHeader) {
  if (!Live()) return;
  ISkillBattleServices* services = ISkillBattleServices::Get();
  if (services && services->IsMatchBurstChargeActionHeader(*actor.Get(), actionHeader)) SendEvent();
}

void OnBurstChargeEnd::OnFinishedAllBurstCharge() {
  if (Live() && IsBurst()) SendEvent();
}

void OnBurstChargeEnd::OnRoundStart(int round) {
  // Only round 1 with no turn counted yet is taken as the battle's start: round 2, or round 1 with
  // turnCount 1, links nothing.
  if (!Live() || round > 1) return;
  auto* turns = dynamic_cast<TurnManager*>(ITurnManager::Get());
  if (turns && turns->turnCount() < 1 && IsBurst()) WaitNextTurn();
}

void OnBurstChargeEnd::OnFinishedContinue() {
  if (Live() && IsBurst()) WaitNextTurn();
}

void OnBurstChargeEnd::AddPassiveSkillAction(int32_t /*turnCount*/, bool instant) {
  // An instant turn leaves the link in place, so the wait goes on to the next turn.
  if (!Live() || instant) return;
  // Unlinked before sending, so a wait that a listener starts during SendEvent is not dropped.
  nextTurn_.Unlink();
  SendEvent();
}

}  // namespace Battle::Skill::Triggers
