#pragma once
#include "engine/Behaviour.h"

namespace Ostrel::Network::Lists {

// A component with no behaviour of its own, for hosting the follow routines.
class APIRoutines : public engine::Behaviour {};

}  // namespace Ostrel::Network::Lists
