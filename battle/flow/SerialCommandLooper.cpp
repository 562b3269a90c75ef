/*
 * Starts at most one queued command per call, keeping the last one until it is replaced.
 */
#include "battle/flow/SerialCommandLooper.h"

namespace Battle {

void SerialCommandLooper::Process() {
  CommandQueue& q = queue();
  if (q.empty()) return;
  if (command_ && !command_->isDone()) return;
  command_ = std::move(q.front());
  q.pop_front();
  HandleCommand(command_);
}

}  // namespace Battle
