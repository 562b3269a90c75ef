/*
 * Turns a factory of cursors into something a range-for loop can walk. begin() asks the factory
 * for a cursor and pulls the first element at once; each increment pulls the next, and an empty
 * optional ends the walk. Sequences built from a vector share one immutable copy of it, with a
 * separate index for each cursor.
 */
#pragma once
#include <cstddef>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <ranges>
#include <utility>
#include <vector>

namespace RuleBaseSystem::Common {

// A lazy, re-walkable sequence: every begin() starts a new walk from a fresh cursor, so a walk
// re-runs whatever work produces the elements. Iterators share their walk's state.
template <class T>
class Sequence {
 public:
  using value_type = T;
  // Yields the next element, or nothing at the end.
  using Cursor = std::function<std::optional<T>()>;
  using Factory = std::function<Cursor()>;

  class iterator {
   public:
    using value_type = T;
    using difference_type = std::ptrdiff_t;
    using iterator_concept = std::input_iterator_tag;

    iterator() = default;

    const T& operator*() const { return *state_->current; }
    const T* operator->() const { return &*state_->current; }
    // Overwrites the one element held in the shared state, so copies of this iterator advance with
    // it and an earlier reference no longer shows the old element.
    iterator& operator++() {
      state_->current = state_->next();
      return *this;
    }
    void operator++(int) { ++*this; }

    // A default-constructed iterator has no state and counts as ended.
    friend bool operator==(const iterator& it, std::default_sentinel_t) { return !it.state_ || !it.state_->current; }

   private:
    friend class Sequence;
    struct State {
      Cursor next;
      std::optional<T> current;
    };
    // Pulls once here so that the end test and operator* work before any increment.
    explicit iterator(Cursor cursor) : state_(std::make_shared<State>(State{std::move(cursor), std::nullopt})) {
      state_->current = state_->next();
    }
    std::shared_ptr<State> state_;
  };

  Sequence() : factory_([] { return Cursor([] { return std::optional<T>(); }); }) {}
  explicit Sequence(Factory factory) : factory_(std::move(factory)) {}
  // A snapshot of the given elements.
  Sequence(std::vector<T> items) : Sequence(Snapshot(std::make_shared<const std::vector<T>>(std::move(items)))) {}

  // Walks the range right away, so it must be finite; elements yielded as lvalues are copied, even
  // from a temporary range.
  template <std::ranges::input_range R>
  static Sequence From(R&& range) {
    std::vector<T> items;
    for (auto&& item : range) items.emplace_back(std::forward<decltype(item)>(item));
    return Sequence(std::move(items));
  }

  iterator begin() const { return iterator(factory_()); }
  std::default_sentinel_t end() const { return {}; }

  std::vector<T> ToVector() const {
    std::vector<T> out;
    for (const T& item : *this) out.push_back(item);
    return out;
  }

 private:
  static Sequence Snapshot(std::shared_ptr<const std::vector<T>> items) {
    return Sequence(Factory([items] {
      // The index lives in the cursor, so each walk counts from 0; the captured pointer keeps the
      // items alive after the Sequence is gone.
      return Cursor([items, index = std::size_t{0}]() mutable -> std::optional<T> {
        if (index >= items->size()) return std::nullopt;
        return (*items)[index++];
      });
    }));
  }

  Factory factory_;
};

}  // namespace RuleBaseSystem::Common
