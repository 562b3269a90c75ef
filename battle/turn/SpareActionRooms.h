#pragma once
// The rooms of action lists that outlive the plan that filled them, as a block's own list does:
// given back empty when their holder goes and taken by the next plan, so each turn's blocks
// reuse the buffers of the last turn's instead of taking new ones from the heap. A few are kept.
// On the engine's thread only, as the actions are.
#include <array>
#include <cstddef>
#include <utility>
#include <vector>

#include "battle/turn/TurnAction.h"

namespace Battle {

class SpareActionRooms {
 public:
  // An empty list, with a room given back earlier when there is one.
  static TurnActionList Take() {
    Kept& kept = Rooms();
    TurnActionList list;
    if (kept.count > 0) list.swap(kept.rooms[--kept.count]);
    return list;
  }
  // Keeps the room of `list`, which must already be empty: its actions go where its holder let
  // them go, not here. A kept room leaves `list` with none.
  static void Give(TurnActionList&& list) {
    Kept& kept = Rooms();
    if (list.capacity() == 0 || !list.empty() || kept.count == kKept) return;
    kept.rooms[kept.count++].swap(list);
  }

 private:
  static constexpr size_t kKept = 8;
  // The rooms are swapped in and out of fixed places: the places above the count hold no room,
  // so neither a take nor a give has a list to let go of.
  struct Kept {
    std::array<TurnActionList, kKept> rooms;
    size_t count = 0;
  };
  // Never destroyed: a block that outlives the statics still gives its room back.
  static Kept& Rooms() {
    static Kept& kept = *new Kept;
    return kept;
  }
};

}  // namespace Battle
