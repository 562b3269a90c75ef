#pragma once
// One character's actions of a phase played in order as a single entry of the turn: each inner
// action takes at least a frame to start and one to end.
#include <functional>
#include <memory>
#include <utility>

#include "battle/actors/ListenerEvent.h"
#include "battle/turn/TurnAction.h"

namespace Battle {

class ActionBlock : public TurnActionOf<ActionBlock> {
 public:
  using ActionChanged = std::function<void(TurnAction*)>;

  // The block takes its actor, phase and priority from the first action; `actions` must not be
  // empty unless an actor-less block is wanted. This one tells nobody of its actions.
  explicit ActionBlock(TurnActionList actions);
  ActionBlock(TurnActionList actions, ActionChanged onActionChanged);
  // Raises a copy of `listeners`: those listening now, kept by the block itself rather than in
  // a handler, which would be allocated for each block.
  ActionBlock(TurnActionList actions, const ListenerEvent<TurnAction*>& listeners);
  ~ActionBlock() override;

  void Start() override {}
  bool Update() override;

  const TurnActionList& actions() const { return actions_.list; }
  TurnAction* current() const { return current_.get(); }

 private:
  // The block's own list. When the block goes its actions go as a member list's would, and its
  // room is kept for a later turn's block.
  struct OwnList {
    explicit OwnList(TurnActionList actions) : list(std::move(actions)) {}
    OwnList(const OwnList&) = default;
    OwnList& operator=(const OwnList&) = default;
    ~OwnList();
    TurnActionList list;
  };

  OwnList actions_;
  std::shared_ptr<TurnAction> current_;
  ActionChanged onActionChanged_;
  ListenerEvent<TurnAction*> listeners_;
};

}  // namespace Battle
