/*
 * Converts between JSON bytes and the framework's values or models. In both directions a library
 * or reader failure becomes a SerializationException that carries the call, so handlers for client
 * failures can reach it.
 */
#include "net/apicore/converters/JsonConverter.h"

#include "net/apicore/exceptions/SerializationException.h"

namespace ApiCore::Converters {

Bytes JsonConverter::SerializeObject(IApi& api, const Object& value) {
  std::string text;
  try {
    // Invalid UTF-8 in a text is the writer's serialization failure.
    text = value.dump();
  } catch (const nlohmann::json::exception& failure) {
    throw Exceptions::SerializationException(api, failure.what());
  }
  return Bytes(text.begin(), text.end());
}

ModelRef JsonConverter::DeserializeObject(IApi& api, const Bytes& data, const ModelType& type) {
  auto reading = type.StartReading();
  // A view of the caller's bytes, not a copy; data must stay unchanged until the read ends.
  std::string_view text(reinterpret_cast<const char*>(data.data()), data.size());
  platform::WireReadResult result = platform::ReadJsonInto(text, reading->Reader());
  if (!result) throw Exceptions::SerializationException(api, result.error);
  // Taken only after a successful read, so a half-filled model is never returned.
  return reading->Take();
}

}  // namespace ApiCore::Converters
