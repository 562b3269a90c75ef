#include "battle/skill/triggers/OnTurnCount.h"

#include "battle/turn/ITurnManager.h"

namespace Battle::Skill::Triggers {

void OnTurnCount::OnSetEnabled(bool value) {
  ITurnManager* turns = ITurnManager::Get();
  if (!turns) {
    subscribed_ = false;
    return;
  }
  if (value && !subscribed_) {
    turns->onNextTurn().Add(this, &OnTurnCount::OnNextTurn);
    subscribed_ = true;
  } else if (!value && subscribed_) {
    turns->onNextTurn().Remove(this, &OnTurnCount::OnNextTurn);
    subscribed_ = false;
  }
}

}  // namespace Battle::Skill::Triggers
