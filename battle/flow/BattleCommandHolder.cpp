#include "battle/flow/BattleCommandHolder.h"

#include <utility>

#include "battle/actors/Actor.h"
#include "battle/actors/ActorEvents.h"
#include "battle/flow/BattleCommandManager.h"
#include "battle/turn/ITurnManager.h"

namespace Battle {

BattleCommandHolderHandler::~BattleCommandHolderHandler() { Unsubscribe(); }

void BattleCommandHolderHandler::HandleCommand(AttackCommand& command, const std::shared_ptr<Command>& held,
                                               CompletionHandler&& completion) {
  Handle(command.owner(), held, std::move(completion));
}
void BattleCommandHolderHandler::HandleCommand(SkillCommand& command, const std::shared_ptr<Command>& held,
                                               CompletionHandler&& completion) {
  Handle(command.owner(), held, std::move(completion));
}
void BattleCommandHolderHandler::HandleCommand(LinkSupportCommand& command, const std::shared_ptr<Command>& held,
                                               CompletionHandler&& completion) {
  Handle(command.owner(), held, std::move(completion));
}
void BattleCommandHolderHandler::HandleCommand(PassiveSkillCommand& command, const std::shared_ptr<Command>& held,
                                               CompletionHandler&& completion) {
  Handle(command.owner(), held, std::move(completion));
}

void BattleCommandHolderHandler::Handle(Actor* owner, const std::shared_ptr<Command>& command,
                                        CompletionHandler&& completion) {
  Unsubscribe();
  // Every command of the holder's actor names the same owner: the reference held stays rather
  // than being dropped and taken again.
  if (owner_.Get() != owner) owner_ = owner;
  completionHandler_ = std::move(completion);
  command_ = command;
  // Read once: nothing below can destroy the owner before the post.
  Actor* const self = owner_.Get();
  ActorEvents* events = self ? self->events() : nullptr;
  if (!events) {
    // Nobody would ever finish a script for it: end it here rather than hold the worker.
    completionHandler_("no actor for the command");
    return;
  }
  BattleCommandManager* manager = BattleCommandManager::Instance();
  CommandWorker* worker = manager ? manager->worker() : nullptr;
  if (!worker) {
    completionHandler_("no battle command manager");
    return;
  }
  finishTicket_ = events->onFinishScript().AddOnce(this, &BattleCommandHolderHandler::OnFinishScript);
  cancelTicket_ = events->onCancelScript().AddOnce(this, &BattleCommandHolderHandler::OnCancelScript);
  // Only a character's command ends early at its next script's readiness; an enemy's listener
  // would only be added and taken off again.
  listeningReady_ = self->IsCharacter();
  if (listeningReady_)
    readyTicket_ = events->onReadyNextScript().AddOnce(this, &BattleCommandHolderHandler::OnReadyNextScript);
  listening_ = true;
  worker->Post(command_);
}

void BattleCommandHolderHandler::OnFinishScript(ActionHeader*) { Complete(); }
void BattleCommandHolderHandler::OnCancelScript(ActionHeader*) { Complete(); }

void BattleCommandHolderHandler::OnReadyNextScript(ActionHeader*) {
  Actor* owner = owner_.Get();
  if (!owner || !owner->IsCharacter()) return;
  ITurnManager* turns = ITurnManager::Get();
  Actor* next = turns ? turns->nextActor() : nullptr;
  if (next && next->IsCharacter()) Complete();
}

void BattleCommandHolderHandler::Complete() {
  // Taken rather than copied: the next command brings its own.
  CompletionHandler completion = std::move(completionHandler_);
  Unsubscribe();
  std::shared_ptr<Command> command = std::move(command_);
  completion();
}

void BattleCommandHolderHandler::Unsubscribe() {
  if (!listening_) return;
  listening_ = false;
  Actor* const owner = owner_.Get();
  if (ActorEvents* events = owner ? owner->events() : nullptr) {
    events->onFinishScript().Remove(finishTicket_);
    events->onCancelScript().Remove(cancelTicket_);
    if (listeningReady_) events->onReadyNextScript().Remove(readyTicket_);
  }
}

}  // namespace Battle
