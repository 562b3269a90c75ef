/*
 * Builds bare UI elements for tests in a fresh engine world: MakeElement creates a rect transform,
 * under a parent if one is given, and MakeText puts a text component on such an element.
 */
#pragma once
#include <string>

#include "engine/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/support/EngineTest.h"

namespace kp_testing {

// A fresh world with helpers that build bare UI elements.
class KpTest : public engine::testing::EngineTest {
 protected:
  static engine::SceneObject* MakeElement(const std::string& name, engine::SceneObject* parent = nullptr,
                                          engine::Vector2 size = engine::Vector2(100, 100)) {
    engine::RectTransform* rt =
        engine::RectTransform::Create(name, parent ? parent->GetTransform() : nullptr);
    rt->SetSizeDelta(size);
    return rt->GetSceneObject();
  }
  static engine::Text* MakeText(const std::string& name, float width, const std::string& text, int fontSize = 20) {
    // The element has no parent and is 100 high, so only the width is the caller's to choose.
    engine::SceneObject* obj = MakeElement(name, nullptr, engine::Vector2(width, 100));
    auto* t = obj->AddComponent<engine::Text>();
    t->SetFontSize(fontSize);
    t->SetText(text);
    return t;
  }
};

}  // namespace kp_testing
