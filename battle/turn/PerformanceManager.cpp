/*
 * Keeps a rank-ordered queue of commands and plays them one at a time. AddCommand appends, sorts
 * on request and tells listeners; StartNext makes the front command current but leaves it in the
 * list; Retire takes it out once its Update returns false. The round's end empties the queue
 * through a listener added in Start and removed in OnDestroy.
 */
#include "battle/turn/PerformanceManager.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <utility>

#include "battle/flow/BattleEvents.h"
#include "battle/turn/SmallStableSort.h"

namespace Battle {
namespace {

void SortCommands(PerformanceCommandList& commands) {
  using Command = std::shared_ptr<PerformanceCommand>;
  SmallStableSort(commands,
                  [](const Command& x, const Command& y) { return PerformanceCommandComparer::Compare(*x, *y) < 0; });
}

}  // namespace

void PerformanceManager::Awake() { Create(false, GetSceneObject()); }

void PerformanceManager::Start() {
  BattleEvents* events = BattleEvents::Instance();
  BattleEvents::RoundEvent* roundEnd = events ? BattleEvents::onRoundEnd() : nullptr;
  if (!roundEnd) return;
  roundEndToken_ = roundEnd->Add([this](int round) { OnRoundEnd(round); });
  roundEndOwner_ = events;
}

void PerformanceManager::OnDestroy() {
  // The token belongs to the events object it was taken from, so it is handed back only while that
  // object is still the instance.
  if (roundEndOwner_ && BattleEvents::Instance() == roundEndOwner_.Get())
    if (BattleEvents::RoundEvent* roundEnd = BattleEvents::onRoundEnd()) roundEnd->Remove(roundEndToken_);
  roundEndOwner_.Reset();
}

void PerformanceManager::OnRoundEnd(int /*round*/) { Clear(); }

void PerformanceManager::AddCommand(std::shared_ptr<PerformanceCommand> command, bool sort) {
  if (!command) return;
  commands_.push_back(std::move(command));
  if (sort) {
    SortCommands(commands_);
    if (!onCommandSorted_.Empty()) {
      const PerformanceCommandList snapshot = commands_;
      onCommandSorted_.Invoke(snapshot);
    }
  }
  // Listeners get a list of their own, made only when there are any.
  if (onCommandAdded_.Empty()) return;
  const PerformanceCommandList snapshot = commands_;
  onCommandAdded_.Invoke(snapshot);
}

bool PerformanceManager::Retire() {
  const PerformanceCommand* finished = current_.get();
  // Matched by pointer rather than popped from the front: a sorted add may have put a lower rank
  // ahead of the playing command, and Clear may already have dropped it.
  std::erase_if(commands_, [finished](const auto& c) { return c.get() == finished; });
  current_.reset();
  return true;
}

bool PerformanceManager::StartNext() {
  current_ = commands_.front();
  onCommandChanged_.Invoke(current_.get());
  current_->Start();
  return true;
}

}  // namespace Battle
