/*
 * Interface for sending requests and aborting them; the result that Send returns is what Abort
 * takes.
 */
#pragma once
#include <memory>

#include "net/transport/IAsyncResult.h"
#include "net/transport/Request.h"

namespace VyWeb {

class IClient {
 public:
  virtual ~IClient() = default;
  virtual std::shared_ptr<IAsyncResult> Send(Request request) = 0;
  virtual void Abort(const std::shared_ptr<IAsyncResult>& result) = 0;
};

}  // namespace VyWeb
