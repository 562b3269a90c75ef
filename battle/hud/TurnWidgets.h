#pragma once
// The widgets of the turn interface that it sets up and whose own behaviour lives with the
// link supports and the system buttons: each is set up once per battle.
#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/ui/Text.h"

namespace Battle::Hud {

// The turn and wave counters' text.
class TurnCountUI : public engine::Behaviour {
 public:
  engine::Ref<engine::Text> text;
  void SetText(const std::string& value) {
    if (text) text->SetText(value);
  }
  static void DescribeFields(auto& f) { f.Field("text", &TurnCountUI::text); }
};

}  // namespace Battle::Hud
