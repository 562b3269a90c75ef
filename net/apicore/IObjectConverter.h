#pragma once
#include <string>

#include "net/apicore/IApi.h"
#include "net/apicore/ModelType.h"

namespace ApiCore {

class IObjectConverter {
 public:
  virtual ~IObjectConverter() = default;
  virtual std::string ContentType() const = 0;
  // Writes a request body (the call's form).
  virtual Bytes SerializeObject(IApi& api, const Object& value) = 0;
  // Reads a reply body into a new model of the given type.
  virtual ModelRef DeserializeObject(IApi& api, const Bytes& data, const ModelType& type) = 0;
};

}  // namespace ApiCore
