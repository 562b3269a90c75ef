#pragma once
#include <functional>
#include <memory>

#include "engine/Routine.h"
#include "net/models/EntityGetLoginBonuses.h"
#include "ui/ZoomInPanel.h"

namespace OutGame {

// One login-bonus campaign's dialog: built from the campaign, opened, and when it has closed
// the close callback runs (the display manager then shows the next campaign).
class LoginBonusDialog : public BaseSystem::UI::ZoomInPanel {
 public:
  static constexpr const char* OPEN_SE = "SE_SYS_WINDOW2";

  // Stores both, then builds the content and opens the window.
  virtual void Construct(std::shared_ptr<Ostrel::Network::Models::EntityGetLoginBonuses> data,
                         std::function<void()> closeCallBack);
  virtual void Construct() = 0;
  virtual void AnimationDone(bool /*isClose*/) {}

  const std::shared_ptr<Ostrel::Network::Models::EntityGetLoginBonuses>& LoginBonusData() const { return _loginBonusData; }
  const std::function<void()>& CloseCallBack() const { return _closeCallBack; }

 protected:
  void Awake() override;

  std::shared_ptr<Ostrel::Network::Models::EntityGetLoginBonuses> _loginBonusData;
  std::function<void()> _closeCallBack;
};

}  // namespace OutGame
