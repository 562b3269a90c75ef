#pragma once
#include <optional>
#include <utility>
#include <vector>

#include "engine/math/Vector2.h"

namespace Utility::Algorithm {

class ConvexHull {
 public:
  ConvexHull() = delete;

  using Entry = std::pair<int, engine::Vector2>;

  // Monotone chain. Fewer than four points come back as they are, each with its input index,
  // and unclosed. Otherwise the outline runs clockwise (y up) from the leftmost point over the
  // top and back along the bottom to the leftmost point again; each entry carries the point's
  // index in the points sorted by x (a stable sort that ignores y). Collinear and repeated
  // points stay on the outline. Nothing when the chains do not meet (non-finite coordinates).
  static std::optional<std::vector<Entry>> Andrew(const std::vector<engine::Vector2>& positions);
};

}  // namespace Utility::Algorithm
