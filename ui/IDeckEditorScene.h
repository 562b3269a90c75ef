#pragma once

namespace ui {

// Whether the deck editor scene is running, for icons that take their marks from the deck
// being edited. Installed through app::ServiceSlot by the deck editor; none means not running.
class IDeckEditorScene {
 public:
  virtual ~IDeckEditorScene() = default;
  virtual bool isExist() const = 0;
};

}  // namespace ui
