// Text tables (one MessagePack array of str values), as built in and as downloaded: what
// decodes encodes to bytes that decode the same.
#include "fuzz/FuzzSupport.h"
#include "platform/text/MessagePackStrings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto strings = platform::text::DecodeStringArray(fuzz::AsBytes(data, size));
  if (!strings) return 0;
  std::size_t bytes = 0;
  for (const std::string& s : *strings) bytes += s.size() + 1;
  FUZZ_REQUIRE(bytes <= size);  // every string costs a header byte at least
  const std::string encoded = platform::text::EncodeStringArray(*strings);
  const auto again = platform::text::DecodeStringArray(
      {reinterpret_cast<const std::uint8_t*>(encoded.data()), encoded.size()});
  FUZZ_REQUIRE(again == strings);
  return 0;
}
