#pragma once
// A list to gather in whose room is kept from one use to the next: each use would otherwise take
// and give back the same buffer. One list a use; a use begun while another gathers (a listener
// acting again) takes a list of its own. The list is emptied when it goes, so what it held is let
// go where a local list would have let it go.
#include <utility>

namespace Battle {

// `Use` tells the uses apart, so that each keeps the room it needs.
template <class List, class Use>
class SpareList {
 public:
  SpareList() : list_(std::move(Spare())) { list_.clear(); }
  ~SpareList() {
    list_.clear();
    // Swapped, not assigned: the spare's own room, if any, goes with this list, and no
    // moved-from list is let go of on the way.
    List& spare = Spare();
    if (list_.capacity() > spare.capacity()) spare.swap(list_);
  }
  SpareList(const SpareList&) = delete;
  SpareList& operator=(const SpareList&) = delete;

  List& operator*() { return list_; }
  List* operator->() { return &list_; }
  const List& operator*() const { return list_; }
  const List* operator->() const { return &list_; }

 private:
  // Used on the engine's thread only. Never destroyed: a list that outlives the statics (one kept
  // by a scene torn down at exit) still gives its room back.
  static List& Spare() {
    static List& spare = *new List;
    return spare;
  }

  List list_;
};

}  // namespace Battle
