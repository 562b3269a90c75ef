#include "battle/flow/RoundStateMachine.h"

#include <algorithm>
#include <utility>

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
  if (wakeWhenStopped_.empty()) return;
  // Taken first: a woken machine may ask to be woken again.
  std::vector<engine::Ref<StateMachine<BattleState>>> waiting = std::move(wakeWhenStopped_);
  wakeWhenStopped_.clear();
  for (const auto& ref : waiting)
    if (StateMachine<BattleState>* machine = ref.Get()) {
      // Both hooks, as a change of state would: the one the machine runs in is called at its
      // place in this frame's list when that place is still ahead.
      engine::ResumeUpdateHook(*machine, engine::UpdateHook::Update);
      engine::ResumeUpdateHook(*machine, engine::UpdateHook::LateUpdate);
    }
}

}  // namespace Battle

namespace {
const engine::TypeRegistration<Battle::RoundStateMachine> machineType;
}  // namespace
