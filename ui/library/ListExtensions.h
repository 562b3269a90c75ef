#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/Random.h"

namespace Kp::Extensions::List {

// A new list of the same elements in random order (Fisher-Yates on the engine's shared random
// source); the input is left as it is.
template <class T>
std::vector<T> Shuffle(const std::vector<T>& list) {
  std::vector<T> result = list;
  for (size_t i = result.size(); i-- > 1;) {
    auto j = static_cast<size_t>(engine::Random::Range(0, static_cast<int32_t>(i) + 1));
    std::swap(result[j], result[i]);
  }
  return result;
}

}  // namespace Kp::Extensions::List
