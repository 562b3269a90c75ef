#pragma once
// A help dialog: one description by id, over every screen's canvas (the battle HUD's tutorial
// mask included), closed by a tap anywhere on it.
#include <cstdint>

#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/Transform.h"

namespace OutGame {

class InterruptDescriptionDialog : public engine::Behaviour {
 public:
  static constexpr const char* OBJECT_NAME = "InterruptDescriptionDialog";

  // The dialog of `id` as a full-size child of `parent`; open at once.
  static InterruptDescriptionDialog* Create(int32_t id, engine::Transform* parent);

  int32_t id() const { return id_; }
  bool isOpened() const { return opened_; }
  // Hides the dialog, reports the close once and destroys it at the frame's end.
  void Close();
  // Raised once, with the id, when the dialog closes.
  engine::Event<int32_t>& onClose() { return onClose_; }

 private:
  int32_t id_ = 0;
  bool opened_ = false;
  engine::Event<int32_t> onClose_;
};

}  // namespace OutGame
