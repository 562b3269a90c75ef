#pragma once
#include <string>

#include "net/apicore/IObjectConverter.h"

namespace Ostrel::Network::Converters {

// A text reply kind the game's models cannot be read from: reading one always fails, naming
// the content type. Requests are never written as text.
class CustomTextConverter : public ApiCore::IObjectConverter {
 public:
  // The file ending of the kind (".html", ".txt").
  virtual std::string FileExtension() const = 0;

  // Not supported: NotImplementedException.
  ApiCore::Bytes SerializeObject(ApiCore::IApi& api, const ApiCore::Object& value) override;
  // Always a SerializationException: "サポート外のContent-Typeです。" and the content type.
  ApiCore::ModelRef DeserializeObject(ApiCore::IApi& api, const ApiCore::Bytes& data,
                                      const ApiCore::ModelType& type) override;
};

}  // namespace Ostrel::Network::Converters
