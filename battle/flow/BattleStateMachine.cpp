/*
 * Fills in the table of states when none was configured, then lets the base class start from it.
 * The machine owns the behaviours through assets_, while the table only refers to them.
 */
#include "battle/flow/BattleStateMachine.h"

#include "battle/flow/BattleStateEnd.h"
#include "battle/flow/BattleStateInit.h"
#include "battle/flow/BattleStateMain.h"
#include "battle/flow/BattleStateQuit.h"
#include "battle/flow/BattleStateResult.h"
#include "battle/flow/BattleStateStart.h"
#include "engine/TypeRegistry.h"

namespace Battle {
namespace {

// The vector holds pointers, so its growth never moves a behaviour and earlier references stay
// valid. Each entry relies on assets_ to keep its behaviour alive.
template <class S>
void Add(std::vector<BattleStateMachine::Pair>& entries, std::vector<std::unique_ptr<BattleStateBehaviour>>& assets, BattleState state) {
  assets.push_back(std::make_unique<S>());
  entries.push_back({state, engine::Ref<BattleStateBehaviour>(assets.back().get())});
}

}  // namespace

void BattleStateMachine::Awake() {
  // A configured table is left alone, together with its default state.
  if (stateBehaviours.empty()) {
    defaultState = BattleState::Init;
    // Room for the six at once, not a doubling at a time.
    stateBehaviours.reserve(6);
    assets_.reserve(6);
    Add<BattleStateInit>(stateBehaviours, assets_, BattleState::Init);
    Add<BattleStateStart>(stateBehaviours, assets_, BattleState::Start);
    Add<BattleStateMain>(stateBehaviours, assets_, BattleState::Main);
    Add<BattleStateEnd>(stateBehaviours, assets_, BattleState::End);
    Add<BattleStateResult>(stateBehaviours, assets_, BattleState::Result);
    Add<BattleStateQuit>(stateBehaviours, assets_, BattleState::Quit);
  }
  // Comes last, so the base class finds the table filled.
  ConfiguredStateMachine::Awake();
}

}  // namespace Battle

namespace {
const engine::TypeRegistration<Battle::BattleStateMachine> machineType;
const engine::TypeRegistration<Battle::BattleStateResult> resultType;
}  // namespace
