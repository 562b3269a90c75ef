#include "battle/turn/PerformanceManager.h"

#include <algorithm>

#include "battle/flow/BattleEvents.h"

namespace Battle {

void PerformanceManager::Awake() { Create(false, GetSceneObject()); }

void PerformanceManager::Start() {
  BattleEvents* events = BattleEvents::Instance();
  BattleEvents::RoundEvent* roundEnd = events ? BattleEvents::onRoundEnd() : nullptr;
  if (!roundEnd) return;
  roundEndToken_ = roundEnd->Add([this](int round) { OnRoundEnd(round); });
  roundEndOwner_ = events;
}

void PerformanceManager::OnDestroy() {
  if (roundEndOwner_ && BattleEvents::Instance() == roundEndOwner_.Get())
    if (BattleEvents::RoundEvent* roundEnd = BattleEvents::onRoundEnd()) roundEnd->Remove(roundEndToken_);
  roundEndOwner_.Reset();
}

void PerformanceManager::OnRoundEnd(int /*round*/) { Clear(); }

void PerformanceManager::AddCommand(std::shared_ptr<PerformanceCommand> command, bool sort) {
  if (!command) return;
  commands_.push_back(std::move(command));
  if (sort) {
    std::stable_sort(commands_.begin(), commands_.end(), [](const auto& x, const auto& y) {
      return PerformanceCommandComparer::Compare(*x, *y) < 0;
    });
    const PerformanceCommandList snapshot = commands_;
    onCommandSorted_.Invoke(snapshot);
  }
  const PerformanceCommandList snapshot = commands_;
  onCommandAdded_.Invoke(snapshot);
}

bool PerformanceManager::Process() {
  if (current_) {
    if (!current_->Update()) {
      const PerformanceCommand* finished = current_.get();
      std::erase_if(commands_, [finished](const auto& c) { return c.get() == finished; });
      current_.reset();
    }
    return true;
  }
  if (commands_.empty()) return false;
  current_ = commands_.front();
  onCommandChanged_.Invoke(current_.get());
  current_->Start();
  return true;
}

}  // namespace Battle
