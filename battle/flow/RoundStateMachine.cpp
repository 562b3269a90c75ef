#include "battle/flow/RoundStateMachine.h"

#include <vector>

#include "engine/TypeRegistry.h"
#include "engine/UpdateHooks.h"

namespace Battle {

void RoundStateMachine::WakeWhenStopped(StateMachine<BattleState>& machine) {
  for (const auto& waiting : wakeWhenStopped_)
    if (waiting.Get() == &machine) return;
  wakeWhenStopped_.emplace_back(&machine);
}

void RoundStateMachine::StopWaking(const StateMachine<BattleState>& machine) {
  std::erase_if(wakeWhenStopped_, [&](const auto& waiting) { return waiting.Get() == &machine; });
}

void RoundStateMachine::OnDisable() {
  // A resume only marks the machine callable and runs nothing, so the list stays as it is while
  // it is walked; cleared in place, it keeps its room for the next round.
  for (const auto& ref : wakeWhenStopped_)
    if (StateMachine<BattleState>* machine = ref.Get()) {
      // Both hooks, as a change of state would: the one the machine runs in is called at its
      // place in this frame's list when that place is still ahead.
      engine::ResumeUpdateHook(*machine, engine::UpdateHook::Update);
      engine::ResumeUpdateHook(*machine, engine::UpdateHook::LateUpdate);
    }
  wakeWhenStopped_.clear();
}

}  // namespace Battle

namespace {
const engine::TypeRegistration<Battle::RoundStateMachine> machineType;
}  // namespace
