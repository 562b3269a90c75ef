/*
 * Supplies a converter whose content type can be queried but whose two conversions both throw
 * NotImplementedException for whatever they are given.
 */
#include "net/apicore/converters/MsgPackConverter.h"

#include "net/apicore/SystemExceptions.h"

namespace ApiCore::Converters {

Bytes MsgPackConverter::SerializeObject(IApi&, const Object&) { throw NotImplementedException(); }

ModelRef MsgPackConverter::DeserializeObject(IApi&, const Bytes&, const ModelType&) { throw NotImplementedException(); }

}  // namespace ApiCore::Converters
