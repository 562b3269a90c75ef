#pragma once
// What the actors' special states and the burst states need of the turn manager while it lives
// elsewhere: its turn events and a way to queue the special-state turn actions into the current
// turn. The turn manager installs itself into the slot while it exists.
#include <cstdint>

#include "app/ServiceSlot.h"
#include "battle/actors/ListenerEvent.h"

namespace Battle {

class Actor;

// (turn count, instant)
using TurnEvent = ListenerEvent<int32_t, bool>;

// Where a queued special-state action goes in the turn.
enum class SpecialTurnActionOrder : int32_t { Current = 0, EnemyBeforeAction = 1, BeginEnemyAction = 2 };

enum class SpecialTurnActionKind : int32_t {
  LongDown = 0,
  Activation = 1,
  ActivationEnd = 2,
  LongDownRecovery = 3,
  Skill = 4,
};

struct SpecialTurnAction {
  SpecialTurnActionKind kind = SpecialTurnActionKind::LongDown;
  Actor* actor = nullptr;
  SpecialTurnActionOrder order = SpecialTurnActionOrder::Current;
  int32_t priority = 0;
  // Added even when its order has already passed.
  bool forced = false;
  // The active skill of a `Skill` action.
  int32_t skillIndex = -1;
};

class ITurnManager {
 public:
  virtual ~ITurnManager() = default;
  virtual TurnEvent& onNextTurn() = 0;
  virtual TurnEvent& onBeginEndTurnAction() = 0;
  virtual TurnEvent& onEndTurn() = 0;
  // Whether a turn sequence is current; actions are only queued into one.
  virtual bool hasCurrent() const = 0;
  // Adds the action to the current sequence, sorted.
  virtual void AddSpecialTurnAction(const SpecialTurnAction& action) = 0;
  // The actor the current sequence plays next; none without a sequence or a next action.
  virtual Actor* nextActor() const { return nullptr; }

  static ITurnManager* Get() { return app::ServiceSlot<ITurnManager>::Get(); }
};

}  // namespace Battle
