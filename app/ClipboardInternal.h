#pragma once
#include <string>

namespace app::ClipboardInternal {

// The Android clipboard service: a plain-text clip labelled "simple text", set as the primary
// clip (the device does it on its user-interface thread; the caller does not wait).
class Android {
 public:
  static constexpr const char* kClipLabel = "simple text";
  static void clipBoard(const std::string& text);
};

// The desktop system copy buffer.
class PC {
 public:
  static void clipBoard(const std::string& text);
};

}  // namespace app::ClipboardInternal
