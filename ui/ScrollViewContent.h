#pragma once
#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

namespace BaseSystem::UI {

// The typed accessors of a list view's data and selection: items are shared data objects, and
// an item asked for as a type it is not counts as none.
class ScrollViewContent {
 public:
  template <class M, class Item>
  static std::shared_ptr<M> As(const std::shared_ptr<Item>& item) {
    if constexpr (std::is_base_of_v<M, Item>) return item;
    else if constexpr (std::is_polymorphic_v<Item>) return std::dynamic_pointer_cast<M>(item);
    else return nullptr;
  }

  // The first selected item; none when nothing is selected.
  template <class M, class Item>
  static std::shared_ptr<M> GetSelectedContent(const std::vector<std::shared_ptr<Item>>& selected) {
    return selected.empty() ? nullptr : As<M>(selected.front());
  }

  // Every selected item in selection order, none in the place of one of another type; none at
  // all when nothing is selected.
  template <class M, class Item>
  static std::optional<std::vector<std::shared_ptr<M>>> GetSelectedContents(const std::vector<std::shared_ptr<Item>>& selected) {
    if (selected.empty()) return std::nullopt;
    std::vector<std::shared_ptr<M>> typed;
    typed.reserve(selected.size());
    for (const auto& item : selected) typed.push_back(As<M>(item));
    return typed;
  }

  // The item `offset` places from `target`, wrapping round either end for any offset; none
  // when `target` is not in the data.
  template <class M, class Item>
  static std::shared_ptr<M> GetAroundContent(const std::vector<std::shared_ptr<Item>>& data, const std::shared_ptr<Item>& target,
                                             int offset) {
    const auto found = std::find(data.begin(), data.end(), target);
    if (found == data.end()) return nullptr;
    const int64_t n = static_cast<int64_t>(data.size());
    const int64_t i = found - data.begin();
    // A true modulo: a sign-following remainder would go negative for offsets below -(i + n).
    const int64_t j = (((static_cast<int64_t>(offset) + i) % n) + n) % n;
    return As<M>(data[static_cast<size_t>(j)]);
  }
};

}  // namespace BaseSystem::UI
