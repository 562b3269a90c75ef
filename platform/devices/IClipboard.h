#pragma once
#include <string>

namespace platform::devices {

// The device clipboard.
class IClipboard {
 public:
  virtual ~IClipboard() = default;
  // The Android clipboard service: a plain-text clip with a label, set as the primary clip.
  virtual void SetPrimaryClip(const std::string& label, const std::string& text) = 0;
  // The desktop system copy buffer.
  virtual void SetSystemCopyBuffer(const std::string& text) = 0;
  virtual void OnApplicationPause(bool /*paused*/) {}
};

}  // namespace platform::devices
