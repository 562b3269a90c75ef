/*
 * Interface for receiving shared commands of one type, fixed by T.
 */
#pragma once
#include <memory>

namespace Battle {

template <class T>
class ICommandHandler {
 public:
  virtual ~ICommandHandler() = default;
  virtual void HandleCommand(const std::shared_ptr<T>& command) = 0;
};

}  // namespace Battle
