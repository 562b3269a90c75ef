#pragma once
#include "battle/flow/CommandLooper.h"

namespace Battle {

// One command at a time: the next starts only once the previous is done.
class SerialCommandLooper : public CommandLooper {
 public:
  using CommandLooper::CommandLooper;
  void Process() override;
  const std::shared_ptr<Command>& command() const { return command_; }

 private:
  std::shared_ptr<Command> command_;
};

}  // namespace Battle
