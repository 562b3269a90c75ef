#pragma once
#include "engine/Object.h"
#include "engine/math/Color.h"
#include "foundation/behaviours/ComponentSingleton.h"

namespace OutGame {

class InfoPopUpButton;

// The pop-up of the toggle-look buttons: one on screen at a time, owned by the button that
// opened it.
class InfoPopUpWindow : public foundation::ComponentSingleton<InfoPopUpWindow> {
 public:
  static constexpr engine::Color _BASE_COLOR{0, 0, 1, 1};
  static constexpr engine::Color _FRAME_COLOR{0.5F, 0.5F, 0.5F, 1};

  // Turns the current owner button off when a window exists; nothing is created or stored.
  static void Create(InfoPopUpButton* owner);

  InfoPopUpButton* ownerButton() const;
  void SetOwnerButton(InfoPopUpButton* owner);

  static void DescribeFields(auto&) {}

 private:
  engine::Ref<engine::Object> _ownerButton;
};

}  // namespace OutGame
