#pragma once
#include "engine/Behaviour.h"

namespace _Test_WebViewManager {

// Developer check of the bridge without a page: builds and runs a few command addresses of
// its own. It registers nothing; an address builds only when its class was registered.
class CommandInvoker : public engine::Behaviour {
 public:
  static constexpr float kCloseDelaySeconds = 3.0f;

 protected:
  engine::Routine StartAsync() override;
};

}  // namespace _Test_WebViewManager
