#pragma once
#include "engine/SceneObject.h"
#include "engine/math/Vector2.h"

namespace ui {

// One entry of a stretchable list: it measures itself by laying its content into the hidden
// measuring copy of the item template.
class StretchableScrollData {
 public:
  virtual ~StretchableScrollData() = default;
  const engine::Vector2& Size() const { return size; }
  void CalculateSize(engine::SceneObject* itemTemplate) { InnerCalculateSize(itemTemplate, size); }

 protected:
  // Writes the entry's width and height.
  virtual void InnerCalculateSize(engine::SceneObject* itemTemplate, engine::Vector2& size) = 0;

 private:
  engine::Vector2 size{0, 0};
};

}  // namespace ui
