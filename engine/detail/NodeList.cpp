#include "engine/detail/NodeList.h"

#include <algorithm>

#include "engine/SceneObject.h"

namespace engine::detail {

// Insert and Remove are in Lifecycle.cpp, with the moves that call them, so that they inline
// there.

void NodeList::Move(size_t from, size_t to) {
  Close();
  auto at = [&](size_t i) { return items_.begin() + static_cast<ptrdiff_t>(i); };
  if (from < to)
    std::rotate(at(from), at(from + 1), at(to + 1));
  else
    std::rotate(at(to), at(from), at(from + 1));
  Renumber(std::min(from, to));
}

void NodeList::Close() const {
  if (!holes_) return;
  size_t kept = 0;
  for (size_t i = 0; i < items_.size(); ++i) {
    if (!items_[i]) continue;
    if (kept != i) {
      items_[kept] = std::move(items_[i]);
      items_[kept]->siblingIndex_ = kept;
    }
    ++kept;
  }
  items_.resize(kept);
  holes_ = 0;
}

void NodeList::Renumber(size_t from) const {
  for (size_t i = from; i < items_.size(); ++i) items_[i]->siblingIndex_ = i;
}

}  // namespace engine::detail
