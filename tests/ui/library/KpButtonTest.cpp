/*
 * Exercises the button, toggle, toggle group and key input components by calling their pointer
 * handlers directly, with no real pointer involved. A button or toggle keeps lists of images and
 * texts with a look for each state, and a handler changes the state and then writes the matching
 * look into the targets. A group numbers its toggles when it wakes, listens to them and keeps the
 * selection consistent between them. The key input component is a single instance with a nesting
 * counter that silences key queries while it is above zero.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/Templates.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Text.h"
#include "tests/ui/library/KpFixture.h"
#include "ui/library/KpButton.h"
#include "ui/library/KpInput.h"
#include "ui/library/KpToggle.h"
#include "ui/library/KpToggleGroup.h"

namespace {

using engine::Color;
using Kp::KpButton;
using Kp::KpToggle;
using Kp::KpToggleGroup;

// One colour per look, all different, so a colour read back from the image or text identifies the
// look that was applied.
const Color kBase(1, 1, 1, 1);
const Color kEnter(0, 1, 0, 1);
const Color kPress(0, 0, 1, 1);
const Color kInvalid(0.5F, 0.5F, 0.5F, 1);

// Builds a button whose icon and label sit on child objects, with one image entry and one text
// entry covering the four looks.
class KpButtonTest : public kp_testing::KpTest {
 protected:
  void SetUp() override {
    KpTest::SetUp();
    engine::SceneObject* obj = MakeElement("Button");
    image = MakeElement("Icon", obj)->AddComponent<engine::Image>();
    text = MakeElement("Label", obj)->AddComponent<engine::Text>();
    button = obj->AddComponent<KpButton>();
    KpButton::ImageSetInfo images;
    images.Image = image;
    images.Base = {&baseSprite, kBase};
    images.MouseEnter = {&enterSprite, kEnter};
    // The pressed look carries a colour but no sprite, which makes it possible to tell a cleared
    // sprite from an unchanged one.
    images.Press = {nullptr, kPress};
    images.Invalid = {&baseSprite, kInvalid};
    button->ImageList.push_back(images);
    KpButton::TextSetInfo texts;
    texts.Text = text;
    texts.Base = {"base", kBase};
    texts.MouseEnter = {"enter", kEnter};
    texts.Press = {"press", kPress};
    texts.Invalid = {"invalid", kInvalid};
    button->TextList.push_back(texts);
    button->OnClick.AddListener([this] { ++clicks; });
  }

  // Takes the handler as a member pointer so that a table can list a sequence of pointer events.
  void Send(void (KpButton::*handler)(engine::PointerEventData&)) {
    engine::PointerEventData data(nullptr);
    (button->*handler)(data);
  }

  engine::Sprite baseSprite{"base", 10, 10};
  engine::Sprite enterSprite{"enter", 10, 10};
  engine::Image* image = nullptr;
  engine::Text* text = nullptr;
  KpButton* button = nullptr;
  int clicks = 0;
};

// Filling the lists changes nothing on screen; the base look is written when the component first
// runs.
TEST_F(KpButtonTest, FirstRunAppliesTheBaseLook) {
  EXPECT_EQ(text->GetText(), "");
  Step();
  EXPECT_EQ(text->GetText(), "base");
  EXPECT_EQ(image->GetSprite(), &baseSprite);
}

// The stages share one button, so their order matters: each starts from the state the one before
// left. Status is 0 at rest, 1 with the pointer over and 2 while pressed. After the exit, a press
// or release outside the button leaves it at 0.
TEST_F(KpButtonTest, PointerStatesFollowEnterDownUpAndExit) {
  Step();
  struct Stage {
    void (KpButton::*handler)(engine::PointerEventData&);
    int status;
    const char* text;
    Color color;
  };
  const Stage stages[] = {
      {&KpButton::OnPointerEnter, 1, "enter", kEnter}, {&KpButton::OnPointerDown, 2, "press", kPress},
      {&KpButton::OnPointerUp, 1, "enter", kEnter},    {&KpButton::OnPointerExit, 0, "base", kBase},
      {&KpButton::OnPointerDown, 0, "base", kBase},    {&KpButton::OnPointerUp, 0, "base", kBase},
  };
  for (const Stage& s : stages) {
    Send(s.handler);
    EXPECT_EQ(button->Status(), s.status) << s.text;
    EXPECT_EQ(text->GetText(), s.text);
    EXPECT_EQ(text->GetColor(), s.color);
    EXPECT_EQ(image->GetColor(), s.color);
  }
  // The pressed look has no sprite, which clears the image's.
  Send(&KpButton::OnPointerEnter);
  Send(&KpButton::OnPointerDown);
  EXPECT_EQ(image->GetSprite(), nullptr);
}

// The status keeps following the pointer while the button is disabled; just the look is replaced
// by the invalid one, and clicks are dropped. Once enabled again, the next click counts without a
// new enter or press.
TEST_F(KpButtonTest, NotInteractableShowsInvalidAndIgnoresClicks) {
  Step();
  button->Interactable = false;
  Send(&KpButton::OnPointerEnter);
  Send(&KpButton::OnPointerDown);
  EXPECT_EQ(button->Status(), 2);
  EXPECT_EQ(text->GetText(), "invalid");
  EXPECT_EQ(image->GetColor(), kInvalid);
  Send(&KpButton::OnPointerClick);
  EXPECT_EQ(clicks, 0);
  button->Interactable = true;
  Send(&KpButton::OnPointerClick);
  EXPECT_EQ(clicks, 1);
}

// The word ignore in a text entry means the label keeps its current text. It is recognised in
// lower case and with surrounding white space, here an ideographic space, a plain space and a tab.
TEST_F(KpButtonTest, IgnoreKeepsTheTextButAppliesTheColour) {
  Step();
  button->TextList[0].MouseEnter.Text = "\u3000 ignore \t";
  Send(&KpButton::OnPointerEnter);
  EXPECT_EQ(text->GetText(), "base");
  EXPECT_EQ(text->GetColor(), kEnter);
  // Only the whole word counts.
  button->TextList[0].Press.Text = "IGNORED";
  Send(&KpButton::OnPointerDown);
  EXPECT_EQ(text->GetText(), "IGNORED");
}

// SetTextAll replaces the stored texts of the looks, including the invalid one, but the label
// changes at the next refresh. Entries added without a target component are skipped, so they may
// stay in the lists.
TEST_F(KpButtonTest, SetTextAllDoesNotRefreshAndEmptyEntriesAreSkipped) {
  Step();
  button->SetTextAll("all");
  EXPECT_EQ(text->GetText(), "base");
  button->TextList.push_back(KpButton::TextSetInfo{});
  button->ImageList.push_back(KpButton::ImageSetInfo{});
  button->Refresh();
  EXPECT_EQ(text->GetText(), "all");
  button->Interactable = false;
  button->Refresh();
  EXPECT_EQ(text->GetText(), "all");
}

// The label is referenced by object name and component type. After instantiation that reference
// must lead to the copy's own label, or the copy would restyle the original. Because Interactable
// is false in the template, the first run shows the invalid look instead of the base one.
TEST_F(KpButtonTest, StyleListsAreReadFromTemplates) {
  auto node = nlohmann::json::parse(R"({
    "name": "Styled",
    "components": [ { "type": "engine.RectTransform" },
                    { "type": "Kp.KpButton", "fields": {
                        "Interactable": false,
                        "TextList": [ { "Text": { "object": "Label", "component": "engine.Text" },
                                        "Base": { "Text": "OK" },
                                        "Invalid": { "Text": "--", "Color": [1, 0, 0, 1] } } ] } } ],
    "children": [ { "name": "Label", "components": [ { "type": "engine.RectTransform" },
                                                     { "type": "engine.Text" } ] } ] })");
  engine::SceneObject* original = engine::Templates::FromJson(node, "test");
  ASSERT_NE(original, nullptr);
  engine::SceneObject* copy = engine::Instantiate(original);
  auto* styled = copy->GetComponent<KpButton>();
  ASSERT_NE(styled, nullptr);
  ASSERT_EQ(styled->TextList.size(), 1U);
  auto* label = copy->GetTransform()->Find("Label")->GetSceneObject()->GetComponent<engine::Text>();
  EXPECT_EQ(styled->TextList[0].Text.Get(), label);  // points into the copy
  Step();
  EXPECT_EQ(label->GetText(), "--");
  EXPECT_EQ(label->GetColor(), Color(1, 0, 0, 1));
}

class KpToggleTest : public kp_testing::KpTest {
 protected:
  // Base, MouseEnter and Press hold a pair of looks, off first and then on, while the invalid look
  // is shared by both states.
  KpToggle* MakeToggle(const std::string& name) {
    engine::SceneObject* obj = MakeElement(name);
    auto* toggle = obj->AddComponent<KpToggle>();
    KpToggle::TextSetInfo texts;
    texts.Text = obj->AddComponent<engine::Text>();
    texts.Base = {{"off", kBase}, {"on", kBase}};
    texts.MouseEnter = {{"off-over", kEnter}, {"on-over", kEnter}};
    texts.Press = {{"off-press", kPress}, {"on-press", kPress}};
    texts.Invalid = {"invalid", kInvalid};
    toggle->TextList.push_back(texts);
    return toggle;
  }
  static std::string Shown(KpToggle* toggle) { return toggle->TextList[0].Text->GetText(); }
  static void Click(KpToggle* toggle) {
    engine::PointerEventData data(nullptr);
    toggle->OnPointerClick(data);
  }
};

// Follows one toggle through its states. The on flag and the pointer state are separate: a click
// while pressed turns on-press into off-press, not into the plain off look. A click on a disabled
// toggle neither flips it nor reports.
TEST_F(KpToggleTest, ClickFlipsReportsAndRestyles) {
  KpToggle* toggle = MakeToggle("Toggle");
  toggle->ToggleID = 4;
  std::vector<std::pair<int, bool>> heard;
  // Records the label at the moment of the callback, to pin down whether the event or the restyle
  // comes first.
  std::vector<std::string> shownWhenHeard;
  toggle->OnChangeToggle.AddListener([&](int id, bool on) {
    heard.emplace_back(id, on);
    shownWhenHeard.push_back(Shown(toggle));
  });
  Step();
  EXPECT_EQ(Shown(toggle), "off");
  Click(toggle);
  EXPECT_EQ(Shown(toggle), "on");
  engine::PointerEventData data(nullptr);
  toggle->OnPointerEnter(data);
  EXPECT_EQ(Shown(toggle), "on-over");
  toggle->OnPointerDown(data);
  EXPECT_EQ(Shown(toggle), "on-press");
  Click(toggle);
  EXPECT_EQ(Shown(toggle), "off-press");
  toggle->Interactable = false;
  Click(toggle);
  toggle->Refresh();
  EXPECT_EQ(Shown(toggle), "invalid");
  EXPECT_EQ(heard, (std::vector<std::pair<int, bool>>{{4, true}, {4, false}}));
  // Raised before the restyle: listeners still see the old look.
  EXPECT_EQ(shownWhenHeard, (std::vector<std::string>{"off", "on-press"}));
  toggle->SetTextAll("same");
  toggle->Interactable = true;
  toggle->Refresh();
  EXPECT_EQ(Shown(toggle), "same");
}

// Adds a group over three toggles, with records of the events it raises.
class KpToggleGroupTest : public KpToggleTest {
 protected:
  // The group object is inactive while its list and flag are set, because waking is the step that
  // numbers the toggles, binds to them and selects one. Waking it earlier would do that with an
  // empty list.
  void Build(bool validNonSelect) {
    engine::SceneObject* groupObject = MakeElement("Group");
    groupObject->SetActive(false);  // wakes when the list is set
    group = groupObject->AddComponent<KpToggleGroup>();
    for (int i = 0; i < 3; ++i) {
      toggles.push_back(MakeToggle("Toggle" + std::to_string(i)));
      group->ToggleList.emplace_back(toggles.back());
    }
    // Added before the group binds, to show that binding discards listeners already on a toggle.
    // Code that needs its own listener has to add it after the group wakes.
    toggles[1]->OnChangeToggle.AddListener([this](int, bool) { ++staleCalls; });
    group->IsValidNonSelect = validNonSelect;
    group->OnChangeToggle.AddListener([this](int from, int to) { events.emplace_back(from, to); });
    groupObject->SetActive(true);
    Step();
  }
  std::vector<bool> States() const {
    std::vector<bool> on;
    for (auto* t : toggles) on.push_back(t->IsOn);
    return on;
  }
  KpToggleGroup* group = nullptr;
  std::vector<KpToggle*> toggles;
  std::vector<std::pair<int, int>> events;
  int staleCalls = 0;
};

TEST_F(KpToggleGroupTest, WakingNumbersAndSelects) {
  Build(false);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(toggles[i]->ToggleID, i);
  EXPECT_EQ(States(), (std::vector<bool>{true, false, false}));
  EXPECT_EQ(Shown(toggles[0]), "on");
  EXPECT_EQ(Shown(toggles[1]), "off");
}

// The event reports the old and the new index, here 0 and 2. The toggle that loses the selection
// is switched off and restyled by the group, although it was not clicked itself.
TEST_F(KpToggleGroupTest, ClickingAnotherToggleMovesTheSelection) {
  Build(false);
  Click(toggles[2]);
  EXPECT_EQ(events, (std::vector<std::pair<int, int>>{{0, 2}}));
  EXPECT_EQ(States(), (std::vector<bool>{false, false, true}));
  EXPECT_EQ(group->SelectIndex, 2);
  EXPECT_EQ(Shown(toggles[0]), "off");
  EXPECT_EQ(Shown(toggles[2]), "on");
  Click(toggles[1]);
  EXPECT_EQ(staleCalls, 0);  // listeners from before the binding were dropped
}

// Clicking the selected toggle would flip it off, so the group turns it back on and reports
// nothing. Where an empty selection is allowed, the click goes through and the new index is
// reported as -1.
TEST_F(KpToggleGroupTest, TheSelectedToggleStaysOnUnlessNoneIsAllowed) {
  Build(false);
  Click(toggles[0]);
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(States(), (std::vector<bool>{true, false, false}));
  EXPECT_EQ(Shown(toggles[0]), "on");

  // The second Build appends to these lists, so the toggles and events of the first group must go
  // first.
  toggles.clear();
  events.clear();
  Build(true);
  Click(toggles[0]);
  EXPECT_EQ(events, (std::vector<std::pair<int, int>>{{0, -1}}));
  EXPECT_EQ(States(), (std::vector<bool>{false, false, false}));
  EXPECT_EQ(group->SelectIndex, -1);
}

// An empty entry keeps its place, so the toggle behind it gets ID 1, not 0. An index pointing at
// the empty entry selects nothing, and a click still moves the selection to 1. Waking does this at
// once, with no frame stepped in between.
TEST_F(KpToggleGroupTest, EmptyEntriesKeepTheirIndex) {
  engine::SceneObject* groupObject = MakeElement("Group");
  groupObject->SetActive(false);
  auto* g = groupObject->AddComponent<KpToggleGroup>();
  KpToggle* only = MakeToggle("Only");
  g->ToggleList.emplace_back(nullptr);
  g->ToggleList.emplace_back(only);
  g->SelectIndex = 0;
  groupObject->SetActive(true);
  EXPECT_EQ(only->ToggleID, 1);
  EXPECT_FALSE(only->IsOn);
  Click(only);
  EXPECT_EQ(g->SelectIndex, 1);
  EXPECT_TRUE(only->IsOn);
}

class KpInputTest : public kp_testing::KpTest {};

// Pushes and pops must balance: after two pushes, one pop still leaves the keys silenced. A pop at
// zero is ignored and does not go to -1, so the next push still silences.
TEST_F(KpInputTest, CounterSilencesKeysAndNests) {
  EXPECT_EQ(Kp::KpInput::Instance(), nullptr);  // never created on demand
  auto* input = engine::SceneObject::Create("Input")->AddComponent<Kp::KpInput>();
  EXPECT_EQ(Kp::KpInput::Instance(), input);
  input->PopDisnable();
  EXPECT_EQ(input->DisnableCount(), 0);
  // The tap shows up in the next frame. The checks up to the next Step run within that one frame,
  // so once the counter is back at zero the same key press is reported again.
  engine::Input::TapKey(engine::KeyCode::Escape);
  Step();
  EXPECT_TRUE(input->IsTrgKey(engine::KeyCode::Escape));
  EXPECT_FALSE(input->IsTrgKey(engine::KeyCode::Return));
  input->PushDisnable();
  input->PushDisnable();
  input->PopDisnable();
  EXPECT_FALSE(input->IsTrgKey(engine::KeyCode::Escape));
  input->PopDisnable();
  EXPECT_TRUE(input->IsTrgKey(engine::KeyCode::Escape));
  Step();
  EXPECT_FALSE(input->IsTrgKey(engine::KeyCode::Escape));  // only the frame it went down
  // Destroying the component clears the instance, so a caller has to expect null both before it is
  // created and after it is gone.
  engine::DestroyImmediate(input);
  EXPECT_EQ(Kp::KpInput::Instance(), nullptr);
}

}  // namespace
