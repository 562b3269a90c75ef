/*
 * Checks an input field through its public calls: text set from code, the start and end of an
 * edit, and copying. The fixture links a field to a child text and writes change and end events
 * into one shared log, so the tests can compare the order between the two kinds as well as their
 * texts. Steps that only prepare a text use the silent setter, which keeps the log for the events
 * under test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Templates.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using engine::InputField;

class InputFieldTest : public engine::testing::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    engine::RectTransform* rt = engine::RectTransform::Create("Field");
    shown = engine::RectTransform::Create("Text", rt)->GetSceneObject()->AddComponent<engine::Text>();
    field = rt->GetSceneObject()->AddComponent<InputField>();
    field->SetTextComponent(shown);
    field->onValueChanged().AddListener([this](const std::string& t) { log.push_back("changed:" + t); });
    field->onEndEdit().AddListener([this](const std::string& t) { log.push_back("end:" + t); });
  }
  InputField* field = nullptr;
  engine::Text* shown = nullptr;
  std::vector<std::string> log;
};

TEST_F(InputFieldTest, TextChangesReachTheShownTextAndRaiseOnlyRealChanges) {
  field->SetText("abc");
  // Setting the text it already holds adds no entry, and neither does the silent setter, so three
  // calls leave one entry.
  field->SetText("abc");
  field->SetTextWithoutNotify("quiet");
  EXPECT_EQ(shown->GetText(), "quiet");
  EXPECT_EQ(log, (std::vector<std::string>{"changed:abc"}));
  // A negative limit is kept as 0.
  field->SetCharacterLimit(-3);
  EXPECT_EQ(field->CharacterLimit(), 0);
  field->SetCharacterLimit(8);
  field->SetText("longer than eight");
  EXPECT_EQ(field->GetText(), "longer than eight");  // the owner applies the limit
}

TEST_F(InputFieldTest, AnEditEndsOnceWithItsTextAndACancelRestoresTheStart) {
  field->SetTextWithoutNotify("start");
  field->DeactivateInputField();
  EXPECT_TRUE(log.empty());  // not editing

  field->ActivateInputField();
  EXPECT_TRUE(field->IsFocused());
  field->SetText("typed");
  field->DeactivateInputField();
  // No edit is running any more, so this call must not add a second end entry.
  field->DeactivateInputField();
  EXPECT_FALSE(field->IsFocused());
  EXPECT_EQ(log, (std::vector<std::string>{"changed:typed", "end:typed"}));

  log.clear();
  field->ActivateInputField();
  field->SetText("dropped");
  // A cancel goes back to the text held when this edit began, "typed", not to the older "start".
  // Putting it back is itself a change, so its entry comes before the end entry.
  field->DeactivateInputField(true);
  EXPECT_EQ(field->GetText(), "typed");
  EXPECT_EQ(log, (std::vector<std::string>{"changed:dropped", "changed:typed", "end:typed"}));
}

TEST_F(InputFieldTest, OnlyAnActiveInteractableFieldStartsEditingAndACloneKeepsItsSettings) {
  field->SetInteractable(false);
  field->ActivateInputField();
  EXPECT_FALSE(field->IsFocused());
  field->SetInteractable(true);
  field->GetSceneObject()->SetActive(false);
  field->ActivateInputField();
  EXPECT_FALSE(field->IsFocused());
  field->GetSceneObject()->SetActive(true);
  field->ActivateInputField();
  field->GetSceneObject()->SetActive(false);
  EXPECT_FALSE(field->IsFocused());
  EXPECT_TRUE(log.empty());  // going away ends the edit silently

  field->GetSceneObject()->SetActive(true);
  field->SetCharacterLimit(12);
  field->SetTextWithoutNotify("kept");
  auto* copy = engine::Instantiate(field->GetSceneObject())->GetComponent<InputField>();
  EXPECT_EQ(copy->CharacterLimit(), 12);
  EXPECT_EQ(copy->GetText(), "kept");
  EXPECT_EQ(copy->TextComponent()->GetSceneObject()->Name(), "Text");
  // The copy must show its text in its own child, not in the source's.
  EXPECT_NE(copy->TextComponent(), shown);
}

}  // namespace
