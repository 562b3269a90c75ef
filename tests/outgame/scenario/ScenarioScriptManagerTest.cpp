/*
 * Plays whole scripts through the run loop one frame at a time and checks which lines run, in
 * which frame, and how often the end action fires. Begin serves the text and starts it, Step and
 * RunToEnd advance the frames, and ends counts the calls of the end action. Many scripts close
 * with a point line, an instant command whose execution shows that the lines before it let the
 * loop go on. The later tests leave the end action out, or act on the manager after the script has
 * ended.
 */
#include "outgame/scenario/ScenarioScriptManager.h"

#include <gtest/gtest.h>

#include "app/EscapeButtonObserver.h"
#include "app/ISceneChangeState.h"
#include "app/ServiceSlot.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "outgame/scenario/ScenarioBoard.h"
#include "tests/outgame/scenario/ScenarioStageFixture.h"

namespace {

using OutGame::ScenarioScriptManager;
using State = ScenarioScriptManager::ScenarioState;

class ScenarioScriptManagerTest : public OutGame::testing::ScenarioStageTest {};

// An instant command costs two frames, one to run it and one to step over it. The three lines
// therefore run in frames 1, 3 and 5, and stepping over the last one in frame 6 sets End.
TEST_F(ScenarioScriptManagerTest, ThreeInstantCommandsReachEndOnTheSixthFrame) {
  Begin("point,a\r\npoint,b\r\npoint,c");
  ASSERT_EQ(manager->state(), State::Execute);
  int frame = 0;
  // The bound of 20 frames turns a script that never ends into a failed count instead of a hang.
  while (manager->state() != State::End && frame < 20) {
    Step();
    ++frame;
  }
  EXPECT_EQ(frame, 6);
  EXPECT_EQ(ends, 1);
}

TEST_F(ScenarioScriptManagerTest, MalformedAndUnknownLinesEndAtOnceAndTheScriptGoesOn) {
  // Command names are case sensitive: "Wait,1000" is an unknown command here. If it held for its
  // second, the last line, index 7, could not run in frame 2 * 7 + 1 = 15.
  Begin("Wait,1000\r\nwait\r\nwait,x\r\n,,\r\ntext,a,A,hello, world\r\nchoice,l,t,m\r\nbg,black,fadein,nowhere\r\npoint,end");
  const auto executed = RunToEnd();
  EXPECT_EQ(Indices(executed), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
  // Two frames a line.
  EXPECT_EQ(executed.back().frame, 15);
  EXPECT_EQ(ends, 1);
}

TEST_F(ScenarioScriptManagerTest, WaitHoldsForItsMillisecondsAndZeroEndsOnTheNextStep) {
  Begin("wait,1500\r\nwait,0\r\npoint,end");
  // 0.125 is exact in binary, so twelve frames add up to exactly 1.5 and no rounding can shift the
  // expected frame by one.
  const auto executed = RunToEnd(600, 0.125F);
  ASSERT_EQ(executed.size(), 3u);
  // 1.5 s is 12 frames of 0.125 s, counted from the frame after the line ran; then a frame to
  // step over the ended line and one to run the next.
  EXPECT_EQ(executed[1].frame - executed[0].frame, 15);
  // A zero wait still takes one frame more than an instant command: one to run, one to end, one to
  // step over.
  EXPECT_EQ(executed[2].frame - executed[1].frame, 3);
  EXPECT_LE(executed[2].frame - executed[1].frame, 3);
}

TEST_F(ScenarioScriptManagerTest, JumpsGoToTheLineAfterTheFirstLabelOfTheName) {
  Begin("jump,second\r\npoint,first\r\npoint,second\r\njump,first\r\npoint,first\r\njump,nowhere\r\npoint,end");
  // Skip the first label's loop after two rounds.
  const auto executed = RunToEnd(40);
  const std::vector<int> indices = Indices(executed);
  ASSERT_GE(indices.size(), 6u);
  EXPECT_EQ(std::vector<int>(indices.begin(), indices.begin() + 6), (std::vector<int>{0, 3, 2, 3, 2, 3}));
  EXPECT_NE(manager->state(), State::End);  // a loop runs until the player skips
}

TEST_F(ScenarioScriptManagerTest, TapWaitIgnoresTheTapOfTheFrameItStartsAndEndsTheFrameAfterATap) {
  Begin("tap_wait\r\npoint,end");
  // The tap of the frame tap_wait executes in, as the tap that ended a text would be.
  engine::Input::BeginTouch(0, engine::Vector2(10, 10));
  Step();
  ASSERT_EQ(manager->state(), State::Wait);
  engine::Input::EndTouch(0);
  // Ten frames after the release show that neither the old touch nor letting go of it counts as a
  // tap.
  Step(10);
  EXPECT_EQ(manager->state(), State::Wait);
  engine::Input::BeginTouch(1, engine::Vector2(10, 10));
  Step();
  engine::Input::EndTouch(1);
  Step(3);
  // Any index but 0 proves that the loop has left the tap_wait line.
  EXPECT_NE(manager->commandIndex(), 0);
}

TEST_F(ScenarioScriptManagerTest, SkipTwiceAndTheBackKeyEndTheScriptOnce) {
  engine::SceneObject::Create("GameApp")->AddComponent<app::EscapeButtonObserver>();
  Begin("wait,100000", true);
  ASSERT_TRUE(manager->skipButton()->GetSceneObject()->ActiveSelf());
  // Three requests to end arrive before the next frame: two clicks and the key. The end action
  // must still run once.
  manager->OnClickSkipButton();
  manager->OnClickSkipButton();
  engine::Input::TapKey(engine::KeyCode::Escape);
  Step(3);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(manager->state(), State::End);
}

TEST_F(ScenarioScriptManagerTest, WithoutSkipTheBackKeyDoesNothing) {
  // The observer is present here as well, so the key's lack of effect comes from skipEnable being
  // false.
  engine::SceneObject::Create("GameApp")->AddComponent<app::EscapeButtonObserver>();
  Begin("wait,100000", false);
  engine::Input::TapKey(engine::KeyCode::Escape);
  Step(3);
  EXPECT_EQ(ends, 0);
}

TEST_F(ScenarioScriptManagerTest, AMissingOrEmptyScriptCallsTheEndActionAtOnce) {
  // Blank lines are dropped when the text is split, so both texts give no line at all. The run
  // loop never starts and the state stays at Init.
  for (const char* text : {"", "   \r\n\r\n"}) {
    ends = 0;
    Begin(text);
    EXPECT_EQ(ends, 1) << text;
    EXPECT_EQ(manager->state(), State::Init);
  }
  ends = 0;
  // The bundle holds only story.txt while the script asked for is "other", which makes this the
  // case of a missing script.
  bundle = std::make_unique<test_support::OneServedBundle>(SCRIPT_BUNDLE, "story.txt", "point,a");
  manager->StartRoutine(manager->BeginScript("other", [this] { ++ends; }, false));
  for (int i = 0; i < 30 && !bundle->Answer(); ++i) Step();
  Step(10);
  EXPECT_EQ(ends, 1);
}

TEST_F(ScenarioScriptManagerTest, ACommentOnlyScriptEndsAsSoonAsItStarts) {
  // Unlike an empty text, this one has lines when it is split, so the run starts and reaches End;
  // no command is left once the comments are dropped.
  Begin("# one\r\n# two");
  Step(2);
  EXPECT_EQ(manager->state(), State::End);
  EXPECT_EQ(ends, 1);
}

TEST_F(ScenarioScriptManagerTest, FadeWhiteInZeroMillisecondsEndsInTheSameFrame) {
  Begin("fade,white,1,0\r\nfade,black,0,1000\r\npoint,end");
  auto* image = manager->scenarioScript()->board()->image();
  Step();
  EXPECT_TRUE(manager->commandEnd());
  EXPECT_EQ(image->GetColor(), engine::Color(1, 1, 1, 1));
  // The second frame steps over the white line, the third runs the black one and the fourth moves
  // its alpha, which is still close to 1 because the fade lasts a second.
  Step(3);  // the black fade has begun: the hue at once, the alpha on its way down
  const engine::Color midway = image->GetColor();
  EXPECT_EQ(midway.r, 0);
  EXPECT_GT(midway.a, 0.9F);
  const auto executed = RunToEnd();
  EXPECT_EQ(image->GetColor().a, 0);
  EXPECT_EQ(ends, 1);
}

TEST_F(ScenarioScriptManagerTest, AnObjectMissingFromTheBundleEndsItsCommand) {
  Begin("open_object,no_such_object,1,2\r\nopen_object\r\npoint,end");
  // A command that never ended would leave the state short of End when the 200 frames run out.
  RunToEnd(200);
  EXPECT_EQ(manager->state(), State::End);
}

TEST_F(ScenarioScriptManagerTest, TheEndPresentationFadesToBlackThenCallsBack) {
  Begin("point,end");
  bool faded = false;
  manager->FadeOutBlack([&faded] { faded = true; });
  Step(30);
  EXPECT_FALSE(faded);
  Step(40);
  EXPECT_TRUE(faded);
  EXPECT_EQ(manager->scenarioScript()->board()->image()->GetColor(), engine::Color(0, 0, 0, 1));
}

}  // namespace

namespace {

struct TitleChanger : app::ISceneChangeState {
  std::vector<std::string> scenes;
  engine::Texture* renderTexture() const override { return nullptr; }
  bool isSceneReady() const override { return true; }
  void ChangeScene(const std::string& scene, float, bool) override { scenes.push_back(scene); }
  void ReportReady() override {}
};

TEST_F(ScenarioScriptManagerTest, WithoutAnEndActionTheScriptEndsOnTheTitle) {
  auto changer = std::make_shared<TitleChanger>();
  app::ServiceSlot<app::ISceneChangeState>::Set(changer);
  bundle = std::make_unique<test_support::OneServedBundle>(SCRIPT_BUNDLE, "story.txt", "point,a");
  // Begin always passes an action that counts, so this test starts the script itself to pass none.
  manager->StartRoutine(manager->BeginScript("story", nullptr, false));
  for (int i = 0; i < 30 && !bundle->Answer(); ++i) Step();
  RunToEnd();
  EXPECT_EQ(changer->scenes, (std::vector<std::string>{"SceneTitle"}));
  // The slot is static and outlives the test, so the changer is taken out for the tests that
  // follow.
  app::ServiceSlot<app::ISceneChangeState>::Set(nullptr);
}

TEST_F(ScenarioScriptManagerTest, ASkipDuringTheEndPresentationChangesNothing) {
  Begin("point,a", true);
  RunToEnd();
  ASSERT_EQ(ends, 1);
  manager->FadeOutBlack(nullptr);
  manager->OnClickSkipButton();
  manager->EndScript();
  // 80 frames outlast the closing fade, which is over within 70, so a late second call would be
  // counted.
  Step(80);
  EXPECT_EQ(ends, 1);
}

TEST_F(ScenarioScriptManagerTest, TheNextCommandIsTheLineAfterTheCurrentOne) {
  Begin("wait,100000\r\npoint,b");
  Step();
  EXPECT_EQ(manager->GetNextCommand(), "point,b");
  // Ends the long wait from outside. The two frames then step over it and run the last line, after
  // which there is no next command.
  manager->EndCommand();
  Step(2);
  EXPECT_EQ(manager->GetNextCommand(), std::nullopt);
}

}  // namespace
