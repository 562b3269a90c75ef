#include "engine/detail/NodeList.h"

#include <algorithm>

#include "engine/SceneObject.h"

namespace engine::detail {

void NodeList::Insert(size_t index, std::unique_ptr<SceneObject> node) {
  if (index >= Count()) {
    node->siblingIndex_ = items_.size();
    items_.push_back(std::move(node));
    return;
  }
  Close();
  items_.insert(items_.begin() + static_cast<ptrdiff_t>(index), std::move(node));
  Renumber(index);
}

std::unique_ptr<SceneObject> NodeList::Remove(const SceneObject& node, size_t at) {
  if (at >= items_.size() || items_[at].get() != &node) {
    auto it = std::find_if(items_.begin(), items_.end(), [&](const auto& o) { return o.get() == &node; });
    if (it == items_.end()) return nullptr;
    at = static_cast<size_t>(it - items_.begin());
  }
  std::unique_ptr<SceneObject> owned = std::move(items_[at]);
  if (at + 1 == items_.size()) {
    items_.pop_back();
    while (!items_.empty() && !items_.back()) {
      items_.pop_back();
      --holes_;
    }
  } else if (++holes_ * 2 > items_.size()) {
    Close();
  }
  return owned;
}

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
