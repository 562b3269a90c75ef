#include "outgame/lobby/ScrollTextPanel.h"

#include "engine/SceneObject.h"

namespace OutGame {

void ScrollTextPanel::Awake() {
  SetInitialState(BaseSystem::UI::WindowState::Opening);
  SetOnAnimationDone([this](bool isClose) { OpenAnimation(isClose); });
  ZoomInPanel::Awake();
}

void ScrollTextPanel::OpenAnimation(bool isClose) {
  // A vertical bar reads 1 at the top.
  if (!isClose && _SCROLL_BAR) _SCROLL_BAR->SetValue(1.0F);
}

ENGINE_REGISTER_TYPE(ScrollTextPanel);

}  // namespace OutGame
