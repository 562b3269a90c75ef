#pragma once
// A filter about one kind of command: every other command passes.
#include "battle/flow/ICommandFilter.h"

namespace Battle {

template <class T = Command>
class CommandFilter : public ICommandFilter {
 public:
  bool Validate(Command& command) override {
    if constexpr (std::is_same_v<T, Command>) {
      return ValidateCommand(command);
    } else {
      auto* typed = dynamic_cast<T*>(&command);
      return typed ? ValidateCommand(*typed) : true;
    }
  }

 protected:
  virtual bool ValidateCommand(T& command) = 0;
};

}  // namespace Battle
