#pragma once
#include <cstdint>

#include "engine/Behaviour.h"
#include "engine/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace app {

// The tutorial's pointing marker: an arrow and a text on a base, placed for one of four
// corners of the object it points at.
class TutorialUIMarker : public engine::Behaviour {
 public:
  enum class Mode : int32_t { LeftUp = 0, KeftDown = 1, RightUp = 2, RightDown = 3 };

  static constexpr const char* TEMPLATE_PATH = "2d/OutGame/Common/TutorialUIMarker/";
  static constexpr const char* TEMPLATE_NAME = "TutotiaUIMarker";

  engine::Ref<engine::RectTransform> arrow;
  engine::Ref<engine::RectTransform> text;
  engine::Ref<engine::RectTransform> textBase;
  Mode MarkerMode = Mode::LeftUp;

  // Loads the template once; later calls do nothing while it is loaded.
  static void LoadTutorialUIMarker();
  // A marker under `parent` at its origin, placed for `mode`; null without the template.
  static TutorialUIMarker* Create(engine::Transform* parent, Mode mode);
  // Forgets the loaded template.
  static void Crear();
  static engine::SceneObject* TutorialUIMarkerTemplate();

  void Construct(Mode mode);

  static void DescribeFields(auto& f) {
    f.Field("arrow", &TutorialUIMarker::arrow);
    f.Field("text", &TutorialUIMarker::text);
    f.Field("textBase", &TutorialUIMarker::textBase);
    f.Field("MarkerMode", &TutorialUIMarker::MarkerMode);
  }
};

}  // namespace app
