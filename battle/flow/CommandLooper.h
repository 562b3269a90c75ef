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
// front moves nothing. The buffer is never shrunk: its places are used again from the start once
// the queue has run empty, and the waiting commands move up when a post finds it full.
class CommandQueue {
 public:
  using value_type = std::shared_ptr<Command>;
  using iterator = std::vector<value_type>::iterator;
  using const_iterator = std::vector<value_type>::const_iterator;

  CommandQueue() = default;
  CommandQueue(const CommandQueue&) = default;
  CommandQueue& operator=(const CommandQueue&) = default;
  // A queue moved from is empty.
  CommandQueue(CommandQueue&& other) noexcept
      : items_(std::move(other.items_)), head_(std::exchange(other.head_, 0)), tail_(std::exchange(other.tail_, 0)) {
    other.items_.clear();
  }
  CommandQueue& operator=(CommandQueue&& other) noexcept {
    if (this != &other) {
      items_ = std::move(other.items_);
      other.items_.clear();
      head_ = std::exchange(other.head_, 0);
      tail_ = std::exchange(other.tail_, 0);
    }
    return *this;
  }

  bool empty() const { return head_ == tail_; }
  size_t size() const { return tail_ - head_; }
  value_type& front() { return items_[head_]; }
  const value_type& front() const { return items_[head_]; }
  iterator begin() { return items_.begin() + static_cast<std::ptrdiff_t>(head_); }
  iterator end() { return items_.begin() + static_cast<std::ptrdiff_t>(tail_); }
  const_iterator begin() const { return items_.begin() + static_cast<std::ptrdiff_t>(head_); }
  const_iterator end() const { return items_.begin() + static_cast<std::ptrdiff_t>(tail_); }

  void push_back(value_type command) {
    if (tail_ == items_.size()) [[unlikely]]
      MakeRoom();
    items_[tail_++] = std::move(command);
  }
  // The loopers move the front out before they take it, so what is left there is usually null.
  void pop_front() {
    if (items_[head_]) [[unlikely]]
      return TakeFront();
    Advance();
  }
  void clear() {
    std::vector<value_type> gone = std::move(items_);
    items_.clear();
    head_ = tail_ = 0;
  }

 private:
  void Advance() {
    if (++head_ == tail_) head_ = tail_ = 0;
  }
  // The command taken goes once the queue is whole again, so that its end may post.
  [[gnu::noinline]] void TakeFront() {
    value_type taken = std::move(items_[head_]);
    Advance();
  }
  // Moves the waiting commands up to the start, or grows the buffer when none was taken.
  [[gnu::noinline]] void MakeRoom() {
    if (head_ == 0) {
      items_.resize(items_.empty() ? 2 : 2 * items_.size());
      return;
    }
    std::move(begin(), end(), items_.begin());
    tail_ -= head_;
    head_ = 0;
  }

  // Live in [head_, tail_); every other place holds null.
  std::vector<value_type> items_;
  size_t head_ = 0;
  size_t tail_ = 0;
};

class CommandLooper {
 public:
  using CommandHandler = std::function<void(const std::shared_ptr<Command>&)>;
  // A handler as a plain function of what it is called on: nothing to copy for the call, where
  // a std::function is copied so that it may remove itself.
  using HandlerCall = void (*)(void* context, const std::shared_ptr<Command>& command);
  using Token = uint64_t;

  explicit CommandLooper(CommandQueue& queue) : queue_(&queue) {}
  virtual ~CommandLooper() = default;

  CommandQueue& queue() const { return *queue_; }

  // Handlers run in the order added, of either form; one added or removed while they run counts
  // from the next.
  Token AddHandleCommand(CommandHandler handler);
  Token AddHandleCommand(HandlerCall call, void* context);
  bool RemoveHandleCommand(Token token);
  // In line for the usual looper, whose one handler is its worker's plain function: a command
  // then reaches its worker without a call of its own.
  void HandleCommand(const std::shared_ptr<Command>& command) {
    if (more_.empty() && hasFirst_ && first_.call) [[likely]]
      return first_.call(first_.context, command);
    HandleCommandOthers(command);
  }

  virtual void Process() = 0;
  // The commands still waiting, in the order they will start.
  virtual std::vector<std::shared_ptr<Command>> GetEnumerator() const;

 private:
  CommandQueue* queue_;
  struct Entry {
    Token token;
    HandlerCall call;  // null for a std::function
    void* context;
    CommandHandler function;
  };
  void Add(Entry entry);
  // No handler, a std::function, or more than one.
  void HandleCommandOthers(const std::shared_ptr<Command>& command);
  size_t HandlerCount() const { return hasFirst_ ? 1 + more_.size() : 0; }
  const Entry& HandlerAt(size_t i) const { return i == 0 ? first_ : more_[i - 1]; }

  // Not an engine::Event: raising one copies its handlers, and this runs every frame. The
  // first sits in place, the rest in order behind it: most loopers only ever have their
  // worker's, and then adding it allocates nothing.
  Entry first_{};
  bool hasFirst_ = false;  // else `more_` is empty too
  std::vector<Entry> more_;
  Token lastToken_ = 0;
};

}  // namespace Battle
