#include "engine/animation/AnimationClip.h"

#include <atomic>

#include <nlohmann/json.hpp>

#include "engine/JsonNumbers.h"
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

// As a plain float field reads: a value that does not fit leaves the length as it was.
bool AnimationClip::StoredLength::ReadField(const nlohmann::json& json, const ReferenceResolver&) {
  if (!FitsJson<float>(json)) return false;
  try {
    const float parsed = json.get<float>();
    value = parsed;
  } catch (const nlohmann::json::exception&) {
    return false;
  }
  detail::AnimationEdited();
  return true;
}

}  // namespace engine
