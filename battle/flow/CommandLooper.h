#pragma once
// Drives a command worker's queue once a frame.
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "battle/flow/Command.h"

namespace Battle {

using CommandQueue = std::deque<std::shared_ptr<Command>>;

class CommandLooper {
 public:
  using CommandHandler = std::function<void(const std::shared_ptr<Command>&)>;
  using Token = uint64_t;

  explicit CommandLooper(CommandQueue& queue) : queue_(&queue) {}
  virtual ~CommandLooper() = default;

  CommandQueue& queue() const { return *queue_; }

  // Handlers run in the order added; one added or removed while they run counts from the next.
  Token AddHandleCommand(CommandHandler handler);
  bool RemoveHandleCommand(Token token);
  void HandleCommand(const std::shared_ptr<Command>& command);

  virtual void Process() = 0;
  // The commands still waiting, in the order they will start.
  virtual std::vector<std::shared_ptr<Command>> GetEnumerator() const;

 private:
  CommandQueue* queue_;
  // Not an engine::Event: raising one copies its handlers, and this runs every frame.
  std::vector<std::pair<Token, CommandHandler>> handleCommand_;
  Token lastToken_ = 0;
};

}  // namespace Battle
