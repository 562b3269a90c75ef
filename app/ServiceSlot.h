#pragma once
// Moved below the cut-scene model, which reaches the battle through it too.
#include "foundation/utility/ServiceSlot.h"
