#include "battle/flow/BattleCommandInvoker.h"

#include <utility>

#include "battle/actors/Actor.h"
#include "battle/actors/ActorEvents.h"
#include "battle/actors/IActorActions.h"
#include "platform/PooledAllocator.h"

namespace Battle {

namespace {

// One command's wait for its owner's script end; both listeners go as soon as either fires.
struct ScriptEndWait {
  engine::Ref<Actor> owner;
  CommandWorker::CompletionHandler completion;
  // Removed by ticket: each is the wait's only listener on its event, found without a search.
  ActorEvents::ActionHeaderEvent::Ticket finishTicket;
  ActorEvents::ActionHeaderEvent::Ticket cancelTicket;

  void Fire(ActionHeader* /*header*/) {
    if (ActorEvents* events = owner ? owner->events() : nullptr) {
      events->onFinishScript().Remove(finishTicket);
      events->onCancelScript().Remove(cancelTicket);
    }
    completion();
  }
};

}  // namespace

Actor* BattleCommandInvokerHandler::Prepare(ActorCommand& command, CompletionHandler completion,
                                            IActorActions*& actions) {
  Actor* owner = command.owner();
  ActorEvents* events = owner ? owner->events() : nullptr;
  if (!events) {
    completion("no actor for the command");
    return nullptr;
  }
  actions = IActorActions::Get();
  if (!actions) {
    completion("no action player");
    return nullptr;
  }
  auto wait = std::allocate_shared<ScriptEndWait>(platform::PooledAllocator<ScriptEndWait>{});
  ScriptEndWait& w = *wait;
  w.owner = owner;
  w.completion = std::move(completion);
  // The wait owns itself through its listeners until one of them fires; the last takes the
  // handle made here.
  w.finishTicket = events->onFinishScript().AddOnce(wait, &ScriptEndWait::Fire);
  w.cancelTicket = events->onCancelScript().AddOnce(std::move(wait), &ScriptEndWait::Fire);
  return owner;
}

void BattleCommandInvokerHandler::HandleCommand(AttackCommand& command, const std::shared_ptr<Command>& /*held*/,
                                                CompletionHandler completion) {
  IActorActions* actions = nullptr;
  if (Actor* owner = Prepare(command, std::move(completion), actions)) actions->Attack(*owner);
}

void BattleCommandInvokerHandler::HandleCommand(SkillCommand& command, const std::shared_ptr<Command>& /*held*/,
                                                CompletionHandler completion) {
  IActorActions* actions = nullptr;
  if (Actor* owner = Prepare(command, std::move(completion), actions))
    actions->ActiveSkill(*owner, command.index(), command.force(), false);
}

void BattleCommandInvokerHandler::HandleCommand(LinkSupportCommand& command, const std::shared_ptr<Command>& /*held*/,
                                                CompletionHandler completion) {
  IActorActions* actions = nullptr;
  if (Actor* owner = Prepare(command, std::move(completion), actions))
    actions->LinkSupport(*owner, command.index(), command.force());
}

void BattleCommandInvokerHandler::HandleCommand(PassiveSkillCommand& command, const std::shared_ptr<Command>& /*held*/,
                                                CompletionHandler completion) {
  IActorActions* actions = nullptr;
  if (Actor* owner = Prepare(command, std::move(completion), actions))
    actions->PassiveSkill(*owner, command.index(), false);
}

}  // namespace Battle
