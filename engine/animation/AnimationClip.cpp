#include "engine/animation/AnimationClip.h"

#include <atomic>

#include "engine/SceneObject.h"

namespace engine {

ENGINE_REGISTER_TYPE(AnimationClip);

uint64_t AnimationEventList::NextStamp() {
  static std::atomic<uint64_t> last{0};
  return last.fetch_add(1, std::memory_order_relaxed) + 1;
}

}  // namespace engine
