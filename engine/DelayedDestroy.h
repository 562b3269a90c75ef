#pragma once
// Destruction after some scaled engine time: the object goes at the end of the first frame whose
// clock has passed the delay. An object destroyed some other way meanwhile is simply dropped.
#include "engine/Object.h"

namespace engine {

// A delay of 0 or less is the plain deferred Destroy.
void Destroy(Object* object, float seconds);

}  // namespace engine
