#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

// Multicast event; handlers are called in the order they were added. A handler removed while
// the event is raised is not called after its removal; one added then is called from the next
// raise on. A handler may destroy or reassign the event that called it: the handlers it had
// are not called after that.
template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;
  using Token = uint64_t;

  Event() = default;
  Event(const Event& other) : entries_(other.Live()), lastToken_(other.lastToken_) {}
  Event(Event&& other) noexcept : entries_(other.Take()), lastToken_(other.lastToken_) {}
  Event& operator=(const Event& other) {
    if (this != &other) Replace(other.Live(), other.lastToken_);
    return *this;
  }
  Event& operator=(Event&& other) noexcept {
    if (this != &other) Replace(other.Take(), other.lastToken_);
    return *this;
  }
  ~Event() { Detach(); }

  Token Add(Handler handler) {
    Token token = ++lastToken_;
    entries_.push_back({token, std::make_unique<Handler>(std::move(handler))});
    return token;
  }
  Token operator+=(Handler handler) { return Add(std::move(handler)); }

  bool Remove(Token token) {
    if (token == 0) return false;
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
      if (it->token != token) continue;
      if (raise_) {
        // Kept, as it may be the one running; the raise skips it and drops it at its end.
        it->token = 0;
        ++removed_;
      } else {
        entries_.erase(it);
      }
      return true;
    }
    return false;
  }
  void Clear() {
    if (!raise_) {
      entries_.clear();
      return;
    }
    for (Entry& entry : entries_) entry.token = 0;
    removed_ = entries_.size();
  }
  bool Empty() const { return Count() == 0; }
  size_t Count() const { return entries_.size() - removed_; }

  void Invoke(Args... args) const {
    InvokeEach([](const Handler& handler, auto&... a) { handler(a...); }, std::forward<Args>(args)...);
  }
  void operator()(Args... args) const { Invoke(std::forward<Args>(args)...); }

  // Raises the event through `call(handler, args...)` for each handler, so the caller can wrap
  // each call (the engine logs what one throws and goes on with the next).
  template <class Call>
  void InvokeEach(Call&& call, Args... args) const {
    if (entries_.empty()) return;
    Raise raise{raise_, false, {}};
    raise_ = &raise;
    const Unwind unwind{*this, raise};
    // Handlers added meanwhile land past `count`; removed ones keep their place until the
    // outermost raise ends, so the indices hold.
    const size_t count = entries_.size();
    for (size_t i = 0; i < count && !raise.detached; ++i) {
      const Entry& entry = entries_[i];
      if (entry.token != 0) call(static_cast<const Handler&>(*entry.handler), args...);
    }
  }

 private:
  struct Entry {
    Token token;  // 0 once removed during a raise
    std::unique_ptr<Handler> handler;  // apart, so adding during a raise moves no running handler
  };
  // One raise under way, on the raiser's stack.
  struct Raise {
    Raise* outer;
    bool detached;  // the event was destroyed or reassigned: the raise touches it no more
    std::vector<Entry> orphans;
    Raise& Outermost() { return outer ? outer->Outermost() : *this; }
  };
  struct Unwind {
    const Event& event;
    Raise& raise;
    ~Unwind() {
      if (raise.detached) return;
      event.raise_ = raise.outer;
      if (!event.raise_ && event.removed_ != 0) {
        std::erase_if(event.entries_, [](const Entry& e) { return e.token == 0; });
        event.removed_ = 0;
      }
    }
  };

  // Leaves the raises under way; the handler running now lives until they unwind.
  void Detach() const {
    if (!raise_) return;
    raise_->Outermost().orphans = std::move(entries_);
    for (Raise* r = raise_; r; r = r->outer) r->detached = true;
    raise_ = nullptr;
    entries_.clear();
    removed_ = 0;
  }
  std::vector<Entry> Live() const {
    std::vector<Entry> copy;
    copy.reserve(Count());
    for (const Entry& e : entries_)
      if (e.token != 0) copy.push_back({e.token, std::make_unique<Handler>(*e.handler)});
    return copy;
  }
  // A raise under way keeps what it runs: then the handlers are copied, not moved.
  std::vector<Entry> Take() {
    if (raise_) return Live();
    return std::exchange(entries_, {});
  }
  void Replace(std::vector<Entry> entries, Token lastToken) {
    Detach();
    entries_ = std::move(entries);
    removed_ = 0;
    lastToken_ = lastToken;
  }

  mutable std::vector<Entry> entries_;
  mutable Raise* raise_ = nullptr;  // the innermost raise under way
  mutable size_t removed_ = 0;      // entries removed during the raise, not yet dropped
  Token lastToken_ = 0;
};

}  // namespace engine
