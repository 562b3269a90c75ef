#pragma once
// The base of the kinds that play one actor command: the command goes to the actor's command
// holder and the action lasts until the command is done.
#include <memory>
#include <vector>

#include "battle/flow/Command.h"
#include "battle/turn/TurnAction.h"

namespace Battle {

class ActorCommand;
namespace Skill {
class ISkill;
}

class CommandTurnAction : public TurnAction {
 public:
  using TurnAction::TurnAction;

  // The posted command; null when none was posted.
  const std::shared_ptr<Command>& command() const { return command_; }

 protected:
  CommandTurnAction(const CommandTurnAction&) = default;
  CommandTurnAction& operator=(const CommandTurnAction&) = default;

  // Hands the command to the actor's holder. Without a holder, or when the holder drops it as
  // the duplicate of one it already queues, nothing is kept: a dropped command would never
  // leave Idle and would hold the turn forever.
  void Post(std::shared_ptr<ActorCommand> command);
  // The command exists and is not done.
  bool CommandRunning() const { return command_ && !command_->isDone(); }
  // Aims the skill's target selector at the fixed targets, or lets it choose for the owner
  // when there are none. False when the skill has no selector (nothing is aimed then); `first`
  // gets the first target object that is an actor.
  static bool AimSkill(Skill::ISkill* skill, Actor* owner, const std::vector<engine::Ref<Actor>>& aimTargets,
                       Actor** first = nullptr);

 private:
  std::shared_ptr<Command> command_;
};

}  // namespace Battle
