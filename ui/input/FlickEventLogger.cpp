/*
 * Shows the latest flick as a multi-line report in a text component. OnFlick builds the whole
 * report first and sets it in one call, replacing the previous one, while OnBeginDrag blanks the
 * text so that an old report does not linger during a new drag.
 */
#include "ui/input/FlickEventLogger.h"

#include "engine/SceneObject.h"
#include "platform/text/CompositeFormat.h"
#include "ui/input/FlickEventObserver.h"

namespace CustomEvent_Sample {

using platform::text::FormatOrUnchanged;

void FlickEventLogger::OnBeginDrag(engine::PointerEventData&) {
  if (text) text->SetText("");
}

void FlickEventLogger::OnFlick(Gestures::FlickEventData& data) {
  // With no text assigned there is nowhere to write, so the formatting is skipped too.
  if (!text) return;
  std::string log = "OnFlick\n";
  log += FormatOrUnchanged("  Direction = {0}\n", data.Direction.ToString());
  log += FormatOrUnchanged("  Axis = {0}\n", std::string(Gestures::ToString(data.Axis())));
  log += FormatOrUnchanged("  From -> To = {0} -> {1}\n", VectorText(data.PressPosition), VectorText(data.ReleasePosition));
  log += FormatOrUnchanged("  Delta = {0}\n", VectorText(data.Delta()));
  log += FormatOrUnchanged("  Angle = {0:0.00}\n", data.Angle());
  log += FormatOrUnchanged("  Time = {0}\n", data.ElapsedTime);
  log += FormatOrUnchanged("  Length = {0:0.00}\n", data.Delta().Magnitude());
  text->SetText(log);
}

ENGINE_REGISTER_TYPE(FlickEventLogger);

}  // namespace CustomEvent_Sample
