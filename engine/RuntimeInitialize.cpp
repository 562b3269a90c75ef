#include "engine/RuntimeInitialize.h"

#include <cstddef>
#include <utility>
#include <vector>

namespace engine {
namespace {

std::vector<std::pair<RuntimeInitialize::Method, RuntimeInitializeLoadType>>& Methods() {
  static std::vector<std::pair<RuntimeInitialize::Method, RuntimeInitializeLoadType>> methods;
  return methods;
}

}  // namespace

void RuntimeInitialize::Register(Method method, RuntimeInitializeLoadType type) {
  if (method) Methods().emplace_back(method, type);
}

void RuntimeInitialize::Run(RuntimeInitializeLoadType type) {
  // By index: a method may register another, which then runs in this pass too.
  for (std::size_t i = 0; i < Methods().size(); ++i)
    if (Methods()[i].second == type) Methods()[i].first();
}

}  // namespace engine
