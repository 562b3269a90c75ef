#pragma once
// Orders lists of texts: shorter lists first, then by the first text that differs.
#include <map>
#include <string>
#include <vector>

namespace Corvel {

class StringListComparer {
 public:
  using List = std::vector<std::string>;

  // Negative, zero or positive. Texts compare by code point (one consistent collation on
  // every device).
  int Compare(const List& x, const List& y) const;
  bool operator()(const List& x, const List& y) const { return Compare(x, y) < 0; }

  template <class T>
  static std::map<List, T, StringListComparer> CreateDictionary() {
    return std::map<List, T, StringListComparer>(StringListComparer());
  }
};

}  // namespace Corvel
