#include "engine/detail/UpdateLists.h"

#include <algorithm>
#include <bit>
#include <utility>

#include "engine/Behaviour.h"
#include "engine/TypeRegistry.h"
#include "engine/UpdateHooks.h"
#include "engine/detail/Guarded.h"
#include "engine/detail/Lifecycle.h"

namespace engine::detail {
namespace {
constexpr uint8_t kBits[UpdateLists::kHookCount] = {kUpdateHook, kLateUpdateHook, kFixedUpdateHook};

// A suspended member's pointer carries this bit; it is never dereferenced so marked. A hole
// in the members is the bit alone, so the run tells who to call by one bit.
constexpr uintptr_t kSuspendedBit = 1;
Behaviour* const kHole = reinterpret_cast<Behaviour*>(kSuspendedBit);

bool IsMarked(const Behaviour* b) { return (reinterpret_cast<uintptr_t>(b) & kSuspendedBit) != 0; }
Behaviour* Unmarked(Behaviour* b) {
  return reinterpret_cast<Behaviour*>(reinterpret_cast<uintptr_t>(b) & ~kSuspendedBit);
}
Behaviour* Marked(Behaviour* b) { return reinterpret_cast<Behaviour*>(reinterpret_cast<uintptr_t>(b) | kSuspendedBit); }

constexpr size_t kWordBits = 64;
uint64_t BitOf(size_t place) { return uint64_t{1} << (place % kWordBits); }

// The walk by awake bits of a list of more than one word. Out of line: most lists have one word
// of places, and their run then keeps fewer registers across its calls.
// The awake places of one word, the word read again after every call; false once a call reset
// the world, which replaces the list's vectors (`words` was their first word).
template <class Call>
[[gnu::always_inline]] inline bool RunWord(const uint64_t* word, Behaviour* const* wordPlaces,
                                           const std::vector<uint64_t>& awake, const uint64_t* words, Call& call) {
  for (uint64_t bits = *word; bits != 0;) {
    const int bit = std::countr_zero(bits);
    Behaviour* b = wordPlaces[bit];
    Guarded([b, &call] { call(b); });
    if (awake.data() != words) return false;
    bits = *word & (~uint64_t{1} << bit);  // the places after this one
  }
  return true;
}

template <class Call>
[[gnu::noinline]] void RunWords(const std::vector<Behaviour*>& members, const std::vector<uint64_t>& awake,
                                Call call) {
  // A callable member has a word: the walk goes by pointers from the first word to the last.
  const uint64_t* const words = awake.data();
  const uint64_t* const end = words + awake.size();
  const uint64_t* word = words;
  Behaviour* const* wordPlaces = members.data();  // the places the word stands for
  do {
    if (!RunWord(word, wordPlaces, awake, words, call)) return;
    wordPlaces += kWordBits;
  } while (++word != end);
}

// One loop per hook: the hook is chosen once per run, not once per behaviour. Each member is
// read when the run gets to it, so one suspended, resumed or removed by a member called before
// is skipped or called as it stands then. Neither vector moves while the list runs; only a
// world reset replaces them, and then the run ends. A list nearly all awake is walked place by
// place; any other by its awake bits, each word read again after every call, so that the
// suspended and the holes cost nothing.
template <class Call>
void RunEach(const std::vector<Behaviour*>& members, const std::vector<uint64_t>& awake, size_t callable,
             size_t denseAbove, Call call) {
  Behaviour* const* const places = members.data();
  if (callable > denseAbove) {
    const size_t count = members.size();
    for (size_t i = 0; i < count; ++i) {
      if (Behaviour* b = places[i]; !IsMarked(b)) {
        Guarded([b, &call] { call(b); });
        if (members.data() != places) return;  // the world was reset
      }
    }
    return;
  }
  if (awake.end() - awake.begin() != 1) return RunWords(members, awake, call);
  // The one word, as the walk over words would go through it.
  RunWord(awake.data(), places, awake, awake.data(), call);
}

}  // namespace

void UpdateLists::Enter(Behaviour& b) {
  const uint8_t hooks = b.Type().hooks;
  for (int k = 0; k < kHookCount; ++k) {
    if (!(hooks & kBits[k]) || b.updateSlot_[k] != -1) continue;
    List& list = lists_[k];
    b.updateSlot_[k] = -static_cast<int32_t>(list.entering.size()) - 2;
    list.entering.push_back(&b);
    list.due.absorb = true;
  }
}

void UpdateLists::Leave(Behaviour& b) {
  for (int k = 0; k < kHookCount; ++k) {
    int32_t slot = b.updateSlot_[k];
    if (slot == -1) continue;
    List& list = lists_[k];
    if (slot >= 0) {
      Behaviour*& place = list.members[static_cast<size_t>(slot)];
      if (!IsMarked(place)) --list.callable;
      place = kHole;
      list.awake[static_cast<size_t>(slot) / kWordBits] &= ~BitOf(static_cast<size_t>(slot));
      ++list.holes;
      list.due.compact = list.holes * 4 > list.members.size();
    } else {
      list.entering[static_cast<size_t>(-slot - 2)] = nullptr;
      // Compacted here too, not only when the list runs: the fixed-update list does not run
      // while the time scale is 0, and enabling and disabling again and again must stay bounded.
      if (++list.enteringHoles * 2 > list.entering.size()) CompactEntering(static_cast<Hook>(k));
    }
    b.updateSlot_[k] = -1;
  }
}

// One run per hook, each with its list at a fixed place: the frame names the hook it runs.
template <UpdateLists::Hook kHook, class Call>
[[gnu::always_inline]] inline void UpdateLists::RunListedAs(Call call) {
  // Tested here: most runs have no newcomer, and the absorbing body is not inlined.
  if (theUpdateLists.lists_[kHook].due.absorb) theUpdateLists.Absorb(kHook);
  // Members never move while the list runs: entering ones wait in `entering`, leaving ones
  // leave a hole, so the index stays valid whatever a hook does.
  List& list = theUpdateLists.lists_[kHook];
  // Only a called member can resume another, so a run that starts with none callable calls none.
  if (list.callable != 0) RunEach(list.members, list.awake, list.callable, list.denseAbove, call);
  // Holes are skipped for a while rather than closed at once: closing moves every later
  // member, and a behaviour made and destroyed each frame would pay that in every frame.
  if (list.due.compact) theUpdateLists.Compact(kHook);
}

// Each on a line of its own: where the code before it in the binary ends moved the dispatch
// loop's place in its lines, and with it a frame of a thousand updates by a sixth.
[[gnu::aligned(64)]] void UpdateLists::RunUpdates() {
  RunListedAs<kUpdate>([](Behaviour* b) { b->Update(); });
}
[[gnu::aligned(64)]] void UpdateLists::RunLateUpdates() {
  RunListedAs<kLateUpdate>([](Behaviour* b) { b->LateUpdate(); });
}
void UpdateLists::RunFixedUpdates() {
  RunListedAs<kFixedUpdate>([](Behaviour* b) { b->FixedUpdate(); });
}

void UpdateLists::Suspend(Behaviour& b, Hook hook) {
  const int32_t slot = b.updateSlot_[hook];
  List& list = lists_[hook];
  if (slot >= 0) {
    Behaviour*& place = list.members[static_cast<size_t>(slot)];
    if (IsMarked(place)) return;
    place = Marked(place);
    --list.callable;
    list.awake[static_cast<size_t>(slot) / kWordBits] &= ~BitOf(static_cast<size_t>(slot));
  } else if (slot != -1) {
    Behaviour*& place = list.entering[static_cast<size_t>(-slot - 2)];
    place = Marked(place);
  }
}

void UpdateLists::Resume(Behaviour& b, Hook hook) {
  // In place: the run reads each member when it gets there, so one resumed ahead of it is called.
  const int32_t slot = b.updateSlot_[hook];
  List& list = lists_[hook];
  if (slot >= 0) {
    Behaviour*& place = list.members[static_cast<size_t>(slot)];
    if (!IsMarked(place)) return;
    place = Unmarked(place);
    ++list.callable;
    list.awake[static_cast<size_t>(slot) / kWordBits] |= BitOf(static_cast<size_t>(slot));
  } else if (slot != -1) {
    Behaviour*& place = list.entering[static_cast<size_t>(-slot - 2)];
    place = Unmarked(place);
  }
}

bool UpdateLists::Suspended(const Behaviour& b, Hook hook) const {
  const int32_t slot = b.updateSlot_[hook];
  if (slot == -1) return false;
  const List& list = lists_[hook];
  return IsMarked(slot >= 0 ? list.members[static_cast<size_t>(slot)] : list.entering[static_cast<size_t>(-slot - 2)]);
}

size_t UpdateLists::Count(Hook hook) const {
  const List& list = lists_[hook];
  size_t n = list.members.size() - list.holes;
  for (const Behaviour* b : list.entering) n += b ? 1 : 0;
  return n;
}

size_t UpdateLists::Places(Hook hook) const {
  const List& list = lists_[hook];
  return list.members.size() + list.entering.size();
}

void UpdateLists::Reset() {
  for (List& list : lists_) {
    for (Behaviour* b : list.members)
      if (Behaviour* u = Unmarked(b)) std::fill(std::begin(u->updateSlot_), std::end(u->updateSlot_), -1);
    for (Behaviour* b : list.entering)
      if (b) std::fill(std::begin(Unmarked(b)->updateSlot_), std::end(Unmarked(b)->updateSlot_), -1);
    // The next world fills the lists about as far as this one did: they keep their room, so
    // that it does not grow them again from nothing. The members and their bits take fresh
    // blocks, made before the old ones go, so that a run under way (one of its calls reset the
    // world) sees its list move and stops.
    List fresh;
    fresh.members.reserve(list.members.capacity());
    fresh.awake.reserve(list.awake.capacity());
    fresh.entering = std::move(list.entering);
    fresh.entering.clear();
    fresh.absorbing = std::move(list.absorbing);
    fresh.absorbing.clear();
    list = std::move(fresh);
  }
}

void UpdateLists::Absorb(Hook hook) {
  List& list = lists_[hook];
  if (list.entering.empty()) return;
  // Swapped with a buffer kept between runs, so entering allocates nothing once warmed up.
  std::vector<Behaviour*>& entering = list.absorbing;
  entering.swap(list.entering);
  // Only a leave since the last compaction leaves a null, and most runs take in none that left.
  if (std::exchange(list.enteringHoles, 0) != 0) std::erase(entering, nullptr);
  list.due.absorb = false;
  if (entering.empty()) return;
  const auto runsEarlier = [hook](Behaviour* a, Behaviour* b) {
    return RunKey(Unmarked(a), hook) < RunKey(Unmarked(b), hook);
  };
  if (!std::is_sorted(entering.begin(), entering.end(), runsEarlier))
    std::sort(entering.begin(), entering.end(), runsEarlier);
  // Runs after every member, even one that left since: the holes may stay where they are.
  const bool appendOnly = RunKey(Unmarked(entering.front()), hook) > list.lastOrder;
  if (!appendOnly && list.holes) Compact(hook);
  for (const Behaviour* b : entering) list.callable += IsMarked(b) ? 0 : 1;
  auto& members = list.members;
  const size_t firstNew = members.size();
  list.lastOrder = std::max(list.lastOrder, RunKey(Unmarked(entering.back()), hook));
  size_t from = firstNew;
  if (appendOnly) {
    members.insert(members.end(), entering.begin(), entering.end());
  } else {
    // A behaviour enabled again goes back to its place by creation. Merged from the back, the
    // entering ones read from their own buffer, as the stable merge would place them (a member
    // ahead of an entering one of the same key), with no buffer borrowed for it.
    // The members ahead of the first one placed stay where they were, stamped as they were.
    members.resize(firstNew + entering.size());
    // The key of the entering one to place next is worked out once, not at every member it passes.
    size_t old = firstNew;
    size_t next = entering.size();
    size_t at = members.size();
    uint64_t nextKey = RunKey(Unmarked(entering[next - 1]), hook);
    while (next > 0) {
      if (old > 0 && nextKey < RunKey(Unmarked(members[old - 1]), hook)) {
        members[--at] = members[--old];
      } else {
        members[--at] = entering[--next];
        if (next > 0) nextKey = RunKey(Unmarked(entering[next - 1]), hook);
      }
    }
    from = at;
  }
  list.due.compact = list.holes * 4 > members.size();
  for (size_t i = from; i < members.size(); ++i) Unmarked(members[i])->updateSlot_[hook] = static_cast<int32_t>(i);
  MarkAwake(list, from);
  entering.clear();
}

void UpdateLists::Compact(Hook hook) {
  List& list = lists_[hook];
  auto& members = list.members;
  size_t kept = 0;
  for (size_t i = 0; i < members.size(); ++i) {
    Behaviour* b = members[i];
    if (!Unmarked(b)) continue;  // a hole
    if (kept != i) {
      members[kept] = b;
      Unmarked(b)->updateSlot_[hook] = static_cast<int32_t>(kept);
    }
    ++kept;
  }
  members.resize(kept);
  list.holes = 0;
  list.due.compact = false;
  list.lastOrder = members.empty() ? 0 : RunKey(Unmarked(members.back()), hook);
  MarkAwake(list, 0);
}

// In line in both callers: a compaction's, from the first place, then clears nothing by halves.
[[gnu::always_inline]] void UpdateLists::MarkAwake(List& list, size_t from) {
  const size_t count = list.members.size();
  // callable * 4 > count * 3 exactly when callable > count * 3 / 4, rounded down.
  list.denseAbove = count * 3 / 4;
  std::vector<uint64_t>& awake = list.awake;
  awake.resize((count + kWordBits - 1) / kWordBits);
  // Cleared from `from` on first: no bit is ever left past the last member.
  if (const size_t first = from / kWordBits; first < awake.size()) {
    awake[first] &= BitOf(from) - 1;
    std::fill(awake.begin() + static_cast<ptrdiff_t>(first) + 1, awake.end(), 0);
  }
  for (size_t i = from; i < count; ++i)
    if (!IsMarked(list.members[i])) awake[i / kWordBits] |= BitOf(i);
}

void UpdateLists::CompactEntering(Hook hook) {
  List& list = lists_[hook];
  auto& entering = list.entering;
  size_t kept = 0;
  for (size_t i = 0; i < entering.size(); ++i) {
    Behaviour* b = entering[i];
    if (!b) continue;
    if (kept != i) {
      entering[kept] = b;
      Unmarked(b)->updateSlot_[hook] = -static_cast<int32_t>(kept) - 2;
    }
    ++kept;
  }
  entering.resize(kept);
  list.enteringHoles = 0;
  list.due.absorb = kept != 0;
}

uint64_t UpdateLists::RunKey(const Behaviour* b, Hook hook) {
  // Creation numbers stay far below 2^56; the priority takes the top byte.
  constexpr int kPriorityShift = 56;
  const uint64_t priority = hook == kLateUpdate ? static_cast<uint64_t>(b->Type().lateUpdatePriority + 128) : 128;
  return (priority << kPriorityShift) | (b->order_ & ((uint64_t{1} << kPriorityShift) - 1));
}

}  // namespace engine::detail

namespace engine {

// One entry per hook and way: each finds its list at a fixed place, not from the hook.
namespace detail {
[[gnu::flatten]] void SuspendUpdate(Behaviour& behaviour) { theUpdateLists.Suspend(behaviour, UpdateLists::kUpdate); }
[[gnu::flatten]] void SuspendLateUpdate(Behaviour& behaviour) { theUpdateLists.Suspend(behaviour, UpdateLists::kLateUpdate); }
[[gnu::flatten]] void SuspendFixedUpdate(Behaviour& behaviour) {
  theUpdateLists.Suspend(behaviour, UpdateLists::kFixedUpdate);
}
[[gnu::flatten]] void ResumeUpdate(Behaviour& behaviour) { theUpdateLists.Resume(behaviour, UpdateLists::kUpdate); }
[[gnu::flatten]] void ResumeLateUpdate(Behaviour& behaviour) { theUpdateLists.Resume(behaviour, UpdateLists::kLateUpdate); }
[[gnu::flatten]] void ResumeFixedUpdate(Behaviour& behaviour) { theUpdateLists.Resume(behaviour, UpdateLists::kFixedUpdate); }
}  // namespace detail

void SuspendUpdateUntilSubtreeChanges(Behaviour& behaviour) { detail::Lifecycle::Get().WatchSubtree(behaviour); }

bool IsUpdateHookSuspended(const Behaviour& behaviour, UpdateHook hook) {
  return detail::UpdateLists::Get().Suspended(behaviour, static_cast<detail::UpdateLists::Hook>(hook));
}

}  // namespace engine
