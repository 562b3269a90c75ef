#include "battle/flow/BattleCommandInvoker.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "battle/actors/Actor.h"
#include "battle/actors/ActorEvents.h"
#include "battle/actors/IActorActions.h"
#include "engine/Time.h"

namespace Battle {

namespace {

// One command's wait for its owner's script end; both listeners go as soon as either fires.
struct ScriptEndWait {
  engine::Ref<Actor> owner;
  // The events it listens on: once they are gone, nothing can call it any more.
  engine::Ref<ActorEvents> events;
  CommandWorker::CompletionHandler completion;
  // Removed by ticket: each is the wait's only listener on its event, found without a search.
  ActorEvents::ActionHeaderEvent::Ticket finishTicket;
  ActorEvents::ActionHeaderEvent::Ticket cancelTicket;
  bool inUse = false;
  // The frame its events were first found gone in: they stay in memory, and a raise of theirs
  // under way may still call the wait, until that frame's end.
  std::optional<int64_t> eventsGoneIn;

  void Fire(ActionHeader* header);
  void Clear() {
    owner.Reset();
    events.Reset();
    completion = {};
    inUse = false;
    eventsGoneIn.reset();
  }
};

// The waits, kept for the next commands: a command's start and end make and free none, and its
// listeners hold no share of it. A wait goes back once both its listeners are off the events they
// were added to; one whose listeners could not be taken off (its actor or its events went from
// under it) stays out, callable as before, until a frame after the one its events were found gone
// in, by when they and their listeners are freed. Never freed: a wait may be listening at any
// time, and the battle's worker may go before the actors it started. For the engine's thread
// only, as the rest of the battle.
class ScriptEndWaits {
 public:
  static ScriptEndWaits& Instance() {
    static ScriptEndWaits* const waits = new ScriptEndWaits();
    return *waits;
  }
  ScriptEndWait& Take() {
    if (free_.empty()) [[unlikely]]
      Refill();
    ScriptEndWait& w = *free_.back();
    free_.pop_back();
    w.inUse = true;
    return w;
  }
  void GiveBack(ScriptEndWait& w) {
    w.Clear();
    free_.push_back(&w);
  }

 private:
  [[gnu::noinline]] void Refill() {
    const int64_t frame = engine::Time::FrameCount();
    for (const auto& w : all_) {
      if (!w->inUse || w->events) continue;
      if (!w->eventsGoneIn) w->eventsGoneIn = frame;
      else if (*w->eventsGoneIn != frame) GiveBack(*w);
    }
    if (!free_.empty()) return;
    all_.push_back(std::make_unique<ScriptEndWait>());
    free_.reserve(all_.size());
    free_.push_back(all_.back().get());
  }
  std::vector<std::unique_ptr<ScriptEndWait>> all_;
  std::vector<ScriptEndWait*> free_;
};

void ScriptEndWait::Fire(ActionHeader* /*header*/) {
  ActorEvents* found = owner ? owner->events() : nullptr;
  if (found) {
    found->onFinishScript().Remove(finishTicket);
    found->onCancelScript().Remove(cancelTicket);
  }
  completion();
  // Both listeners are off the events they were added to: nothing calls this wait any more.
  if (found && found == events.Get()) ScriptEndWaits::Instance().GiveBack(*this);
}

}  // namespace

Actor* BattleCommandInvokerHandler::Prepare(ActorCommand& command, CompletionHandler&& completion,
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
  ScriptEndWait& w = ScriptEndWaits::Instance().Take();
  w.owner = owner;
  w.events = events;
  w.completion = std::move(completion);
  w.finishTicket = events->onFinishScript().AddOnce(&w, &ScriptEndWait::Fire);
  w.cancelTicket = events->onCancelScript().AddOnce(&w, &ScriptEndWait::Fire);
  return owner;
}

void BattleCommandInvokerHandler::HandleCommand(AttackCommand& command, const std::shared_ptr<Command>& /*held*/,
                                                CompletionHandler&& completion) {
  IActorActions* actions = nullptr;
  if (Actor* owner = Prepare(command, std::move(completion), actions)) actions->Attack(*owner);
}

void BattleCommandInvokerHandler::HandleCommand(SkillCommand& command, const std::shared_ptr<Command>& /*held*/,
                                                CompletionHandler&& completion) {
  IActorActions* actions = nullptr;
  if (Actor* owner = Prepare(command, std::move(completion), actions))
    actions->ActiveSkill(*owner, command.index(), command.force(), false);
}

void BattleCommandInvokerHandler::HandleCommand(LinkSupportCommand& command, const std::shared_ptr<Command>& /*held*/,
                                                CompletionHandler&& completion) {
  IActorActions* actions = nullptr;
  if (Actor* owner = Prepare(command, std::move(completion), actions))
    actions->LinkSupport(*owner, command.index(), command.force());
}

void BattleCommandInvokerHandler::HandleCommand(PassiveSkillCommand& command, const std::shared_ptr<Command>& /*held*/,
                                                CompletionHandler&& completion) {
  IActorActions* actions = nullptr;
  if (Actor* owner = Prepare(command, std::move(completion), actions))
    actions->PassiveSkill(*owner, command.index(), false);
}

}  // namespace Battle
