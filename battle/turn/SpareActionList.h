#pragma once
// A list of actions to gather a plan in, whose room is kept from one turn to the next: each plan
// would otherwise take and give back the same buffers. One list a use; a plan made while
// another is gathered (a listener planning again) takes a list of its own. The list is emptied
// when it goes, so the actions it held are let go where a local list would have let them go.
// A sequence's own list is one too: its room passes to a later turn's sequence.
#include <utility>

#include "battle/turn/TurnAction.h"

namespace Battle {

template <class Use>
class SpareActionList {
 public:
  SpareActionList() : list_(std::move(Spare())) { list_.clear(); }
  ~SpareActionList() {
    list_.clear();
    TurnActionList& spare = Spare();
    if (list_.capacity() > spare.capacity()) spare = std::move(list_);
  }
  SpareActionList(const SpareActionList&) = delete;
  SpareActionList& operator=(const SpareActionList&) = delete;

  TurnActionList& operator*() { return list_; }
  TurnActionList* operator->() { return &list_; }
  const TurnActionList& operator*() const { return list_; }
  const TurnActionList* operator->() const { return &list_; }

 private:
  // Actions are planned on the engine's thread only. Never destroyed: a list that outlives the
  // statics (a sequence kept by a scene torn down at exit) still gives its room back.
  static TurnActionList& Spare() {
    static TurnActionList& spare = *new TurnActionList;
    return spare;
  }

  TurnActionList list_;
};

}  // namespace Battle
