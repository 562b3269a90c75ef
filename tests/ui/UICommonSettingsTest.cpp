/*
 * Checks that widgets take their common look from a settings object whose children are named after
 * tags. Initialize collects the children of a template, and ApplySettingsRecursive then looks up
 * an object's tag among them and brings its widgets in line with the entry. Initialization
 * therefore has to come first, and without it applying does nothing. The remaining tests fix the
 * limits: how deep the call reaches, which object it leaves alone and what a repeated name leads
 * to.
 */
#include <gtest/gtest.h>

#include "engine/Debug.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/support/EngineTest.h"
#include "ui/UICommonSettings.h"

namespace {

using BaseSystem::UI::UICommonSettings;
using engine::Color;

class UICommonSettingsTest : public engine::testing::EngineTest {
 protected:
  // A settings template with one child per tag.
  engine::SceneObject* SettingsTemplate() {
    auto* root = engine::SceneObject::CreateTemplate("Settings");
    // The child's name is the key: objects tagged "Button" get this entry.
    auto* button = engine::SceneObject::CreateTemplate("Button", root);
    button->AddComponent<engine::Image>()->SetColor(Color(1, 0, 0, 1));
    auto* label = button->AddComponent<engine::Text>();
    // This text must not show up on a target. Only the look of the text widget, such as the font
    // size of 30, is carried over.
    label->SetText("from the template");
    label->SetFontSize(30);
    return root;
  }
  static engine::SceneObject* Tagged(const char* name, const char* tag, engine::Transform* parent = nullptr) {
    auto* object = engine::RectTransform::Create(name, parent)->GetSceneObject();
    object->SetTag(tag);
    return object;
  }
};

TEST_F(UICommonSettingsTest, ApplyingCopiesTheEntryKeepsTheTextAndDropsForeignWidgets) {
  engine::SceneObject* copy = UICommonSettings::Initialize(SettingsTemplate());
  ASSERT_NE(copy, nullptr);
  ASSERT_TRUE(UICommonSettings::IsInitialized());
  engine::SceneObject* target = Tagged("Ok", "Button");
  // The pointer is taken before applying and read afterwards, so the existing text widget has to
  // be changed in place, not replaced by a new one.
  auto* text = target->AddComponent<engine::Text>();
  text->SetText("OK");
  text->SetFontSize(12);
  target->AddComponent<engine::RawImage>();

  UICommonSettings::ApplySettingsRecursive(target);
  ASSERT_NE(target->GetComponent<engine::Image>(), nullptr) << "a missing component is added";
  EXPECT_EQ(target->GetComponent<engine::Image>()->GetColor(), Color(1, 0, 0, 1));
  EXPECT_EQ(text->FontSize(), 30);
  EXPECT_EQ(text->GetText(), "OK") << "a text widget keeps its own text";
  EXPECT_EQ(target->GetComponent<engine::RawImage>(), nullptr) << "a widget the entry lacks is removed";
}

// "Untagged" has no entry here, yet the call still goes on to the children. Only one level is
// covered: the grandchild carries a matching tag and stays as it was.
TEST_F(UICommonSettingsTest, RecursionReachesDirectChildrenOnlyAndNeverTheSettingsObject) {
  engine::SceneObject* copy = UICommonSettings::Initialize(SettingsTemplate());
  engine::SceneObject* screen = Tagged("Screen", "Untagged");
  engine::SceneObject* child = Tagged("Child", "Button", screen->GetTransform());
  engine::SceneObject* grandchild = Tagged("Grandchild", "Button", child->GetTransform());
  UICommonSettings::ApplySettingsRecursive(screen);
  EXPECT_NE(child->GetComponent<engine::Image>(), nullptr);
  EXPECT_EQ(grandchild->GetComponent<engine::Image>(), nullptr);

  // With this tag the settings object would match its own entry, so the missing image shows that
  // it is left out on purpose and not for want of a match.
  copy->SetTag("Button");
  UICommonSettings::ApplySettingsRecursive(copy);
  EXPECT_EQ(copy->GetComponent<engine::Image>(), nullptr);
}

TEST_F(UICommonSettingsTest, NothingHappensBeforeInitialization) {
  engine::SceneObject* target = Tagged("Ok", "Button");
  UICommonSettings::ApplySettingsRecursive(target);
  // A null object is accepted as well and simply does nothing.
  UICommonSettings::ApplySettingsRecursive(nullptr);
  EXPECT_EQ(target->GetComponent<engine::Image>(), nullptr);
}

TEST_F(UICommonSettingsTest, ARepeatedNameStopsTheCollectionWithAnError) {
  auto* root = engine::SceneObject::Create("Settings");
  auto* first = engine::SceneObject::Create("Button");
  first->GetTransform()->SetParent(root->GetTransform());
  first->AddComponent<engine::Image>();
  // The second "Button" lies below the first, not beside it, so the name clash is met only if the
  // collection also goes into nested objects.
  auto* nested = engine::SceneObject::Create("Button");
  nested->GetTransform()->SetParent(first->GetTransform());
  // Clears earlier log lines, so the error found below must come from this initialization.
  engine::Debug::ClearMessages();
  UICommonSettings::InitializeDirect(root);
  EXPECT_TRUE(engine::Debug::HasMessage(engine::LogType::Error, "Button"));
}

}  // namespace
