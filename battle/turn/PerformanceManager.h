#pragma once
// The presentation queue: what happens to actors during a turn that is shown rather than
// acted, played one command at a time between two turn actions in rank order.
#include <functional>
#include <memory>
#include <vector>

#include "battle/actors/ListenerEvent.h"
#include "battle/turn/PerformanceCommand.h"
#include "engine/Event.h"
#include "foundation/behaviours/SingletonBehaviour.h"

namespace Battle {

using PerformanceCommandList = std::vector<std::shared_ptr<PerformanceCommand>>;

class PerformanceManager : public foundation::SingletonBehaviour<PerformanceManager> {
 public:
  void AddCommand(std::shared_ptr<PerformanceCommand> command, bool sort);
  // Plays the queue for one frame; true while something plays, was just started or finished.
  // In line: every step of a turn between its actions asks it, and most find nothing queued or
  // a command playing on.
  bool Process() {
    if (current_) return current_->Update() || Retire();
    if (commands_.empty()) return false;
    return StartNext();
  }
  PerformanceCommand* NextCommand() const { return commands_.empty() ? nullptr : commands_.front().get(); }
  PerformanceCommand* current() const { return current_.get(); }
  bool isEmpty() const { return !current_ && commands_.empty(); }
  // The current command, if any, keeps playing.
  void Clear() { commands_.clear(); }
  const PerformanceCommandList& commands() const { return commands_; }

  ListenerEvent<const PerformanceCommandList&>& onCommandSorted() { return onCommandSorted_; }
  ListenerEvent<const PerformanceCommandList&>& onCommandAdded() { return onCommandAdded_; }
  ListenerEvent<PerformanceCommand*>& onCommandChanged() { return onCommandChanged_; }

  // The queue of the scene's instance, or null.
  static PerformanceManager* Get() { return Instance(); }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void OnRoundEnd(int round);
  // The steps past the playing command, out of line so that the frames a command plays
  // through, and those with nothing queued, stay short. Both answer true: a frame was used.
  [[gnu::noinline]] bool Retire();
  [[gnu::noinline]] bool StartNext();

  ListenerEvent<const PerformanceCommandList&> onCommandSorted_;
  ListenerEvent<const PerformanceCommandList&> onCommandAdded_;
  ListenerEvent<PerformanceCommand*> onCommandChanged_;
  PerformanceCommandList commands_;
  std::shared_ptr<PerformanceCommand> current_;
  engine::Ref<engine::Object> roundEndOwner_;
  engine::Event<int>::Token roundEndToken_ = 0;
};

}  // namespace Battle
