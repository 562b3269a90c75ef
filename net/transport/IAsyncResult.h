#pragma once
#include <memory>

#include "engine/Routine.h"
#include "net/transport/IResponse.h"

namespace VyWeb {

class IAsyncResult {
 public:
  virtual ~IAsyncResult() = default;
  virtual bool IsDone() const = 0;
  // A routine that ends when the request is finished; routines may await it.
  virtual const engine::RoutineHandle& WaitHandle() const = 0;
  // None until finished.
  virtual std::shared_ptr<IResponse> Response() const = 0;
};

}  // namespace VyWeb
