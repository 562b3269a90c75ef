#include "outgame/lobby/CommonStatusBar.h"

namespace OutGame {

// The bars themselves come with the header and footer.
void CommonStatusBar::Create() {}
void CommonStatusBar::FadeIn() {}
void CommonStatusBar::FadeOut() {}

}  // namespace OutGame
