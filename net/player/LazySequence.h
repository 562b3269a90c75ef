#pragma once
// A sequence whose elements are looked up while it is walked: every walk (each begin()) runs the
// look-ups anew, so a kept sequence follows the master data as it is now.
#include <cstddef>
#include <functional>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

namespace Ostrel::Network {

template <class T>
class LazySequence {
 public:
  using Producer = std::function<std::vector<T>()>;

  class iterator {
   public:
    using value_type = T;
    using difference_type = std::ptrdiff_t;
    using reference = const T&;
    using pointer = const T*;
    using iterator_category = std::input_iterator_tag;

    iterator() = default;
    reference operator*() const { return (*items_)[index_]; }
    pointer operator->() const { return &(*items_)[index_]; }
    iterator& operator++() {
      ++index_;
      return *this;
    }
    iterator operator++(int) {
      iterator copy = *this;
      ++index_;
      return copy;
    }
    // The default iterator is the end of every walk.
    friend bool operator==(const iterator& a, const iterator& b) {
      return a.AtEnd() == b.AtEnd() && (a.AtEnd() || (a.items_ == b.items_ && a.index_ == b.index_));
    }

   private:
    friend class LazySequence;
    explicit iterator(std::shared_ptr<const std::vector<T>> items) : items_(std::move(items)) {}
    bool AtEnd() const { return !items_ || index_ >= items_->size(); }
    std::shared_ptr<const std::vector<T>> items_;
    std::size_t index_ = 0;
  };

  LazySequence() = default;
  explicit LazySequence(Producer producer) : producer_(std::move(producer)) {}

  iterator begin() const { return iterator(std::make_shared<const std::vector<T>>(ToList())); }
  iterator end() const { return iterator(); }
  // One walk, kept.
  std::vector<T> ToList() const { return producer_ ? producer_() : std::vector<T>{}; }

 private:
  Producer producer_;
};

}  // namespace Ostrel::Network
