#include "chara/dynamics/StringListComparer.h"

namespace Corvel {

int StringListComparer::Compare(const List& x, const List& y) const {
  if (x.size() != y.size()) return x.size() < y.size() ? -1 : 1;
  for (std::size_t i = 0; i < x.size(); ++i) {
    // UTF-8 byte order is code-point order.
    const int order = x[i].compare(y[i]);
    if (order != 0) return order < 0 ? -1 : 1;
  }
  return 0;
}

}  // namespace Corvel
