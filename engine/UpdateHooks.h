#pragma once
// Lets a behaviour with nothing to do stop being called for one per-frame hook, and be called
// again once it has work. A suspended hook keeps the behaviour's place in its list: resumed
// while the list runs, it is called in that same run when its place is still ahead, as if it
// had never been suspended. Leaving the lists (disable, deactivation, destruction) ends the
// suspension, so a behaviour enabled again is called until it suspends again; a behaviour that
// is not listed yet (before its Start) cannot suspend.
#include <cstdint>

namespace engine {

class Behaviour;

enum class UpdateHook : uint8_t { Update = 0, LateUpdate = 1, FixedUpdate = 2 };

namespace detail {
void SuspendUpdate(Behaviour& behaviour);
void SuspendLateUpdate(Behaviour& behaviour);
void SuspendFixedUpdate(Behaviour& behaviour);
void ResumeUpdate(Behaviour& behaviour);
void ResumeLateUpdate(Behaviour& behaviour);
void ResumeFixedUpdate(Behaviour& behaviour);
}  // namespace detail

// Inline: the callers name the hook, which then picks its own entry, many times a frame.
inline void SuspendUpdateHook(Behaviour& behaviour, UpdateHook hook) {
  switch (hook) {
    case UpdateHook::Update: return detail::SuspendUpdate(behaviour);
    case UpdateHook::LateUpdate: return detail::SuspendLateUpdate(behaviour);
    case UpdateHook::FixedUpdate: return detail::SuspendFixedUpdate(behaviour);
  }
}
inline void ResumeUpdateHook(Behaviour& behaviour, UpdateHook hook) {
  switch (hook) {
    case UpdateHook::Update: return detail::ResumeUpdate(behaviour);
    case UpdateHook::LateUpdate: return detail::ResumeLateUpdate(behaviour);
    case UpdateHook::FixedUpdate: return detail::ResumeFixedUpdate(behaviour);
  }
}
bool IsUpdateHookSuspended(const Behaviour& behaviour, UpdateHook hook);
// Suspends the behaviour's Update until its object's subtree next changes (the object's
// SubtreeVersion moves), and resumes it then, as ResumeUpdateHook would at that moment: for a
// behaviour whose Update only looks for such a change. Leaving the lists, or ResumeUpdateHook,
// ends the suspension as well; a behaviour that is not listed yet is not suspended.
void SuspendUpdateUntilSubtreeChanges(Behaviour& behaviour);

}  // namespace engine
