#pragma once
#include <string>

#include "ui/ZoomInPanel.h"

namespace OutGame {

// The one window in which the lobby shows a server page or an inline HTML text.
class CommonWebViewPanel : public BaseSystem::UI::ZoomInPanel {
 public:
  // Made on the lobby overlay canvas, set up with the dim backdrop and opened; null when it
  // cannot be made.
  static CommonWebViewPanel* Create(const std::string& title, const std::string& data, bool isHtml);
  void Construct(const std::string& title, const std::string& url, bool isOutOfWindow, bool isHtml);

  static void DescribeFields(auto& f) { ZoomInPanel::DescribeFields(f); }
};

}  // namespace OutGame
