#pragma once
// A turn's lists hold a handful of entries: sorted in place by insertion, without the buffer
// std::stable_sort takes for each call. Longer lists still take std::stable_sort; both are
// stable, so the order is the same either way.
#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

namespace Battle {

template <class T, class Before>
void SmallStableSort(std::vector<T>& list, const Before& before) {
  constexpr size_t kInPlace = 32;
  if (list.size() > kInPlace) return std::stable_sort(list.begin(), list.end(), before);
  for (size_t i = 1; i < list.size(); ++i) {
    if (!before(list[i], list[i - 1])) continue;
    T moving = std::move(list[i]);
    size_t at = i;
    do {
      list[at] = std::move(list[at - 1]);
      --at;
    } while (at > 0 && before(moving, list[at - 1]));
    list[at] = std::move(moving);
  }
}

}  // namespace Battle
