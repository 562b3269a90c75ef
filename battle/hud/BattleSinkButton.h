#pragma once
#include "ui/SinkButton.h"

namespace Battle::Hud {

// The button of every HUD control: a sinking button whose completed tap is its
// press-animation-done event.
class BattleSinkButton : public BaseSystem::UI::SinkButton {};

}  // namespace Battle::Hud
