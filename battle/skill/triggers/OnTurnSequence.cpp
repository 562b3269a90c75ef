#include "battle/skill/triggers/OnTurnSequence.h"

#include "battle/skill/ObjectCast.h"
#include "battle/skill/triggers/TriggerSources.h"
#include "battle/turn/TurnManager.h"

namespace Battle::Skill::Triggers {

namespace {
std::shared_ptr<TurnSequence> CurrentSequence() {
  auto* turns = ObjectAs<TurnManager>(ITurnManager::Get());
  return turns ? turns->current() : nullptr;
}
}  // namespace

void OnTurnSequence::FollowCurrentSequence() {
  orderChanged_.Unlink();
  sequence_.reset();
  std::shared_ptr<TurnSequence> sequence = CurrentSequence();
  if (!sequence) return;
  sequence_ = sequence;
  // The followed sequence stays in `sequence_` until the link is undone, and the destructor
  // undoes it first, so the test reads a live member.
  orderChanged_.Link(sequence->onOrderChanged(),
                     Guard<TurnActionOrder>([this](TurnActionOrder order) { OnOrderChanged(order); }),
                     [this] { return !sequence_.expired(); });
}

void OnTurnSequence::OnNextTurn(int32_t /*turn*/, bool /*instant*/) { FollowCurrentSequence(); }

void OnTurnSequence::OnOrderChanged(TurnActionOrder order) {
  // Every phase of every turn comes here: the other phases count nothing, so they return before
  // the current turn is looked up and held.
  if (order != value()) return;
  std::shared_ptr<TurnSequence> sequence = CurrentSequence();
  if (sequence && !sequence->instant()) CountUp();
}

void OnTurnSequence::OnSetEnabled(bool value) {
  nextTurn_.Unlink();
  orderChanged_.Unlink();
  sequence_.reset();
  if (!value) return;
  ITurnManager* turns = ITurnManager::Get();
  if (!turns) return;
  nextTurn_.Link(turns->onNextTurn(),
                 Guard<int32_t, bool>([this](int32_t turn, bool instant) { OnNextTurn(turn, instant); }),
                 WhileInstalled(turns));
  FollowCurrentSequence();
}

}  // namespace Battle::Skill::Triggers
