#include "net/gameserver/CustomMsgPackConverter.h"

#include "net/apicore/SystemExceptions.h"
#include "net/apicore/exceptions/SerializationException.h"

namespace Ostrel::Network::Converters {

ApiCore::Bytes CustomMsgPackConverter::SerializeObject(ApiCore::IApi&, const ApiCore::Object&) {
  throw ApiCore::NotImplementedException();
}

ApiCore::ModelRef CustomMsgPackConverter::DeserializeObject(ApiCore::IApi& api, const ApiCore::Bytes& data,
                                                            const ApiCore::ModelType& type) {
  // Read straight into the models rather than through JSON text: same names, same after-read
  // steps, same failure kind.
  auto reading = type.StartReading();
  platform::WireReadResult result = platform::ReadMsgPackInto(data, reading->Reader());
  if (!result) throw ApiCore::Exceptions::SerializationException(api, result.error);
  return reading->Take();
}

}  // namespace Ostrel::Network::Converters
