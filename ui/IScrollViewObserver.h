#pragma once
#include "ui/ScrollContent.h"

namespace engine {
class SceneObject;
}

namespace BaseSystem::UI {

// The owner of a list (the screen or panel holding it): fills rows and vets clicks.
class IScrollViewObserver {
 public:
  virtual ~IScrollViewObserver() = default;
  // The owner rebuilds its data; the list itself never asks for it.
  virtual void RefreshContents() = 0;
  virtual void UpdateContent(engine::SceneObject* row, const ScrollContent& data) = 0;
  // Whether the click on the row is accepted.
  virtual bool OnClickContent(engine::SceneObject* row, const ScrollContent& data) = 0;
};

}  // namespace BaseSystem::UI
