/*
 * Opens and closes a fading panel by stepping frames and checks its CanvasGroup on the way. The
 * alpha the group has in the template is the ceiling of the fade, and raycasts are blocked once
 * the panel has fully opened, not while it is fading in. Make builds the panel, and StepUntilDone
 * carries a started animation to its end.
 */
#include <gtest/gtest.h>

#include "engine/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "tests/support/EngineTest.h"
#include "ui/FadeInPanel.h"

namespace {

using BaseSystem::UI::FadeInPanel;
using BaseSystem::UI::WindowState;

class FadeInPanelTest : public engine::testing::EngineTest {
 protected:
  // A panel whose template sets its group's alpha and its initial state.
  static FadeInPanel* Make(float templateAlpha, WindowState initial) {
    engine::SceneObject* object = engine::SceneObject::Create("Panel");
    // The object stays inactive until alpha and initial state are set, so the panel finds both in
    // place when it is activated.
    object->SetActive(false);
    object->AddComponent<engine::CanvasGroup>()->SetAlpha(templateAlpha);
    auto* panel = object->AddComponent<FadeInPanel>();
    panel->SetInitialState(initial);
    object->SetActive(true);
    return panel;
  }
  static bool StepUntilDone(FadeInPanel* panel) {
    // The bound of 120 steps turns an animation that never ends into a failed assertion instead of
    // a hang.
    for (int i = 0; i < 120; ++i) {
      Step();
      if (panel->isDone()) return true;
    }
    return false;
  }
};

TEST_F(FadeInPanelTest, ItOpensToTheAlphaOfItsTemplate) {
  FadeInPanel* panel = Make(0.8F, WindowState::Awake);
  EXPECT_FLOAT_EQ(panel->alphaLimit(), 0.8F);
  EXPECT_FLOAT_EQ(panel->canvasGroup()->Alpha(), 0.0F);
  Step(2);
  panel->Open();
  EXPECT_FALSE(panel->canvasGroup()->BlocksRaycasts());
  // Eight frames must land inside the fade, as alpha has to be strictly between 0 and 0.8.
  Step(8);
  EXPECT_GT(panel->canvasGroup()->Alpha(), 0.0F);
  EXPECT_LT(panel->canvasGroup()->Alpha(), 0.8F);
  ASSERT_TRUE(StepUntilDone(panel));
  EXPECT_FLOAT_EQ(panel->canvasGroup()->Alpha(), 0.8F);
  EXPECT_TRUE(panel->canvasGroup()->BlocksRaycasts());
  panel->Close();
  ASSERT_TRUE(StepUntilDone(panel));
  EXPECT_FLOAT_EQ(panel->canvasGroup()->Alpha(), 0.0F);
  // An invisible panel takes no touches.
  EXPECT_FALSE(panel->canvasGroup()->BlocksRaycasts());
}

TEST_F(FadeInPanelTest, AnOpenTemplateStartsAtItsAlpha) {
  FadeInPanel* panel = Make(0.6F, WindowState::Open);
  EXPECT_FLOAT_EQ(panel->canvasGroup()->Alpha(), 0.6F);
}

TEST_F(FadeInPanelTest, TheCurveFollowsTheOpenBit) {
  FadeInPanel* panel = Make(1.0F, WindowState::Awake);
  Step(2);
  panel->Open();
  // Taken while opening, to compare with the time in force after Close.
  const float openTime = panel->animationTime();
  ASSERT_TRUE(StepUntilDone(panel));
  panel->Close();
  EXPECT_NE(panel->animationTime(), openTime);
  // The closing curve starts at 1, full visibility.
  EXPECT_FLOAT_EQ(panel->curve().Evaluate(0), 1.0F);
}

}  // namespace
