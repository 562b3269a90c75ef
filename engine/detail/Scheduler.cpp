#include "engine/detail/Scheduler.h"

#include <algorithm>
#include <cstddef>
#include <exception>
#include <memory>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "engine/Debug.h"
#include "engine/Behaviour.h"
#include "engine/detail/Clock.h"
#include "engine/detail/FramePool.h"
#include "engine/detail/NestedScratch.h"

namespace engine::detail {
namespace {

// The scheduler's only way to the clock.
const Clock& C() { return TheClock(); }

// Below this many, stale entries cost less than sweeping them out.
constexpr uint32_t kStaleSweep = 64;

bool Later(const auto& a, const auto& b) { return a.due > b.due; }
bool EarlierStart(const Ticket& a, const Ticket& b) { return a.sequence < b.sequence; }

// A task and its counts in one pooled block: a task is made for every routine started, and most
// battles start many that end at once.
std::shared_ptr<RoutineTask> NewTask() { return std::allocate_shared<RoutineTask>(PoolAllocator<RoutineTask>{}); }

// A free slot for a new task, or a new one at the end. In line: every start takes one.
template <class Slots, class Tasks>
[[gnu::always_inline]] inline uint32_t TakeSlot(Slots& slots, Tasks& tasks, std::vector<uint32_t>& freeSlots) {
  if (freeSlots.empty()) {
    slots.emplace_back();
    tasks.emplace_back();
    return static_cast<uint32_t>(slots.size() - 1);
  }
  const uint32_t slot = freeSlots.back();
  freeSlots.pop_back();
  return slot;
}

// What a hook's step threw, logged as a routine's exception is.
[[gnu::cold]] void LogStepFailure() {
  try {
    throw;
  } catch (const std::exception& e) {
    Debug::LogException(std::string("routine ended by an exception: ") + e.what());
  } catch (...) {
    Debug::LogException("routine ended by an unknown exception");
  }
}

[[gnu::cold, gnu::noinline]] void LogFailure(const char* context) {
  try {
    throw;
  } catch (const std::exception& e) {
    Debug::LogException(std::string(context) + e.what());
  } catch (...) {
    Debug::LogException(std::string(context) + "unknown exception");
  }
}

}  // namespace

void Scheduler::ReadClock() {
  const Clock& c = C();
  now_ = {c.frameCount, c.time, c.realtime, c.fixedStepCount, c.inEndOfFrame};
}

// The task is owned by its record and its host alone: nothing the first step does ends a
// routine that is running, and the record keeps it until it ends, so no third count is taken
// here for the start. Its handle is made once the first step is back, and only for a routine
// that goes on: one that ended there had no other owner, so a handle to it would already be
// empty, and the task then goes with no weak count left to free it later.
RoutineHandle Scheduler::Start(Behaviour& host, Routine routine) {
  if (!inPhase_) ReadClock();
  RoutineTask* task = nullptr;
  uint32_t slotIndex = 0;
  {
    std::shared_ptr<RoutineTask> owned = NewTask();
    task = owned.get();
    // The task's routine is empty: the frame changes hands without an assignment's test of it.
    task->routine.handle_ = std::exchange(routine.handle_, {});
    task->host = &host;
    task->sequence = nextSequence_++;
    slotIndex = task->slot = TakeSlot(slots_, tasks_, freeSlots_);
    Slot& slot = slots_[slotIndex];
    slot.queue = Queue::None;
    slot.flags = kRunning;
    AddToHost(host, owned);
    tasks_[slotIndex] = std::move(owned);
  }
  // A routine started from a wait's predicate is not that wait.
  const bool polling = std::exchange(polling_, false);
  const uint64_t epoch = epoch_;  // a reset takes the task with it
  task->routine.Begin();
  polling_ = polling;
  if (epoch_ != epoch) [[unlikely]]
    return {};
  Slot& slot = slots_[slotIndex];
  slot.SetRunning(false);
  if (slot.StopRequested() || task->routine.Done()) {
    End(*task);
    return {};
  }
  Schedule(*task);
  return RoutineHandle(tasks_[slotIndex]);
}

RoutineHandle Scheduler::StartHook(Behaviour& host, EndOfFrameStep step, void* context) {
  if (!inPhase_) ReadClock();
  std::shared_ptr<RoutineTask> owned = NewTask();
  RoutineTask& task = *owned;
  task.host = &host;
  task.sequence = nextSequence_++;
  task.hookStep = step;
  task.hookContext = context;
  task.slot = TakeSlot(slots_, tasks_, freeSlots_);
  Slot& slot = slots_[task.slot];
  slot.queue = Queue::Hook;
  slot.flags = 0;
  RoutineHandle handle(owned);
  AddToHost(host, owned);
  tasks_[task.slot] = std::move(owned);
  // Due as a routine that waits for the end of the frame from here would be.
  hooks_.push_back({task.sequence, task.slot, ++slot.token, now_.frame + (now_.inEndOfFrame ? 1 : 0), step, context});
  EndNotQuiet();
  return handle;
}

void Scheduler::Stop(RoutineTask& task) {
  if (task.finished) return;
  if (Running(task.slot)) {
    slots_[task.slot].flags |= kStopRequested;
    pollAsked_ = true;
    return;
  }
  if (!inPhase_) ReadClock();
  End(task);
}

void Scheduler::StopAll(Behaviour& host) {
  if (host.routines_.empty()) return;
  if (!inPhase_) ReadClock();
  // Mostly one routine, often the caller itself (a routine that hides its own object): the
  // same steps as below, without the sort and the kept storage.
  if (host.routines_.size() == 1) {
    std::shared_ptr<RoutineTask>& only = host.routines_.front();
    if (!only->finished && Running(only->slot)) {
      slots_[only->slot].flags |= kStopRequested;
      pollAsked_ = true;
      only->hostIndex = 0;  // it ends, and leaves the host, when it next waits
      return;
    }
    // Let go of only once the host's list is empty: its locals' destructors may start or stop
    // routines of this host.
    const std::shared_ptr<RoutineTask> task = std::move(only);
    host.routines_.clear();
    if (task->finished) return;
    task->host = nullptr;
    End(*task);
    return;
  }
  // Taken off the host at once, and stopped in the order they were started. Swapped with kept
  // storage, so that neither the host's list nor this one is allocated again.
  NestedScratch<std::vector<std::shared_ptr<RoutineTask>>> scratch;
  auto& list = *scratch;
  list.swap(host.routines_);
  std::sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a->sequence < b->sequence; });
  for (auto& task : list) {
    if (task->finished) continue;
    if (Running(task->slot)) {
      slots_[task->slot].flags |= kStopRequested;
      pollAsked_ = true;
      AddToHost(host, task);  // it ends, and leaves the host, when it next waits
      continue;
    }
    task->host = nullptr;
    End(*task);
  }
  list.clear();
}

// Kept short for the common case, a routine that itself waits for the next frame: then it
// returns true, and its ticket, unchanged, stands for the new wait (the old one was used up
// here, so no copy of it is left to mean the old wait). Filing it is the caller's. Nothing is
// written to the slot on the way, nor to the ticket. A routine's own exceptions end up in its
// promise, and Routine::AfterStep logs them. The caller has made the ticket current_.
[[gnu::always_inline]] inline bool Scheduler::Resume(const Ticket& ticket) {
  const Routine::Handle leaf = ticket.leaf;
  const uint32_t slotIndex = ticket.slot;
  leaf.resume();
  // Still there (an ended routine waits for nothing), waiting for the next frame with nothing
  // held from an earlier wait; its task neither stopped nor nested, and filed for the next
  // frame already.
  if (leaf.promise().wait.PlainNextFrame()) [[likely]] {
    Slot& slot = slots_[slotIndex];  // the routine may have started others and moved the slots
    if (slot.QueueAndFlags() == Slot::kPlainNextFrame) [[likely]]
      return true;
    if (slot.flags == 0) {
      slot.queue = Queue::NextFrame;
      return true;
    }
  } else if (const Wait& wait = leaf.promise().wait; wait.kind == WaitKind::EndOfFrame && !wait.held) {
    // A routine of its own (not nested, not stopped) waiting for the end of the frame again:
    // filed as Schedule would, without its walk. An ended one waits for nothing.
    Slot& slot = slots_[slotIndex];
    if (slot.flags == 0) {
      current_ = nullptr;
      endOfFrame_.push_back({Ticket{leaf, ticket.sequence, slotIndex, ++slot.token}, now_.frame + (now_.inEndOfFrame ? 1 : 0)});
      slot.queue = Queue::EndOfFrame;
      EndNotQuiet();
      return false;
    }
  }
  Routine::AfterStep(leaf);  // as Routine::Resume would
  current_ = nullptr;  // what it ends or files is no longer running, nor what takes its slot
  runSequence_ = ticket.sequence;  // still where the run is, for a wake from what ends here
  AfterResume(*tasks_[slotIndex]);
  return false;
}

void Scheduler::AfterResume(RoutineTask& task) {
  if (slots_[task.slot].StopRequested() || task.routine.Done())
    End(task);
  else
    Schedule(task);
}

[[gnu::aligned(64)]] void Scheduler::RunFiled(Phase phase) {
  ReadClock();
  inPhase_ = true;
  ready_.clear();
  readySorted_ = true;
  switch (phase) {
    case Phase::Update:
      nextFrame_.TakeDue(now_.frame, ready_, readySorted_);
      // The heads tested here: in most frames no timed wait ends.
      if (!seconds_.empty() && seconds_.front().due <= now_.time) TakeDue(seconds_, now_.time, staleSeconds_);
      if (!realtime_.empty() && realtime_.front().due <= now_.realtime)
        TakeDue(realtime_, now_.realtime, staleRealtime_);
      if (!paced_.empty()) TakePaced();  // tested here, as most frames pace nothing
      if (!woken_.empty()) TakeWoken();
      timedOrWoken_ = !seconds_.empty() || !realtime_.empty();
      // Most frames that resume anything poll one routine's wait and nothing else: that poll
      // needs no list of tickets to run. Taken last, as the ready tickets are sorted anyway.
      if (ready_.empty() && PolledAlone(now_.frame)) [[likely]] {
        PollAlone();
        inPhase_ = false;
        return;
      }
      polled_.TakeDue(now_.frame, ready_, readySorted_);
      break;
    case Phase::EndOfFrame:
      if (!endOfFrame_.empty()) Take(endOfFrame_, now_.frame);
      if (!hooks_.empty()) {
        if (staleHooks_ != 0) DropStaleHooks();
        hookAt_ = 0;
        hooksDue_ = hooks_.size();
        inHookRun_ = true;
      }
      break;
    case Phase::Fixed:
      TakeFixed();
      break;
  }
  if (ready_.empty()) {  // the usual phase of routines that sleep, or of none
    if (inHookRun_) {
      RunHooksBefore(UINT64_MAX);
      inHookRun_ = false;
    }
    inPhase_ = false;
    return;
  }
  if (!readySorted_) std::sort(ready_.begin(), ready_.end(), EarlierStart);
  inUpdateRun_ = phase == Phase::Update;
  if (inHookRun_) [[unlikely]]
    RunReady<true>();
  else
    RunReady<false>();
  inUpdateRun_ = false;
  inHookRun_ = false;
  current_ = nullptr;
  nextFrame_.Absorb(ready_, now_.frame);
  ready_.clear();
  inPhase_ = false;
}

// Called with polled tickets filed. The lone poll's tests, as PolledAlone and PollAlone make
// them, are made here once: whether any ticket is due, whether one alone, whether it still stands.
[[gnu::aligned(64)]] void Scheduler::RunPolledOnly() {
  if (polled_.lastFrame >= C().frameCount) {  // filed in this frame: those before it are due
    if (polled_.lastFrom != 0) RunFiled(Phase::Update);
    return;
  }
  if (polled_.tickets.size() != 1) return RunFiled(Phase::Update);
  const Ticket& front = polled_.tickets.front();
  const Slot& slot = slots_[front.slot];
  if (slot.token != front.token) return DropLonePoll();
  if (slot.queue != Queue::Polled) return RunFiled(Phase::Update);
  PollStandingAlone();
}

// The one polled ticket, stale: it goes, as its poll would have dropped it.
[[gnu::always_inline]] inline void Scheduler::DropLonePoll() {
  polled_.tickets.clear();
  polled_.sorted = true;
  polled_.lastFrom = 0;
}

[[gnu::always_inline]] inline void Scheduler::PollAlone() {
  if (!Valid(polled_.tickets.front())) return DropLonePoll();  // stopped since it was filed
  PollStandingAlone();
}

// As RunReady would run the one ticket: it is not kept, whatever the poll ends in. The usual
// answer, to wait on with nothing asked or woken, files it again, which here is to leave it where
// it is, now filed in this frame: what is filed in the poll comes after it, and a later start,
// and the queue is sorted as it would be with the ticket taken out and filed last. The rest of
// what a poll may end in is out of line, so that this path keeps little across the predicate's
// call; that takes the ticket out first, as if it never stood through the poll.
[[gnu::always_inline]] inline void Scheduler::PollStandingAlone() {
  // Where this frame's filings start is set once the poll is back, whichever way it ends: nothing
  // the poll may do reads it.
  const Ticket ticket = polled_.tickets.front();
  polled_.sorted = true;
  inUpdateRun_ = true;
  current_ = &ticket;
  const uint64_t epoch = epoch_;  // a reset in the poll empties the queue
  pollAsked_ = false;
  const Answer answer = Ask(ticket);
  // Nothing asked, woken, stopped or reset in the poll: its routine waits on as it stands. The
  // run ends here, so where it was (runSequence_) is not read again before the next run sets it.
  if (answer == Answer::WaitOn && !pollAsked_) [[likely]] {
    polling_ = false;
    slots_[ticket.slot].SetRunning(false);
    current_ = nullptr;
    polled_.lastFrame = C().frameCount;
    polled_.lastFrom = 0;
    inUpdateRun_ = false;
    return;
  }
  // Anything else, a reset in the poll too: the ticket is then filed into the emptied queue.
  PollAloneRest(ticket, answer != Answer::WaitOn, answer == Answer::Failed, epoch);
}

void Scheduler::PollAloneRest(const Ticket& ticket, bool over, bool failed, uint64_t epoch) {
  if (epoch_ == epoch) {
    // What was filed in the poll stays, as it would have been filed into the emptied queue.
    polled_.tickets.erase(polled_.tickets.begin());
    polled_.lastFrom = 0;
  }
  FilePolled(ticket, over, failed);
  if (wokeInRun_) [[unlikely]] {
    // Woken by the poll for later in this run: they run now, in start order, as they would
    // after it among other tickets.
    if (!inPhase_) ReadClock();
    MergeWokenLater(0);
    RunReady<false>();
    nextFrame_.Absorb(ready_, now_.frame);
    ready_.clear();
  }
  inUpdateRun_ = false;
  current_ = nullptr;
}

// Leaves in ready_ the tickets of the routines that wait for the next frame again. With hooks,
// each runs ahead of the first ticket that started after it.
template <bool kWithHooks>
void Scheduler::RunReady() {
  // What runs here may start routines and grow the slots, so they are found by index. Routines
  // that wait for the next frame again keep their tickets, moved up over the used ones where
  // others left, which keeps them in start order; one kept in place is not written at all.
  // Nothing a routine does adds to ready_, so its buffer stays put through the loop. Only what
  // runs outside a routine's own body (a poll's predicate, the destructors of an ending
  // routine's locals) can reset the world, which empties it: the end is read again after those.
  // A parked wait woken here for later in this run is the one exception: it is filed among the
  // tickets still to come, after the routine that woke it has gone back.
  Ticket* tickets = ready_.data();
  Ticket* end = tickets + ready_.size();
  Ticket* again = tickets;
  for (Ticket* at = tickets; at < end; ++at) {
    if constexpr (kWithHooks) {
      const size_t atIndex = static_cast<size_t>(at - tickets);
      const size_t againIndex = static_cast<size_t>(again - tickets);
      RunHooksBefore(at->sequence);
      if (ready_.empty()) break;  // the world was reset
      tickets = ready_.data();
      at = tickets + atIndex;
      again = tickets + againIndex;
      end = tickets + ready_.size();
    }
    const Slot& slot = slots_[at->slot];
    if (slot.token != at->token) continue;  // stopped earlier in this phase
    current_ = at;
    if (slot.queue == Queue::Polled) [[unlikely]] {
      Poll(*at);  // on a copy: it may file the ticket again
      end = ready_.data() + ready_.size();
    } else if (Resume(*at)) [[likely]] {
      if (again != at) [[unlikely]]
        *again = *at;
      ++again;
    } else {
      end = ready_.data() + ready_.size();
    }
    if (wokeInRun_) [[unlikely]] {
      const size_t atIndex = static_cast<size_t>(at - tickets);
      const size_t againIndex = static_cast<size_t>(again - tickets);
      MergeWokenLater(atIndex + 1);
      tickets = ready_.data();
      at = tickets + atIndex;
      again = tickets + againIndex;
      end = tickets + ready_.size();
    }
  }
  if constexpr (kWithHooks) {
    if (!ready_.empty()) RunHooksBefore(UINT64_MAX);  // those that started after every ticket
  }
  current_ = nullptr;
  if (ready_.empty()) again = tickets;  // the world was reset: nothing is kept
  ready_.resize(static_cast<size_t>(again - tickets));
}

void Scheduler::Reset() {
  ReadClock();
  std::vector<std::shared_ptr<RoutineTask>> live;
  // A local's destructor may start another routine; go until none is left.
  while (true) {
    live.clear();
    for (const auto& task : tasks_)
      if (task) live.push_back(task);
    if (live.empty()) break;
    std::sort(live.begin(), live.end(), [](const auto& a, const auto& b) { return a->sequence < b->sequence; });
    for (auto& task : live)
      if (task->host) {
        task->host->routines_.clear();
        task->host = nullptr;
      }
    for (auto& task : live) {
      slots_[task->slot].SetRunning(false);
      End(*task);
    }
  }
  slots_.clear();
  tasks_.clear();
  freeSlots_.clear();
  nextSequence_ = 0;
  nextFrame_.Clear();
  seconds_.clear();
  realtime_.clear();
  endOfFrame_.clear();
  fixed_.clear();
  hooks_.clear();
  EndNotQuiet();
  hookAt_ = hooksDue_ = 0;
  staleHooks_ = 0;
  inHookRun_ = false;
  polled_.Clear();
  paced_.clear();
  pacedElapsed_.clear();
  pacedGoal_.clear();
  paces_.clear();
  paceRequest_ = {};
  pacesAdvanced_ = false;
  polling_ = false;
  parkRequest_ = nullptr;
  woken_.clear();
  wokenLater_.clear();
  timedOrWoken_ = false;
  wokeInRun_ = false;
  ++epoch_;
  pollAsked_ = true;  // a poll under way finds its slots gone
  inUpdateRun_ = false;
  staleSeconds_ = staleRealtime_ = staleFixed_ = stalePaced_ = 0;
  ready_.clear();
  inPhase_ = false;
}

// What was known when it last ran may no longer hold: the phase runs as it stands, and then tells
// from what is left how long it has nothing to do.
[[gnu::aligned(64)]] void Scheduler::RunEndOfFrame() {
  if (!endOfFrame_.empty()) {
    RunFiled(Phase::EndOfFrame);
  } else if (hooks_.end() - hooks_.begin() == 1 && staleHooks_ == 0) [[likely]] {
    if (hooks_.front().due <= C().frameCount) RunOnlyHook();  // not when it rests
  } else if (!hooks_.empty()) {
    RunHooksAlone();
  }
  if (!endOfFrame_.empty() || staleHooks_ != 0 || hooks_.size() > 1)
    endQuietUntil_ = INT64_MIN;
  else
    endQuietUntil_ = hooks_.empty() ? INT64_MAX : hooks_.front().due;
}

[[gnu::aligned(64)]] void Scheduler::RunHooksAlone() {
  const int64_t frame = C().frameCount;
  if (staleHooks_ != 0) DropStaleHooks();
  inHookRun_ = true;
  // Most frames end with one hook (the battle clock's): run as the walk below would run it,
  // without the walk's count and bounds. Told from the list's ends, without its count.
  if (hooks_.end() - hooks_.begin() == 1) {
    hooksDue_ = 1;
    RunHook(0, frame);
    inHookRun_ = false;
    return;
  }
  hooksDue_ = hooks_.size();
  // No ticket to run among: every hook due, in order, without RunHooksBefore's test of each
  // against the next ticket. The list only grows while it is walked (no sweep runs then), and a
  // world reset sets the count to 0, so the count taken here bounds the walk.
  for (size_t at = 0; at < hooksDue_; ++at) RunHook(at, frame);
  inHookRun_ = false;
}

// Outside the update phase's run, so it leaves that run's place alone; the hooks' own bounds
// are set by the walks that read them.
[[gnu::aligned(64)]] void Scheduler::RunOnlyHook() {
  const int64_t frame = C().frameCount;
  HookEntry& entry = hooks_.front();
  const uint32_t slotIndex = entry.slot;
  if (entry.due > frame || slots_[slotIndex].token != entry.token) return;
  // Due again next frame, written ahead of the step: a hook that ends is never run again, so
  // nothing of the entry is read after the step, which may move it. Nor does its slot move:
  // no sweep runs while the hook runs, and a hook cannot end while running but by a reset.
  entry.due = frame + 1;
  inHookRun_ = true;
  slots_[slotIndex].flags |= kRunning;  // the step may stop its own hook
  const uint64_t epoch = epoch_;
  restAsked_ = false;
  bool again = false;
  try {
    again = entry.step(entry.context);
  } catch (...) {
    LogStepFailure();
  }
  if (epoch_ == epoch) [[likely]] {  // else the world was reset
    Slot& slot = slots_[slotIndex];
    slot.SetRunning(false);
    if (!again || slot.StopRequested()) [[unlikely]] {
      if (!inPhase_) ReadClock();
      End(*tasks_[slotIndex]);
    } else if (restAsked_) [[unlikely]] {
      hooks_.front().due = kResting;  // still this hook's: the list only grew
    }
  }
  inHookRun_ = false;
}

// As the frame loop resumes a routine that waits for the end of the frame again.
[[gnu::always_inline]] inline void Scheduler::RunHook(size_t index, int64_t frame) {
  const HookEntry entry = hooks_[index];
  if (entry.due > frame || slots_[entry.slot].token != entry.token) return;
  const EndOfFrameStep step = entry.step;
  void* const context = entry.context;
  const Ticket ticket{{}, entry.sequence, entry.slot, entry.token};
  current_ = &ticket;
  const uint64_t epoch = epoch_;
  restAsked_ = false;
  bool again = false;
  try {
    again = step(context);
  } catch (...) {
    LogStepFailure();
  }
  const bool rest = restAsked_;
  current_ = nullptr;
  runSequence_ = entry.sequence;
  if (epoch_ != epoch) return;  // the world was reset
  const Slot& slot = slots_[entry.slot];
  if (slot.token != entry.token) return;
  if (again && !slot.StopRequested()) {
    hooks_[index].due = rest ? kResting : frame + 1;
    return;
  }
  if (!inPhase_) ReadClock();
  End(*tasks_[entry.slot]);
}

// Due in this frame, as each was before it rested: a walk that passed its place already leaves it
// for the next frame's.
void Scheduler::WakeHooks(EndOfFrameStep step) {
  restAsked_ = false;
  const int64_t frame = C().frameCount;
  for (HookEntry& entry : hooks_)
    if (entry.due == kResting && (!step || entry.step == step)) entry.due = frame;
  EndNotQuiet();
}

void Scheduler::RunHooksBefore(uint64_t sequence) {
  while (hookAt_ < hooksDue_ && hookAt_ < hooks_.size() && hooks_[hookAt_].sequence < sequence) RunHook(hookAt_++, now_.frame);
}

void Scheduler::DropStaleHooks() {
  std::erase_if(hooks_, [&](const HookEntry& e) { return slots_[e.slot].token != e.token; });
  staleHooks_ = 0;
}

// Checked at the task's turn, so a routine resumed earlier in the phase can end the wait.
[[gnu::aligned(64)]] void Scheduler::Poll(Ticket ticket) { PollNow(ticket); }

[[gnu::always_inline]] inline void Scheduler::PollNow(const Ticket& ticket) {
  const Answer answer = Ask(ticket);
  FilePolled(ticket, answer != Answer::WaitOn, answer == Answer::Failed);
}

// One answer, so that the usual one, to wait on, is told by one test.
[[gnu::always_inline]] inline Scheduler::Answer Scheduler::Ask(const Ticket& ticket) {
  const Wait& wait = ticket.leaf.promise().wait;
  slots_[ticket.slot].flags |= kRunning;  // the predicate may stop its own routine
  Answer over = Answer::Over;
  paceRequest_.asked = false;
  polling_ = wait.kind == WaitKind::Poll;  // only a waitable's own poll may hand it over
  try {
    if (const WaitTarget* target = wait.target.get(); target && target->poll) {
      // A waitable's: only a Poll fills it.
      over = target->poll(target->polled) ? Answer::WaitOn : Answer::Over;
    } else if (const auto* predicate = wait.Predicate()) {
      const bool answer = (*predicate)();
      over = answer == (wait.kind == WaitKind::Until) ? Answer::Over : Answer::WaitOn;
    }
  } catch (...) {
    LogFailure("routine wait failed: ");
    return Answer::Failed;  // and over
  }
  return over;
}

[[gnu::always_inline]] inline void Scheduler::FilePolled(const Ticket& ticket, bool over, bool failed) {
  polling_ = false;
  const bool paced = std::exchange(paceRequest_.asked, false);
  ParkedWait* const park = std::exchange(parkRequest_, nullptr);
  Slot& slot = slots_[ticket.slot];
  slot.SetRunning(false);
  current_ = nullptr;
  runSequence_ = ticket.sequence;
  if (!over && park && !failed && !slot.StopRequested()) [[unlikely]] {
    park->leaf_ = ticket.leaf.address();
    park->sequence_ = ticket.sequence;
    park->slot_ = ticket.slot;
    park->token_ = ticket.token;
    park->epoch_ = epoch_;
    slot.queue = Queue::Parked;
    return;
  }
  if (park) park->parked_ = false;  // the wait is over: nothing to park
  if (failed || slot.StopRequested()) {
    if (!inPhase_) ReadClock();
    End(*tasks_[ticket.slot]);
  } else if (!over && paced) {
    paced_.push_back({paceRequest_.pace, paceRequest_.count, ticket});
    pacedElapsed_.push_back(paceRequest_.elapsed);
    pacedGoal_.push_back(paceRequest_.goal);
    slot.queue = Queue::Paced;
  } else if (!over) {
    polled_.Push(ticket, C().frameCount);
  } else {
    if (!inPhase_) ReadClock();
    current_ = &ticket;
    if (Resume(ticket)) nextFrame_.Push(ticket, now_.frame);
  }
}

// Files the task under the wait of the innermost routine of its chain; the wake-up is worked
// out now, from the clock of this moment. In line in its two callers, a start and a step's
// slow end, neither of them in the frame loop: most starts file their routine here.
[[gnu::always_inline]] inline void Scheduler::Schedule(RoutineTask& task) {
  const Routine::Handle root = task.routine.handle_;
  Routine::Handle leaf = root;
  Wait* wait = &leaf.promise().wait;
  while (wait->kind == WaitKind::Nested && wait->Child() && !wait->Child()->Done()) {
    leaf = wait->Child()->handle_;
    wait = &leaf.promise().wait;
  }
  Slot& slot = slots_[task.slot];
  slot.flags = static_cast<uint8_t>(leaf != root ? slot.flags | kNested : slot.flags & ~kNested);
  const Ticket ticket{leaf, task.sequence, task.slot, ++slot.token};
  switch (wait->kind) {
    case WaitKind::Seconds:
    case WaitKind::Realtime: {
      const bool scaled = wait->kind == WaitKind::Seconds;
      const double from = scaled ? now_.time : now_.realtime;
      const double due = from + static_cast<double>(wait->seconds);
      if (!(due > from)) break;  // no time to wait: the next frame
      auto& heap = scaled ? seconds_ : realtime_;
      heap.push_back({ticket, due});
      timedOrWoken_ = true;
      std::push_heap(heap.begin(), heap.end(), Later<TimeEntry, TimeEntry>);
      slot.queue = scaled ? Queue::Seconds : Queue::Realtime;
      return;
    }
    case WaitKind::EndOfFrame:
      endOfFrame_.push_back({ticket, now_.frame + (now_.inEndOfFrame ? 1 : 0)});
      slot.queue = Queue::EndOfFrame;
      EndNotQuiet();
      return;
    case WaitKind::Fixed:
      fixed_.push_back({ticket, now_.fixedStep + 1});
      slot.queue = Queue::Fixed;
      return;
    case WaitKind::Until:
    case WaitKind::While:
    case WaitKind::Poll:
      polled_.Push(ticket, now_.frame);
      slot.queue = Queue::Polled;
      return;
    case WaitKind::Join:
      if (auto awaited = wait->target ? wait->target->awaited.lock() : nullptr; awaited && !awaited->finished) {
        awaited->joiners.push_back(ticket);
        task.joined = awaited.get();
        slot.queue = Queue::Joining;
        return;
      }
      break;  // already over: the next frame
    default:
      break;  // the next frame; also a nested routine that has just ended
  }
  nextFrame_.Push(ticket, now_.frame);
  slot.queue = Queue::NextFrame;
}

void Scheduler::End(RoutineTask& task) {
  if (task.finished) return;
  task.finished = true;
  Slot& slot = slots_[task.slot];
  ++slot.token;
  const Queue queue = slot.queue;
  slot.queue = Queue::None;
  slot.flags = 0;
  std::shared_ptr<RoutineTask> keep = std::move(tasks_[task.slot]);
  freeSlots_.push_back(task.slot);
  switch (queue) {
    case Queue::Seconds:
      ++staleSeconds_;
      DropStale(seconds_, staleSeconds_);
      break;
    case Queue::Realtime:
      ++staleRealtime_;
      DropStale(realtime_, staleRealtime_);
      break;
    case Queue::Fixed:
      ++staleFixed_;
      DropStaleFixed();
      break;
    case Queue::Paced:
      ++stalePaced_;
      DropStalePaced();
      break;
    case Queue::Hook:
      // Swept at the next end-of-frame phase; here too once many are, unless they are being walked.
      EndNotQuiet();
      if (++staleHooks_ >= kStaleSweep && staleHooks_ * 2 >= hooks_.size() && !inHookRun_) DropStaleHooks();
      break;
    default:
      break;
  }
  if (RoutineTask* awaited = task.joined) {
    std::erase_if(awaited->joiners, [&](const Ticket& t) { return t.sequence == task.sequence; });
    task.joined = nullptr;
  }
  // Whoever awaits this routine resumes next frame.
  for (const Ticket& joiner : task.joiners) {
    if (!Valid(joiner)) continue;
    Slot& waiting = slots_[joiner.slot];
    tasks_[joiner.slot]->joined = nullptr;
    waiting.queue = Queue::NextFrame;
    nextFrame_.Push(joiner, now_.frame);
  }
  task.joiners.clear();
  TakeFromHost(task);
  // Last: destroying the frame runs the destructors of the routine's locals, which may call
  // back in here.
  Routine ended = std::move(task.routine);
}

void Scheduler::AddToHost(Behaviour& host, const std::shared_ptr<RoutineTask>& task) {
  task->hostIndex = static_cast<uint32_t>(host.routines_.size());
  host.routines_.push_back(task);
}

void Scheduler::TakeFromHost(RoutineTask& task) {
  Behaviour* host = std::exchange(task.host, nullptr);
  if (!host) return;
  auto& list = host->routines_;
  const uint32_t at = task.hostIndex;
  if (at >= list.size() || list[at].get() != &task) return;
  if (at + 1 != list.size()) {
    list[at] = std::move(list.back());
    list[at]->hostIndex = at;
  }
  list.pop_back();
}

void Scheduler::NextFrameQueue::TakeDueNow(int64_t frame, std::vector<Ticket>& out, bool& outSorted) {
  const size_t due = lastFrame < frame ? tickets.size() : lastFrom;
  if (due == 0) return;
  const bool inOrder = sorted && (out.empty() || out.back().sequence < tickets.front().sequence);
  if (due == tickets.size() && out.empty()) {
    out.swap(tickets);  // no copy, and each keeps a buffer
  } else {
    out.insert(out.end(), tickets.begin(), tickets.begin() + static_cast<ptrdiff_t>(due));
    tickets.erase(tickets.begin(), tickets.begin() + static_cast<ptrdiff_t>(due));
  }
  outSorted = outSorted && inOrder;
  sorted = std::is_sorted(tickets.begin(), tickets.end(), EarlierStart);  // what is left is short
  lastFrom = 0;
}

void Scheduler::NextFrameQueue::Absorb(std::vector<Ticket>& filed, int64_t frame) {
  if (filed.empty()) return;
  if (tickets.empty()) {
    tickets.swap(filed);
    lastFrame = frame;
    lastFrom = 0;
    sorted = true;
    return;
  }
  if (frame != lastFrame) {
    lastFrame = frame;
    lastFrom = tickets.size();
  }
  if (tickets.back().sequence > filed.front().sequence) sorted = false;
  tickets.insert(tickets.end(), filed.begin(), filed.end());
}

void Scheduler::NextFrameQueue::Clear() {
  tickets.clear();
  lastFrame = -1;
  lastFrom = 0;
  sorted = true;
}

void Scheduler::Take(std::vector<FrameEntry>& queue, int64_t upTo) {
  size_t kept = 0;
  for (const FrameEntry& entry : queue) {
    if (entry.due <= upTo)
      AddReady(entry.ticket);
    else
      queue[kept++] = entry;
  }
  queue.resize(kept);
}

void Scheduler::TakeFixed() {
  size_t kept = 0;
  for (const FrameEntry& entry : fixed_) {
    if (entry.due > now_.fixedStep) {
      fixed_[kept++] = entry;
    } else if (Valid(entry.ticket)) {
      slots_[entry.ticket.slot].queue = Queue::None;
      AddReady(entry.ticket);
    } else if (staleFixed_ > 0) {
      --staleFixed_;
    }
  }
  fixed_.resize(kept);
}

void Scheduler::TakeDue(std::vector<TimeEntry>& heap, double upTo, uint32_t& stale) {
  while (!heap.empty() && heap.front().due <= upTo) {
    std::pop_heap(heap.begin(), heap.end(), Later<TimeEntry, TimeEntry>);
    const Ticket ticket = heap.back().ticket;
    heap.pop_back();
    if (Valid(ticket)) {
      slots_[ticket.slot].queue = Queue::None;
      AddReady(ticket);
    } else if (stale > 0) {
      --stale;
    }
  }
}

void Scheduler::DropStale(std::vector<TimeEntry>& heap, uint32_t& stale) {
  if (stale < kStaleSweep || stale * 2 < heap.size()) return;
  std::erase_if(heap, [&](const TimeEntry& e) { return !Valid(e.ticket); });
  std::make_heap(heap.begin(), heap.end(), Later<TimeEntry, TimeEntry>);
  stale = 0;
}

bool Scheduler::PaceCurrent(PaceStep step, float elapsed, float goal, float* count) {
  if (!polling_ || !step || !count || parkRequest_) return false;
  uint32_t pace = 0;
  while (pace < paces_.size() && paces_[pace].step != step) ++pace;
  if (pace == paces_.size()) paces_.push_back({step, 0});
  paceRequest_ = {true, pace, elapsed, goal, count};
  pollAsked_ = true;
  return true;
}

[[gnu::aligned(64)]] void Scheduler::RunPacedUpdate() {
  pacesAdvanced_ = true;
  if (AdvancePaces()) {
    RunFiled(Phase::Update);
  } else if (!polled_.tickets.empty()) {
    RunPolledOnly();  // a poll among others runs the whole phase, which then finds no pace ended
  }
  pacesAdvanced_ = false;
}

bool Scheduler::AdvancePaces() {
  for (Pace& pace : paces_) pace.value = pace.step();
  const size_t count = pacedElapsed_.size();  // as many as the entries; counted without a division
  float* const elapsed = pacedElapsed_.data();
  float* const goal = pacedGoal_.data();
  // Every count moves on, one add each as before; nearly always by the one pace, in a loop plain
  // enough to be vectorised.
  bool anyOver = false;
  if (paces_.size() == 1) {
    const float step = paces_.front().value;
    // Most often one wait counts: the loop's set-up for many would cost more than its one add.
    if (count == 1) {
      elapsed[0] += step;
      return !(elapsed[0] < goal[0]);
    }
    for (size_t i = 0; i < count; ++i) {
      elapsed[i] += step;
      anyOver |= !(elapsed[i] < goal[i]);
    }
  } else {
    for (size_t i = 0; i < count; ++i) {
      elapsed[i] += paces_[paced_[i].pace].value;
      anyOver |= !(elapsed[i] < goal[i]);
    }
  }
  return anyOver;
}

// Each wait adds the frame's step and compares, as its own poll did; only those that end touch
// their routine, before anything of this phase runs, so every one of them is still there.
void Scheduler::TakePaced() {
  if (paced_.empty()) return;
  // Most frames end no wait, and stop here. Moved on before the phase, the counts are only read.
  if (pacesAdvanced_) {
    pacesAdvanced_ = false;
  } else if (!AdvancePaces()) {
    return;
  }
  const size_t count = paced_.size();
  float* const elapsed = pacedElapsed_.data();
  float* const goal = pacedGoal_.data();
  PacedEntry* const entries = paced_.data();
  size_t kept = 0;
  // In place: an entry moves only once one before it has gone.
  for (size_t i = 0; i < count; ++i) {
    const PacedEntry& entry = entries[i];
    if (elapsed[i] < goal[i]) {
      if (kept != i) {
        entries[kept] = entry;
        elapsed[kept] = elapsed[i];
        goal[kept] = goal[i];
      }
      ++kept;
    } else if (Valid(entry.ticket)) {
      *entry.count = elapsed[i];
      slots_[entry.ticket.slot].queue = Queue::None;
      AddReady(entry.ticket);
    } else if (stalePaced_ > 0) {
      --stalePaced_;
    }
  }
  paced_.resize(kept);
  pacedElapsed_.resize(kept);
  pacedGoal_.resize(kept);
}

void Scheduler::DropStalePaced() {
  if (stalePaced_ < kStaleSweep || stalePaced_ * 2 < paced_.size()) return;
  size_t kept = 0;
  for (size_t i = 0; i < paced_.size(); ++i) {
    if (!Valid(paced_[i].ticket)) continue;
    paced_[kept] = paced_[i];
    pacedElapsed_[kept] = pacedElapsed_[i];
    pacedGoal_[kept] = pacedGoal_[i];
    ++kept;
  }
  paced_.resize(kept);
  pacedElapsed_.resize(kept);
  pacedGoal_.resize(kept);
  stalePaced_ = 0;
}

bool Scheduler::ParkCurrent(ParkedWait& park) {
  if (!polling_ || park.parked_ || parkRequest_ || paceRequest_.asked) return false;
  parkRequest_ = &park;
  pollAsked_ = true;
  park.parked_ = true;
  park.epoch_ = 0;
  return true;
}

void Scheduler::Unpark(ParkedWait& park) {
  park.parked_ = false;
  if (parkRequest_ == &park) {  // woken in the poll that asked: it is polled as before
    parkRequest_ = nullptr;
    return;
  }
  if (park.epoch_ != epoch_ || park.slot_ >= slots_.size()) return;
  Slot& slot = slots_[park.slot_];
  if (slot.token != park.token_ || slot.queue != Queue::Parked) return;
  slot.queue = Queue::Polled;
  const Ticket ticket{Routine::Handle::from_address(park.leaf_), park.sequence_, park.slot_, park.token_};
  // Polled all along, it would still be polled in this run if it comes after the routine
  // running; else in the next update phase, as a wait polled in this one would be.
  if (inUpdateRun_ && ticket.sequence > (current_ ? current_->sequence : runSequence_)) {
    wokenLater_.push_back(ticket);
    wokeInRun_ = true;
    pollAsked_ = true;
  } else {
    woken_.push_back(ticket);
    timedOrWoken_ = true;
  }
}

void Scheduler::Forget(ParkedWait& park) {
  park.parked_ = false;
  if (parkRequest_ == &park) parkRequest_ = nullptr;
}

void Scheduler::TakeWoken() {
  for (const Ticket& ticket : woken_)
    if (Valid(ticket)) AddReady(ticket);
  woken_.clear();
}

void Scheduler::MergeWokenLater(size_t from) {
  // The tickets from `from` on are still in start order; a world reset has emptied them all.
  if (from <= ready_.size())
    for (const Ticket& ticket : wokenLater_)
      ready_.insert(std::upper_bound(ready_.begin() + static_cast<std::ptrdiff_t>(from), ready_.end(), ticket, EarlierStart),
                    ticket);
  wokenLater_.clear();
  wokeInRun_ = false;
}

void Scheduler::DropStaleFixed() {
  if (staleFixed_ < kStaleSweep || staleFixed_ * 2 < fixed_.size()) return;
  std::erase_if(fixed_, [&](const FrameEntry& e) { return !Valid(e.ticket); });
  staleFixed_ = 0;
}

}  // namespace engine::detail

namespace engine {

bool PaceCurrentWait(PaceStep step, float elapsed, float goal, float* count) {
  return detail::Scheduler::Get().PaceCurrent(step, elapsed, goal, count);
}

bool ParkedWait::Park() { return detail::Scheduler::Get().ParkCurrent(*this); }
void ParkedWait::WakeParked() { detail::Scheduler::Get().Unpark(*this); }
void ParkedWait::Forget() { detail::Scheduler::Get().Forget(*this); }

void RestEndOfFrameHook() { detail::Scheduler::Get().RestCurrentHook(); }
void WakeEndOfFrameHooks(EndOfFrameStep step) {
  if (step) detail::Scheduler::Get().WakeHooks(step);
}

}  // namespace engine
