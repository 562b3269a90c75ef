#pragma once
#include <functional>
#include <string>
#include <vector>

namespace Ostrel::Network::Services {

enum class CommonDialogueType { OK = 0, YesNo = 1, SomeButtons = 2, ZeroButton = 3, Close = 4 };
enum class CommonDialogueSoundType { NONE = 0, NORMAL = 1, ERROR = 2 };

// The common dialog of the UI toolkit.
class ICommonDialogue {
 public:
  virtual ~ICommonDialogue() = default;
  // Shows a box and reports the pressed button's index (0-based) once; false when nothing
  // could be shown (no lobby manager).
  virtual bool Create(CommonDialogueType type, const std::string& title, const std::string& message,
                      std::function<void(int)> callback, CommonDialogueSoundType soundType,
                      const std::vector<std::string>& buttons) = 0;
  // As Create, with the message line in `messageFontSize` (0 keeps the template's size).
  virtual bool CreateWithFontSize(CommonDialogueType type, const std::string& title, const std::string& message,
                                  std::function<void(int)> callback, CommonDialogueSoundType soundType,
                                  const std::vector<std::string>& buttons, int messageFontSize) {
    (void)messageFontSize;
    return Create(type, title, message, std::move(callback), soundType, buttons);
  }
};

}  // namespace Ostrel::Network::Services
