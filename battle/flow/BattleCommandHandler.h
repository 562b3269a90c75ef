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
  virtual void HandleCommand(const std::shared_ptr<AttackCommand>& command, CompletionHandler completion) = 0;
  virtual void HandleCommand(const std::shared_ptr<SkillCommand>& command, CompletionHandler completion) = 0;
  virtual void HandleCommand(const std::shared_ptr<LinkSupportCommand>& command, CompletionHandler completion) = 0;
  virtual void HandleCommand(const std::shared_ptr<PassiveSkillCommand>& command, CompletionHandler completion) = 0;
};

}  // namespace Battle
