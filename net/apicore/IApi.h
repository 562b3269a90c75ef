#pragma once
#include <string>

#include "net/apicore/ApiModel.h"
#include "net/apicore/ModelRef.h"
#include "net/apicore/StringTable.h"

namespace ApiCore {

// The form of a request: names to values, in insertion order; a nested table is a JSON
// object ("message" holding the call's own fields).
using FormTable = nlohmann::ordered_json;

// What the framework, its filters and handlers see of a call.
class IApi {
 public:
  virtual ~IApi() = default;
  virtual const std::string& Method() const = 0;
  // The request model; empty for a call without request data.
  virtual ModelRef Parameters() = 0;
  virtual const std::string& Path() const = 0;
  // Request hooks may still change the headers of the attempt being sent.
  virtual StringTable& Headers() = 0;
  virtual const StringTable& Headers() const = 0;
  virtual const std::string& Query() const = 0;
  virtual const FormTable& Form() const = 0;
  // Once the request is done, its reply headers (keys without regard to case); else empty.
  virtual StringTable ResponseHeaders() const = 0;
  virtual const std::string& Accept() const = 0;
};

}  // namespace ApiCore
