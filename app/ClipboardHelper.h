#pragma once
#include <string>

namespace app {

// Puts a text on the device clipboard (the support panel's copy button).
class ClipboardHelper {
 public:
  // Write only: the Android clipboard on an Android device, the desktop buffer elsewhere.
  static void SetClipboard(const std::string& text);
};

}  // namespace app
