#pragma once
#include <algorithm>
#include <vector>

#include "engine/FlagOperators.h"
#include "engine/Object.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// The rect properties a layout component drives, so that editors leave them alone.
enum class DrivenTransformProperties : uint32_t {
  None = 0,
  AnchorMinX = 1U << 1,
  AnchorMinY = 1U << 2,
  AnchorMaxX = 1U << 3,
  AnchorMaxY = 1U << 4,
  Anchors = AnchorMinX | AnchorMinY | AnchorMaxX | AnchorMaxY,
};

ENGINE_FLAG_OPERATORS(DrivenTransformProperties)
constexpr bool HasAll(DrivenTransformProperties set, DrivenTransformProperties subset) { return (set & subset) == subset; }

// Which rects a component drives, and which of their properties; marks only, changes nothing.
class DrivenRectTransformTracker {
 public:
  void Add(const Object* /*driver*/, RectTransform* rect, DrivenTransformProperties properties) {
    if (rect) entries_.push_back({Ref<RectTransform>(rect), properties});
  }
  void Clear() { entries_.clear(); }
  DrivenTransformProperties DrivenOf(const RectTransform* rect) const {
    DrivenTransformProperties all = DrivenTransformProperties::None;
    for (const Entry& e : entries_)
      if (e.rect.Get() == rect && rect) all = all | e.properties;
    return all;
  }
  bool IsDriven(const RectTransform* rect) const { return DrivenOf(rect) != DrivenTransformProperties::None; }

 private:
  struct Entry {
    Ref<RectTransform> rect;
    DrivenTransformProperties properties;
  };
  std::vector<Entry> entries_;
};

}  // namespace engine
