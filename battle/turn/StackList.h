#pragma once
// A short list that a plan gathers on the stack: a handful of actors or skills fits in place, so
// a plan takes nothing from the heap. Past its room the list moves to the heap.
#include <array>
#include <cstddef>
#include <vector>

namespace Battle {

template <class T, size_t Room>
class StackList {
 public:
  StackList() = default;
  StackList(const StackList&) = delete;
  StackList& operator=(const StackList&) = delete;

  // In line up to the room, which is all a plan ever takes: the move to the heap is apart.
  void push_back(const T& item) {
    if (size_ < Room) [[likely]] {
      room_[size_++] = item;
      return;
    }
    PushPastRoom(item);
  }
  void clear() {
    size_ = 0;
    more_.clear();
  }
  // Room is taken as items come; kept so a list reads as a vector where one was.
  void reserve(size_t) {}

  T* data() { return size_ > Room ? more_.data() : room_.data(); }
  const T* data() const { return size_ > Room ? more_.data() : room_.data(); }
  T* begin() { return data(); }
  T* end() { return data() + size_; }
  const T* begin() const { return data(); }
  const T* end() const { return data() + size_; }
  size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  T& operator[](size_t i) { return data()[i]; }
  const T& operator[](size_t i) const { return data()[i]; }

 private:
  [[gnu::noinline]] void PushPastRoom(const T& item) {
    if (size_ == Room) more_.assign(room_.begin(), room_.end());
    more_.push_back(item);
    ++size_;
  }

  std::array<T, Room> room_;
  size_t size_ = 0;
  std::vector<T> more_;
};

}  // namespace Battle
