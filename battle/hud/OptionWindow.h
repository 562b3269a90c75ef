#pragma once
// The battle's option window as the battle flow closes it; its panels fill in with the system
// buttons.
#include "battle/hud/Window.h"

namespace Battle::Hud {

class OptionWindow : public Window {};

}  // namespace Battle::Hud
