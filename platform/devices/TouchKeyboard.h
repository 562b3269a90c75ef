#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform::devices {

// The device's on-screen keyboard. One is open at a time; opening another replaces it. While
// open it reports each change of the typed text, and once, how it ended (submitted or
// cancelled). The stand-in records every opening; tests type, submit and cancel through it.
class TouchKeyboard {
 public:
  enum class Layout : int32_t { Default = 0, ASCIICapable = 1, NumberPad = 4, EmailAddress = 7 };
  struct Handlers {
    std::function<void(const std::string&)> onTextChanged;
    std::function<void(bool submitted)> onDone;
  };
  struct Opening {
    std::string text;
    Layout layout = Layout::Default;
  };

  static void Open(const std::string& text, Layout layout, Handlers handlers);
  static bool IsVisible();
  static const std::string& Text();
  static const std::vector<Opening>& Openings();

  // --- the player's part (tests and the scripted run) ------------------------------------------
  // Replaces the typed text; nothing without an open keyboard.
  static void Type(const std::string& text);
  static void Submit();
  static void Cancel();

 private:
  static void Finish(bool submitted);
};

}  // namespace platform::devices
