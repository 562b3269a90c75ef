#pragma once
// Drives a command worker's queue once a frame.
#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "battle/flow/Command.h"

namespace Battle {

// Commands first in, first out, in one buffer: its first two places sit in the queue itself, so
// a queue that never holds more than two at a time (every worker has one, and most battles'
// actors never queue more than one command at a time) allocates nothing, and taking the front
// moves nothing. A larger buffer, once taken, is kept until clear() or a move gives it up: its
// places are used again from the start once the queue has run empty, and the waiting commands
// move up when a post finds it full.
class CommandQueue {
 public:
  using value_type = std::shared_ptr<Command>;
  using iterator = value_type*;
  using const_iterator = const value_type*;

  CommandQueue() = default;
  CommandQueue(const CommandQueue& other)
      : inline_(other.inline_), spilled_(other.spilled_), head_(other.head_), tail_(other.tail_) {
    Aim();
  }
  CommandQueue& operator=(const CommandQueue& other) {
    if (this != &other) {
      CommandQueue copy(other);
      *this = std::move(copy);
    }
    return *this;
  }
  // A queue moved from is empty.
  CommandQueue(CommandQueue&& other) noexcept { TakeFrom(other); }
  CommandQueue& operator=(CommandQueue&& other) noexcept {
    if (this != &other) {
      CommandQueue gone(std::move(*this));
      TakeFrom(other);
    }
    return *this;
  }
  // Front first, as a buffer of them goes.
  ~CommandQueue() { clear(); }

  bool empty() const { return head_ == tail_; }
  size_t size() const { return tail_ - head_; }
  value_type& front() { return places_[head_]; }
  const value_type& front() const { return places_[head_]; }
  iterator begin() { return places_ + head_; }
  iterator end() { return places_ + tail_; }
  const_iterator begin() const { return places_ + head_; }
  const_iterator end() const { return places_ + tail_; }

  void push_back(value_type command) {
    if (tail_ == room_) [[unlikely]]
      MakeRoom();
    places_[tail_++] = std::move(command);
  }
  // The loopers move the front out before they take it, so what is left there is usually null.
  void pop_front() {
    if (places_[head_]) [[unlikely]]
      return TakeFront();
    Advance();
  }
  // The commands go, front first, once the queue is empty, so that their ends may post.
  void clear() {
    std::array<value_type, kInline> goneInline = std::move(inline_);
    std::vector<value_type> gone = std::move(spilled_);
    spilled_.clear();
    head_ = tail_ = 0;
    Aim();
    for (value_type& command : goneInline) command.reset();
  }

 private:
  static constexpr size_t kInline = 2;

  // Where the places are: in the queue until a larger buffer is taken.
  void Aim() noexcept {
    places_ = spilled_.empty() ? inline_.data() : spilled_.data();
    room_ = spilled_.empty() ? kInline : spilled_.size();
  }
  // Into an empty queue.
  void TakeFrom(CommandQueue& other) noexcept {
    spilled_ = std::move(other.spilled_);
    other.spilled_.clear();
    for (size_t i = 0; i < kInline; ++i) inline_[i] = std::move(other.inline_[i]);
    head_ = std::exchange(other.head_, 0);
    tail_ = std::exchange(other.tail_, 0);
    Aim();
    other.Aim();
  }
  void Advance() {
    if (++head_ == tail_) head_ = tail_ = 0;
  }
  // The command taken goes once the queue is whole again, so that its end may post.
  [[gnu::noinline]] void TakeFront() {
    value_type taken = std::move(places_[head_]);
    Advance();
  }
  // Moves the waiting commands up to the start, or doubles the room when none was taken.
  [[gnu::noinline]] void MakeRoom() {
    if (head_ == 0) {
      std::vector<value_type> bigger(2 * room_);
      std::move(begin(), end(), bigger.begin());
      spilled_ = std::move(bigger);
      Aim();
      return;
    }
    std::move(begin(), end(), places_);
    tail_ -= head_;
    head_ = 0;
  }

  // Live in [head_, tail_) of places_; every other place holds null.
  std::array<value_type, kInline> inline_{};
  std::vector<value_type> spilled_;  // empty while the places are inline_
  value_type* places_ = inline_.data();
  size_t room_ = kInline;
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
