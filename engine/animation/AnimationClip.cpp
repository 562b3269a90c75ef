#include "engine/animation/AnimationClip.h"

#include <atomic>

#include "engine/SceneObject.h"
#include "engine/animation/AnimationGeneration.h"

namespace engine {

ENGINE_REGISTER_TYPE(AnimationClip);

// Every new stamp moves the animation generation: a planned step compares that in place of the
// list's stamp.
uint64_t AnimationEventList::NextStamp() {
  detail::AnimationEdited();
  static std::atomic<uint64_t> last{0};
  return last.fetch_add(1, std::memory_order_relaxed) + 1;
}

}  // namespace engine
