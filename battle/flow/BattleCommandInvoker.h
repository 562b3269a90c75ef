#pragma once
// The battle's worker: it starts each command's action on the acting actor and completes the
// command when that actor's script ends or is cut, so a command posted without a holder (the
// enemy AI's) cannot hold up the commands behind it.
#include <memory>

#include "battle/flow/BattleCommandWorker.h"

namespace Battle {

class ActorCommand;
class IActorActions;

class BattleCommandInvokerHandler : public BattleCommandHandler {
 public:
  void HandleCommand(AttackCommand& command, const std::shared_ptr<Command>& held, CompletionHandler&& completion) override;
  void HandleCommand(SkillCommand& command, const std::shared_ptr<Command>& held, CompletionHandler&& completion) override;
  void HandleCommand(LinkSupportCommand& command, const std::shared_ptr<Command>& held, CompletionHandler&& completion) override;
  void HandleCommand(PassiveSkillCommand& command, const std::shared_ptr<Command>& held, CompletionHandler&& completion) override;

 private:
  // The owner's actor events, with completion on its next script end hooked up; null when the
  // command cannot be played (it is then already complete). `actions` is the action player
  // found on the way, so the command's start looks it up once.
  // Taken by reference: the worker holds the command meanwhile, so no count is taken on it.
  Actor* Prepare(ActorCommand& command, CompletionHandler&& completion, IActorActions*& actions);
};

class BattleCommandInvoker : public BattleCommandWorker<BattleCommandInvokerHandler> {
 public:
  using Handler = BattleCommandInvokerHandler;
};

}  // namespace Battle
