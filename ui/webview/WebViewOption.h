#pragma once

namespace WebViewBridge {

struct WebViewOption {
  // Margins from the screen edges, in pixels.
  struct Margins {
    int left = 0, right = 0, top = 0, bottom = 0;
  };
  Margins Insets;
  bool ShowToolbar = false;
};

}  // namespace WebViewBridge
