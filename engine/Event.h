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
    if (raise_)
      added_.push_back({token, std::make_unique<Handler>(std::move(handler))});
    else
      entries_.emplace_back(token, std::move(handler));
    return token;
  }
  Token operator+=(Handler handler) { return Add(std::move(handler)); }
  // The token the next Add returns: a handler that removes itself can be made holding its own,
  // instead of a shared place filled in after the Add.
  Token NextToken() const { return lastToken_ + 1; }

  bool Remove(Token token) {
    if (token == 0) return false;
    if (Entry* it = Filed(token)) {
      // The entry keeps its place, so the later handlers aren't moved one by one; the raise
      // skips it, and the holes are dropped together once they are half the list.
      it->token |= kGone;
      ++removed_;
      if (!raise_) {
        // What it holds goes now, as if erased; its destructor runs once the list is settled.
        Handler gone;
        gone.swap(it->handler);
        if (removed_ * 2 >= entries_.size()) Compact();
      }
      return true;
    }
    for (Added& added : added_)
      if (added.token == token) {
        added.token = 0;
        ++removed_;
        return true;
      }
    return false;
  }
  void Clear() {
    if (!raise_) {
      entries_.clear();
      removed_ = 0;
      return;
    }
    for (Entry& entry : entries_) entry.token |= kGone;
    for (Added& added : added_) added.token = 0;
    removed_ = entries_.size() + added_.size();
  }
  bool Empty() const { return Count() == 0; }
  size_t Count() const { return entries_.size() + added_.size() - removed_; }

  void Invoke(Args... args) const {
    InvokeEach([](const Handler& handler, auto&... a) { handler(a...); }, std::forward<Args>(args)...);
  }
  void operator()(Args... args) const { Invoke(std::forward<Args>(args)...); }

  // Raises the event through `call(handler, args...)` for each handler, so the caller can wrap
  // each call (the engine logs what one throws and goes on with the next).
  template <class Call>
  void InvokeEach(Call&& call, Args... args) const {
    if (entries_.empty() && added_.empty()) return;
    Raise raise{raise_, false, {}, {}};
    raise_ = &raise;
    const Unwind unwind{*this, raise};
    // Nothing moves while a raise is under way: removed handlers keep their place, added ones
    // wait apart. A raise nested in a handler also calls the ones added before it began.
    const size_t count = entries_.size();
    const size_t addedCount = added_.size();
    for (size_t i = 0; i < count && !raise.detached; ++i) {
      const Entry& entry = entries_[i];
      if (!(entry.token & kGone)) call(entry.handler, args...);
    }
    for (size_t i = 0; i < addedCount && !raise.detached; ++i) {
      const Added& added = added_[i];
      if (added.token != 0) call(static_cast<const Handler&>(*added.handler), args...);
    }
  }

 private:
  // A removed entry keeps its token, marked, so the filed tokens stay in order for the search;
  // the hole stays until compacted. Tokens count up from 1 and never reach the mark.
  static constexpr Token kGone = Token{1} << 63;
  struct Entry {
    Token token;
    Handler handler;
  };
  // Added during a raise; kept apart, so a later addition moves no handler that runs.
  struct Added {
    Token token;
    std::unique_ptr<Handler> handler;
  };
  // One raise under way, on the raiser's stack.
  struct Raise {
    Raise* outer;
    bool detached;  // the event was destroyed or reassigned: the raise touches it no more
    std::vector<Entry> orphans;
    std::vector<Added> addedOrphans;
    Raise& Outermost() { return outer ? outer->Outermost() : *this; }
  };
  struct Unwind {
    const Event& event;
    Raise& raise;
    ~Unwind() {
      if (raise.detached) return;
      event.raise_ = raise.outer;
      if (!event.raise_) event.Settle();
    }
  };

  // The filed entry of a token still there, if any. Filed tokens rise along the list, holes
  // included (each is new, and those added during a raise are filed after it). Handlers mostly
  // go in the order they came (effects end in the order they started), so the few entries past
  // the last one found are looked at first; else the list is searched by halves.
  Entry* Filed(Token token) const {
    const size_t size = entries_.size();
    const size_t near = next_ < size && size - next_ > kNear ? next_ + kNear : size;
    for (size_t i = next_; i < near; ++i) {
      const Token found = entries_[i].token & ~kGone;
      if (found == token) return Found(i);
      if (found > token) break;
    }
    size_t low = 0;
    size_t high = size;
    while (low < high) {
      const size_t middle = low + (high - low) / 2;
      const Token found = entries_[middle].token & ~kGone;
      if (found == token) return Found(middle);
      if (found < token) low = middle + 1;
      else high = middle;
    }
    return nullptr;
  }
  Entry* Found(size_t at) const {
    if (entries_[at].token & kGone) return nullptr;
    next_ = at + 1;
    return &entries_[at];
  }
  // Drops the removed entries, keeping the order of the rest.
  void Compact() const {
    if (removed_ != 0) std::erase_if(entries_, [](const Entry& e) { return (e.token & kGone) != 0; });
    removed_ = 0;
  }
  // After the outermost raise: drops the removed handlers and files the added ones.
  void Settle() const {
    Compact();
    for (Added& added : added_)
      if (added.token != 0) entries_.push_back({added.token, std::move(*added.handler)});
    added_.clear();
  }
  // Leaves the raises under way; the handler running now lives until they unwind.
  void Detach() const {
    if (!raise_) return;
    Raise& outermost = raise_->Outermost();
    outermost.orphans = std::move(entries_);
    outermost.addedOrphans = std::move(added_);
    for (Raise* r = raise_; r; r = r->outer) r->detached = true;
    raise_ = nullptr;
    entries_.clear();
    added_.clear();
    removed_ = 0;
  }
  std::vector<Entry> Live() const {
    std::vector<Entry> copy;
    copy.reserve(Count());
    for (const Entry& e : entries_)
      if (!(e.token & kGone)) copy.push_back(e);
    for (const Added& a : added_)
      if (a.token != 0) copy.push_back({a.token, *a.handler});
    return copy;
  }
  // A raise under way keeps what it runs: then the handlers are copied, not moved.
  std::vector<Entry> Take() {
    if (raise_) return Live();
    Compact();
    return std::exchange(entries_, {});
  }
  void Replace(std::vector<Entry> entries, Token lastToken) {
    Detach();
    entries_ = std::move(entries);
    removed_ = 0;
    lastToken_ = lastToken;
  }

  mutable std::vector<Entry> entries_;
  mutable std::vector<Added> added_;  // during a raise
  mutable Raise* raise_ = nullptr;    // the innermost raise under way
  mutable size_t removed_ = 0;        // holes left by removals, not yet dropped
  // Where the search for the next removal starts: past the last entry found. Only a hint, read
  // within the list's bounds; the places move when holes are dropped.
  mutable size_t next_ = 0;
  static constexpr size_t kNear = 4;
  Token lastToken_ = 0;
};

}  // namespace engine
