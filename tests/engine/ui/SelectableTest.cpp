/*
 * Checks buttons and toggles: the colour that follows their state, the effect of canvas groups,
 * click listeners set by code or read from a template, and a toggle group. The fixture provides a
 * canvas and an event system, and clicks are handed straight to the target's handler. Listener
 * calls end up in one file-wide list, which shows which object was called, with what argument and
 * in which order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using engine::Button;
using engine::Color;
using engine::ExecuteEvents;
using engine::PointerEventData;
using engine::SceneObject;
using engine::Selectable;
using engine::Toggle;
using engine::Vector2;

// Shared by the listener component and by plain lambdas, and emptied in SetUp, so no test sees
// entries from the one before.
std::vector<std::string> calls;

// A target for listeners that are found by method name. Each entry begins with the name of the
// owning object, so a copy that still called its source would be noticed.
class Listener : public engine::Behaviour {
 public:
  static constexpr const char* kTypeName = "Test.Listener";
  std::string Owner() const { return GetSceneObject()->Name(); }
  void OnOk() { calls.push_back(Owner() + ".OnOk"); }
  void Show(int page) { calls.push_back(Owner() + ".Show" + std::to_string(page)); }
  void Flag(bool on) { calls.push_back(Owner() + (on ? ".on" : ".off")); }
};
// Templates refer to the type and its methods by text, and these registrations make the names
// known. A method without one, like "Missing" below, cannot be called.
ENGINE_REGISTER_TYPE(Listener);
ENGINE_REGISTER_EVENT_METHOD(Listener, OnOk);
ENGINE_REGISTER_EVENT_METHOD(Listener, Show);
ENGINE_REGISTER_EVENT_METHOD(Listener, Flag);

class SelectableTest : public engine::testing::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    calls.clear();
    canvas = MakeCanvas("Canvas");
    events = SceneObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
  }
  // The image is made first and the button goes on the same object. Tests then read the button's
  // target graphic without assigning one.
  Button* MakeButton(const std::string& name) {
    Image* image = MakeImage(name, canvas->GetTransform(), Vector2(100, 40));
    return image->GetSceneObject()->AddComponent<Button>();
  }
  // Sends only the click, with no ray cast and no press or release before it, so a test of clicks
  // does not depend on where things are on the screen.
  void Click(SceneObject* target) {
    PointerEventData data(events);
    ExecuteEvents::Execute<engine::IPointerClickHandler>(target, data, ExecuteEvents::pointerClickHandler);
  }
  using Image = engine::Image;
  engine::Canvas* canvas = nullptr;
  engine::EventSystem* events = nullptr;
};

TEST_F(SelectableTest, ColourTintFollowsTheStateOnTheUnscaledClock) {
  Button* button = MakeButton("Ok");
  engine::ColorBlock colors;
  colors.pressedColor = Color(0.5F, 0.5F, 0.5F, 1);
  colors.fadeDuration = 0.2F;
  button->SetColors(colors);
  // Scaled time stands still from here on, so the fade can finish only if it runs on unscaled
  // time.
  engine::Time::SetTimeScale(0);
  PointerEventData data(events);
  button->OnPointerDown(data);
  EXPECT_EQ(button->CurrentSelectionState(), Selectable::SelectionState::Pressed);
  EXPECT_EQ(events->CurrentSelectedGameObject(), button->GetSceneObject());
  // Twelve frames of 1/60 second make up the 0.2 seconds of the fade.
  Step(12, 1.0F / 60);
  EXPECT_NEAR(button->TargetGraphic()->CanvasRendererColor().r, 0.5F, 1e-4);

  button->OnPointerUp(data);
  // The press also made the button the selected object, so after the release it is Selected and
  // not back to normal.
  EXPECT_EQ(button->CurrentSelectionState(), Selectable::SelectionState::Selected);
}

TEST_F(SelectableTest, ACanvasGroupThatIsNotInteractableDisablesEverythingBelow) {
  Button* button = MakeButton("Ok");
  auto* group = canvas->GetSceneObject()->AddComponent<engine::CanvasGroup>();
  group->SetInteractable(false);
  EXPECT_FALSE(button->IsInteractable());
  EXPECT_EQ(button->CurrentSelectionState(), Selectable::SelectionState::Disabled);
  Step(30);
  // No colours were set here, so this is the alpha of the default disabled colour. Thirty frames
  // leave the fade time to end.
  EXPECT_NEAR(button->TargetGraphic()->CanvasRendererColor().a, 128.0F / 255, 1e-4);
  // The button's own group now cuts off the groups above it, so the canvas group that is still not
  // interactable no longer counts.
  button->GetSceneObject()->AddComponent<engine::CanvasGroup>()->SetIgnoreParentGroups(true);
  EXPECT_TRUE(button->IsInteractable());
}

TEST_F(SelectableTest, ClickRunsTemplateListenersThenCodeListenersAndOnlyWhenInteractable) {
  Button* button = MakeButton("Ok");
  auto* listener = button->GetSceneObject()->AddComponent<Listener>();
  button->onClick().AddPersistentListener(listener, "OnOk");
  // The 3 is stored with the listener and handed to Show at the click, which gives the entry
  // "Ok.Show3".
  button->onClick().AddPersistentListener(listener, "Show", 3);
  button->onClick().AddListener([] { calls.push_back("code"); });
  Click(button->GetSceneObject());
  EXPECT_EQ(calls, (std::vector<std::string>{"Ok.OnOk", "Ok.Show3", "code"}));

  calls.clear();
  button->SetInteractable(false);
  Click(button->GetSceneObject());
  EXPECT_TRUE(calls.empty());

  button->SetInteractable(true);
  button->SetOnClick(Button::ButtonClickedEvent());  // replaces both lists
  Click(button->GetSceneObject());
  EXPECT_TRUE(calls.empty());
}

TEST_F(SelectableTest, TemplateListenersAreReadFromJsonAndRepointedInCopies) {
  auto json = nlohmann::json::parse(R"({
    "name": "Dialog",
    "components": [ { "type": "engine.RectTransform" }, { "type": "Test.Listener" } ],
    "children": [
      { "name": "Ok",
        "components": [ { "type": "engine.RectTransform", "fields": { "sizeDelta": [100, 40] } },
                        { "type": "engine.Image" },
                        { "type": "engine.Button", "fields": { "onClick": [
                            { "target": { "object": "", "component": "Test.Listener" }, "method": "OnOk" },
                            { "target": { "object": "", "component": "Test.Listener" }, "method": "Missing" } ] } } ] } ]
  })");
  SceneObject* tmpl = engine::Templates::FromJson(json, "test");
  ASSERT_NE(tmpl, nullptr);
  SceneObject* copy = engine::Instantiate(tmpl, canvas->GetTransform());
  auto* ok = copy->GetTransform()->Find("Ok")->GetSceneObject();
  // The call to the unknown method is still counted as a listener. It is passed over at the click
  // with a warning, and the other one runs.
  ASSERT_EQ(ok->GetComponent<Button>()->onClick().GetPersistentEventCount(), 2);
  Click(ok);
  // The listener sits on the root and the button on its child. An entry with the clone's name
  // shows that the target now points into the copy and no longer at the template.
  EXPECT_EQ(calls, (std::vector<std::string>{"Dialog(Clone).OnOk"}));
  EXPECT_TRUE(engine::Debug::HasMessage(engine::LogType::Warning, "Missing"));
}

// Only a number, a flag or a text is an argument: a call given a list or an object is not
// read, however deep it nests, and the other calls are.
TEST_F(SelectableTest, TemplateListenersWithAListOrObjectArgumentAreNotRead) {
  std::string deep;
  // At this depth a reader that called itself once per level could run out of stack.
  for (int i = 0; i < 100000; ++i) deep += '[';
  deep.append(100000, ']');
  // The raw string is closed and reopened around the nested text, which becomes the third call's
  // argument.
  auto json = nlohmann::json::parse(R"({"name": "Dialog", "components": [{"type": "engine.RectTransform"}, {"type": "Test.Listener"},
      {"type": "engine.Image"}, {"type": "engine.Button", "fields": {"onClick": [
        {"target": {"object": "", "component": "Test.Listener"}, "method": "Show", "argument": 3},
        {"target": {"object": "", "component": "Test.Listener"}, "method": "Show", "argument": {"n": 4}},
        {"target": {"object": "", "component": "Test.Listener"}, "method": "Show", "argument": )" +
                                    deep + R"(}]}}]})");
  SceneObject* tmpl = engine::Templates::FromJson(json, "test");
  ASSERT_NE(tmpl, nullptr);
  EXPECT_TRUE(engine::Debug::HasMessage(engine::LogType::Warning, "field 'onClick' of engine.Button could not be read"));
  SceneObject* copy = engine::Instantiate(tmpl, canvas->GetTransform());
  // One of the three calls is left. The warning concerns the refused ones and does not cost the
  // field its good entry.
  ASSERT_EQ(copy->GetComponent<Button>()->onClick().GetPersistentEventCount(), 1);
  Click(copy);
  EXPECT_EQ(calls, (std::vector<std::string>{"Dialog(Clone).Show3"}));
}

TEST_F(SelectableTest, AToggleGroupKeepsOneOn) {
  auto* groupObject = engine::RectTransform::Create("Group", canvas->GetTransform());
  auto* group = groupObject->GetSceneObject()->AddComponent<engine::ToggleGroup>();
  std::vector<Toggle*> toggles;
  for (int i = 0; i < 3; ++i) {
    Image* image = MakeImage("T" + std::to_string(i), groupObject, Vector2(40, 40));
    auto* check = MakeImage("Check", image->GetTransform(), Vector2(20, 20));
    auto* toggle = image->GetSceneObject()->AddComponent<Toggle>();
    // The check mark is a separate image, and its alpha tells whether the toggle shows as on.
    toggle->SetGraphic(check);
    toggle->SetGroup(group);
    toggles.push_back(toggle);
  }
  Step(10);  // the group's start turns the first one on; its check mark fades in
  EXPECT_TRUE(toggles[0]->IsOn());
  EXPECT_EQ(toggles[0]->GetGraphic()->CanvasRendererColor().a, 1);

  std::vector<bool> seen;
  toggles[0]->onValueChanged().AddListener([&](bool on) { seen.push_back(on); });
  Click(toggles[2]->GetSceneObject());
  EXPECT_TRUE(toggles[2]->IsOn());
  EXPECT_FALSE(toggles[0]->IsOn());
  // Nobody clicked the first toggle. The group switched it off when the third came on, and its own
  // listener must hear of that exactly once.
  EXPECT_EQ(seen, (std::vector<bool>{false}));
  Click(toggles[2]->GetSceneObject());  // switching the only one off is refused
  EXPECT_TRUE(toggles[2]->IsOn());

  // Once the group allows it, the same click that was refused above leaves no toggle on.
  group->SetAllowSwitchOff(true);
  Click(toggles[2]->GetSceneObject());
  EXPECT_FALSE(group->AnyTogglesOn());
}

}  // namespace
