#pragma once
#include "net/apicore/IObjectConverter.h"

namespace ApiCore::Converters {

// Writes request bodies as compact JSON (UTF-8, keys in table order) and reads JSON replies
// into their models.
class JsonConverter : public IObjectConverter {
 public:
  static constexpr const char* CONTENT_TYPE = "application/json";

  std::string ContentType() const override { return CONTENT_TYPE; }
  Bytes SerializeObject(IApi& api, const Object& value) override;
  // A reply that does not fit the model is a SerializationException with the reader's message.
  ModelRef DeserializeObject(IApi& api, const Bytes& data, const ModelType& type) override;
};

}  // namespace ApiCore::Converters
