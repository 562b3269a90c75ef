/*
 * Runs screen fades on a full-screen image and checks its colour and the manager's state flags as
 * time is stepped. FadeOut brings the image up towards opaque and leaves it there, while FadeIn
 * takes it back to clear and hides it. IsActive tells that a fade is running, IsOverlay that the
 * image is shown, and IsCover that it hides the screen completely, so the three can differ at the
 * same moment.
 */
#include <gtest/gtest.h>

#include "flow/GameManager.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "tests/support/EngineTest.h"
#include "ui/FadeManager.h"

namespace {

using BaseSystem::UI::FadeManager;

class FadeManagerTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::SceneObject* holder = engine::SceneObject::Create("GameManager");
    holder->AddComponent<app::GameManager>();
    fade = holder->AddComponent<FadeManager>();
    // Called by hand once both components sit on the holder; the tests rely on the image and tween
    // it makes.
    fade->Initialize();
  }
  float Alpha() const { return fade->beta()->GetColor().a; }
  // Adding a half before the cast rounds to the nearest frame. A quotient such as 11.9999 would
  // otherwise be cut to 11 steps instead of 12.
  static void StepSeconds(float seconds) { Step(static_cast<int>(seconds / kFrame + 0.5F)); }
  FadeManager* fade = nullptr;
};

TEST_F(FadeManagerTest, InitialiseMakesAHiddenImageAndHonoursRequests) {
  ASSERT_NE(fade->beta(), nullptr);
  ASSERT_NE(fade->tween(), nullptr);
  EXPECT_FALSE(fade->IsOverlay());
  EXPECT_FALSE(fade->IsActive());
  EXPECT_TRUE(fade->requestEnable());
}

TEST_F(FadeManagerTest, AFadeOutCoversTheScreenAndStaysThere) {
  fade->FadeOut(engine::Color(0.2F, 0.4F, 0.6F, 0.3F));
  EXPECT_TRUE(fade->IsOverlay());
  EXPECT_TRUE(fade->IsActive());
  // The default length lies between the two checks: still running after 0.2 s, finished after 0.45
  // s in all.
  StepSeconds(0.2F);
  EXPECT_GT(Alpha(), 0.3F);
  EXPECT_LT(Alpha(), 0.7F);
  EXPECT_FALSE(fade->IsCover());
  StepSeconds(0.25F);
  EXPECT_FALSE(fade->IsActive());
  EXPECT_TRUE(fade->IsCover());
  EXPECT_TRUE(fade->IsOverlay());
  // The colour's own alpha plays no part; its channels do.
  EXPECT_FLOAT_EQ(fade->beta()->GetColor().g, 0.4F);
}

TEST_F(FadeManagerTest, ASecondFadeOutRestartsARunningOneAndIsIgnoredOnceCovered) {
  fade->FadeOut(engine::Color::black);
  StepSeconds(0.2F);
  ASSERT_GT(Alpha(), 0.0F);
  // Restarting drops alpha back to 0 at once, rather than going on from the value reached.
  fade->FadeOut(engine::Color::black);
  EXPECT_FLOAT_EQ(Alpha(), 0.0F);
  StepSeconds(0.5F);
  ASSERT_TRUE(fade->IsCover());
  // The screen is already covered, so the white request changes nothing: red stays 0 from the
  // black fade.
  fade->FadeOut(engine::Color::white);
  EXPECT_FALSE(fade->IsActive());
  EXPECT_FLOAT_EQ(fade->beta()->GetColor().r, 0.0F);
}

TEST_F(FadeManagerTest, AnImmediateFadeOutShowsTheColourWithItsOwnAlpha) {
  // With a length of 0 no fade runs and the colour is taken as given. Half alpha means the image
  // is shown but does not count as a cover.
  fade->FadeOut(engine::Color(1, 0, 0, 0.5F), 0);
  EXPECT_TRUE(fade->IsOverlay());
  EXPECT_FALSE(fade->IsActive());
  EXPECT_FLOAT_EQ(Alpha(), 0.5F);
  EXPECT_FALSE(fade->IsCover());
  Step(30);
  EXPECT_TRUE(fade->IsOverlay());
}

TEST_F(FadeManagerTest, FadeInNeedsAnImageOnScreen) {
  fade->FadeIn();
  fade->FadeIn(engine::Color::white);
  EXPECT_FALSE(fade->IsOverlay());
  EXPECT_FALSE(fade->IsActive());
}

TEST_F(FadeManagerTest, AnImmediateFadeInClearsAndHidesAtOnceEvenMidFade) {
  fade->FadeOut(engine::Color::black);
  StepSeconds(0.1F);
  fade->FadeIn(0);
  EXPECT_FALSE(fade->IsOverlay());
  EXPECT_FLOAT_EQ(Alpha(), 0.0F);
  // Further frames show that the interrupted fade-out no longer writes to the image.
  Step(30);
  EXPECT_FALSE(fade->IsOverlay());
  EXPECT_FLOAT_EQ(Alpha(), 0.0F);
}

TEST_F(FadeManagerTest, AFadeInOfAGivenColourAndNoLengthHidesWithinTheCall) {
  fade->FadeOut(engine::Color::black);
  StepSeconds(0.1F);
  fade->FadeIn(engine::Color(0, 1, 0, 1), 0);
  EXPECT_FALSE(fade->IsOverlay());
  EXPECT_FALSE(fade->IsActive());
  // The given colour's channels are kept and its alpha is already 0 when the call returns.
  EXPECT_EQ(fade->beta()->GetColor(), engine::Color(0, 1, 0, 0));
  Step();
  EXPECT_FALSE(fade->IsOverlay());
  EXPECT_FLOAT_EQ(Alpha(), 0.0F);
}

TEST_F(FadeManagerTest, FadeInsReturnToClearAndHideTheImage) {
  struct Case {
    const char* name;
    // Lambdas without captures convert to plain function pointers, which lets two FadeIn overloads
    // share one table.
    void (*fadeIn)(FadeManager*);
    float red;  // of the colour while fading
  };
  for (const Case& c : {Case{"from the current colour", [](FadeManager* f) { f->FadeIn(); }, 1.0F},
                        Case{"from a given colour", [](FadeManager* f) { f->FadeIn(engine::Color(0, 0, 1, 1)); }, 0.0F}}) {
    SCOPED_TRACE(c.name);
    // Every round starts from opaque red, so the red channel tells which colour is fading: 1 for
    // the current one, 0 for the given blue.
    fade->FadeOut(engine::Color::red, 0);
    c.fadeIn(fade);
    EXPECT_TRUE(fade->IsActive());
    StepSeconds(0.2F);
    EXPECT_FLOAT_EQ(fade->beta()->GetColor().r, c.red);
    EXPECT_GT(Alpha(), 0.0F);
    EXPECT_LT(Alpha(), 1.0F);
    EXPECT_TRUE(fade->IsOverlay());
    StepSeconds(0.25F);
    EXPECT_FALSE(fade->IsOverlay());
    EXPECT_FALSE(fade->IsActive());
  }
}

TEST_F(FadeManagerTest, RequestsAreIgnoredWhileSwitchedOff) {
  fade->SetRequestEnable(false);
  fade->FadeOut(engine::Color::black, 0);
  EXPECT_FALSE(fade->IsOverlay());
  fade->SetRequestEnable(true);
  fade->FadeOut(engine::Color::black, 0);
  fade->SetRequestEnable(false);
  // Switching requests off blocks FadeIn as well, so the image shown before stays up.
  fade->FadeIn(0);
  EXPECT_TRUE(fade->IsOverlay());
}

TEST_F(FadeManagerTest, AFadeOnUnscaledTimeRunsWhileTheGameIsPaused) {
  // At time scale 0 the first fade makes no headway. The second restarts it on unscaled time, and
  // its 0.2 s fit well inside the 0.5 s stepped.
  engine::Time::SetTimeScale(0);
  fade->FadeOut(engine::Color::black, 0.2F, false);
  StepSeconds(0.5F);
  EXPECT_FALSE(fade->IsCover());
  fade->FadeOut(engine::Color::black, 0.2F, true);
  StepSeconds(0.5F);
  EXPECT_TRUE(fade->IsCover());
  // The scale is global state and is put back for whatever runs next.
  engine::Time::SetTimeScale(1);
}

}  // namespace
