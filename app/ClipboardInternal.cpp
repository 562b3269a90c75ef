/*
 * Forwards both kinds of copy to the clipboard of the device services; only the Android one passes
 * a label.
 */
#include "app/ClipboardInternal.h"

#include "platform/devices/DeviceServices.h"

namespace app::ClipboardInternal {

void Android::clipBoard(const std::string& text) {
  platform::devices::DeviceServices::Clipboard().SetPrimaryClip(kClipLabel, text);
}

void PC::clipBoard(const std::string& text) { platform::devices::DeviceServices::Clipboard().SetSystemCopyBuffer(text); }

}  // namespace app::ClipboardInternal
