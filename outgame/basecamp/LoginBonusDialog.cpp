/*
 * Stores a campaign and its close callback for the derived dialog, and sets up the opening sound
 * and the animation-done hook.
 */
#include "outgame/basecamp/LoginBonusDialog.h"

#include <utility>

namespace OutGame {

void LoginBonusDialog::Construct(std::shared_ptr<Ostrel::Network::Models::EntityGetLoginBonuses> data,
                                 std::function<void()> closeCallBack) {
  _loginBonusData = std::move(data);
  _closeCallBack = std::move(closeCallBack);
  // Comes last, because the derived class's build may read both fields.
  Construct();
}

void LoginBonusDialog::Awake() {
  ZoomInPanel::Awake();
  SetSeClipName(OPEN_SE);
  engine::Ref<LoginBonusDialog> self(this);
  SetOnAnimationDone([self](bool isClose) {
    if (self) self->AnimationDone(isClose);
  });
}

}  // namespace OutGame
