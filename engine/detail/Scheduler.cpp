#include "engine/detail/Scheduler.h"

#include <algorithm>
#include <exception>

#include "engine/Behaviour.h"
#include "engine/Debug.h"

namespace engine::detail {

Scheduler& Scheduler::Get() {
  static Scheduler scheduler;
  return scheduler;
}

RoutineHandle Scheduler::Start(Behaviour& host, Routine routine) {
  auto entry = std::make_shared<RoutineEntry>();
  entry->routine = std::move(routine);
  entry->host = &host;
  host.routines_.push_back(entry);
  routines_.push_back(entry);
  entry->running = true;
  bool done = true;
  try {
    entry->routine.Begin();
    done = entry->routine.Done();
  } catch (const std::exception& e) {
    Debug::LogException(e.what());
  }
  entry->running = false;
  if (done || entry->stopRequested) Stop(*entry);
  return RoutineHandle(entry);
}

void Scheduler::Stop(RoutineEntry& entry) {
  if (entry.finished) return;
  if (entry.running) {
    entry.stopRequested = true;
    return;
  }
  entry.finished = true;
  if (Behaviour* host = entry.host) {
    entry.host = nullptr;
    auto& list = host->routines_;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& e) { return e.get() == &entry; });
    if (it != list.end()) list.erase(it);
  }
  Routine finished = std::move(entry.routine);
}

void Scheduler::StopAll(Behaviour& host) {
  auto list = host.routines_;
  for (auto& entry : list) Stop(*entry);
}

void Scheduler::RunPhase(Phase phase) {
  bool anyFinished = false;
  for (size_t i = 0; i < routines_.size(); ++i) {
    RoutineEntry* entry = routines_[i].get();
    if (entry->finished) {
      anyFinished = true;
      continue;
    }
    entry->running = true;
    bool done = true;
    try {
      done = entry->routine.Tick(phase);
    } catch (const std::exception& e) {
      Debug::LogException(e.what());
    } catch (...) {
      Debug::LogException("unknown exception in a routine");
    }
    entry->running = false;
    if (done || entry->stopRequested) {
      entry->stopRequested = false;
      Stop(*entry);
    }
    anyFinished |= entry->finished;
  }
  if (anyFinished) std::erase_if(routines_, [](const std::shared_ptr<RoutineEntry>& e) { return e->finished; });
}

void Scheduler::Reset() {
  auto all = routines_;
  for (auto& e : all) {
    e->running = false;
    Stop(*e);
  }
  routines_.clear();
}

}  // namespace engine::detail
