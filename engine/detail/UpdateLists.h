#pragma once
// The per-frame update lists. A list holds exactly the behaviours that are started, active and
// enabled and whose type overrides its hook; the life-cycle dispatcher enters and removes them
// on start, enable, disable, activation and destruction, so any other behaviour costs nothing
// per frame. Calls run in creation order; LateUpdate runs by the type's late-update priority
// first (TypeInfo::lateUpdatePriority), then creation order. A behaviour that enters while its list runs waits
// for the next run; one that leaves is skipped at once.
//
// A behaviour's slot per list: -1 outside it, i >= 0 at members[i], -(i + 2) at entering[i].
// A suspended hook keeps its place, marked in the pointer's low bit, and is skipped by the run
// (see engine/UpdateHooks.h). The run goes by a bit per place of who may be called, so the
// suspended and the holes cost it nothing; a list whose members are all suspended is not
// walked at all.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

namespace engine {
class Behaviour;
}

namespace engine::detail {

class UpdateLists {
 public:
  enum Hook : uint8_t { kUpdate = 0, kLateUpdate = 1, kFixedUpdate = 2, kHookCount = 3 };

  // In line: the lists' one instance has a fixed place, which the frame then reads without a
  // pointer kept across its calls.
  static UpdateLists& Get();

  // Enters the lists of every hook the behaviour's type overrides; no-op where it already is.
  void Enter(Behaviour& behaviour);
  void Leave(Behaviour& behaviour);
  // Tested inline: a list with nobody to call, take in or close up does nothing.
  void Run(Hook hook) {
    if (!HasWork(hook)) return;
    switch (hook) {
      case kUpdate: return RunUpdates();
      case kLateUpdate: return RunLateUpdates();
      default: return RunFixedUpdates();
    }
  }
  bool HasWork(Hook hook) const {
    const List& list = lists_[hook];
    return list.callable != 0 || list.due.Any();
  }
  // Skips or calls again one hook of a listed behaviour; no-op where it is not listed.
  void Suspend(Behaviour& behaviour, Hook hook);
  void Resume(Behaviour& behaviour, Hook hook);
  bool Suspended(const Behaviour& behaviour, Hook hook) const;
  // Members of a list, entering ones included (for tests and benchmarks).
  size_t Count(Hook hook) const;
  // Places the list holds, empty ones included (for tests).
  size_t Places(Hook hook) const;
  void Reset();

 private:
  struct List {
    std::vector<Behaviour*> members;   // creation order; a hole where one left; tagged while suspended
    std::vector<Behaviour*> entering;  // since the last run; null where one left again
    std::vector<Behaviour*> absorbing;  // Absorb's buffer, kept for its capacity
    std::vector<uint64_t> awake;  // a bit per place of members: set where neither a hole nor suspended
    size_t holes = 0;
    size_t callable = 0;  // members neither holes nor suspended
    // Three quarters of the places, rounded down: with more callable than this, a run walks place
    // by place. Kept where the places change, so a run compares two numbers it has at hand.
    size_t denseAbove = 0;
    size_t enteringHoles = 0;
    // What gives a run work besides a callable member, kept where it changes, so that the
    // frame's test of an idle list reads the count and one word.
    struct Due {
      bool absorb = false;   // `entering` is not empty
      bool compact = false;  // more than a quarter of the places are holes: the next run closes them
      bool Any() const {
        uint16_t both;
        std::memcpy(&both, this, sizeof both);
        return both != 0;
      }
    };
    static_assert(sizeof(Due) == sizeof(uint16_t));
    Due due;
    uint64_t lastOrder = 0;  // run key of the latest member to enter; it may have left

  };
  // Creation order, behind the type's priority in the late-update list.
  static uint64_t RunKey(const Behaviour* b, Hook hook);
  // A run of one hook's list; the hook is known where it is called. Static: the lists' one
  // instance has a fixed place, so a run reads its list there and keeps no pointer across calls.
  static void RunUpdates();
  static void RunLateUpdates();
  static void RunFixedUpdates();
  template <Hook kHook, class Call>
  static void RunListedAs(Call call);
  void Absorb(Hook hook);
  void Compact(Hook hook);
  void CompactEntering(Hook hook);
  // Sets the awake bits of the places from `from` on from the members' marks.
  static void MarkAwake(List& list, size_t from);

  List lists_[kHookCount];
};

// Constant-initialised: the hooks' suspends and resumes, many a frame, reach it without a guard.
inline constinit UpdateLists theUpdateLists;
inline UpdateLists& UpdateLists::Get() { return theUpdateLists; }

}  // namespace engine::detail
