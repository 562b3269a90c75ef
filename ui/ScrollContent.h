#pragma once
#include <any>
#include <memory>
#include <utility>

namespace BaseSystem::UI {

// One data item bound to a list row. Items are compared by identity: the selection holds the
// very items that were bound, so replacing the data with equal copies clears nothing but
// matches nothing either.
using ScrollContent = std::shared_ptr<std::any>;

template <class T>
ScrollContent MakeScrollContent(T value) {
  return std::make_shared<std::any>(std::move(value));
}

// The item's value as a T; null when the item is none or holds another type.
template <class T>
T* ScrollContentAs(const ScrollContent& item) {
  return item ? std::any_cast<T>(item.get()) : nullptr;
}

}  // namespace BaseSystem::UI
