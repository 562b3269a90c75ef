#pragma once
// Runs the started routines. Each waiting routine sits in the queue of the phase its wait
// ends in, so a routine costs nothing in the frames it sleeps through. Only engine sources
// include this.
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "engine/EndOfFrameHook.h"
#include "engine/PacedWait.h"
#include "engine/ParkedWait.h"
#include "engine/Routine.h"
#include "engine/detail/Clock.h"

namespace engine {
class Behaviour;
}

namespace engine::detail {

enum class Phase : uint8_t { Update, EndOfFrame, Fixed };

// A place in a queue. It stands only while `token` matches the task's slot, which moves on
// whenever the task waits again or ends. It carries the routine to resume, so that the frame
// loop goes from the ticket to the coroutine frame without a stop in between; that handle is
// only used once the token has been checked.
struct Ticket {
  Routine::Handle leaf;  // the innermost routine of the chain: the one that waits
  uint64_t sequence;     // start order of the task
  uint32_t slot;
  uint32_t token;
};

struct RoutineTask {
  Routine routine;
  Behaviour* host = nullptr;
  uint64_t sequence = 0;  // start order
  uint32_t slot = 0;      // the scheduler's record of it, while it runs
  uint32_t hostIndex = 0;  // its place in the host's list, while it has a host
  bool finished = false;
  RoutineTask* joined = nullptr;  // the task this one awaits
  std::vector<Ticket> joiners;    // the tasks awaiting this one
  // Set for an end-of-frame hook (engine/EndOfFrameHook.h), which has no routine.
  EndOfFrameStep hookStep = nullptr;
  void* hookContext = nullptr;
};

class Scheduler {
 public:
  // In line: every start and stop of a routine comes through here.
  static Scheduler& Get() {
    static Scheduler scheduler;
    return scheduler;
  }

  // Runs the routine at once up to its first wait, then schedules it. Whether the host may run
  // routines is the caller's to check.
  RoutineHandle Start(Behaviour& host, Routine routine);
  // See engine/EndOfFrameHook.h. The caller checks the host, as for Start.
  RoutineHandle StartHook(Behaviour& host, EndOfFrameStep step, void* context);
  // A routine that stops itself goes on until it next waits.
  void Stop(RoutineTask& task);
  void StopAll(Behaviour& host);
  // Resumes, in start order, the routines whose wait ends in this phase. Fixed runs once per
  // fixed step. Tested inline: most phases of most frames have nothing filed.
  [[gnu::always_inline]] void RunPhase(Phase phase) {
    if (phase == Phase::EndOfFrame) return RunEndOfFramePhase();
    if (phase == Phase::Update) return RunUpdate();
    if (Filed(phase)) RunFiled(phase);
  }
  // The end-of-frame phase, the clock marked as in it while it runs. Most frames' ends have
  // nothing (their one hook rests, or is not due yet): they neither run it nor mark the clock.
  [[gnu::always_inline]] void RunEndOfFramePhase() {
    if (theClock.frameCount < endQuietUntil_) [[likely]]
      return;
    theClock.inEndOfFrame = true;
    RunEndOfFrame();
    theClock.inEndOfFrame = false;
  }
  // Whether a fixed step would resume any routine.
  bool FixedFiled() const { return Filed(Phase::Fixed); }
  // See engine/EndOfFrameHook.h; a null step wakes every resting hook.
  void RestCurrentHook() { restAsked_ = true; }
  void WakeHooks(EndOfFrameStep step);
  // Stops every routine, running their locals' destructors, and empties every queue.
  void Reset();
  // See engine/PacedWait.h.
  bool PaceCurrent(PaceStep step, float elapsed, float goal, float* count);
  // See engine/ParkedWait.h.
  bool ParkCurrent(ParkedWait& park);
  void Unpark(ParkedWait& park);
  void Forget(ParkedWait& park);

 private:
  struct FrameEntry {
    Ticket ticket;
    int64_t due;  // a frame, or a fixed step
  };
  struct TimeEntry {
    Ticket ticket;
    double due;
  };
  // Tickets due in the frame after the one they were filed in. Filings come in frame order,
  // so the due ones are a prefix, and usually all of it.
  struct NextFrameQueue {
    std::vector<Ticket> tickets;
    int64_t lastFrame = -1;  // the frame of the latest filing
    size_t lastFrom = 0;     // where that frame's filings start
    bool sorted = true;      // in start order
    // By value, so a ticket the caller builds can stay in registers.
    [[gnu::always_inline]] void Push(Ticket ticket, int64_t frame) {
      // Most often the only ticket, a poll's filed again: an empty queue starts where it is,
      // and an empty queue is in order, so its count is not needed.
      if (tickets.empty()) {
        lastFrame = frame;
        lastFrom = 0;
        tickets.push_back(ticket);
        return;
      }
      if (frame != lastFrame) {
        lastFrame = frame;
        lastFrom = tickets.size();
      }
      if (!tickets.empty() && tickets.back().sequence > ticket.sequence) sorted = false;
      tickets.push_back(ticket);
    }
    // Whether TakeDue would take anything in this frame.
    bool AnyDue(int64_t frame) const { return !tickets.empty() && (lastFrame < frame || lastFrom != 0); }
    // Tested inline: in most frames one of the queues is empty. The usual case, all of it due
    // and nothing taken before it, is inline too: the buffers change hands, and what is left,
    // the other's empty buffer, is in order.
    void TakeDue(int64_t frame, std::vector<Ticket>& out, bool& outSorted) {
      if (tickets.empty()) return;
      if (lastFrame < frame && out.empty()) {
        out.swap(tickets);
        outSorted = outSorted && sorted;
        sorted = true;
        lastFrom = 0;
        return;
      }
      TakeDueNow(frame, out, outSorted);
    }
    void TakeDueNow(int64_t frame, std::vector<Ticket>& out, bool& outSorted);
    // Files tickets of this frame, in start order.
    void Absorb(std::vector<Ticket>& filed, int64_t frame);
    void Clear();
  };
  // Where the task's ticket is.
  enum class Queue : uint8_t { None, NextFrame, Seconds, Realtime, EndOfFrame, Fixed, Polled, Joining, Paced, Parked, Hook };
  // The flags of a slot, in one byte so that the frame loop tests them at once.
  enum : uint8_t {
    kRunning = 1,        // resumed, and not back yet; not set for the one the frame loop resumes
    kStopRequested = 2,  // stopped while running: it ends when it next waits
    kNested = 4,         // the leaf is not the task's own routine
  };
  // What the frame loop needs of a live task, kept together and apart from the task; small,
  // so that resuming many routines walks little memory, and only read by the loop for a
  // routine that waits for the next frame again. The task itself is in tasks_.
  struct Slot {
    uint32_t token = 0;
    Queue queue = Queue::None;
    uint8_t flags = 0;
    bool StopRequested() const { return flags & kStopRequested; }
    // Filed for the next frame, and no flag set: `queue` and `flags` as one number.
    static constexpr uint16_t kPlainNextFrame = static_cast<uint16_t>(Queue::NextFrame);
    uint16_t QueueAndFlags() const {
      uint16_t both;
      std::memcpy(&both, &queue, sizeof both);
      return both;
    }
    void SetRunning(bool on) { flags = on ? flags | kRunning : flags & ~kRunning; }
  };
  struct Now {
    int64_t frame = 0;
    double time = 0;
    double realtime = 0;
    int64_t fixedStep = 0;
    bool inEndOfFrame = false;
  };

  void ReadClock();
  // Whether anything waits in the phase's queues that this phase may resume; the clock is read
  // only when something does. A timed wait counts once its head is due, and a ticket once it
  // was filed before this frame: routines asleep cost the frames they sleep through nothing.
  // Paced waits count every frame, as each moves their count on.
  bool Filed(Phase phase) const {
    switch (phase) {
      case Phase::Update:
        return UnpolledDue() || polled_.AnyDue(theClock.frameCount);
      case Phase::EndOfFrame:
        return !endOfFrame_.empty();
      case Phase::Fixed:
        return !fixed_.empty();
    }
    return true;
  }
  // Whether the update phase has anything due besides polled waits.
  bool UnpolledDue() const { return UnpacedDue() || !paced_.empty(); }
  // Whether it has anything due besides polled and paced waits.
  bool UnpacedDue() const {
    const Clock& c = theClock;
    return nextFrame_.AnyDue(c.frameCount) ||
           (timedOrWoken_ && (!woken_.empty() || (!seconds_.empty() && seconds_.front().due <= c.time) ||
                              (!realtime_.empty() && realtime_.front().due <= c.realtime)));
  }
  void RunFiled(Phase phase);
  // The update phase. Most frames that resume anything poll one routine's wait and have nothing
  // else due: told here from the queues, that poll runs without the phase's general set-up. So
  // do the frames in which paced waits count on and none ends.
  [[gnu::always_inline]] void RunUpdate() {
    if (UnpacedDue()) return RunFiled(Phase::Update);
    if (!paced_.empty()) [[unlikely]]
      return RunPacedUpdate();
    if (!polled_.tickets.empty()) RunPolledOnly();  // which tells whether any is due
  }
  // Paced waits count on at once: if one ends, the whole phase runs (its take of the paced waits
  // then only takes); else only the polls, as above.
  void RunPacedUpdate();
  // The first half of TakePaced: every paced count moves on; whether one reached its goal.
  bool AdvancePaces();
  // Only polled tickets may be due: none, the one poll alone, or else the whole phase. The lone poll runs
  // outside a phase, as the hooks do, the clock read only where the wait ends.
  void RunPolledOnly();
  // The update phase's one due ticket is a poll's, filed before this frame, or stale: the
  // other queues have nothing due.
  bool PolledAlone(int64_t frame) const {
    if (polled_.tickets.size() != 1 || polled_.lastFrame >= frame) return false;
    const Ticket& ticket = polled_.tickets.front();
    const Slot& slot = slots_[ticket.slot];
    return slot.token != ticket.token || slot.queue == Queue::Polled;
  }
  void PollAlone();
  // PollAlone's two ways: the ticket still stands, or it does not.
  void PollStandingAlone();
  void DropLonePoll();
  [[gnu::noinline]] void PollAloneRest(const Ticket& ticket, bool over, bool failed, uint64_t epoch);
  // The end-of-frame phase of a frame not below endQuietUntil_, which it then works out again.
  void RunEndOfFrame();
  // Lowered where a routine is filed for the end of the frame, a hook is added, ends or wakes,
  // and when the world is reset.
  void EndNotQuiet() { endQuietUntil_ = INT64_MIN; }
  // The usual end of a frame: hooks, and no routine waiting for it. Outside a phase: a step
  // that starts or stops a routine reads the clock for it, as any caller outside one does.
  void RunHooksAlone();
  // The most usual end of a frame: one hook, none stale (the battle clock's). Run as the walk
  // would run it, in a function of its own that keeps little across the step's call; running,
  // it is told by its slot's flag, as a polled routine is, so no ticket is made for it.
  void RunOnlyHook();
  // Out of line: inlined in RunFiled, its loop over many tickets comes out slower.
  template <bool kWithHooks>
  void RunReady();
  // Runs the hooks due in this end-of-frame phase that started before `sequence`.
  void RunHooksBefore(uint64_t sequence);
  // `frame` is the clock's; the phase's clock is read only where the hook ends.
  void RunHook(size_t index, int64_t frame);
  void DropStaleHooks();
  bool Valid(const Ticket& ticket) const { return slots_[ticket.slot].token == ticket.token; }
  bool Running(uint32_t slot) const { return (current_ && current_->slot == slot) || (slots_[slot].flags & kRunning); }
  bool Resume(const Ticket& ticket);
  void AfterResume(RoutineTask& task);
  void Poll(Ticket ticket);
  void PollNow(const Ticket& ticket);
  // A poll's two halves: the predicate's answer, whether the wait is over (or failed); then
  // what that answer and the requests made in it file the routine under.
  // Waiting on is 1, so that a waitable's answer to keep waiting is the answer as it stands.
  enum class Answer : uint8_t { Over, WaitOn, Failed };  // failed is over too
  Answer Ask(const Ticket& ticket);
  void FilePolled(const Ticket& ticket, bool over, bool failed);
  void Schedule(RoutineTask& task);
  void End(RoutineTask& task);
  static void AddToHost(Behaviour& host, const std::shared_ptr<RoutineTask>& task);
  // In constant time, whatever else the host runs; the host's list is kept in no order.
  static void TakeFromHost(RoutineTask& task);
  void AddReady(const Ticket& ticket) {
    if (!ready_.empty() && ready_.back().sequence > ticket.sequence) readySorted_ = false;
    ready_.push_back(ticket);
  }
  void Take(std::vector<FrameEntry>& queue, int64_t upTo);
  void TakeFixed();
  void TakeDue(std::vector<TimeEntry>& heap, double upTo, uint32_t& stale);
  void DropStale(std::vector<TimeEntry>& heap, uint32_t& stale);
  void DropStaleFixed();
  void TakePaced();
  void DropStalePaced();
  void TakeWoken();
  // Files the tickets woken during the update phase's run, for later in that run, among the
  // tickets after `from`.
  void MergeWokenLater(size_t from);

  // Parked waits (engine/ParkedWait.h): the one the poll under way asked for; those woken for
  // the next update phase; those woken during the update phase's run for later in it. A
  // park holds the epoch it was made in, so that one made before a reset is never woken.
  // Ahead of the tasks: the waitables a task holds may go with it.
  ParkedWait* parkRequest_ = nullptr;
  std::vector<Ticket> woken_;
  // Set where woken_, seconds_ or realtime_ take a ticket; cleared where the update phase's take
  // leaves all three empty. Most frames have none: their test then reads this byte alone.
  bool timedOrWoken_ = false;
  std::vector<Ticket> wokenLater_;
  uint64_t epoch_ = 1;
  bool inUpdateRun_ = false;  // in the update phase's loop over the ready tickets
  bool wokeInRun_ = false;    // wokenLater_ has tickets: tested by that loop after each one
  // The start order of the ticket that loop is at, where current_ no longer tells it.
  uint64_t runSequence_ = 0;

  std::vector<Slot> slots_;
  std::vector<std::shared_ptr<RoutineTask>> tasks_;  // by slot, null where free
  std::vector<uint32_t> freeSlots_;
  uint64_t nextSequence_ = 0;

  NextFrameQueue nextFrame_;
  std::vector<TimeEntry> seconds_;   // min-heap on the scaled clock
  std::vector<TimeEntry> realtime_;  // min-heap on the real clock
  std::vector<FrameEntry> endOfFrame_;
  std::vector<FrameEntry> fixed_;
  NextFrameQueue polled_;
  // Waits counting a pace (engine/PacedWait.h), in no order: the ready list is sorted anyway.
  // The counts and goals are kept apart from the entries, side by side, so that a frame in which
  // none ends walks two plain arrays.
  struct PacedEntry {
    uint32_t pace;  // index into paces_
    float* count;   // the wait's own count, written when it ends
    Ticket ticket;
  };
  struct Pace {
    PaceStep step;
    float value;  // this frame's step
  };
  std::vector<PacedEntry> paced_;
  std::vector<float> pacedElapsed_;  // by entry
  std::vector<float> pacedGoal_;     // by entry
  std::vector<Pace> paces_;
  // What the wait being polled asked for; taken by Poll on its return.
  struct PaceRequest {
    bool asked = false;
    uint32_t pace = 0;
    float elapsed = 0, goal = 0;
    float* count = nullptr;
  };
  PaceRequest paceRequest_;
  // Set by what a frame's lone poll may do besides answering that its quick way out would pass
  // over: a pace or a park asked, a wake for later in the run, a stop of a running routine, a
  // reset. Cleared before that poll, so that one test after it tells all of them apart.
  bool pollAsked_ = false;
  bool pacesAdvanced_ = false;  // this frame's counts have moved on: TakePaced only takes
  bool polling_ = false;  // inside the predicate of a Poll-kind wait
  uint32_t stalePaced_ = 0;
  // Entries of stopped tasks still in the queues that keep them for long.
  uint32_t staleSeconds_ = 0, staleRealtime_ = 0, staleFixed_ = 0;

  // End-of-frame hooks, in start order (each starts after all those before it). One stays in
  // its place while it runs: it is due again in the next frame.
  struct HookEntry {
    uint64_t sequence;
    uint32_t slot;
    uint32_t token;
    int64_t due;  // a frame
    // The task's, kept here so that running it reads nothing else.
    EndOfFrameStep step;
    void* context;
  };
  // The due frame of a resting hook: past every frame, so the walks pass it over in its place.
  static constexpr int64_t kResting = INT64_MAX;
  std::vector<HookEntry> hooks_;
  // Up to this frame, not included, the end-of-frame phase has nothing to do: no routine waits
  // for it, and its one hook, none stale, is not due (none, or a resting one: never). Worked out
  // where the phase runs; lowered to the least where a change may give it work sooner, so a
  // frame's end that has nothing reads this and the clock.
  int64_t endQuietUntil_ = INT64_MIN;
  size_t hookAt_ = 0;        // the next to run in this end-of-frame phase
  size_t hooksDue_ = 0;      // those there when the phase began; the later ones are due later
  uint32_t staleHooks_ = 0;  // ended, still listed
  bool inHookRun_ = false;   // hooks_ is being walked: not swept
  // Asked by the step being called; cleared before each step, so it is that step's alone. A wake
  // meanwhile takes it back.
  bool restAsked_ = false;

  std::vector<Ticket> ready_;  // reused by every phase
  bool readySorted_ = true;
  Now now_;
  bool inPhase_ = false;
  // The ticket of the routine the frame loop is resuming or polling: running, without a write
  // to its slot.
  const Ticket* current_ = nullptr;
};

}  // namespace engine::detail
