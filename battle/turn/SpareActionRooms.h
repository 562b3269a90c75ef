#pragma once
// The rooms of action lists that outlive the plan that filled them, as a block's own list does:
// given back empty when their holder goes and taken by the next plan, so each turn's blocks
// reuse the buffers of the last turn's instead of taking new ones from the heap. A few are kept.
// On the engine's thread only, as the actions are.
#include <cstddef>
#include <utility>
#include <vector>

#include "battle/turn/TurnAction.h"

namespace Battle {

class SpareActionRooms {
 public:
  // An empty list, with a room given back earlier when there is one.
  static TurnActionList Take() {
    std::vector<TurnActionList>& rooms = Rooms();
    if (rooms.empty()) return {};
    TurnActionList list = std::move(rooms.back());
    rooms.pop_back();
    return list;
  }
  // Keeps the room of `list`, which must already be empty: its actions go where its holder let
  // them go, not here.
  static void Give(TurnActionList&& list) {
    std::vector<TurnActionList>& rooms = Rooms();
    if (list.capacity() == 0 || !list.empty() || rooms.size() == kKept) return;
    rooms.push_back(std::move(list));
  }

 private:
  static constexpr size_t kKept = 8;
  // Never destroyed: a block that outlives the statics still gives its room back.
  static std::vector<TurnActionList>& Rooms() {
    static std::vector<TurnActionList>& rooms = []() -> std::vector<TurnActionList>& {
      auto* made = new std::vector<TurnActionList>;
      made->reserve(kKept);
      return *made;
    }();
    return rooms;
  }
};

}  // namespace Battle
