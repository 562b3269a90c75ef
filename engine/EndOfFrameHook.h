#pragma once
// A plain function called at the end of every frame, for work that a routine looping on
// WaitForEndOfFrame would do, without a coroutine to resume and refile each frame:
//
//   bool Flush(void* self) { static_cast<Log*>(self)->Flush(); return true; }
//   handle_ = engine::StartEndOfFrameHook(*this, &Flush, this);
//
// It is that routine in every other respect. It is called in the end-of-frame phase among the
// routines waiting there, in start order, from the end of the frame it is started in (the next
// frame's when started during the end-of-frame phase). Its host holds it as one of its routines:
// stopping it, the host's deactivation or destruction, and awaiting its handle work as for a
// routine. It ends when the step returns false, or throws, which is logged as a routine's
// exception is. The step may stop it; it then ends once the step has returned.
#include "engine/Routine.h"

namespace engine {

class Behaviour;

using EndOfFrameStep = bool (*)(void* context);

// Empty, with an error logged, where the host may not run routines (as StartRoutine).
RoutineHandle StartEndOfFrameHook(Behaviour& host, EndOfFrameStep step, void* context);

// Called by a step that, returning true, has nothing to do until what it watches changes: the hook
// rests from then on, passed over in its place, until woken. Woken, it is called from the end of
// this frame on (the next frame's where its place in this end of frame has passed), as if it had
// been called with nothing to do meanwhile. A call outside a step is of no effect.
void RestEndOfFrameHook();
// Wakes every resting hook of the step, and takes back a rest the step under way asked for. Any set
// of the time scale (Time::SetTimeScale) wakes every resting hook, as many watch it.
void WakeEndOfFrameHooks(EndOfFrameStep step);

}  // namespace engine
