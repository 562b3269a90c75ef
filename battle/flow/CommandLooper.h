#pragma once
// Drives a command worker's queue once a frame.
#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "battle/flow/Command.h"

namespace Battle {

// Commands first in, first out, in one buffer: an empty queue holds no memory (every worker has
// one, and most battles' actors never queue more than one command at a time), and taking the
// front moves nothing. The taken places are given back by the next post once the queue has run
// empty or the buffer is full.
class CommandQueue {
 public:
  using value_type = std::shared_ptr<Command>;
  using iterator = std::vector<value_type>::iterator;
  using const_iterator = std::vector<value_type>::const_iterator;

  bool empty() const { return head_ == items_.size(); }
  size_t size() const { return items_.size() - head_; }
  value_type& front() { return items_[head_]; }
  const value_type& front() const { return items_[head_]; }
  iterator begin() { return items_.begin() + static_cast<std::ptrdiff_t>(head_); }
  iterator end() { return items_.end(); }
  const_iterator begin() const { return items_.begin() + static_cast<std::ptrdiff_t>(head_); }
  const_iterator end() const { return items_.end(); }

  void push_back(value_type command) {
    if (head_ != 0 && (head_ == items_.size() || items_.size() == items_.capacity())) Compact();
    items_.push_back(std::move(command));
  }
  // The loopers move the front out before they take it, so what is left there is usually null.
  void pop_front() {
    if (items_[head_]) [[unlikely]]
      return TakeFront();
    ++head_;
  }
  void clear() {
    std::vector<value_type> gone = std::move(items_);
    items_.clear();
    head_ = 0;
  }

 private:
  // The command taken goes once the queue is whole again, so that its end may post.
  [[gnu::noinline]] void TakeFront() {
    value_type taken = std::move(items_[head_]);
    ++head_;
  }
  [[gnu::noinline]] void Compact() {
    items_.erase(items_.begin(), begin());
    head_ = 0;
  }

  std::vector<value_type> items_;
  size_t head_ = 0;  // the front's place; those before it are taken, and null
};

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
