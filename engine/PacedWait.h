#pragma once
// Waits that count a quantity every frame adds the same step to (battle time, say): instead of
// being polled each frame, such a wait can hand itself to the scheduler, which adds the step
// of each frame to it and resumes its routine once the count reaches the goal. The sum is made
// exactly as the wait's own poll made it, one addition a frame in single precision, and its
// routine resumes in the same frame and in the same order as if it had been polled.
namespace engine {

// The step of the frame running; read once a frame, at the start of the routines' update
// phase, for every wait of the pace. The pace's own contract must keep it still through that
// phase.
using PaceStep = float (*)();

// Called from the KeepWaiting of a waitable a routine awaits, while the scheduler polls it and
// after the wait has counted this frame: the scheduler stops polling it and from the next
// frame on adds `step()` to `elapsed` each frame, resuming the routine once `elapsed < goal`
// no longer holds, and storing the count it reached in `*count` just before (it must stay
// valid while the routine waits). Returns false, and changes nothing, anywhere else (a poll by
// hand, or inside another wait's predicate): the caller then goes on being polled.
bool PaceCurrentWait(PaceStep step, float elapsed, float goal, float* count);

}  // namespace engine
