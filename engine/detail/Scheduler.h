#pragma once
// The routine scheduler. Only engine sources include this.
#include <memory>

#include "engine/Routine.h"

namespace engine {
class Behaviour;
}

namespace engine::detail {

struct RoutineEntry {
  Routine routine;
  Behaviour* host = nullptr;
  bool running = false;
  bool stopRequested = false;
  bool finished = false;
};

class Scheduler {
 public:
  static Scheduler& Get();
  RoutineHandle Start(Behaviour& host, Routine routine);
  void Stop(RoutineEntry& entry);
  void StopAll(Behaviour& host);
  void RunPhase(Phase phase);
  void Reset();

 private:
  std::vector<std::shared_ptr<RoutineEntry>> routines_;
};

}  // namespace engine::detail
