#pragma once
#include <unordered_map>

#include "battle/flow/CommandLooper.h"

namespace Battle {

// One line per sender: each sender's commands run one after another, senders side by side.
class ParallelCommandLooper : public CommandLooper {
 public:
  using CommandLooper::CommandLooper;
  void Process() override;
  // Waiting commands sender by sender (in the order first seen), then the shared queue, stably
  // sorted by timestamp.
  std::vector<std::shared_ptr<Command>> GetEnumerator() const override;
  // Nothing waits, in the shared queue or in any line: Process has nothing to start.
  bool Idle() const;

 private:
  struct Line {
    int32_t sender;
    CommandQueue queue;
    std::shared_ptr<Command> command;
  };
  Line& LineOf(int32_t sender);

  std::vector<Line> lines_;  // in the order the senders were first seen
  std::unordered_map<int32_t, size_t> index_;
};

}  // namespace Battle
