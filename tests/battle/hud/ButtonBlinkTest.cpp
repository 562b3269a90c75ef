/*
 * Checks when a button in the turn interface blinks, by running real panel movements frame by
 * frame and reading the button's animator. BuildHud has to come before AddButton, which hangs the
 * button under the turn interface. A movement stops the playback and its end starts the blink,
 * except for an inactive button or a Tutorial battle whose tutorial is not done yet. The battle
 * mode is static state shared between tests, so teardown puts it back.
 */
#include "battle/hud/InteractableAnimationController.h"

#include <gtest/gtest.h>

#include <memory>

#include "battle/flow/IBattleManager.h"
#include "engine/animation/Animator.h"
#include "engine/animation/RuntimeAnimatorController.h"
#include "engine/ui/Image.h"
#include "tests/battle/FakeBattleFlowServices.h"
#include "tests/battle/hud/HudFixture.h"

namespace Battle::testing {
namespace {

using Hud::InteractableAnimationController;

class ButtonBlinkTest : public HudFixture {
 protected:
  void SetUp() override {
    HudFixture::SetUp();
    flow = &FakeBattleFlowServices::Install();
    blinkController.AddState({"idle", 1, true});
    blinkController.AddState({"button_blink", 1, true});
  }
  void TearDown() override {
    IBattleManager::SetBattleMode(BattleMode::Basic);
    HudFixture::TearDown();
  }

  // The turn interface, once its first hide has played out.
  void BuildHud() {
    BuildInterface({MakeCharacter("hero")});
    // A button added while the first hide is still playing would take the end of that hide for the
    // end of a movement under test.
    Step(40);
  }
  // A blinking button in the turn interface, started.
  InteractableAnimationController* AddButton(InteractableAnimationController::AnimationType type =
                                                 InteractableAnimationController::AnimationType::Addtive) {
    button = engine::SceneObject::Create("Button");
    button->GetTransform()->SetParent(ui->turnUI->GetTransform(), false);
    image = button->AddComponent<engine::Image>();
    animator = button->AddComponent<engine::Animator>();
    animator->SetRuntimeAnimatorController(&blinkController);
    auto* blink = button->AddComponent<InteractableAnimationController>();
    // The type is set before the first frame, so it is in place when the component starts.
    blink->animationType = type;
    Step(1);
    return blink;
  }
  bool Blinking() const {
    // Both conditions are needed: stopped playback can still have button_blink as its current
    // state.
    return !animator->playbackStopped() && animator->GetCurrentAnimatorStateInfo(0).IsName("button_blink");
  }
  // Runs frames until the panels have stopped moving.
  void Settle() {
    // The limit of 120 frames keeps a tween that never ends from hanging the test. The first panel
    // stands for all of them.
    for (int i = 0; i < 120 && ui->turnUI->panels[0]->tween->playing; ++i) Step(1);
  }

  FakeBattleFlowServices* flow = nullptr;
  engine::RuntimeAnimatorController blinkController;
  engine::SceneObject* button = nullptr;
  engine::Image* image = nullptr;
  engine::Animator* animator = nullptr;
};

TEST_F(ButtonBlinkTest, EveryPanelMovementStopsTheBlinkAndItsEndRestartsIt) {
  BuildHud();
  AddButton();
  EXPECT_FALSE(Blinking());
  // The interface starts hidden, so beginning with true and alternating makes each call a real
  // movement.
  for (bool show : {true, false, true}) {
    SCOPED_TRACE(show);
    ui->turnUI->PanelAnimation(show);
    Step(1);
    EXPECT_TRUE(animator->playbackStopped());
    Settle();
    Step(1);
    EXPECT_TRUE(Blinking());
  }
}

TEST_F(ButtonBlinkTest, AnInactiveButtonDoesNotStartBlinking) {
  BuildHud();
  AddButton();
  ui->turnUI->PanelAnimation(true);
  Step(1);
  // Switched off in mid-movement, so the end of the movement finds the button inactive and must
  // leave the playback stopped.
  button->SetActive(false);
  Settle();
  EXPECT_TRUE(animator->playbackStopped());
}

TEST_F(ButtonBlinkTest, OnlyTheFirstTutorialBattleHasNoBlink) {
  using Type = InteractableAnimationController::AnimationType;
  struct Case {
    const char* what;
    BattleMode mode;
    bool tutorialDone;
    Type type;
    bool blinks;
  };
  const Case cases[] = {
      {"first tutorial battle, additive", BattleMode::Tutorial, false, Type::Addtive, false},
      {"first tutorial battle, alpha", BattleMode::Tutorial, false, Type::AlphaBlink, false},
      {"tutorial battle replayed", BattleMode::Tutorial, true, Type::Addtive, true},
      {"mission before the tutorial ends", BattleMode::Basic, false, Type::Addtive, true},
  };
  BuildHud();
  // Flipped after each case so that every case gets a real movement: show, hide, show, hide, and a
  // last show after the loop.
  bool show = true;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    IBattleManager::SetBattleMode(c.mode);
    flow->tutorialDone = c.tutorialDone;
    // Created after the mode and the tutorial flag are set, so the button starts with this case's
    // values.
    InteractableAnimationController* blink = AddButton(c.type);
    ui->turnUI->PanelAnimation(show);
    show = !show;
    Settle();
    Step(1);
    EXPECT_EQ(Blinking(), c.blinks);
    EXPECT_EQ(blink->Enabled(), c.blinks);
    EXPECT_EQ(animator->Enabled(), c.blinks);
    // Where blinking is ruled out, the additive image is made fully transparent (alpha 0), while
    // the alpha type keeps its image at 1.
    const bool cleared = !c.blinks && c.type == Type::Addtive;
    EXPECT_FLOAT_EQ(image->GetColor().a, cleared ? 0.0F : 1.0F);
    engine::DestroyImmediate(button);
  }
  // Destroyed buttons leave no listener behind.
  ui->turnUI->PanelAnimation(show);
  Settle();
  EXPECT_EQ(ui->panelAnimationEnded().Count(), 0U);
}

}  // namespace
}  // namespace Battle::testing
