#include "engine/World.h"

#include <vector>

#include "engine/detail/Frame.h"

namespace engine {
namespace {
std::vector<World::ResetHook>& Hooks() {
  static std::vector<World::ResetHook> hooks;
  return hooks;
}
unsigned generation = 0;
}  // namespace

void World::AddResetHook(ResetHook hook) { Hooks().push_back(std::move(hook)); }

void World::Reset() {
  detail::Frame::ResetWorld();
  // Hooks may register more hooks on first use; index rather than iterate.
  for (size_t i = 0; i < Hooks().size(); ++i) Hooks()[i]();
  ++generation;
}

unsigned World::Generation() { return generation; }

}  // namespace engine
