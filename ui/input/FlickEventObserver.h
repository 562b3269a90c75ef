#pragma once
#include <string>

#include "engine/Behaviour.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Text.h"
#include "ui/gestures/MoveDirection8.h"

namespace CustomEvent_Sample {

// The listener templates bind to a flick trigger's event.
class FlickEventObserver : public engine::Behaviour {
 public:
  engine::Ref<engine::Text> text;

  void FlickEventFromTrigger(Gestures::MoveDirection8 direction, engine::Vector2 delta);

  static void DescribeFields(auto& f) { f.Field("text", &FlickEventObserver::text); }
};

// "(x, y)" with one decimal, as vectors are written in the logs.
std::string VectorText(const engine::Vector2& v);

}  // namespace CustomEvent_Sample
