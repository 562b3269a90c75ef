#pragma once
#include "net/apicore/IObjectConverter.h"

namespace ApiCore::Converters {

// Names the MessagePack content type only; the game registers its own converter for it.
class MsgPackConverter : public IObjectConverter {
 public:
  static constexpr const char* CONTENT_TYPE = "application/x-msgpack";

  std::string ContentType() const override { return CONTENT_TYPE; }
  Bytes SerializeObject(IApi& api, const Object& value) override;
  ModelRef DeserializeObject(IApi& api, const Bytes& data, const ModelType& type) override;
};

}  // namespace ApiCore::Converters
