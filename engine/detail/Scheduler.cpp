#include "engine/detail/Scheduler.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/Debug.h"
#include "engine/detail/Runtime.h"

namespace engine::detail {
namespace {

// The scheduler's only way to the clock.
const Clock& C() { return Runtime::Get().clock; }

// Below this many, stale entries cost less than sweeping them out.
constexpr uint32_t kStaleSweep = 64;

bool Later(const auto& a, const auto& b) { return a.due > b.due; }
bool EarlierStart(const Ticket& a, const Ticket& b) { return a.sequence < b.sequence; }

bool IsPolled(WaitKind kind) { return kind == WaitKind::Until || kind == WaitKind::While || kind == WaitKind::Poll; }

void LogFailure(const char* context) {
  try {
    throw;
  } catch (const std::exception& e) {
    Debug::LogException(std::string(context) + e.what());
  } catch (...) {
    Debug::LogException(std::string(context) + "unknown exception");
  }
}

}  // namespace

Scheduler& Scheduler::Get() {
  static Scheduler scheduler;
  return scheduler;
}

void Scheduler::ReadClock() {
  const Clock& c = C();
  now_ = {c.frameCount, c.time, c.realtime, c.fixedStepCount, c.inEndOfFrame};
}

RoutineHandle Scheduler::Start(Behaviour& host, Routine routine) {
  if (!inPhase_) ReadClock();
  auto task = std::make_shared<RoutineTask>();
  task->routine = std::move(routine);
  task->host = &host;
  task->sequence = nextSequence_++;
  if (freeSlots_.empty()) {
    task->slot = static_cast<uint32_t>(slots_.size());
    slots_.emplace_back();
  } else {
    task->slot = freeSlots_.back();
    freeSlots_.pop_back();
  }
  slots_[task->slot].task = task;
  host.routines_.push_back(task);
  RoutineHandle handle(task);
  task->running = true;
  bool failed = false;
  try {
    task->routine.Begin();
  } catch (...) {
    LogFailure("routine failed to start: ");
    failed = true;
  }
  task->running = false;
  if (failed || task->stopRequested || task->routine.Done())
    End(*task);
  else
    Schedule(*task);
  return handle;
}

void Scheduler::Stop(RoutineTask& task) {
  if (task.finished) return;
  if (task.running) {
    task.stopRequested = true;
    return;
  }
  if (!inPhase_) ReadClock();
  End(task);
}

void Scheduler::StopAll(Behaviour& host) {
  if (host.routines_.empty()) return;
  if (!inPhase_) ReadClock();
  // Taken off the host at once: stopping one by one would search the list each time.
  auto list = std::move(host.routines_);
  host.routines_.clear();
  for (auto& task : list) {
    if (task->finished) continue;
    if (task->running) {
      task->stopRequested = true;
      host.routines_.push_back(task);  // it ends, and leaves the host, when it next waits
      continue;
    }
    task->host = nullptr;
    End(*task);
  }
}

void Scheduler::RunPhase(Phase phase) {
  ReadClock();
  inPhase_ = true;
  ready_.clear();
  switch (phase) {
    case Phase::Update:
      Take(nextFrame_, now_.frame);
      TakeDue(seconds_, now_.time, staleSeconds_);
      TakeDue(realtime_, now_.realtime, staleRealtime_);
      Take(polled_, now_.frame);
      break;
    case Phase::EndOfFrame:
      Take(endOfFrame_, now_.frame);
      break;
    case Phase::Fixed:
      TakeFixed();
      break;
  }
  if (!std::is_sorted(ready_.begin(), ready_.end(), EarlierStart))
    std::sort(ready_.begin(), ready_.end(), EarlierStart);
  // By index and by value: what runs here may start routines and grow the slots.
  for (size_t i = 0; i < ready_.size(); ++i) {
    const Ticket ticket = ready_[i];
    if (!Valid(ticket)) continue;  // stopped earlier in this phase
    RoutineTask& task = *slots_[ticket.slot].task;
    if (phase == Phase::Update && IsPolled(task.leaf.promise().wait.kind))
      Poll(task, ticket);
    else
      Resume(task);
  }
  ready_.clear();
  inPhase_ = false;
}

void Scheduler::Reset() {
  ReadClock();
  std::vector<std::shared_ptr<RoutineTask>> live;
  // A local's destructor may start another routine; go until none is left.
  while (true) {
    live.clear();
    for (const Slot& slot : slots_)
      if (slot.task) live.push_back(slot.task);
    if (live.empty()) break;
    std::sort(live.begin(), live.end(), [](const auto& a, const auto& b) { return a->sequence < b->sequence; });
    for (auto& task : live)
      if (task->host) {
        task->host->routines_.clear();
        task->host = nullptr;
      }
    for (auto& task : live) {
      task->running = false;
      End(*task);
    }
  }
  slots_.clear();
  freeSlots_.clear();
  nextSequence_ = 0;
  nextFrame_.clear();
  seconds_.clear();
  realtime_.clear();
  endOfFrame_.clear();
  fixed_.clear();
  polled_.clear();
  staleSeconds_ = staleRealtime_ = staleFixed_ = 0;
  ready_.clear();
  inPhase_ = false;
}

void Scheduler::Resume(RoutineTask& task) {
  task.running = true;
  bool failed = false;
  try {
    Routine::Resume(task.leaf);
  } catch (...) {
    LogFailure("routine failed: ");
    failed = true;
  }
  task.running = false;
  if (failed || task.stopRequested || task.routine.Done())
    End(task);
  else
    Schedule(task);
}

// Checked at the task's turn, so a routine resumed earlier in the phase can end the wait.
void Scheduler::Poll(RoutineTask& task, const Ticket& ticket) {
  const Wait& wait = task.leaf.promise().wait;
  bool over = true;
  task.running = true;  // the predicate may stop its own routine
  try {
    if (wait.predicate) {
      const bool answer = wait.predicate();
      over = wait.kind == WaitKind::Until ? answer : !answer;
    }
  } catch (...) {
    LogFailure("routine wait failed: ");
    task.running = false;
    End(task);
    return;
  }
  task.running = false;
  if (task.stopRequested) {
    End(task);
  } else if (!over) {
    polled_.push_back({ticket, now_.frame + 1});
  } else {
    Resume(task);
  }
}

// Files the task under the wait of the innermost routine of its chain; the wake-up is worked
// out now, from the clock of this moment.
void Scheduler::Schedule(RoutineTask& task) {
  Routine::Handle leaf = task.routine.handle_;
  Wait* wait = &leaf.promise().wait;
  while (wait->kind == WaitKind::Nested && wait->child && !wait->child->Done()) {
    leaf = wait->child->handle_;
    wait = &leaf.promise().wait;
  }
  task.leaf = leaf;
  const Ticket ticket{task.sequence, task.slot, ++slots_[task.slot].token};
  switch (wait->kind) {
    case WaitKind::Seconds:
    case WaitKind::Realtime: {
      const bool scaled = wait->kind == WaitKind::Seconds;
      const double from = scaled ? now_.time : now_.realtime;
      const double due = from + static_cast<double>(wait->seconds);
      if (!(due > from)) break;  // no time to wait: the next frame
      auto& heap = scaled ? seconds_ : realtime_;
      heap.push_back({ticket, due});
      std::push_heap(heap.begin(), heap.end(), Later<TimeEntry, TimeEntry>);
      task.queue = scaled ? RoutineTask::Queue::Seconds : RoutineTask::Queue::Realtime;
      return;
    }
    case WaitKind::EndOfFrame:
      endOfFrame_.push_back({ticket, now_.frame + (now_.inEndOfFrame ? 1 : 0)});
      task.queue = RoutineTask::Queue::EndOfFrame;
      return;
    case WaitKind::Fixed:
      fixed_.push_back({ticket, now_.fixedStep + 1});
      task.queue = RoutineTask::Queue::Fixed;
      return;
    case WaitKind::Until:
    case WaitKind::While:
    case WaitKind::Poll:
      polled_.push_back({ticket, now_.frame + 1});
      task.queue = RoutineTask::Queue::Polled;
      return;
    case WaitKind::Join:
      if (auto awaited = wait->awaited.lock(); awaited && !awaited->finished) {
        awaited->joiners.push_back(ticket);
        task.joined = awaited.get();
        task.queue = RoutineTask::Queue::Joining;
        return;
      }
      break;  // already over: the next frame
    default:
      break;  // the next frame; also a nested routine that has just ended
  }
  nextFrame_.push_back({ticket, now_.frame + 1});
  task.queue = RoutineTask::Queue::NextFrame;
}

void Scheduler::End(RoutineTask& task) {
  if (task.finished) return;
  task.finished = true;
  task.stopRequested = false;
  Slot& slot = slots_[task.slot];
  ++slot.token;
  std::shared_ptr<RoutineTask> keep = std::move(slot.task);
  freeSlots_.push_back(task.slot);
  switch (task.queue) {
    case RoutineTask::Queue::Seconds:
      ++staleSeconds_;
      DropStale(seconds_, staleSeconds_);
      break;
    case RoutineTask::Queue::Realtime:
      ++staleRealtime_;
      DropStale(realtime_, staleRealtime_);
      break;
    case RoutineTask::Queue::Fixed:
      ++staleFixed_;
      DropStaleFixed();
      break;
    default:
      break;
  }
  task.queue = RoutineTask::Queue::None;
  if (RoutineTask* awaited = task.joined) {
    std::erase_if(awaited->joiners, [&](const Ticket& t) { return t.sequence == task.sequence; });
    task.joined = nullptr;
  }
  // Whoever awaits this routine resumes next frame.
  for (const Ticket& joiner : task.joiners) {
    if (!Valid(joiner)) continue;
    RoutineTask& waiting = *slots_[joiner.slot].task;
    waiting.joined = nullptr;
    waiting.queue = RoutineTask::Queue::NextFrame;
    nextFrame_.push_back({joiner, now_.frame + 1});
  }
  task.joiners.clear();
  if (Behaviour* host = task.host) {
    task.host = nullptr;
    auto& list = host->routines_;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& t) { return t.get() == &task; });
    if (it != list.end()) list.erase(it);
  }
  // Last: destroying the frame runs the destructors of the routine's locals, which may call
  // back in here.
  Routine ended = std::move(task.routine);
}

void Scheduler::Take(std::vector<FrameEntry>& queue, int64_t upTo) {
  size_t kept = 0;
  for (const FrameEntry& entry : queue) {
    if (entry.due <= upTo)
      ready_.push_back(entry.ticket);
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
      slots_[entry.ticket.slot].task->queue = RoutineTask::Queue::None;
      ready_.push_back(entry.ticket);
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
      slots_[ticket.slot].task->queue = RoutineTask::Queue::None;
      ready_.push_back(ticket);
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

void Scheduler::DropStaleFixed() {
  if (staleFixed_ < kStaleSweep || staleFixed_ * 2 < fixed_.size()) return;
  std::erase_if(fixed_, [&](const FrameEntry& e) { return !Valid(e.ticket); });
  staleFixed_ = 0;
}

}  // namespace engine::detail
