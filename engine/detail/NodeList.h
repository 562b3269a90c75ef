#pragma once
// A list that owns scene objects: an object's children, a scene's roots, the template roots.
// Taking an object out leaves a hole rather than moving every later sibling down and
// renumbering it; the holes close in one pass when the list is next read, or when they come
// to half of it. An object's siblingIndex_ is its place as stored, which is its sibling index
// whenever the list has no holes; the last stored entry is never a hole.
#include <cstddef>
#include <memory>
#include <vector>

namespace engine {
class SceneObject;
}

namespace engine::detail {

class NodeList {
 public:
  using Items = std::vector<std::unique_ptr<SceneObject>>;

  // The entries in sibling order, with no holes.
  const Items& Read() const {
    if (holes_) Close();
    return items_;
  }
  size_t Count() const { return items_.size() - holes_; }
  // The first entry in sibling order that `pred` accepts, or null. It leaves the holes open, so
  // a lookup after each removal does not move the later entries down every time.
  template <class Pred>
  SceneObject* FindFirst(Pred&& pred) const {
    for (const auto& item : items_)
      if (item && pred(*item)) return item.get();
    return nullptr;
  }
  bool Empty() const { return items_.empty(); }
  SceneObject* Back() const { return items_.empty() ? nullptr : items_.back().get(); }

  // At `index` in sibling order, or last when past the end.
  void Insert(size_t index, std::unique_ptr<SceneObject> node);
  // The node stored at `at` (its siblingIndex_), or null when it is not there.
  std::unique_ptr<SceneObject> Remove(const SceneObject& node, size_t at);
  // Moves the entry at `from` to `to`, both in sibling order.
  void Move(size_t from, size_t to);
  void Clear() {
    items_.clear();
    holes_ = 0;
  }

 private:
  void Close() const;
  void Renumber(size_t from) const;

  // Mutable so that a reader can close the holes; the order of the entries never changes.
  mutable Items items_;
  mutable size_t holes_ = 0;
};

}  // namespace engine::detail
