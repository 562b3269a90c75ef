/*
 * Drives the startup run frame by frame against fake steps and checks the order of the steps, what
 * each one waits for, and how failures and restarts end. Boot installs the fake before it calls
 * Startup, and the fake logs each call and holds back the advertising and dialog callbacks until a
 * test fires them. A test then steps frames and compares the log with the ready, error and
 * finished flags. The drag threshold is checked separately, without an engine world.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "flow/IStartupSteps.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "flow/StartupInitializer.h"
#include "tests/support/EngineTest.h"

namespace {

using app::GameApp;
using app::StartupInitializer;

// Records every step in order; each result can be set per run.
class FakeSteps : public app::IStartupSteps {
 public:
  std::vector<std::string> log;
  // One entry per run, with the last one repeated for later runs: {false, true} gives false, true,
  // true. The list must not be empty, because size() - 1 would wrap round and index 0 would not
  // exist.
  std::vector<bool> apiResults{true};
  std::vector<bool> bundleResults{true};
  bool refuseAdvertising = false;
  bool tracking = true;
  bool resourcesLoaded = true;
  // Filled when the request is accepted and left waiting, so a test decides in which frame the
  // answer arrives.
  std::function<void(std::string, bool)> pendingAdvertising;
  std::function<void()> pendingOk;
  int apiRuns = 0, bundleRuns = 0;
  // Frames of the first poll that found the resources loaded, the status bar and the last close.
  int64_t loadedSeenFrame = -1, statusBarFrame = -1, closeFrame = -1;

  void ResetForRestart() override { log.push_back("reset"); }
  void OpenLoading() override { log.push_back("open"); }
  void CloseLoading() override {
    log.push_back("close");
    closeFrame = engine::Time::FrameCount();
  }
  void LoadSystemSE() override { log.push_back("se"); }
  void RequestAdvertisingID(std::function<void(std::string, bool)> done) override {
    log.push_back("ad");
    // A refusal answers inside the call itself, so the code under test must cope with its callback
    // running before the request returns.
    if (refuseAdvertising) done("", false);
    else pendingAdvertising = std::move(done);
  }
  engine::Routine InitializeApiCore(std::shared_ptr<bool> ok) override {
    log.push_back("api");
    // The result is picked before the wait and written one frame later. A caller that reads the
    // flag without waiting for this routine to end would miss it.
    bool result = apiResults[std::min<size_t>(apiRuns++, apiResults.size() - 1)];
    co_await engine::WaitForNextFrame{};
    *ok = result;
  }
  engine::Routine InitializeAssetBundle(std::shared_ptr<bool> ok) override {
    log.push_back("bundle");
    bool result = bundleResults[std::min<size_t>(bundleRuns++, bundleResults.size() - 1)];
    co_await engine::WaitForNextFrame{};
    *ok = result;
  }
  engine::Routine Login() override {
    log.push_back("login");
    // Makes this function a coroutine, which ends without taking up a frame.
    co_return;
  }
  bool ResourcesLoaded() override {
    // Keeps the frame of the first successful poll alone, because later polls must not move the
    // reference point used by the frame comparisons.
    if (resourcesLoaded && loadedSeenFrame < 0) loadedSeenFrame = engine::Time::FrameCount();
    return resourcesLoaded;
  }
  void CreateStatusBar() override {
    log.push_back("statusbar");
    statusBarFrame = engine::Time::FrameCount();
  }
  void ShowConnectionError(std::function<void()> onOk) override {
    log.push_back("error-dialog");
    pendingOk = std::move(onOk);
  }
};

class StartupRoutineTest : public engine::testing::EngineTest {
 protected:
  std::shared_ptr<FakeSteps> steps = std::make_shared<FakeSteps>();
  StartupInitializer* Boot() {
    // The steps have to be installed before Startup, which begins the run that uses them.
    StartupInitializer::SetStartupSteps(steps);
    StartupInitializer::Startup();
    return StartupInitializer::Instance();
  }
  void AnswerAdvertising(const std::string& id) {
    ASSERT_TRUE(steps->pendingAdvertising);
    // The callback is moved out and the member cleared before the call, so the member is already
    // empty if the callback leads to a new request. The explicit nullptr is needed because a
    // moved-from std::function has no specified content.
    auto done = std::move(steps->pendingAdvertising);
    steps->pendingAdvertising = nullptr;
    done(id, steps->tracking);
  }
};

TEST_F(StartupRoutineTest, RunsEveryStepInOrderAndBecomesReady) {
  StartupInitializer* startup = Boot();
  Step(10);
  EXPECT_FALSE(GameApp::isReady()) << "login waits for the advertising answer";
  EXPECT_FALSE(startup->IsRunFinished());
  AnswerAdvertising("ad-123");
  Step(5);
  EXPECT_TRUE(GameApp::isReady());
  EXPECT_TRUE(startup->IsRunFinished());
  EXPECT_EQ(StartupInitializer::advertisingID, "ad-123");
  EXPECT_EQ(steps->log, (std::vector<std::string>{"reset", "open", "se", "ad", "api", "bundle", "login", "statusbar", "close"}));
}

TEST_F(StartupRoutineTest, TrackingDisabledLeavesTheIdentifierEmpty) {
  // The answer still carries an identifier, so the empty result shows that the tracking flag
  // decides and not the text.
  steps->tracking = false;
  Boot();
  Step(3);
  AnswerAdvertising("should-not-be-kept");
  Step(5);
  EXPECT_TRUE(GameApp::isReady());
  EXPECT_EQ(StartupInitializer::advertisingID, "");
}

TEST_F(StartupRoutineTest, RefusedAdvertisingRequestDoesNotHoldTheRun) {
  steps->refuseAdvertising = true;
  Boot();
  Step(10);
  EXPECT_TRUE(GameApp::isReady());
}

TEST_F(StartupRoutineTest, WaitsForTheCommonResourcesBeforeReady) {
  steps->refuseAdvertising = true;
  steps->resourcesLoaded = false;
  StartupInitializer* startup = Boot();
  Step(20);
  EXPECT_FALSE(GameApp::isReady());
  EXPECT_FALSE(startup->IsRunFinished());
  steps->resourcesLoaded = true;
  Step(2);
  EXPECT_TRUE(GameApp::isReady());
}

TEST_F(StartupRoutineTest, TheStatusBarAndTheOverlayChangeInTheFrameAfterTheResourceWaitEnds) {
  for (bool loadedAtOnce : {true, false}) {
    SCOPED_TRACE(loadedAtOnce ? "resources loaded at once" : "resources loaded later");
    // Both cases boot within one test, so the world is reset and a new fake is made. Its frame
    // marks start at -1 again and its log is empty.
    engine::World::Reset();
    steps = std::make_shared<FakeSteps>();
    steps->refuseAdvertising = true;
    steps->resourcesLoaded = loadedAtOnce;
    Boot();
    // In the first case no frame is stepped here, so that the loop below cannot miss the poll that
    // ends the wait. In the second, 20 frames bring the run to the resource wait.
    Step(loadedAtOnce ? 0 : 20);
    steps->resourcesLoaded = true;
    // Frame by frame up to the one whose poll ends the wait: ready there, but nothing shown yet.
    for (int i = 0; i < 20 && steps->loadedSeenFrame < 0; ++i) Step(1);
    ASSERT_GE(steps->loadedSeenFrame, 0);
    EXPECT_TRUE(GameApp::isReady());
    EXPECT_EQ(steps->statusBarFrame, -1);
    EXPECT_EQ(steps->log.back(), "login") << "the overlay is still up";
    Step(1);
    EXPECT_EQ(steps->statusBarFrame, steps->loadedSeenFrame + 1);
    EXPECT_EQ(steps->closeFrame, steps->loadedSeenFrame + 1);
    EXPECT_EQ(steps->log, (std::vector<std::string>{"reset", "open", "se", "ad", "api", "bundle", "login", "statusbar", "close"}));
  }
}

TEST_F(StartupRoutineTest, FailedVersionCheckEndsTheRunFinishedAndNotReady) {
  // The advertising request is neither refused nor answered here, and the run still reaches its
  // end. The version check therefore does not wait for that answer; login does.
  steps->apiResults = {false};
  StartupInitializer* startup = Boot();
  Step(10);
  EXPECT_FALSE(GameApp::isReady());
  EXPECT_TRUE(startup->IsRunFinished()) << "the return to the title would otherwise wait for ever";
  EXPECT_FALSE(GameApp::isErrorOccured) << "the framework's dialog, not the connection error, answers a failed check";
  EXPECT_EQ(steps->log, (std::vector<std::string>{"reset", "open", "se", "ad", "api", "close"}));
}

TEST_F(StartupRoutineTest, FailedBundleStepShowsTheDialogWhoseOkRerunsFromTheStart) {
  steps->refuseAdvertising = true;
  // The first run takes the false and the second the true, so the rerun after OK can succeed.
  steps->bundleResults = {false, true};
  StartupInitializer* startup = Boot();
  Step(10);
  EXPECT_FALSE(GameApp::isReady());
  EXPECT_TRUE(GameApp::isErrorOccured);
  EXPECT_TRUE(startup->IsRunFinished());
  ASSERT_TRUE(steps->pendingOk);
  EXPECT_EQ(steps->log.back(), "error-dialog");
  EXPECT_EQ(steps->log[steps->log.size() - 2], "close") << "the overlay is hidden before the dialog";

  steps->log.clear();
  steps->pendingOk();
  // Checked before any frame is stepped: the OK callback itself clears the error flag. The rerun's
  // log then begins with "open", so this path does not go through ResetForRestart, unlike
  // Restartup.
  EXPECT_FALSE(GameApp::isErrorOccured);
  Step(10);
  EXPECT_TRUE(GameApp::isReady());
  EXPECT_EQ(startup->RunCount(), 2);
  EXPECT_EQ(steps->apiRuns, 2) << "the version check runs again";
  EXPECT_EQ(steps->log, (std::vector<std::string>{"open", "se", "ad", "api", "bundle", "login", "statusbar", "close"}));
}

TEST_F(StartupRoutineTest, RestartupResetsAndRunsAgainToReady) {
  steps->refuseAdvertising = true;
  StartupInitializer* startup = Boot();
  Step(10);
  ASSERT_TRUE(GameApp::isReady());
  steps->log.clear();
  // Uses the same StartupInitializer object, whose run count goes to 2. Readiness is withdrawn
  // inside the call, so no frame passes in which the old ready state still shows.
  StartupInitializer::Restartup();
  EXPECT_FALSE(GameApp::isReady()) << "a restart is not ready until its run is";
  Step(10);
  EXPECT_TRUE(GameApp::isReady());
  EXPECT_EQ(startup->RunCount(), 2);
  EXPECT_EQ(steps->log, (std::vector<std::string>{"reset", "open", "se", "ad", "api", "bundle", "login", "statusbar", "close"}));
}

// The values follow 3 * density / 160: 480 gives 9 and 320 gives 6. A density of 100 would give
// 1.875 and an unknown density of 0 would give 0, and both are raised to 3.
TEST(DragThresholdTest, ScalesWithDensityAndNeverDropsBelowThree) {
  EXPECT_EQ(StartupInitializer::DragThreshold(160.0f), 3);
  EXPECT_EQ(StartupInitializer::DragThreshold(480.0f), 9);
  EXPECT_EQ(StartupInitializer::DragThreshold(100.0f), 3);
  EXPECT_EQ(StartupInitializer::DragThreshold(0.0f), 3);
  EXPECT_EQ(StartupInitializer::DragThreshold(320.0f), 6);
}

}  // namespace
