/*
 * Writes the direction and movement received from a flick trigger into a text, and supplies the
 * vector formatting that the flick logger shares.
 */
#include "ui/input/FlickEventObserver.h"

#include "engine/SceneObject.h"
#include "engine/ui/EventMethods.h"
#include "platform/text/NumberFormat.h"

namespace CustomEvent_Sample {

// A component that yields no formatted text is left blank, while the brackets and comma stay.
std::string VectorText(const engine::Vector2& v) {
  return "(" + platform::text::FormatFloat(v.x, "F1").value_or("") + ", " +
         platform::text::FormatFloat(v.y, "F1").value_or("") + ")";
}

void FlickEventObserver::FlickEventFromTrigger(Gestures::MoveDirection8 direction, engine::Vector2 delta) {
  if (!text) return;
  text->SetText("OnFlick From FlickEventTrigger\n  Direction=" + direction.ToString() + "\n  Delta=" + VectorText(delta) +
                "\n");
}

ENGINE_REGISTER_TYPE(FlickEventObserver);
ENGINE_REGISTER_EVENT_METHOD(FlickEventObserver, FlickEventFromTrigger);

}  // namespace CustomEvent_Sample
