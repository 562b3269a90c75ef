// MessagePack reply bodies from the game server, into the envelope of every reply model.
#include "fuzz/ReplyModels.h"
#include "net/gameserver/CustomMsgPackConverter.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::SetUpReplies(fuzz::ReplyModels{});
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Ostrel::Network::Converters::CustomMsgPackConverter converter;
  fuzz::ReadEveryModel(converter, ApiCore::Bytes(data, data + size), fuzz::ReplyModels{});
  return 0;
}
