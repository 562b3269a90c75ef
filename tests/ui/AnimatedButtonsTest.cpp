/*
 * Drives the project's buttons, switches and image toggles by calling their pointer handlers
 * directly, with no real input, and checks what they report and show. The fixture builds a canvas
 * and an event system with the input module, and its listeners collect results in shared counters
 * that the tests compare. Animated buttons depend on time: frames must be stepped before a press
 * counts, and again to finish a movement or outlast the lock between two triggers. The switch
 * tests put several switches under one row, because grouping works among the row's children.
 */
#include <gtest/gtest.h>

#include <vector>

#include "app/InputController.h"
#include "engine/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "tests/engine/ui/UiFixture.h"
#include "ui/AnimationButton.h"
#include "ui/ImageToggle.h"
#include "ui/QoTypeSelector.h"
#include "ui/RepeatButton.h"
#include "ui/ToggleImage.h"
#include "ui/ToggleSwitch.h"
#include "ui/input/ExtendedInputModule.h"
#include "engine/ui/EventSystem.h"

namespace {

using BaseSystem::UI::AnimationButton;
using BaseSystem::UI::ToggleSwitch;
using engine::PointerEventData;

// Sinks by the curve; records the curve times it is asked to show.
class SinkingButton : public AnimationButton {
 public:
  std::vector<float> shown;

 protected:
  // Takes one frame to become ready, so a test can press before that; Step(2) is enough to get
  // past it.
  engine::Routine Initialize() override { co_await engine::WaitForNextFrame{}; }
  // Runs as part of the animation, so an empty list shows that no animation was played.
  void Process() override { shown.push_back(curveTime()); }
};

class AnimatedButtonsTest : public engine::testing::UiTest {
 protected:
  // The input controller is reset through a static call, so its state could otherwise carry over
  // from an earlier test.
  void SetUp() override {
    UiTest::SetUp();
    app::InputController::ForceReset();
    engine::SceneObject* host = engine::SceneObject::Create("EventSystem");
    host->AddComponent<engine::EventSystem>();
    host->AddComponent<BaseSystem::CustomEvents::ExtendedInputModule>();  // hosts the input locks
    canvas = MakeCanvas("Canvas");
  }
  // A count of 0 stands for a press whose click was cancelled; 1 is an ordinary tap.
  static PointerEventData Click(int clickCount = 1) {
    PointerEventData data(nullptr);
    data.SetClickCount(clickCount);
    return data;
  }
  SinkingButton* MakeButton() {
    auto* rt = engine::RectTransform::Create("Button", canvas->GetTransform());
    auto* button = rt->GetSceneObject()->AddComponent<SinkingButton>();
    // The curve rises from 0 to 1 over 0.1 s, which sets the length of a press for the step counts
    // in the tests.
    button->animationCurve = engine::AnimationCurve::Linear(0, 0, 0.1F, 1);
    button->onAnimationDone().AddListener([this](engine::Object*) { ++triggers; });
    return button;
  }
  ToggleSwitch* MakeSwitch(engine::Transform* parent, bool grouped, bool on) {
    auto* rt = engine::RectTransform::Create("Switch", parent);
    rt->GetSceneObject()->AddComponent<engine::Image>();
    auto* sw = rt->GetSceneObject()->AddComponent<ToggleSwitch>();
    // Grouping and state are set before the listener is added, so set-up leaves no entries in the
    // recorded changes.
    sw->SetIsGrouping(grouped);
    sw->SetOn(on);
    sw->SetSpriteOn(&onSprite);
    sw->SetSpriteOff(&offSprite);
    sw->onChangeEvent().AddListener([this](int id, bool isOn) { changes.emplace_back(id, isOn); });
    return sw;
  }

  engine::Canvas* canvas = nullptr;
  // GoogleTest builds a new fixture for each test, so both records start empty.
  int triggers = 0;
  std::vector<std::pair<int, bool>> changes;
  engine::Sprite onSprite{"on", 10, 10};
  engine::Sprite offSprite{"off", 10, 10};
};

TEST_F(AnimatedButtonsTest, AButtonAnimatesOnlyOnceInitializedAndMirrorsItsCurve) {
  SinkingButton* button = MakeButton();
  PointerEventData down = Click();
  button->OnPointerDown(down);
  EXPECT_FALSE(button->IsInitialized());
  Step(2);
  ASSERT_TRUE(button->IsInitialized());
  EXPECT_TRUE(button->shown.empty());  // the press came before the button was ready

  button->OnPointerDown(down);
  Step(3, 0.025F);  // 0.05 s into the 0.1 s press
  EXPECT_TRUE(button->isPress());
  // Read before the release, to show that letting go doesn't jump to either end of the curve.
  const float reached = button->curveTime();
  PointerEventData up = Click();
  button->OnPointerUp(up);
  EXPECT_EQ(triggers, 1);  // the trigger does not wait for the release animation
  EXPECT_FLOAT_EQ(button->curveTime(), reached);  // coming up continues from where it was
  // Ten frames of 0.025 s make 0.25 s, well over the 0.1 s curve, so the way back up has ended.
  Step(10, 0.025F);
  EXPECT_FALSE(button->IsAnimating());
  EXPECT_LE(button->curveTime(), 0.0F);
}

TEST_F(AnimatedButtonsTest, ASecondTapWithinHalfASecondTriggersOnce) {
  SinkingButton* button = MakeButton();
  Step(2);
  PointerEventData data = Click();
  button->OnPointerDown(data);
  button->OnPointerUp(data);
  Step(6);  // 0.1 s
  button->OnPointerDown(data);
  button->OnPointerUp(data);
  EXPECT_EQ(triggers, 1);
  EXPECT_TRUE(button->isPress());  // the refused release leaves it down
  button->OnPointerExit(data);     // until the exit that follows every release
  EXPECT_FALSE(button->isPress());
  EXPECT_EQ(triggers, 1);
  // Six default frames are 0.1 s, so forty are about 0.67 s, more than the half second.
  Step(40);  // past the lock
  button->OnPointerDown(data);
  button->OnPointerUp(data);
  EXPECT_EQ(triggers, 2);
}

TEST_F(AnimatedButtonsTest, ACancelledClickOrASlideOffNeverTriggers) {
  SinkingButton* button = MakeButton();
  Step(2);
  PointerEventData dragged = Click(0);  // a fast drag took the click away
  button->OnPointerDown(dragged);
  button->OnPointerUp(dragged);
  EXPECT_FALSE(button->isPress());
  // Waits out the lock, so that it can't be what keeps the next press from triggering.
  Step(40);
  PointerEventData data = Click();
  button->OnPointerDown(data);
  button->OnPointerExit(data);
  button->OnPointerUp(data);  // released elsewhere: no longer pressed
  EXPECT_EQ(triggers, 0);
  button->SetInteractable(false);
  button->OnPointerDown(data);
  EXPECT_FALSE(button->isPress());
}

TEST_F(AnimatedButtonsTest, ARepeatButtonClicksOnEveryRepeatWhileUsable) {
  auto* button = engine::RectTransform::Create("Repeat", canvas->GetTransform())
                     ->GetSceneObject()
                     ->AddComponent<BaseSystem::UI::RepeatButton>();
  int clicks = 0;
  button->onClick().AddListener([&] { ++clicks; });
  PointerEventData data = Click();
  button->OnPointerRepeat(data);  // the repeat at the press
  button->OnPointerClick(data);   // the click at the release
  // One click comes from the repeat and one from the release, so a plain tap counts twice.
  EXPECT_EQ(clicks, 2);
  button->SetInteractable(false);
  button->OnPointerRepeat(data);
  EXPECT_EQ(clicks, 2);
}

TEST_F(AnimatedButtonsTest, TappingAGroupedSwitchTurnsTheFormerOneOffSilently) {
  auto* row = engine::RectTransform::Create("Row", canvas->GetTransform());
  ToggleSwitch* first = MakeSwitch(row, true, true);
  ToggleSwitch* second = MakeSwitch(row, true, false);
  // Numbers the group in child order, giving the second switch the ID 1 expected in the change
  // record below.
  first->NormalizeToggleSwitch();
  ASSERT_EQ(second->ID(), 1);

  first->OnClick();  // already on: nothing
  second->SetIsOn(false);
  EXPECT_TRUE(changes.empty());
  PointerEventData data = Click();
  second->OnPointerDown(data);
  second->OnPointerUp(data);
  // A single entry: the first switch goes off without reporting it, so listeners hear only of the
  // new choice.
  EXPECT_EQ(changes, (std::vector<std::pair<int, bool>>{{1, true}}));
  EXPECT_FALSE(first->isOn());
  EXPECT_EQ(first->GetSceneObject()->GetComponent<engine::Image>()->GetSprite(), &offSprite);
  EXPECT_EQ(second->GetSceneObject()->GetComponent<engine::Image>()->GetSprite(), &onSprite);

  second->OnPointerExit(data);
  first->OnPointerUp(data);  // never pressed: no tap
  EXPECT_EQ(changes.size(), 1u);
}

TEST_F(AnimatedButtonsTest, NormalizeKeepsTheFirstSwitchFoundOnAndNumbersTheGroup) {
  auto* row = engine::RectTransform::Create("Row", canvas->GetTransform());
  ToggleSwitch* a = MakeSwitch(row, true, false);
  MakeSwitch(row, false, true);  // not grouped: neither numbered nor touched
  ToggleSwitch* b = MakeSwitch(row, true, true);
  ToggleSwitch* c = MakeSwitch(row, true, true);
  a->NormalizeToggleSwitch();
  // The ungrouped switch is child 1 but uses up no number, so IDs and child indexes differ from
  // there on.
  EXPECT_EQ(std::vector<int>({a->ID(), b->ID(), c->ID()}), std::vector<int>({0, 1, 2}));
  EXPECT_FALSE(a->isOn());
  EXPECT_TRUE(b->isOn());
  EXPECT_FALSE(c->isOn());
  EXPECT_TRUE(row->GetChild(1)->GetSceneObject()->GetComponent<ToggleSwitch>()->isOn());

  // Leaves no grouped switch on; the ungrouped one is still on but doesn't count for the group.
  b->SetFlag(false);
  a->NormalizeToggleSwitch();  // none on: the first grouped one is
  EXPECT_TRUE(a->isOn());
  // Covers both normalizing calls and SetFlag: none of them notifies listeners.
  EXPECT_TRUE(changes.empty());
}

TEST_F(AnimatedButtonsTest, ADisabledSelectorHoldsItsSwitches) {
  auto* row = engine::RectTransform::Create("Row", canvas->GetTransform());
  // The selector sits on the row, the switch's parent, and holds back taps on the switch below it.
  auto* selector = row->GetSceneObject()->AddComponent<QoUI::QoTypeSelector>();
  ToggleSwitch* sw = MakeSwitch(row, true, false);
  selector->SetIsEnable(false);
  sw->OnClick();
  EXPECT_FALSE(sw->isOn());
  selector->SetIsEnable(true);
  sw->OnClick();
  EXPECT_TRUE(sw->isOn());
}

TEST_F(AnimatedButtonsTest, AnEmptySlotHidesTheToggleImage) {
  auto* image = MakeImage("Flag", canvas->GetTransform(), {10, 10});
  auto* toggle = image->GetSceneObject()->AddComponent<BaseSystem::UI::ToggleImage>();
  toggle->SetSprites({&offSprite, nullptr});
  toggle->SetSprites({&onSprite});  // not two: ignored
  // False picks the first slot. Had the one-sprite list been taken, the image would not show the
  // off sprite here.
  toggle->SetFlag(false);
  EXPECT_EQ(image->GetSprite(), &offSprite);
  EXPECT_TRUE(image->Enabled());
  // Flips to the second slot, which is null, so the image is disabled rather than drawn without a
  // sprite.
  toggle->SwitchImage();
  EXPECT_FALSE(image->Enabled());
}

TEST_F(AnimatedButtonsTest, AnImageToggleStepsThroughItsSprites) {
  auto* image = MakeImage("Icon", canvas->GetTransform(), {10, 10});
  auto* toggle = image->GetSceneObject()->AddComponent<BaseSystem::UI::ImageToggle>();
  PointerEventData data = Click();
  toggle->switchable = true;
  toggle->OnPointerDown(data);  // no sprites: ignored rather than dividing by zero
  EXPECT_EQ(toggle->index(), 0);
  toggle->_SPRITES = {&offSprite, &onSprite};
  // Steps before showing: from index 0 the first press goes to 1, the on sprite, and the next
  // wraps to 0.
  toggle->OnPointerDown(data);
  EXPECT_EQ(image->GetSprite(), &onSprite);
  toggle->OnPointerDown(data);
  EXPECT_EQ(image->GetSprite(), &offSprite);
  // With two sprites the valid indexes are 0 and 1; values on either side leave the image as it
  // was.
  toggle->SetSprite(-1);
  toggle->SetSprite(2);
  EXPECT_EQ(image->GetSprite(), &offSprite);
}

}  // namespace
