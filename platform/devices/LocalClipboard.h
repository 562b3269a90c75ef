#pragma once
#include <string>

#include "platform/devices/IClipboard.h"

namespace platform::devices {

// The stand-in clipboard: keeps the last clip and how it came.
class LocalClipboard : public IClipboard {
 public:
  void SetPrimaryClip(const std::string& label, const std::string& text) override {
    label_ = label, text_ = text, ++writes_;
  }
  void SetSystemCopyBuffer(const std::string& text) override { label_.clear(), text_ = text, ++writes_; }

  const std::string& Text() const { return text_; }
  // Empty for the desktop copy buffer.
  const std::string& Label() const { return label_; }
  int WriteCount() const { return writes_; }

 private:
  std::string label_;
  std::string text_;
  int writes_ = 0;
};

}  // namespace platform::devices
