/*
 * Checks how the battle's options reach the screen: the resolution computed for a display, the
 * switch hidden behind a fade, and the post-processing profile put on or taken off. The fixture
 * gives the screen a native size and registers a recording fader in the service slot. Most tests
 * then change an option, step frames, and compare the screen size with the fader's calls. Two
 * tests clear that slot to cover the switch without a fader and with the client's own one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ServiceSlot.h"
#include "battle/flow/ClientFadeManager.h"
#include "battle/flow/IFadeManager.h"
#include "battle/flow/IPostProcessingSetup.h"
#include "battle/flow/OptionUtility.h"
#include "data/records/RecordBanker.h"
#include "engine/Application.h"
#include "engine/SceneObject.h"
#include "tests/support/EngineTest.h"
#include "ui/FadeManager.h"

namespace {

using Battle::OptionUtility;

// A fader that records what it was asked and fades for as long as the test says.
class FakeFader : public engine::Behaviour, public Battle::IFadeManager {
 public:
  bool fading = false;
  std::vector<std::string> calls;

  bool IsFading() const override { return fading; }
  // std::to_string writes 0.2 as "0.200000", so the first three characters leave "0.2" and the log
  // can be compared as text.
  void FadeOut(float time) override { calls.push_back("out " + std::to_string(time).substr(0, 3)); }
  void FadeIn(float time) override { calls.push_back("in " + std::to_string(time).substr(0, 3)); }
  engine::Behaviour* RoutineHost() override { return this; }
};

class FakePostProcessing : public Battle::IPostProcessingSetup {
 public:
  // Holds each profile in the order applied, null included, since null is how the effect being off
  // shows up here.
  std::vector<engine::Object*> applied;
  void SetupPostProcessing(engine::Object* profile) override { applied.push_back(profile); }
};

class OptionUtilityTest : public engine::testing::EngineTest {
 protected:
  FakeFader* fader = nullptr;

  void SetUp() override {
    EngineTest::SetUp();
    // A known start size lets the tests tell the three outcomes apart: 1920 is untouched, 1280 is
    // high and 640 is low.
    engine::Screen::SetNativeSize(1920, 1080);
    fader = engine::SceneObject::Create("Fader")->AddComponent<FakeFader>();
    app::ServiceSlot<Battle::IFadeManager>::Set(fader, fader);
  }
};

TEST(OptionUtilityResolutionTest, NarrowScreensFixTheWidthAndWideOnesTheHeight) {
  struct Case {
    int w, h;
    bool high;
    OptionUtility::Size expected;
  };
  // The aspect 2:1 is the border. 2160x1080 lies on it and fixes the height: 2160 * 720 / 1080 =
  // 1440. 2159x1080 lies just under and fixes the width: 1280 * 1080 / 2159 = 640.3, cut to 640.
  // The portrait case gives 1280 * 1920 / 1080 = 2275.6, cut to 2275, so fractions are dropped and
  // not rounded.
  for (const Case& c : {Case{1920, 1080, false, {640, 360}}, Case{1920, 1080, true, {1280, 720}},
                        Case{2340, 1080, false, {780, 360}}, Case{2340, 1080, true, {1560, 720}},
                        Case{2160, 1080, true, {1440, 720}}, Case{2159, 1080, true, {1280, 640}},
                        Case{1080, 1920, true, {1280, 2275}}})
    EXPECT_EQ(OptionUtility::ResolutionFor(c.w, c.h, c.high), c.expected) << c.w << "x" << c.h << " high " << c.high;
}

TEST_F(OptionUtilityTest, SwitchingTheResolutionFadesOutChangesItAndFadesBackIn) {
  OptionUtility::Resolution(false);
  // The flag changes at the call itself, before any frame has run; the screen follows later.
  EXPECT_FALSE(OptionUtility::resolutionHigh());
  Step();
  EXPECT_EQ(fader->calls, (std::vector<std::string>{"out 0.2"}));
  EXPECT_EQ(engine::Screen::Width(), 1920) << "the switch waits behind the black screen";
  Step(18);  // 0.3 s
  EXPECT_EQ(engine::Screen::Width(), 640);
  EXPECT_EQ(engine::Screen::Height(), 360);
  EXPECT_EQ(fader->calls.size(), 1u);
  Step(18);
  EXPECT_EQ(fader->calls, (std::vector<std::string>{"out 0.2", "in 0.2"}));
}

TEST_F(OptionUtilityTest, TheChangeWaitsForARunningFade) {
  // With the fader busy, 30 frames pass without a call to it. Once it is free the whole sequence
  // runs, so the request is held and not lost.
  fader->fading = true;
  OptionUtility::Resolution(false);
  Step(30);
  EXPECT_TRUE(fader->calls.empty());
  fader->fading = false;
  Step(40);
  EXPECT_EQ(fader->calls, (std::vector<std::string>{"out 0.2", "in 0.2"}));
  EXPECT_EQ(engine::Screen::Width(), 640);
}

TEST_F(OptionUtilityTest, TheResolutionInForceChangesNothing) {
  // High is already in force, so the request ends early. The width stays at the native 1920; had
  // the high size been applied, it would read 1280.
  OptionUtility::Resolution(true);
  Step(40);
  EXPECT_TRUE(fader->calls.empty());
  EXPECT_EQ(engine::Screen::Width(), 1920);
}

TEST_F(OptionUtilityTest, WithoutAFaderTheResolutionSwitchesAtOnce) {
  app::ServiceSlot<Battle::IFadeManager>::Clear();
  OptionUtility::Resolution(false);
  // No frame is stepped before this check, so the change has to happen inside the call.
  EXPECT_EQ(engine::Screen::Width(), 640);
}

// In the running client the switch fades the client's full-screen fader.
TEST_F(OptionUtilityTest, TheClientsFaderCoversTheSwitch) {
  app::ServiceSlot<Battle::IFadeManager>::Clear();
  Battle::ClientFadeManager::Install();
  Battle::IFadeManager* fades = app::ServiceSlot<Battle::IFadeManager>::Get();
  ASSERT_NE(fades, nullptr);
  EXPECT_EQ(fades->RoutineHost(), nullptr) << "no fader before the start-up made one";
  auto* screen = engine::SceneObject::Create("GameManager")->AddComponent<BaseSystem::UI::FadeManager>();
  screen->Initialize();
  // The service was installed before the screen fader existed and still finds it, so it looks the
  // fader up when asked and does not keep what it saw at installation.
  EXPECT_EQ(fades->RoutineHost(), screen);
  OptionUtility::Resolution(false);
  Step();
  EXPECT_TRUE(fades->IsFading());
  EXPECT_TRUE(screen->IsOverlay());
  Step(18);
  EXPECT_EQ(engine::Screen::Width(), 640);
  Step(30);
  EXPECT_FALSE(fades->IsFading());
  EXPECT_FALSE(screen->IsOverlay()) << "faded back in";
  Battle::ClientFadeManager::Clear();
  EXPECT_EQ(app::ServiceSlot<Battle::IFadeManager>::Get(), nullptr);
}

TEST_F(OptionUtilityTest, ScreenEffectsUseTheMapsProfileOnlyWhileOn) {
  auto post = std::make_shared<FakePostProcessing>();
  app::ServiceSlot<Battle::IPostProcessingSetup>::Set(post);
  engine::Object profile("Profile");
  // Handing over the profile applies nothing by itself. The two entries expected below come from
  // the two ScreenEffect calls: null for off, the profile for on.
  OptionUtility::SetPostProcessingProfile(&profile);
  OptionUtility::ScreenEffect(false);
  EXPECT_FALSE(OptionUtility::activeScreenEffect());
  OptionUtility::ScreenEffect(true);
  EXPECT_TRUE(OptionUtility::activeScreenEffect());
  EXPECT_EQ(post->applied, (std::vector<engine::Object*>{nullptr, &profile}));
}

TEST_F(OptionUtilityTest, TheBattleAppliesThePlayersOptionsAndLeavesTheDefaultsBehind) {
  auto& options = data::record::RecordBanker::Instance()->optionRecord()->Data();
  // The options are written to the record first, because ActivateOption takes its values from
  // there.
  options.SetOptionItemFlag(data::record::OptionItemRecord::ScreenEffect, false);
  options.SetResolutionFlag(data::record::ResolutionRecord::Low);
  OptionUtility::ActivateOption();
  EXPECT_FALSE(OptionUtility::activeScreenEffect());
  EXPECT_FALSE(OptionUtility::resolutionHigh());
  Step(40);
  EXPECT_EQ(engine::Screen::Width(), 640);
  // The flags return to their defaults at once, the screen after the fade. It ends at 1280x720,
  // the high size for a 1920x1080 display, and not at the native size it started from.
  OptionUtility::DeactivateOption();
  EXPECT_TRUE(OptionUtility::activeScreenEffect());
  EXPECT_TRUE(OptionUtility::resolutionHigh());
  Step(40);
  EXPECT_EQ(engine::Screen::Width(), 1280);
  EXPECT_EQ(engine::Screen::Height(), 720);
}

}  // namespace
