#pragma once
// An array whose out-of-range reads give the first element and whose out-of-range writes are
// dropped, for sprite tables indexed by master values that may run past the table. The array
// is shared, never copied: whoever supplied the shared vector sees the writes.
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

namespace foundation {

template <class T>
class SafeArray {
 public:
  SafeArray() = default;
  SafeArray(std::shared_ptr<std::vector<T>> array) : _array(std::move(array)) {}  // NOLINT: wraps, as an array converts
  SafeArray(std::vector<T>&& array)  // NOLINT
      : _array(std::make_shared<std::vector<T>>(std::move(array))) {}

  // Reading an array that is absent or empty is a programming error (std::out_of_range).
  const T& operator[](int index) const {
    if (!_array || _array->empty()) throw std::out_of_range("SafeArray read without elements");
    return (*_array)[InRange(index) ? static_cast<std::size_t>(index) : 0];
  }

  // The index write: stores when the index is in range, otherwise does nothing.
  void Set(int index, T value) {
    if (InRange(index)) (*_array)[static_cast<std::size_t>(index)] = std::move(value);
  }

  int Length() const { return _array ? static_cast<int>(_array->size()) : 0; }

  const T* begin() const { return _array ? _array->data() : nullptr; }
  const T* end() const { return _array ? _array->data() + _array->size() : nullptr; }

 protected:
  bool InRange(int index) const { return index >= 0 && index < Length(); }

  std::shared_ptr<std::vector<T>> _array;
};

}  // namespace foundation
