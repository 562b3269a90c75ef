// The result screen's experience gauge: the wraps it plans, the filling at one bar a second
// with a 110-frame pause per level, the look beyond the limit, the tap skip and the badge.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "net/models/EntityUser.h"
#include "net/models/EntityUserPrivate.h"
#include "net/player/User.h"
#include "outgame/mission/ResultEXPPanel.h"
#include "tests/outgame/LobbyDialogFixture.h"

namespace OutGame::Mission::testing {
namespace {

using Ostrel::Network::User;

// Listed in the order of SetParames' arguments: where the gauge starts, where it ends, and the
// experience added.
struct Values {
  int32_t level, limit, value, max, nextLevel, nextValue, nextMax, addExp;
};

class ResultEXPPanelTest : public OutGame::testing::LobbyDialogTest {
 protected:
  void SetUp() override {
    LobbyDialogTest::SetUp();
    SignIn(true);
  }
  // Input state is not part of the fixture, so the button is let go here in case a test ends while
  // holding it.
  void TearDown() override {
    engine::Input::ReleaseMouseButton(0);
    LobbyDialogTest::TearDown();
  }

  // Can be called again inside a test to change the flag. The panel goes by it when it is filled,
  // so sign in before Fill.
  static void SignIn(bool tutorialDone) {
    User::ItemSource<Ostrel::Network::Models::EntityUser> user(std::make_shared<Ostrel::Network::Models::EntityUser>());
    User::RefreshUser(user);
    auto personal = std::make_shared<Ostrel::Network::Models::EntityUserPrivate>();
    personal->tutorial_done_flg = tutorialDone;
    User::ItemSource<Ostrel::Network::Models::EntityUserPrivate> source(personal);
    User::RefreshUserPrivate(source);
  }

  // Builds the panel by hand. The added-experience text and the level-up effect start hidden, so a
  // test can see the panel switch them on; badgeText = false leaves the badge without a text
  // child.
  ResultEXPPanel* Make(bool badgeText = true) {
    engine::RectTransform* root = engine::RectTransform::Create("EXPPanel");
    auto* panel = root->GetSceneObject()->AddComponent<ResultEXPPanel>();
    panel->levelText = AddText("Level", root);
    panel->addExpText = AddText("AddExp", root);
    panel->addExpText->GetSceneObject()->SetActive(false);
    panel->maxLevelText = AddText("MaxLevel", root);
    engine::RectTransform* bar = engine::RectTransform::Create("Bar", root);
    panel->expBar = bar->GetSceneObject()->AddComponent<BaseSystem::UI::DoubleBar>();
    panel->expBarImage = engine::RectTransform::Create("Fill", bar)->GetSceneObject()->AddComponent<engine::Image>();
    panel->expBarBack = engine::RectTransform::Create("Back", root)->GetSceneObject()->AddComponent<engine::Image>();
    panel->expBarNormalSprite = &normal;
    panel->expBarAfterLimitSprite = &afterLimit;
    engine::RectTransform* effect = engine::RectTransform::Create("LevelUp", root);
    effect->GetSceneObject()->SetActive(false);
    panel->levelUpAnimator = effect->GetSceneObject()->AddComponent<engine::Animator>();
    panel->levelUpImage = engine::RectTransform::Create("Image", effect)->GetSceneObject()->AddComponent<engine::Image>();
    panel->LevelUpSprite = &levelUp;
    panel->getBonusSprite = &bonus;
    engine::RectTransform* badge = engine::RectTransform::Create("Boost", root);
    if (badgeText) AddText("Value", badge);
    panel->boostEffect = badge->GetSceneObject();
    // One frame passes before the caller fills the panel, so its components have started by then.
    Step();
    return panel;
  }

  static void Fill(ResultEXPPanel* panel, Values v, float boost = 0) {
    panel->SetParames(v.level, v.limit, v.value, v.max, v.nextLevel, v.nextValue, v.nextMax, v.addExp, boost);
  }

  // Frames until the panel ends; the level text of each frame.
  std::vector<std::string> Run(ResultEXPPanel* panel, int limit = 2000) {
    std::vector<std::string> levels;
    panel->SetIsAnimation(true);
    // The limit keeps a panel that does not finish from hanging the test, so the caller still has
    // to check isEndAnimation().
    for (int i = 0; i < limit && !panel->isEndAnimation(); ++i) {
      Step();
      levels.push_back(panel->levelText->GetText());
    }
    return levels;
  }

  int Plays(const std::string& clip) const { return static_cast<int>(std::count(sounds->played.begin(), sounds->played.end(), clip)); }

  // Tests compare these by address to tell which one the panel put on an image.
  engine::Sprite normal{"normal", 10, 10}, afterLimit{"after", 10, 10}, levelUp{"levelup", 40, 20}, bonus{"bonus", 60, 30};
};

struct PlanCase {
  const char* name;
  Values values;
  int loops;
  float now;        // the bar before the filling
  float finalFill;  // where it stops
  bool last;
};

// Below the limit the wraps are the levels gained, 13 - 10 = 3, and the bar stops at 40 of 200,
// which is 20 percent. At the limit the values run on past the span: 130 of 100 starts at 30, and
// 330 lies two full bars further, again at 30. A span of 0 gives an empty bar instead of a
// division.
TEST_F(ResultEXPPanelTest, PlansTheWrapsAndTheFillsFromTheValues) {
  const PlanCase cases[] = {
      {"three levels gained", {10, 50, 25, 100, 13, 40, 200, 500}, 3, 25, 20, false},
      {"same level with a gain", {10, 50, 25, 100, 10, 75, 100, 50}, 0, 25, 75, true},
      {"same level without a gain plays no wrap", {10, 50, 25, 100, 10, 25, 100, 0}, 0, 25, 25, true},
      {"at the limit two full bars from the partial one", {50, 50, 130, 100, 50, 330, 100, 200}, 2, 30, 30, false},
      {"at the limit, less than one bar", {50, 50, 130, 100, 50, 160, 100, 30}, 0, 30, 60, true},
      {"empty spans give empty bars", {10, 50, 25, 0, 10, 75, 0, 50}, 0, 0, 0, true},
      {"empty spans at the limit", {50, 50, 25, 0, 50, 75, 0, 50}, 0, 0, 0, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ResultEXPPanel* panel = Make();
    Fill(panel, c.values);
    EXPECT_EQ(panel->loopCount(), c.loops);
    EXPECT_EQ(panel->loopCounter(), 0);
    EXPECT_FLOAT_EQ(panel->expBar->nowValue(), c.now);
    EXPECT_FLOAT_EQ(panel->expBar->newValue(), 0);
    EXPECT_FLOAT_EQ(panel->nextValue(), c.finalFill);
    // True where no wrap is planned: the first stretch is then also the final one.
    EXPECT_EQ(panel->isLastAnimation(), c.last);
    EXPECT_FALSE(panel->isEndAnimation());
    EXPECT_EQ(panel->addExpText->GetText(), "+" + std::to_string(c.values.addExp));
    EXPECT_FALSE(panel->addExpText->GetSceneObject()->ActiveSelf());
    EXPECT_FALSE(panel->maxLevelText->GetSceneObject()->ActiveSelf());
  }
}

// In both cases the panel is finished as soon as it is filled. Before the tutorial is done, it
// also shows a gain of 0 whatever was passed in.
TEST_F(ResultEXPPanelTest, EndsAtOnceBeforeTheTutorialAndAtTheMaximumLevel) {
  SignIn(false);
  ResultEXPPanel* tutorial = Make();
  Fill(tutorial, {7, 50, 25, 100, 9, 40, 200, 500});
  EXPECT_EQ(tutorial->levelText->GetText(), "7");
  EXPECT_EQ(tutorial->addExpText->GetText(), "+0");
  EXPECT_FLOAT_EQ(tutorial->expBar->nowValue(), 0);
  EXPECT_TRUE(tutorial->isEndAnimation());

  SignIn(true);
  ResultEXPPanel* maxed = Make();
  Fill(maxed, {80, 80, 0, 0, 0, 0, 0, 0});
  EXPECT_EQ(maxed->maxLevelText->GetText(), "m_result_max_level");
  EXPECT_TRUE(maxed->maxLevelText->GetSceneObject()->ActiveSelf());
  EXPECT_TRUE(maxed->isEndAnimation());
  // The limit look: the backing shows the normal sprite, the fill the one beyond the limit.
  EXPECT_TRUE(maxed->expBarBack->Enabled());
  EXPECT_EQ(maxed->expBarBack->GetSprite(), &normal);
  EXPECT_EQ(maxed->expBarImage->GetSprite(), &afterLimit);

  // Both panels have already ended, so Run switches the animation on and returns without stepping.
  // That alone must play nothing.
  for (ResultEXPPanel* panel : {tutorial, maxed}) {
    Run(panel, 5);
    EXPECT_TRUE(sounds->played.empty());
  }
}

// Follows one run frame by frame, recording the pauses, the image shown in each and the changes of
// the level text.
TEST_F(ResultEXPPanelTest, ThreeLevelsWrapThreeTimesWithAPauseEachAndStopAtTheFinalFill) {
  ResultEXPPanel* panel = Make();
  // Gained 12 -> 15 with the limit at 14: the text never passes the limit.
  Fill(panel, {12, 14, 0, 100, 15, 50, 100, 500});
  EXPECT_FALSE(panel->expBarBack->Enabled());
  EXPECT_EQ(panel->expBarImage->GetSprite(), &normal);

  panel->SetIsAnimation(true);
  EXPECT_TRUE(panel->addExpText->GetSceneObject()->ActiveSelf());
  int pausedFrames = 0, frames = 0;
  std::vector<std::string> levels;
  std::vector<engine::Sprite*> images;
  bool wasPaused = false;
  while (!panel->isEndAnimation() && frames < 2000) {
    Step();
    ++frames;
    if (panel->isLevelUpAnimation()) {
      ++pausedFrames;
      // Only the first frame of a pause is recorded, so three pauses give three images.
      if (!wasPaused) images.push_back(panel->levelUpImage->GetSprite());
    }
    wasPaused = panel->isLevelUpAnimation();
    if (levels.empty() || levels.back() != panel->levelText->GetText()) levels.push_back(panel->levelText->GetText());
  }
  ASSERT_TRUE(panel->isEndAnimation());
  EXPECT_EQ(panel->loopCounter(), 4);  // three wraps, then the last stretch
  // The counter goes on to 15 while the text stops at the limit of 14.
  EXPECT_EQ(panel->levelCounter(), 15);
  // The pause holds from the trigger frame and ends on the 110th frame after it.
  EXPECT_EQ(pausedFrames, 3 * ResultEXPPanel::LEVEL_UP_FRAMES);
  EXPECT_EQ(levels, (std::vector<std::string>{"12", "13", "14"}));
  // 13 and 14 are levels gained; the wrap to 15 lies beyond the limit and shows the bonus.
  EXPECT_EQ(images, (std::vector<engine::Sprite*>{&levelUp, &levelUp, &bonus}));
  EXPECT_TRUE(panel->levelUpAnimator->GetSceneObject()->ActiveSelf());
  EXPECT_FLOAT_EQ(panel->expBar->nowValue(), 50);
  EXPECT_FLOAT_EQ(panel->expBar->newValue(), 0);
  EXPECT_FALSE(panel->IsAnimation());
  // Reaching the limit switched to the limit look.
  EXPECT_TRUE(panel->expBarBack->Enabled());
  EXPECT_EQ(panel->expBarImage->GetSprite(), &afterLimit);
  // One bar a second at 60 frames: three bars and a half plus the pauses.
  EXPECT_NEAR(frames, 3 * 60 + 30 + pausedFrames + 3, 4);
  // Once for each wrap; the last stretch stops at 50 and plays none.
  EXPECT_EQ(Plays(ResultEXPPanel::SE_MAX_CLIP), 3);
  // The gauge clip repeats while the bar fills, which takes about 3 * 60 + 30 = 210 frames here,
  // so only a lower bound is checked.
  EXPECT_GT(Plays(ResultEXPPanel::SE_GAGE_CLIP), 100);
}

// Starts at 90 of 100, so the wrap comes after a few frames, well inside the cap of 100.
TEST_F(ResultEXPPanelTest, TheLevelTextTurnsOnTheTwentyNinthFrameOfThePause) {
  ResultEXPPanel* panel = Make();
  Fill(panel, {3, 50, 90, 100, 4, 10, 100, 30});
  panel->SetIsAnimation(true);
  int frames = 0;
  while (!panel->isLevelUpAnimation() && frames++ < 100) Step();
  ASSERT_TRUE(panel->isLevelUpAnimation());
  // The bar stands full for the whole pause and is emptied only when the pause ends.
  EXPECT_FLOAT_EQ(panel->expBar->nowValue(), 100);
  // Frames 1 to 28 after the trigger still show the old level.
  for (int i = 1; i < 29; ++i) {
    Step();
    ASSERT_EQ(panel->levelText->GetText(), "3") << i;
  }
  Step();
  EXPECT_EQ(panel->levelText->GetText(), "4");
  // 29 frames have passed, and 110 - 30 = 80 more make 109, the last frame of the pause. The
  // single step after that is the 110th, which ends it and empties the bar.
  Step(ResultEXPPanel::LEVEL_UP_FRAMES - 30);
  EXPECT_TRUE(panel->isLevelUpAnimation());
  EXPECT_FLOAT_EQ(panel->expBar->nowValue(), 100);
  Step();
  EXPECT_FALSE(panel->isLevelUpAnimation());
  EXPECT_FLOAT_EQ(panel->expBar->nowValue(), 0);
}

// The gain of 200 over a span of 100 fills the bar twice and comes back to the 30 it started from.
TEST_F(ResultEXPPanelTest, AtTheLimitEveryWrapShowsTheBonusAndTheLevelStays) {
  ResultEXPPanel* panel = Make();
  Fill(panel, {50, 50, 130, 100, 50, 330, 100, 200});
  EXPECT_TRUE(panel->expBarBack->Enabled());
  std::vector<std::string> levels = Run(panel);
  ASSERT_TRUE(panel->isEndAnimation());
  EXPECT_EQ(panel->levelUpImage->GetSprite(), &bonus);
  EXPECT_EQ(Plays(ResultEXPPanel::SE_MAX_CLIP), 2);
  EXPECT_TRUE(std::all_of(levels.begin(), levels.end(), [](const std::string& l) { return l == "50"; }));
  EXPECT_FLOAT_EQ(panel->expBar->nowValue(), 30);
}

// The plan is four wraps up to level 16 and a fill of 70. After 20 frames the first bar is only
// about a third full, so a full-bar sound would mean that the skip had played the wraps.
TEST_F(ResultEXPPanelTest, ATapShowsTheEndAtOnce) {
  ResultEXPPanel* panel = Make();
  Fill(panel, {12, 14, 0, 100, 16, 70, 100, 900});
  panel->SetIsAnimation(true);
  Step(20);
  engine::Input::PressMouseButton(0);
  // The button has to be held during a frame for the panel to see it.
  Step();
  engine::Input::ReleaseMouseButton(0);
  EXPECT_TRUE(panel->isEndAnimation());
  EXPECT_FALSE(panel->IsAnimation());
  EXPECT_EQ(panel->levelText->GetText(), "14");  // capped at the limit
  EXPECT_FLOAT_EQ(panel->expBar->nowValue(), 70);
  EXPECT_FLOAT_EQ(panel->expBar->newValue(), 0);
  // No further sounds in the next ten frames: the skip also ends the repeating gauge clip.
  const size_t played = sounds->played.size();
  Step(10);
  EXPECT_EQ(sounds->played.size(), played);
  EXPECT_EQ(Plays(ResultEXPPanel::SE_MAX_CLIP), 0);
}

// The badge needs both a boost other than 0 and a text to write it in; with either missing it
// stays hidden.
TEST_F(ResultEXPPanelTest, TheBoostBadgeShowsOnlyWithAValueAndAText) {
  struct Case {
    float boost;
    bool text;
    bool shown;
  } cases[] = {{0, true, false}, {50, false, false}, {50, true, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.boost);
    ResultEXPPanel* panel = Make(c.text);
    Fill(panel, {10, 50, 25, 100, 10, 75, 100, 50}, c.boost);
    EXPECT_EQ(panel->boostEffect->ActiveSelf(), c.shown);
    if (c.shown)
      EXPECT_EQ(panel->boostEffect->GetComponentInChildren<engine::Text>(true)->GetText(), "m_result_boost_effect_value");
  }
}

}  // namespace
}  // namespace OutGame::Mission::testing
