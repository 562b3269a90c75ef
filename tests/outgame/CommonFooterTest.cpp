/*
 * Drives the lobby footer's scrolling text and checks which text is picked and where it stands
 * after a number of frames. A test files server messages under a display id, hands the footer that
 * id or a plain string, then steps time with Frame and reads the label back. Messages reach the
 * footer through static User data, so they are filed before SetFooterText is called.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/text/GameTextManager.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/ui/RectTransform.h"
#include "net/models/EntityFooterMessage.h"
#include "tests/app/TextTestSupport.h"
#include "tests/outgame/StatusBarFixture.h"
#include "tests/support/GoldenFile.h"

namespace statusbar {
namespace {

using Ostrel::Network::Models::EntityFooterMessage;

// The one text loaded here belongs to 101, so the tests on 701 and 901 get their candidates from
// server messages.
class CommonFooterTest : public StatusBarTest {
 protected:
  void SetUp() override {
    StatusBarTest::SetUp();
    {
      // The texts stay loaded once the temporary folder is gone; the lobby then reads the
      // built-in templates again.
      texttest::TempResources resources;
      resources.WriteTables({"footer_text_101"}, {"Welcome back to the camp"});
      app::GameTextManager::Instance()->LoadTextDataFromResources(app::GameTextManager::LanguageCode::ja);
    }
    CreateBars();
    ASSERT_NE(footer, nullptr);
    Frame();
  }
  static std::shared_ptr<EntityFooterMessage> Message(std::string text, std::optional<DateTime> begin,
                                                      std::optional<DateTime> end) {
    auto message = std::make_shared<EntityFooterMessage>();
    message->message = std::move(text);
    message->begin_at = begin;
    message->end_at = end;
    return message;
  }
  // A new map is built on each call, so TryAdd cannot meet a duplicate id and the map handed to
  // User holds this display id alone.
  static void Messages(int32_t displayId, User::FooterMessageList list) {
    auto map = std::make_shared<User::FooterMessageMap>();
    map->TryAdd(displayId, std::move(list));
    User::SetFooterMessage(map);
  }
  std::string Chat() const { return footer->_TEXT_CHAT->GetText(); }
  // Reads the label's own transform, while chatTextX is the footer's figure; comparing both to 0
  // shows that the figure reaches the scene object.
  float ChatX() const {
    return dynamic_cast<engine::RectTransform*>(footer->_TEXT_CHAT->GetSceneObject()->GetTransform())->AnchoredPosition().x;
  }
};

TEST_F(CommonFooterTest, TheScreensOwnTextComesFirst) {
  Messages(101, {Message("server text", std::nullopt, std::nullopt)});
  footer->SetFooterText(GameDefine::DisplayID::BaseBefore);
  EXPECT_EQ(footer->footerTextList(), (std::vector<std::string>{"Welcome back to the camp"}));
  EXPECT_EQ(Chat(), "Welcome back to the camp");
  EXPECT_EQ(footer->chatTextX(), 0);
}

TEST_F(CommonFooterTest, OnlyTheServerMessagesInPeriodAreCandidates) {
  // Periods are built from Now, not UtcNow, and no frame runs before the pick, so ten seconds
  // either side is ample.
  const DateTime now = app::TimeManager::Now();
  Messages(701, {Message("ended", std::nullopt, now.AddSeconds(-10)), Message("running", now.AddSeconds(-10), now.AddSeconds(10)),
                 Message("later", now.AddSeconds(10), std::nullopt)});
  footer->SetFooterText(701);
  EXPECT_EQ(footer->footerTextList(), (std::vector<std::string>{"running"}));
  EXPECT_EQ(Chat(), "running");
}

TEST_F(CommonFooterTest, NoneInPeriodKeepsTheTextMovingAndNothingAtAllClearsIt) {
  footer->SetFooterText(std::string("before"));
  Frame(0.5F);
  const float x = footer->chatTextX();
  Messages(701, {Message("ended", std::nullopt, app::TimeManager::Now().AddSeconds(-10))});
  footer->SetFooterText(701);
  EXPECT_TRUE(footer->footerTextList().empty());
  EXPECT_EQ(Chat(), "before");
  Frame(0.5F);
  // Half a second moves the text 80 units, which is 160 units a second.
  EXPECT_FLOAT_EQ(footer->chatTextX(), x - 80) << "still scrolling";

  // Id 1400 has no server list at all, unlike 701, whose list exists but has nothing in period;
  // here the position goes back to 0 too.
  footer->SetFooterText(1400);
  EXPECT_EQ(footer->footerTextList(), (std::vector<std::string>{""}));
  EXPECT_EQ(Chat(), "");
  EXPECT_EQ(footer->chatTextX(), 0);
}

TEST_F(CommonFooterTest, TwoInPeriodAreDrawnAtRandomEachTimeTheTextHasGone) {
  // Seeded before SetFooterText, so that a draw made inside that call is repeatable as well.
  engine::Random::InitState(7);
  Messages(701, {Message("alpha", std::nullopt, std::nullopt), Message("beta", std::nullopt, std::nullopt)});
  footer->SetFooterText(701);
  std::set<std::string> seen;
  for (int i = 0; i < 600; ++i) {
    Frame(0.25F);
    seen.insert(Chat());
  }
  EXPECT_EQ(seen, (std::set<std::string>{"alpha", "beta"}));
}

TEST_F(CommonFooterTest, ALongTextScrollsFullyOutBeforeTheNextStarts) {
  const std::string longText(200, 'x');
  footer->SetFooterText(longText);
  const float textWidth = footer->_TEXT_CHAT->PreferredWidth();
  ASSERT_GT(textWidth, footer->width()) << "longer than the footer";
  float lowest = 0;
  int restarts = 0;
  for (int i = 0; i < 2000 && restarts == 0; ++i) {
    const float before = footer->chatTextX();
    Frame(0.1F);
    // The position falls while the text scrolls, so a rise marks the restart.
    if (footer->chatTextX() > before) {
      ++restarts;
    } else {
      lowest = footer->chatTextX();
    }
  }
  ASSERT_EQ(restarts, 1);
  EXPECT_GE(lowest, -footer->width() - textWidth);
  // A frame of 0.1 seconds moves 16 units. With a footer of 1,000 and a text of 2,000 the edge is
  // -3,000: the lowest position is -2,992, and one more step would give -3,008.
  EXPECT_LT(lowest - 16, -footer->width() - textWidth) << "the restart came on the first frame past the edge";
  EXPECT_EQ(ChatX(), 0);
}

// The clock's colon, the ticker's position on unscaled time while the game runs at half speed,
// and the seeded picks among three texts.
TEST_F(CommonFooterTest, TheClockAndTickerFollowTheirRecordedTrace) {
  engine::Random::InitState(2017);
  engine::Time::SetTimeScale(0.5F);
  Messages(901, {Message("Decks are saved", std::nullopt, std::nullopt), Message("Tap and hold for details", std::nullopt, std::nullopt),
                 Message("New arrivals", std::nullopt, std::nullopt)});
  footer->SetFooterText(901);
  std::ostringstream trace;
  trace << "width=" << footer->width() << "\n";
  for (int frame = 1; frame <= 120; ++frame) {
    Frame(0.25F);
    trace << "frame " << frame << " clock=\"" << footer->_TEXT_TIME->GetText() << "\" x=" << ChatX() << " text=\"" << Chat()
          << "\"\n";
  }
  // The scale is global state, so it goes back to 1 before the comparison.
  engine::Time::SetTimeScale(1);
  engine::testing::ExpectGoldenFile(trace.str(), std::string(GAME_SOURCE_DIR) + "/tests/outgame/data/footer_trace.golden.txt");
}

}  // namespace
}  // namespace statusbar
