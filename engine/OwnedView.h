#pragma once
#include <cstddef>
#include <iterator>
#include <memory>
#include <vector>

namespace engine {

// A read-only view of a list of objects the engine owns (an object's children or components):
// it hands out plain pointers, so no caller can take, replace or reorder the owned entries.
// `List` is the owning vector, whatever its allocator.
template <class T, class List = std::vector<std::unique_ptr<T>>>
class OwnedView {
 public:
  class iterator {
   public:
    using iterator_category = std::random_access_iterator_tag;
    using value_type = T*;
    using difference_type = std::ptrdiff_t;
    using pointer = T* const*;
    using reference = T*;

    iterator() = default;
    explicit iterator(const std::unique_ptr<T>* at) : at_(at) {}
    T* operator*() const { return at_->get(); }
    T* operator[](difference_type n) const { return at_[n].get(); }
    iterator& operator++() {
      ++at_;
      return *this;
    }
    iterator operator++(int) {
      iterator old = *this;
      ++at_;
      return old;
    }
    iterator& operator--() {
      --at_;
      return *this;
    }
    iterator& operator+=(difference_type n) {
      at_ += n;
      return *this;
    }
    friend iterator operator+(iterator it, difference_type n) { return it += n; }
    friend difference_type operator-(iterator a, iterator b) { return a.at_ - b.at_; }
    friend bool operator==(iterator a, iterator b) { return a.at_ == b.at_; }
    friend auto operator<=>(iterator a, iterator b) { return a.at_ <=> b.at_; }

   private:
    const std::unique_ptr<T>* at_ = nullptr;
  };

  explicit OwnedView(const List& list) : list_(&list) {}

  size_t size() const { return list_->size(); }
  bool empty() const { return list_->empty(); }
  T* operator[](size_t i) const { return (*list_)[i].get(); }
  T* front() const { return list_->front().get(); }
  T* back() const { return list_->back().get(); }
  iterator begin() const { return iterator(list_->data()); }
  iterator end() const { return iterator(list_->data() + list_->size()); }
  // A copy of the entries as they are now, for visits that may change the list.
  std::vector<T*> Snapshot() const {
    std::vector<T*> copy;
    copy.reserve(list_->size());
    for (const auto& entry : *list_) copy.push_back(entry.get());
    return copy;
  }

 private:
  const List* list_;
};

}  // namespace engine
