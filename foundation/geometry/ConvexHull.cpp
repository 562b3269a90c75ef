#include "foundation/geometry/ConvexHull.h"

#include <algorithm>

namespace Utility::Algorithm {
namespace {

// Sign of (b - a) x (p - a); 0 for collinear points, and for NaN.
int CrossSign(const engine::Vector2& a, const engine::Vector2& b, const engine::Vector2& p) {
  const engine::Vector2 ab = b - a;
  const engine::Vector2 ap = p - a;
  const float cross = ab.x * ap.y - ab.y * ap.x;
  return (cross > 0) - (cross < 0);
}

}  // namespace

std::optional<std::vector<ConvexHull::Entry>> ConvexHull::Andrew(const std::vector<engine::Vector2>& positions) {
  std::vector<Entry> sorted;
  sorted.reserve(positions.size());
  for (size_t i = 0; i < positions.size(); ++i) sorted.emplace_back(static_cast<int>(i), positions[i]);
  if (positions.size() < 4) return sorted;

  std::stable_sort(sorted.begin(), sorted.end(), [](const Entry& a, const Entry& b) { return a.second.x < b.second.x; });
  for (size_t i = 0; i < sorted.size(); ++i) sorted[i].first = static_cast<int>(i);

  // The upper chain drops points that a later point sees on its left, the lower one on its right.
  auto chain = [&sorted](int dropSign) {
    std::vector<Entry> result{sorted[0], sorted[1]};
    for (size_t i = 2; i < sorted.size(); ++i) {
      const engine::Vector2& p = sorted[i].second;
      while (result.size() > 1 &&
             CrossSign(result[result.size() - 2].second, result.back().second, p) == dropSign)
        result.pop_back();
      result.push_back(sorted[i]);
    }
    return result;
  };
  std::vector<Entry> upper = chain(+1);
  std::vector<Entry> lower = chain(-1);

  if (upper.size() < 2 || lower.size() < 2) return std::nullopt;
  if (!(upper.front().second == lower.front().second) || !(upper.back().second == lower.back().second))
    return std::nullopt;

  std::vector<Entry> hull(upper.begin(), upper.end() - 1);
  hull.insert(hull.end(), lower.rbegin(), lower.rend());
  return hull;
}

}  // namespace Utility::Algorithm
