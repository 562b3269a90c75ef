#include "engine/World.h"

#include <memory>
#include <vector>

#include "engine/detail/Frame.h"
#include "engine/detail/FramePoolOrder.h"

namespace engine {
namespace {
// Each hook in a place of its own: a hook that registers another (a registry used for the first
// time) may grow the list, but must not move the hooks, its own included, while it runs. A plain
// list indexes in a few instructions, where a deque's step costs as much as the call.
std::vector<std::unique_ptr<World::ResetHook>>& Hooks() {
  static std::vector<std::unique_ptr<World::ResetHook>> hooks;
  return hooks;
}
unsigned generation = 0;
}  // namespace

void World::AddResetHook(ResetHook hook) { Hooks().push_back(std::make_unique<ResetHook>(std::move(hook))); }

void World::Reset() {
  detail::Frame::ResetWorld();
  // Hooks may register more hooks on first use; index rather than iterate, so those run too.
  std::vector<std::unique_ptr<ResetHook>>& hooks = Hooks();
  for (size_t i = 0; i < hooks.size(); ++i) (*hooks[i])();
  detail::OrderFreeFrames();  // the next world is laid out in the order it is made
  ++generation;
}

unsigned World::Generation() { return generation; }

}  // namespace engine
