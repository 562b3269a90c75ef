#include "battle/skill/triggers/OnChangedSpecialState.h"

#include "battle/actors/ActorStatus.h"
#include "battle/skill/triggers/TriggerSources.h"

namespace Battle::Skill::Triggers {

void OnChangedSpecialState::Subscribe(bool equal) {
  subscription_.Dispose();
  Actor* owner = actor.Get();
  ActorStatus* status = owner ? owner->status() : nullptr;
  if (!status) return;
  const SpecialState watched = specialState_;
  auto changes = status->observableSpecialState().Where(
      [watched, equal](const SpecialState& s) { return (s == watched) == equal; });
  // One handler for each case, each over `this` alone, so the guarded handler stays small
  // enough for std::function to hold without a heap block.
  if (!equal) {
    subscription_ = changes.Subscribe(Guard<const SpecialState&>([this](const SpecialState&) { SendEvent(); }));
    return;
  }
  subscription_ = changes.Subscribe(Guard<const SpecialState&>([this](const SpecialState&) {
    if (start_) {
      SendEvent();
      return;
    }
    // Reached the state: from now on every other value ends it.
    Subscribe(false);
  }));
}

void OnChangedSpecialState::OnSetEnabled(bool value) {
  subscription_.Dispose();
  if (value) Subscribe(true);
}

}  // namespace Battle::Skill::Triggers
