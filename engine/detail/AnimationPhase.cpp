#include "engine/detail/AnimationPhase.h"

#include <algorithm>

#include "engine/detail/Guarded.h"
#include "engine/detail/StepStorage.h"

namespace engine::detail {

AnimationPhase& AnimationPhase::Get() {
  static AnimationPhase phase;
  // An empty phase has no holes either: the frame passes it over.
  static const StorageRecord recorded(stepStorage.animated, phase.members_);
  return phase;
}

void AnimationPhase::Enter(IAnimated& animated) {
  if (std::find(members_.begin(), members_.end(), &animated) != members_.end()) return;
  members_.push_back(&animated);
  stepPending.animated = true;
}

void AnimationPhase::Leave(IAnimated& animated) {
  auto it = std::find(members_.begin(), members_.end(), &animated);
  if (it == members_.end()) return;
  *it = nullptr;
  ++holes_;
}

void AnimationPhase::Run() {
  const size_t count = members_.size();
  for (size_t i = 0; i < count; ++i) {
    IAnimated* animated = members_[i];
    // The next member's first line is asked for while this one steps: members lie apart in
    // memory, and each step begins by reading it.
    if (i + 1 < count) __builtin_prefetch(members_[i + 1]);
    if (animated) Guarded([animated] { animated->AdvanceAnimation(); });
  }
  if (holes_ > 0) {
    std::erase(members_, nullptr);
    holes_ = 0;
  }
}

size_t AnimationPhase::Count() const { return members_.size() - holes_; }

void AnimationPhase::Reset() {
  members_.clear();
  holes_ = 0;
}

}  // namespace engine::detail
