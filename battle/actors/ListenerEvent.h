#pragma once
// A multicast event whose listeners are known by who added them: removing a listener drops
// every registration of the same object and operation, so a component can re-register safely.
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <utility>
#include <vector>

namespace Battle {

template <class... Args>
class ListenerEvent {
 public:
  using Handler = std::function<void(Args...)>;

  // The identity of a listener: an object and one of its operations, or a plain tag.
  struct Key {
    const void* object = nullptr;
    std::array<unsigned char, 16> operation{};
    bool operator==(const Key&) const = default;
  };

  template <class C, class M>
  static Key KeyOf(const C* object, M C::*operation) {
    static_assert(sizeof(operation) <= sizeof(Key::operation));
    Key key{object, {}};
    std::memcpy(key.operation.data(), &operation, sizeof(operation));
    return key;
  }
  static Key KeyOf(const void* object, uint64_t tag) {
    Key key{object, {}};
    std::memcpy(key.operation.data(), &tag, sizeof(tag));
    return key;
  }

  // Binds an operation of `object`; duplicates are kept.
  template <class C>
  void Add(C* object, void (C::*operation)(Args...)) {
    listeners_.push_back(
        {KeyOf(object, operation), [object, operation](Args... args) { (object->*operation)(args...); }});
  }
  void Add(const Key& key, Handler handler) { listeners_.push_back({key, std::move(handler)}); }
  // An anonymous listener: the key returned is the only way to remove it.
  Key Add(Handler handler) {
    Key key = KeyOf(this, ++lastTag_);
    listeners_.push_back({key, std::move(handler)});
    return key;
  }

  template <class C>
  void Remove(C* object, void (C::*operation)(Args...)) {
    Remove(KeyOf(object, operation));
  }
  void Remove(const Key& key) {
    std::erase_if(listeners_, [&](const Listener& l) { return l.key == key; });
  }
  // Drops every listener of `object`, whatever the operation.
  void RemoveAllOf(const void* object) {
    std::erase_if(listeners_, [&](const Listener& l) { return l.key.object == object; });
  }
  void Clear() { listeners_.clear(); }
  bool Empty() const { return listeners_.empty(); }
  size_t Count() const { return listeners_.size(); }

  // Listeners added or removed while raising take effect from the next raise.
  void Invoke(Args... args) const {
    if (listeners_.empty()) return;
    auto snapshot = listeners_;
    for (auto& l : snapshot) l.handler(args...);
  }
  void operator()(Args... args) const { Invoke(args...); }

 private:
  struct Listener {
    Key key;
    Handler handler;
  };
  std::vector<Listener> listeners_;
  uint64_t lastTag_ = 0;
};

}  // namespace Battle
