#pragma once
#include <string>

#include "engine/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/EngineTest.h"

namespace engine::testing {

// A 1000 x 800 screen and helpers that build canvases and images on it.
class UiTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Screen::SetResolution(1000, 800, true);
  }

  static Canvas* MakeCanvas(const std::string& name, int sortingOrder = 0) {
    RectTransform* rt = RectTransform::Create(name);
    auto* canvas = rt->GetSceneObject()->AddComponent<Canvas>();
    canvas->SetSortingOrder(sortingOrder);
    rt->GetSceneObject()->AddComponent<GraphicRaycaster>();
    return canvas;
  }

  // An image of the given size whose centre sits at `centre` in its parent's space.
  static Image* MakeImage(const std::string& name, Transform* parent, Vector2 size, Vector2 centre = Vector2::zero) {
    RectTransform* rt = RectTransform::Create(name, parent);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(centre);
    return rt->GetSceneObject()->AddComponent<Image>();
  }
};

}  // namespace engine::testing
