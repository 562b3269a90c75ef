#pragma once
#include "engine/Behaviour.h"
#include "engine/ui/UIEvent.h"
#include "ui/input/IPointerRepeatHandler.h"

namespace BaseSystem::CustomEvents {

// Raises onRepeat on every repeat of the extended input module (on the press object).
class RepeatEventHandler : public engine::Behaviour, public IPointerRepeatHandler {
 public:
  class RepeatedEvent : public engine::UIEvent<> {};

  RepeatedEvent& onRepeat() { return _onFlick; }

  void OnPointerRepeat(engine::PointerEventData& eventData) override;

  // The template data names the field "_onFlick", as the flick handler's.
  static void DescribeFields(auto& f) { f.Field("_onFlick", &RepeatEventHandler::_onFlick); }

 private:
  RepeatedEvent _onFlick;
};

}  // namespace BaseSystem::CustomEvents
