#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "platform/crypto/Bytes.h"

namespace platform::crypto {

// Standard Base64 alphabet with '=' padding.
[[nodiscard]] std::string Base64Encode(ByteView data);

// Strict decoding: white space is skipped, the padded length must be a multiple of 4 and
// padding may only end the text. Anything else gives nothing.
[[nodiscard]] std::optional<Bytes> Base64Decode(std::string_view text);

}  // namespace platform::crypto
