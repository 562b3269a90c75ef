#pragma once
#include <optional>

#include "engine/Behaviour.h"
#include "engine/ui/EventInterfaces.h"
#include "ui/gestures/FlickEventData.h"
#include "ui/gestures/MoveDirectionType.h"
#include "ui/gestures/PointerEventLog.h"

namespace Gestures {

// Reads the pointer events of its own object and reports a flick (a stroke of at least
// `threshold` pixels, measured from the last moment the finger was nearly still) or a click
// (released where the stroke started). Independent of the extended input module's flick.
class FlickEventHandler : public engine::Behaviour,
                          public engine::IPointerDownHandler,
                          public engine::IDragHandler,
                          public engine::IPointerUpHandler {
 public:
  MoveDirectionType type = MoveDirectionType::Direction4;
  bool horizontal = true;
  bool vertical = true;
  bool diagonal = true;
  bool dragNotice = false;
  float threshold = 10;
  float minDelta = 1;
  std::optional<PointerEventLog> pressEvent;

  void OnPointerDown(engine::PointerEventData& eventData) override;
  void OnDrag(engine::PointerEventData& eventData) override;
  void OnPointerUp(engine::PointerEventData& eventData) override;

  static void DescribeFields(auto& f) {
    f.Field("type", &FlickEventHandler::type);
    f.Field("horizontal", &FlickEventHandler::horizontal);
    f.Field("vertical", &FlickEventHandler::vertical);
    f.Field("diagonal", &FlickEventHandler::diagonal);
    f.Field("dragNotice", &FlickEventHandler::dragNotice);
    f.Field("threshold", &FlickEventHandler::threshold);
    f.Field("minDelta", &FlickEventHandler::minDelta);
  }

 protected:
  FlickEventHandler() = default;

  virtual void OnFlick(FlickEventData& data) = 0;
  virtual void OnClick() {}
  virtual void OnDragged(engine::PointerEventData& /*eventData*/) {}

 private:
  bool IsAccepted(const MoveDirection8& direction) const;
};

}  // namespace Gestures
