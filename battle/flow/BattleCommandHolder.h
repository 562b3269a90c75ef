#pragma once
// The actor's own command worker: it hands each command on to the battle's worker and marks it
// done when the actor's action script ends.
#include <memory>

#include "battle/actors/ListenerEvent.h"
#include "battle/flow/BattleCommandWorker.h"
#include "engine/Object.h"

namespace Battle {

class ActionHeader;
class Actor;
class ActorCommand;

class BattleCommandHolder;

class BattleCommandHolderHandler : public BattleCommandHandler {
 public:
  BattleCommandHolderHandler() = default;
  BattleCommandHolderHandler(const BattleCommandHolderHandler&) = delete;
  BattleCommandHolderHandler& operator=(const BattleCommandHolderHandler&) = delete;
  ~BattleCommandHolderHandler() override;

  void HandleCommand(AttackCommand& command, const std::shared_ptr<Command>& held, CompletionHandler&& completion) override;
  void HandleCommand(SkillCommand& command, const std::shared_ptr<Command>& held, CompletionHandler&& completion) override;
  void HandleCommand(LinkSupportCommand& command, const std::shared_ptr<Command>& held, CompletionHandler&& completion) override;
  void HandleCommand(PassiveSkillCommand& command, const std::shared_ptr<Command>& held, CompletionHandler&& completion) override;

  Actor* owner() const { return owner_.Get(); }

 private:
  // The command comes as the worker's kind, so holding it and posting it take one count; the
  // completion is taken from the worker's own, so passing it on makes no handler of its own.
  void Handle(Actor* owner, const std::shared_ptr<Command>& command, CompletionHandler&& completion);
  void OnFinishScript(ActionHeader* script);
  void OnCancelScript(ActionHeader* script);
  void OnReadyNextScript(ActionHeader* script);
  void Complete();
  void Unsubscribe();

  engine::Ref<Actor> owner_;
  CompletionHandler completionHandler_;
  // The holder listens once on each event, from a post to its end: its listeners come off by
  // their tickets rather than by a walk of every listener of the event.
  ListenerEvent<ActionHeader*>::Ticket finishTicket_;
  ListenerEvent<ActionHeader*>::Ticket cancelTicket_;
  ListenerEvent<ActionHeader*>::Ticket readyTicket_;
  bool listening_ = false;
  bool listeningReady_ = false;  // on the ready event too: a character's command
  // Held until it completes, so its completion always finds it.
  std::shared_ptr<Command> command_;
};

class BattleCommandHolder : public BattleCommandWorker<BattleCommandHolderHandler> {
 public:
  using Handler = BattleCommandHolderHandler;
};

}  // namespace Battle
