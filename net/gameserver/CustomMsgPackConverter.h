#pragma once
#include "net/apicore/IObjectConverter.h"

namespace Ostrel::Network::Converters {

// Reads MessagePack replies into their models (the models' after-read steps run while it
// reads). Requests always go out as JSON, so it writes nothing.
class CustomMsgPackConverter : public ApiCore::IObjectConverter {
 public:
  static std::string GetContentType() { return "application/x-msgpack"; }

  std::string ContentType() const override { return GetContentType(); }
  // Not supported: NotImplementedException.
  ApiCore::Bytes SerializeObject(ApiCore::IApi& api, const ApiCore::Object& value) override;
  // A reply that is no MessagePack, or does not fit the model, is a SerializationException
  // with the reader's message.
  ApiCore::ModelRef DeserializeObject(ApiCore::IApi& api, const ApiCore::Bytes& data, const ApiCore::ModelType& type) override;
};

}  // namespace Ostrel::Network::Converters
