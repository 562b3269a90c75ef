#include "ui/gestures/FlickEventTrigger.h"

#include "engine/SceneObject.h"

namespace Gestures {

void FlickEventTrigger::OnFlick(FlickEventData& data) { onFlick.Invoke(data.Direction, data.Delta()); }

ENGINE_REGISTER_TYPE(FlickEventTrigger);

}  // namespace Gestures
