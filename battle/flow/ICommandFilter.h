#pragma once
#include "battle/flow/Command.h"

namespace Battle {

class ICommandFilter {
 public:
  virtual ~ICommandFilter() = default;
  // True lets the command through.
  virtual bool Validate(Command& command) = 0;
};

}  // namespace Battle
