#pragma once
#include <memory>
#include <utility>
#include <vector>

#include "foundation/collections/SafeArray.h"

namespace BaseSystem::UI {

// A one-based view over a safe array, for sheets numbered from 1: [i] is element i - 1, and a
// read out of range (0 included) gives the first element.
template <class T>
class SafeArrayBegin1 : public foundation::SafeArray<T> {
 public:
  SafeArrayBegin1() = default;
  SafeArrayBegin1(std::shared_ptr<std::vector<T>> array) : foundation::SafeArray<T>(std::move(array)) {}  // NOLINT
  SafeArrayBegin1(std::vector<T>&& array) : foundation::SafeArray<T>(std::move(array)) {}              // NOLINT

  const T& operator[](int index) const { return foundation::SafeArray<T>::operator[](index - 1); }
  void Set(int index, T value) { foundation::SafeArray<T>::Set(index - 1, std::move(value)); }
};

}  // namespace BaseSystem::UI
