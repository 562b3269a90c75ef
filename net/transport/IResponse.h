#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "net/apicore/StringTable.h"
#include "net/transport/ResponseErrorCode.h"

namespace VyWeb {

class IResponse {
 public:
  virtual ~IResponse() = default;
  virtual ResponseErrorCode Error() const = 0;
  // The failure's text, or none.
  virtual const std::optional<std::string>& Exception() const = 0;
  virtual std::int32_t StatusCode() const = 0;
  virtual const ApiCore::StringTable& Headers() const = 0;
  virtual const std::vector<std::uint8_t>& Bytes() const = 0;
  // The body as UTF-8 text; none without a body.
  virtual std::optional<std::string> GetString() const = 0;
};

}  // namespace VyWeb
