#include "app/TutorialManager.h"

namespace app {}  // namespace app
