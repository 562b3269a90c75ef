#pragma once
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "ui/ZoomInPanel.h"

namespace OutGame {

// A zoom window with a title and a long scrolling text. It opens as soon as it is made and
// shows the start of the text once open.
class ScrollTextPanel : public BaseSystem::UI::ZoomInPanel {
 public:
  static constexpr const char* TEMPLATE_NAME = "ScrollTextTitlePanel";

  engine::Text* title() const { return _TITLE.Get(); }
  engine::Text* text() const { return _CONTENT.Get(); }
  engine::Scrollbar* scrollBar() const { return _SCROLL_BAR.Get(); }

  // After an opening animation: back to the start of the text.
  void OpenAnimation(bool isClose);

  static void DescribeFields(auto& f) {
    ZoomInPanel::DescribeFields(f);
    f.Field("_TITLE", &ScrollTextPanel::_TITLE);
    f.Field("_CONTENT", &ScrollTextPanel::_CONTENT);
    f.Field("_SCROLL_BAR", &ScrollTextPanel::_SCROLL_BAR);
  }

 protected:
  void Awake() override;

 private:
  engine::Ref<engine::Text> _TITLE;
  engine::Ref<engine::Text> _CONTENT;
  engine::Ref<engine::Scrollbar> _SCROLL_BAR;
};

}  // namespace OutGame
