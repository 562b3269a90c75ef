#pragma once
// What a battle worker does with each of the four actor commands.
#include <memory>

#include "battle/flow/CommandWorker.h"

namespace Battle {

class AttackCommand;
class SkillCommand;
class LinkSupportCommand;
class PassiveSkillCommand;

class BattleCommandHandler {
 public:
  using CompletionHandler = CommandWorker::CompletionHandler;
  virtual ~BattleCommandHandler() = default;
  // Each command comes as its kind, with the worker's own handle on it beside: a handler that
  // keeps the command copies that handle, so routing it makes no handle of its kind.
  virtual void HandleCommand(AttackCommand& command, const std::shared_ptr<Command>& held,
                             CompletionHandler&& completion) = 0;
  virtual void HandleCommand(SkillCommand& command, const std::shared_ptr<Command>& held,
                             CompletionHandler&& completion) = 0;
  virtual void HandleCommand(LinkSupportCommand& command, const std::shared_ptr<Command>& held,
                             CompletionHandler&& completion) = 0;
  virtual void HandleCommand(PassiveSkillCommand& command, const std::shared_ptr<Command>& held,
                             CompletionHandler&& completion) = 0;
};

}  // namespace Battle
