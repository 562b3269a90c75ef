#include "engine/World.h"

#include <deque>

#include "engine/detail/Frame.h"
#include "engine/detail/FramePoolOrder.h"

namespace engine {
namespace {
// A deque: a hook that registers another (a registry used for the first time) must not move
// the hooks, its own included, while it runs.
std::deque<World::ResetHook>& Hooks() {
  static std::deque<World::ResetHook> hooks;
  return hooks;
}
unsigned generation = 0;
}  // namespace

void World::AddResetHook(ResetHook hook) { Hooks().push_back(std::move(hook)); }

void World::Reset() {
  detail::Frame::ResetWorld();
  // Hooks may register more hooks on first use; index rather than iterate, so those run too.
  std::deque<ResetHook>& hooks = Hooks();
  for (size_t i = 0; i < hooks.size(); ++i) hooks[i]();
  detail::OrderFreeFrames();  // the next world is laid out in the order it is made
  ++generation;
}

unsigned World::Generation() { return generation; }

}  // namespace engine
