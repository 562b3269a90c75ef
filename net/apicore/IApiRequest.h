#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "net/apicore/ApiModel.h"
#include "net/apicore/StringTable.h"

namespace ApiCore {

// A request in flight, as a client hands it to the call. Destroying it releases it and stops
// it when it is still running. Its state changes between two polls of the call (the frame
// moves it on), never during one: a poll that found it running must not see it done later.
class IApiRequest {
 public:
  virtual ~IApiRequest() = default;
  virtual bool IsDone() = 0;
  virtual std::optional<std::string> Error() = 0;
  // Null while there are none.
  virtual const StringTable* ResponseHeaders() = 0;
  // Null while there is none.
  virtual const Bytes* Data() = 0;
  // No value until a response exists; negative for a failed (-1) or aborted (-2) transfer.
  virtual std::optional<std::int32_t> HttpStatusCode() = 0;
};

}  // namespace ApiCore
