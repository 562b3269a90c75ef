/*
 * Closes a round through EndingProcess, either straight on entry or later from the turn manager's
 * end event. Entry takes the later path when the current turn has not reached its end, and starts
 * that turn if it is still at its beginning. The event handler is removed on exit and in the
 * destructor, so the turn manager keeps no call into a state that has left or gone.
 */
#include "battle/flow/RoundStateEnd.h"

#include <memory>

#include "battle/flow/BattleCounter.h"
#include "battle/flow/IBattleManager.h"
#include "battle/flow/IRoundPresentation.h"
#include "battle/turn/ITurnServices.h"
#include "battle/turn/TurnManager.h"
#include "battle/turn/TurnSequence.h"
#include "engine/TypeRegistry.h"
#include "engine/math/Color.h"
#include "ui/FadeManager.h"

namespace Battle {

namespace {

void CloseWindows() {
  IRoundPresentation* presentation = IRoundPresentation::Get();
  if (!presentation) return;
  presentation->CloseRetireConfirmWindow();
  presentation->CloseOptionWindow();
}

}  // namespace

RoundStateEnd::~RoundStateEnd() {
  if (TurnManager* turns = TurnManager::Instance()) turns->onEndTurn().Remove(this, &RoundStateEnd::OnEndTurn);
}

void RoundStateEnd::OnStateEnter() {
  CloseWindows();
  TurnManager* turns = TurnManager::Instance();
  const std::shared_ptr<TurnSequence> current = turns ? turns->current() : nullptr;
  if (current && current->order() != TurnActionOrder::EndTurn) {
    // Removing first keeps a repeated entry from registering the handler twice, which would run
    // EndingProcess twice for one turn.
    turns->onEndTurn().Remove(this, &RoundStateEnd::OnEndTurn);
    turns->onEndTurn().Add(this, &RoundStateEnd::OnEndTurn);
    // The turn still waits for the player: start it so that the round can close at its end.
    if (current->order() == TurnActionOrder::BeginTurn)
      if (ITurnServices* services = ITurnServices::Get()) services->StartTurn();
  } else {
    EndingProcess();
  }
  IBattleManager* manager = IBattleManager::Current();
  // Recorded on entry in both branches, not from the end event; a missing manager gives round 0
  // and a missing turn manager gives 0 turns.
  BattleCounter::FinishRound(manager ? manager->CurrentRound() : 0, turns ? turns->turnCount() : 0);
}

void RoundStateEnd::OnEndTurn(int32_t /*turnCount*/, bool /*instant*/) { EndingProcess(); }

void RoundStateEnd::EndingProcess() {
  IBattleManager* manager = IBattleManager::Current();
  const bool lose = manager && manager->Lose();
  if (lose) {
    // The battle's Main state sees the stopped round and records the loss.
    if (StateMachine<RoundState>* machine = stateMachine()) machine->SetEnabled(false);
    return;
  }
  // Quit comes at 1.0 s. The fade below starts at 0.6 s and takes 0.4 s, so it finishes at that
  // same moment; changing one constant means checking the other two.
  SetStateDelay(RoundState::Quit, kQuitDelay);
  if (manager && manager->CurrentRound() < manager->RoundCount()) {
    // Black by the time the next round loads.
    CallActionDelay([] { BaseSystem::UI::FadeManager::instance()->FadeOut(engine::Color::black, kFadeTime, false); },
                    kFadeDelay);
  }
}

void RoundStateEnd::OnStateExit() {
  CloseWindows();
  if (TurnManager* turns = TurnManager::Instance()) turns->onEndTurn().Remove(this, &RoundStateEnd::OnEndTurn);
}

}  // namespace Battle

namespace {
const engine::TypeRegistration<Battle::RoundStateEnd> stateType;
}  // namespace
