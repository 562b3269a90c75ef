#pragma once
// A plain handler attached to a looper; it posts straight to the looper's queue.
#include <memory>

#include "battle/flow/CommandLooper.h"

namespace Battle {

class CommandHandler {
 public:
  explicit CommandHandler(CommandLooper& looper);
  virtual ~CommandHandler();
  CommandHandler(const CommandHandler&) = delete;
  CommandHandler& operator=(const CommandHandler&) = delete;

  // Queues without the duplicate test of the worker.
  void Post(const std::shared_ptr<Command>& command);

 protected:
  virtual void HandleCommand(const std::shared_ptr<Command>& command) = 0;
  CommandLooper& looper() const { return *looper_; }

 private:
  CommandLooper* looper_;
  CommandLooper::Token token_;
};

}  // namespace Battle
