/*
 * Checks how the application boots: the choice of render resolution from the native screen size,
 * the engine settings applied by Startup, and when the ready flag is raised. The resolution cases
 * call a static function and need no engine world. The other tests run under EngineTest, prepare
 * static inputs such as the native size or a startup sequence, and then call Startup. Step then
 * advances frames, so the order of prepare, start and step matters.
 */
#include <gtest/gtest.h>

#include "app/GameDefine.h"
#include "flow/StartupInitializer.h"
#include "engine/Application.h"
#include "engine/Scene.h"
#include "engine/input/Input.h"
#include "platform/services/CrashReporter.h"
#include "tests/support/EngineTest.h"

namespace {

using app::GameApp;
using app::StartupInitializer;

struct ResolutionCase {
  int width, height, expectedWidth, expectedHeight;
};

class ResolutionTest : public ::testing::TestWithParam<ResolutionCase> {};

TEST_P(ResolutionTest, FollowsTheIntegerRatioRule) {
  const auto& c = GetParam();
  auto r = StartupInitializer::ChooseResolution(c.width, c.height);
  EXPECT_EQ(r.width, c.expectedWidth);
  EXPECT_EQ(r.height, c.expectedHeight);
}

// The expected sizes fit the smallest scaling that keeps width at 1280 or more and height at 720
// or more. For 2340x1080 a width of 1280 would leave a height of 590, so height decides: 2340 *
// 720 / 1080 = 1560. For 1080x1920 width decides, and 1920 * 1280 / 1080 = 2275.6 is cut to 2275.
INSTANTIATE_TEST_SUITE_P(Screens, ResolutionTest,
                         ::testing::Values(ResolutionCase{1920, 1080, 1280, 720}, ResolutionCase{2560, 1440, 1280, 720},
                                           ResolutionCase{2048, 1536, 1280, 960}, ResolutionCase{1280, 800, 1280, 800},
                                           ResolutionCase{2340, 1080, 1560, 720}, ResolutionCase{2400, 1080, 1600, 720},
                                           ResolutionCase{1080, 1920, 1280, 2275}));

class StartupTest : public engine::testing::EngineTest {};

TEST_F(StartupTest, CreatesOnePersistentGameAppAndAppliesTheSystemSettings) {
  // Must come before Startup, which reads this size both for the resolution choice and for the
  // stored original size.
  engine::Screen::SetNativeSize(2340, 1080);
  StartupInitializer::Startup();
  StartupInitializer* startup = StartupInitializer::Instance();
  ASSERT_NE(startup, nullptr);
  engine::SceneObject* object = startup->GetSceneObject();
  EXPECT_EQ(object->Name(), "GameApp");
  EXPECT_EQ(object->GetScene()->Name(), "DontDestroyOnLoad");
  EXPECT_EQ(engine::Screen::Width(), 1560);
  EXPECT_EQ(engine::Screen::Height(), 720);
  EXPECT_EQ(GameDefine::GAMEDEFINE::OriginalScreenWidth, 2340.0f) << "the native size, before the change";
  EXPECT_EQ(GameDefine::GAMEDEFINE::OriginalScreenHeight, 1080.0f);
  EXPECT_EQ(engine::Application::TargetFrameRate(), 60);
  EXPECT_EQ(engine::Time::FixedDeltaTime(), 0.0333333f);
  EXPECT_LT(engine::Time::FixedDeltaTime(), 1.0f / 30.0f);
  EXPECT_EQ(engine::Screen::SleepTimeout(), engine::Screen::kNeverSleep);
  EXPECT_FALSE(engine::Input::MultiTouchEnabled());
  EXPECT_TRUE(platform::CrashReporter::IsAttached());
  EXPECT_NE(object->GetComponent<platform::CrashReporterBehaviour>(), nullptr);
  EXPECT_EQ(platform::CrashReporter::CustomData().at("BuildVersionName"), "dev-local");
  EXPECT_EQ(engine::FindObjectsOfType<StartupInitializer>().size(), 1u);
}

TEST_F(StartupTest, NotReadyUntilTheStartupSequenceSaysSo) {
  StartupInitializer::SetStartupSequence([](StartupInitializer& self) -> engine::Routine {
    // The inner lambda is the coroutine and captures nothing. Its pointer parameter is copied into
    // the coroutine frame, whereas a capture would die with the temporary lambda at the first
    // suspension.
    return [](StartupInitializer* s) -> engine::Routine {
      co_await engine::WaitForNextFrame{};
      co_await engine::WaitForNextFrame{};
      s->isReady = true;
    }(&self);
  });
  EXPECT_FALSE(GameApp::isReady());
  StartupInitializer::Startup();
  EXPECT_FALSE(GameApp::isReady());
  Step();
  EXPECT_FALSE(GameApp::isReady());
  Step(2);
  EXPECT_TRUE(GameApp::isReady());
}

TEST_F(StartupTest, WithoutASequenceTheApplicationNeverBecomesReady) {
  StartupInitializer::Startup();
  Step(10);
  EXPECT_FALSE(GameApp::isReady());
  EXPECT_FALSE(GameApp::isErrorOccured);
}

}  // namespace
