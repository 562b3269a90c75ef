// Base64 text: the record cipher's key settings and anything else the client decodes.
#include "fuzz/FuzzSupport.h"
#include "platform/crypto/Base64.h"

using platform::crypto::Base64Decode;
using platform::crypto::Base64Encode;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = fuzz::AsText(data, size);
  if (const auto decoded = Base64Decode(text)) {
    FUZZ_REQUIRE(decoded->size() <= text.size() / 4 * 3);
    FUZZ_REQUIRE(Base64Decode(Base64Encode(*decoded)) == decoded);
  }
  // Any bytes come back from their own encoding.
  const auto back = Base64Decode(Base64Encode(fuzz::AsBytes(data, size)));
  FUZZ_REQUIRE(back && std::equal(back->begin(), back->end(), data, data + size) && back->size() == size);
  return 0;
}
