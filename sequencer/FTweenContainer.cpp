/*
 * Keeps a list of chain heads and derives `duration` from them. Adding or setting a head measures
 * again through CalcDuration; an edit to a held chain does not, so the caller must call it then.
 */
#include "sequencer/FTweenContainer.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/SceneObject.h"

namespace sequencer {

bool FTweenContainer::Holds(const FTween* tween) const {
  return std::any_of(startTweens.begin(), startTweens.end(), [tween](const engine::Ref<FTween>& t) { return t.Get() == tween; });
}

void FTweenContainer::AddTween(FTween* tween) {
  if (!tween || Holds(tween) || tween->prev()) return;
  startTweens.emplace_back(tween);
  CalcDuration();
}

void FTweenContainer::SetTween(int index, FTween* tween) {
  if (index < 0 || static_cast<size_t>(index) >= startTweens.size())
    throw std::out_of_range("tween " + std::to_string(index) + " of " + std::to_string(startTweens.size()));
  const auto slot = static_cast<size_t>(index);
  if (startTweens[slot].Get() == tween) return;
  // A tween already held elsewhere must not appear twice, so the slot is removed instead: setting
  // index 0 of A, B, C to C leaves B, C, and later indexes move down. A null tween leaves the slot
  // as it is.
  if (tween && Holds(tween)) {
    startTweens.erase(startTweens.begin() + index);
  } else if (tween) {
    startTweens[slot] = tween;
  }
  CalcDuration();
}

void FTweenContainer::ClearTweens() {
  startTweens.clear();
  duration = 0;
}

void FTweenContainer::CalcDuration() {
  const FTween* latest = nullptr;
  float latestEnd = 0;
  for (const engine::Ref<FTween>& head : startTweens) {
    if (!head) continue;
    // A chain no edit has touched has no last tween yet: it ends with its head.
    const FTween* last = head->last() ? head->last() : head.Get();
    // Ends of 2 + 1 + 3 = 6 and 0 + 0 + 5 = 5 pick the first head; on a tie the earlier one stays.
    if (!latest || last->realDuration() > latestEnd) {
      latest = head.Get();
      latestEnd = last->realDuration();
    }
  }
  duration = latest ? latest->endDuration() : 0.0F;
}

ENGINE_REGISTER_TYPE(FTweenContainer);

}  // namespace sequencer
