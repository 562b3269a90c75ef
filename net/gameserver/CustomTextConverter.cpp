#include "net/gameserver/CustomTextConverter.h"

#include "net/apicore/SystemExceptions.h"
#include "net/apicore/exceptions/SerializationException.h"

namespace Ostrel::Network::Converters {

ApiCore::Bytes CustomTextConverter::SerializeObject(ApiCore::IApi&, const ApiCore::Object&) {
  throw ApiCore::NotImplementedException();
}

ApiCore::ModelRef CustomTextConverter::DeserializeObject(ApiCore::IApi& api, const ApiCore::Bytes&,
                                                         const ApiCore::ModelType&) {
  // The body's text is of no use to any model, so it is not decoded at all.
  throw ApiCore::Exceptions::SerializationException(api, "サポート外のContent-Typeです。" + ContentType());
}

}  // namespace Ostrel::Network::Converters
