#pragma once
// A unit of work handed to a command worker; it carries its own progress, which the sender
// watches.
#include <cstdint>

namespace Battle {

enum class CommandStatus : int32_t { Idle = 0, Queuing = 1, Processing = 2, Success = 3, Failure = 4, Error = 5 };

class Command {
 public:
  virtual ~Command() = default;

  int32_t sender() const { return sender_; }
  void SetSender(int32_t sender) { sender_ = sender; }
  CommandStatus status() const { return status_; }
  void SetStatus(CommandStatus status) { status_ = status; }
  int64_t timestamp() const { return timestamp_; }
  void SetTimestamp(int64_t timestamp) { timestamp_ = timestamp; }

  bool isDone() const {
    return status_ == CommandStatus::Success || status_ == CommandStatus::Failure || status_ == CommandStatus::Error;
  }

  // Each kind says when two commands are the same; the worker drops duplicates by it.
  virtual bool Equals(const Command& other) const { return this == &other; }

 private:
  int32_t sender_ = 0;
  CommandStatus status_ = CommandStatus::Idle;
  int64_t timestamp_ = 0;
};

}  // namespace Battle
