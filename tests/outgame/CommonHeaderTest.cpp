/*
 * Checks the lobby header against user data set by hand: its numbers, experience bar, stamina
 * countdown, display modes and buttons, and the notice scheduled for full stamina. Tests change
 * the static User data, mark the header dirty and run a frame, because a clean header keeps its
 * old texts. Stamina takes a longer path, since the drawn value follows the real one over several
 * frames and keeps the header dirty meanwhile. Button tests put their own handlers into
 * LobbyRouter and look at what arrives there. The notice tests need no drawn header, only the
 * option record and the pending notification list.
 */
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/notifications/LocalNotification.h"
#include "data/master/MistressParameterUtility.h"
#include "data/records/OptionRecord.h"
#include "data/records/RecordBanker.h"
#include "engine/Resources.h"
#include "engine/ui/Button.h"
#include "net/services/NetServices.h"
#include "outgame/lobby/LobbyRouter.h"
#include "outgame/lobby/OutGameTemplateList.h"
#include "tests/outgame/StatusBarFixture.h"
#include "tests/support/GoldenFile.h"
#include "ui/CommonDialogue.h"
#include "ui/FadeInPanel.h"
#include "ui/QoUICommonResources.h"
#include "app/ICommonStatusBar.h"
#include "app/ServiceSlot.h"

namespace statusbar {
namespace {

using OutGame::CommonHeader;
using OutGame::LobbyRouter;

class CommonHeaderTest : public StatusBarTest {
 protected:
  // User data is filled in before CreateBars, so the header's first redraw already finds it. The
  // defaults leave stamina below its limit but with no recovery time, so no countdown runs.
  void SignedInWithBars(int stamina = 40, int limit = 120) {
    SignIn();
    Rank(12, 100, 30, 80);
    Money(1'234'000, 567, 9'876'543);
    Stamina(stamina, limit);
    CreateBars();
    ASSERT_NE(header, nullptr);
  }
  // A missing reference gives a readable mismatch in the failure message instead of a null access.
  static std::string Text(const engine::Ref<engine::Text>& text) { return text ? text->GetText() : "<none>"; }
  // A dash stands for a disabled countdown label, so leftover text in a hidden label cannot be
  // taken for a running countdown.
  std::string Countdown() const {
    return header->_TEXT_SP_NEXT->Enabled() ? header->_TEXT_SP_NEXT->GetText() : std::string("-");
  }
};

TEST_F(CommonHeaderTest, ARedrawShowsRankMoneyAndStaminaInTheirFormats) {
  SignedInWithBars();
  Frame();
  EXPECT_EQ(Text(header->_RANK), "12");
  // The gem label shows the sum of the first two amounts: 1,234,000 + 567 = 1,234,567. The third
  // amount is the coins.
  EXPECT_EQ(Text(header->_TEXT_GEM), "1,234,567");
  EXPECT_EQ(Text(header->_TEXT_COIN), "9,876,543");
  EXPECT_EQ(Text(header->_TEXT_SP), "0040 / 0120");
  EXPECT_EQ(header->_SP_BAR->MaxValue(), 120);
  EXPECT_EQ(header->_SP_BAR->Value(), 40);
  EXPECT_FALSE(header->_TEXT_SP_NEXT->Enabled()) << "no point pending";
  QoUI::ExpBar* bar = header->_EXP_BAR.Get();
  ASSERT_NE(bar, nullptr);
  // The bar's maximum comes from the master data for rank 12, while the remaining figure comes
  // from the user's own values: 80 - 30 = 50.
  EXPECT_EQ(bar->maxExp(), Ostrel::Param::MistressParameterUtility::GetUserRankExpRequiredForLevel(12));
  EXPECT_EQ(bar->newExp(), 30);
  EXPECT_EQ(bar->nowExp(), 0);
  EXPECT_EQ(Text(bar->_EXP_VALUE), "50") << "what the next rank still needs";
  EXPECT_FALSE(header->isDirty()) << "nothing recovers and the drawn stamina is caught up";

  Money(0, 5, 0);
  Frame();
  EXPECT_EQ(Text(header->_TEXT_GEM), "1,234,567") << "a clean header does not redraw";
  header->SetIsDirty(true);
  Frame();
  EXPECT_EQ(Text(header->_TEXT_GEM), "5");
}

TEST_F(CommonHeaderTest, AtTheRankLimitTheBarShowsRecoveryPoints) {
  SignedInWithBars();
  // Rank equal to its limit switches the bar to the last two values. The maximum also goes into
  // newExp and the current points into nowExp, the reverse of the normal case, where newExp holds
  // the points and nowExp is 0. What remains is 200 - 30 = 170.
  Rank(100, 100, 0, 0, 30, 200);
  header->SetIsDirty(true);
  Frame();
  QoUI::ExpBar* bar = header->_EXP_BAR.Get();
  EXPECT_EQ(bar->maxExp(), 200);
  EXPECT_EQ(bar->newExp(), 200);
  EXPECT_EQ(bar->nowExp(), 30);
  EXPECT_EQ(Text(bar->_EXP_VALUE), "170");
}

TEST_F(CommonHeaderTest, TheDrawnStaminaClimbsOnePerFrameAndDropsAtOnce) {
  SignedInWithBars(90, 120);
  // This first frame draws 90, so the climb to 95 starts from a known value.
  Frame();
  Stamina(95, 120);
  header->SetIsDirty(true);
  std::vector<std::string> drawn;
  // Five frames cover 91 to 95. The sixth redraws with nothing left to catch up and clears the
  // dirty flag, and the seventh shows that the text then stays put.
  for (int i = 0; i < 7; ++i) {
    Frame();
    drawn.push_back(Text(header->_TEXT_SP));
  }
  EXPECT_EQ(drawn, (std::vector<std::string>{"0091 / 0120", "0092 / 0120", "0093 / 0120", "0094 / 0120", "0095 / 0120",
                                             "0095 / 0120", "0095 / 0120"}));
  EXPECT_FALSE(header->isDirty()) << "one redraw after catching up finds nothing left";

  Stamina(10, 120);
  header->SetIsDirty(true);
  Frame();
  EXPECT_EQ(Text(header->_TEXT_SP), "0010 / 0120");
  EXPECT_EQ(header->_SP_BAR->Value(), 10);
}

TEST_F(CommonHeaderTest, TheCountdownAddsASecondAndBlinksItsColon) {
  SignedInWithBars(50, 60);
  struct Case {
    double ahead;
    const char* shown;
  };
  // Whole seconds are kept and one is added: 150.4 becomes 151, shown as 02:31. The colon shows in
  // the first half of a second and is a space in the second half, as at 150.6. Hours are dropped:
  // 3,605.2 becomes 3,606, which is one hour and six seconds, shown as 00:06.
  for (const Case& c : {Case{150.4, "02:31"}, Case{150.6, "02 31"}, Case{59.0, "01:00"}, Case{3605.2, "00:06"}}) {
    Stamina(50, 60, app::TimeManager::UtcNow().AddSeconds(c.ahead), 300);
    // UpdateUI is called directly, with no frame in between. The case of exactly 59.0 needs the
    // clock to stand still, since slightly less would give 58 + 1 and show 00:59.
    header->UpdateUI();
    EXPECT_EQ(Countdown(), c.shown) << c.ahead;
    EXPECT_TRUE(header->isDirty()) << "a pending point keeps it redrawing";
  }
}

// A stamina point every two seconds, the drawn value starting three behind: the header redraws
// every frame while it catches up and the points come, then stops once full.
TEST_F(CommonHeaderTest, RecoveringStaminaFollowsItsRecordedTrace) {
  SignedInWithBars(54, 60);
  Frame();
  const platform::DateTime start = app::TimeManager::UtcNow();
  // The times agree with each other: points are due at 1.5, 3.5 and 5.5 seconds, taking 57 to 60,
  // so the full time is 5.5. Change one and the others must follow.
  Stamina(57, 60, start.AddSeconds(1.5), 2, start.AddSeconds(5.5));
  header->SetIsDirty(true);
  std::ostringstream trace;
  // Seventy frames of 0.1 seconds make 7 seconds, which leaves 1.5 seconds after the last point
  // for the header to come to rest.
  for (int frame = 1; frame <= 70; ++frame) {
    Frame(0.1F);
    // Time is written relative to the start, so the recorded trace does not depend on the date of
    // the run.
    const platform::TimeSpan t = app::TimeManager::UtcNow() - start;
    trace << "frame " << frame << " t=" << t.TotalMilliseconds() << "ms stamina=" << User::stamina()
          << " drawn=" << header->staminaForDisplay() << " text=\"" << Text(header->_TEXT_SP) << "\" next=\""
          << Countdown() << "\" dirty=" << header->isDirty() << "\n";
  }
  EXPECT_FALSE(header->isDirty());
  EXPECT_EQ(Text(header->_TEXT_SP), "0060 / 0060");
  engine::testing::ExpectGoldenFile(trace.str(), std::string(GAME_SOURCE_DIR) + "/tests/outgame/data/header_trace.golden.txt");
}

TEST_F(CommonHeaderTest, BaseCampModeFillsTheMenuImageAndTheCommonModeGivesTheButtonBack) {
  SignedInWithBars();
  engine::Selectable* menu = header->_GLOBAL_MENU.Get();
  ASSERT_NE(menu, nullptr);
  engine::Image* image = menu->GetImage();
  ASSERT_NE(image, nullptr);
  header->SetBaseCampMode(true);
  EXPECT_EQ(image->GetType(), engine::Image::Type::Filled);
  EXPECT_EQ(image->GetFillMethod(), engine::Image::FillMethod::Vertical);
  EXPECT_EQ(image->FillOrigin(), 1);
  EXPECT_FLOAT_EQ(image->FillAmount(), 0.7804F);
  EXPECT_FALSE(menu->Interactable());
  EXPECT_FALSE(header->_UI_MASK->Enabled());
  EXPECT_TRUE(header->_FOR_BASECAMP->ActiveSelf());
  EXPECT_FALSE(header->_FOR_COMMON->ActiveSelf());
  EXPECT_FALSE(header->_BACK_BUTTON->ActiveSelf());

  // Setting a scene name is enough to leave base camp mode; no call to SetBaseCampMode(false) is
  // needed.
  header->SetSceneName("s_scene_unknown");
  EXPECT_EQ(Text(header->_SCENE_NAME), "s_scene_unknown") << "an unknown label shows itself";
  EXPECT_EQ(image->GetType(), engine::Image::Type::Sliced);
  EXPECT_TRUE(menu->Interactable());
  EXPECT_FLOAT_EQ(image->FillAmount(), 0.7804F) << "fill settings stay";
  EXPECT_FALSE(header->_UI_MASK->Enabled()) << "the mask stays as it was";
  EXPECT_FALSE(header->_FOR_BASECAMP->ActiveSelf());
  EXPECT_TRUE(header->_FOR_COMMON->ActiveSelf());
  EXPECT_TRUE(header->_BACK_BUTTON->ActiveSelf());
}

TEST_F(CommonHeaderTest, ThePlayerFaceFollowsTheGender) {
  SignedInWithBars();
  auto* resources = QoUI::QoUICommonResources::Instance();
  // The faces load over several frames. The limit of 100 makes a load that never finishes end at
  // the length check below, which also guards the indexes 0 and 1.
  for (int i = 0; i < 100 && !resources->isLoadDone(); ++i) Frame();
  ASSERT_GE(resources->playerFaces.Length(), 2);
  struct Case {
    GameDefine::GenderType gender;
    int face;
  };
  for (const Case& c : {Case{GameDefine::GenderType::Male, 0}, Case{GameDefine::GenderType::Female, 1},
                        Case{GameDefine::GenderType::Unknown, 1}}) {
    User::SetGender(c.gender);
    // The way start-up and the tutorial ask for it.
    app::ServiceSlot<app::ICommonStatusBar>::Get()->SetPlayerFace();
    EXPECT_EQ(header->_PLAYER_ICON->GetSprite(), resources->playerFaces[c.face].Get()) << static_cast<int>(c.gender);
  }
}

TEST_F(CommonHeaderTest, TheStaminaButtonOpensRecoveryBelowTheLimitAndAMessageWhenFull) {
  // One point below the limit is the closest case that still opens recovery; at 60 of 60 the
  // router handler must not run again, so the count stays at 1.
  SignedInWithBars(59, 60);
  int opened = 0;
  LobbyRouter::Instance().openSPRecoveryDialogue.Set([&opened] { ++opened; });
  header->OnClickSpRecoveryButton();
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(engine::FindObjectOfType<Utility::CommonDialogue>(), nullptr);

  Stamina(60, 60);
  header->OnClickSpRecoveryButton();
  EXPECT_EQ(opened, 1);
  EXPECT_NE(engine::FindObjectOfType<Utility::CommonDialogue>(), nullptr) << "a close-only box says it is full";
}

TEST_F(CommonHeaderTest, TheButtonsAreWiredInTheTemplate) {
  SignedInWithBars(59, 60);
  int opened = 0;
  LobbyRouter::Instance().openSPRecoveryDialogue.Set([&opened] { ++opened; });
  auto* button = dynamic_cast<engine::Button*>(header->AddSPButton());
  ASSERT_NE(button, nullptr);
  // Invoking the button's own event, rather than the header's method, is what proves the
  // connection stored in the template.
  button->onClick().Invoke();
  EXPECT_EQ(opened, 1);
  // Only the type is checked here. The gem shop test covers the action by calling OnClickGemButton
  // directly.
  ASSERT_NE(dynamic_cast<engine::Button*>(header->AddGemButton()), nullptr);
}

TEST_F(CommonHeaderTest, TheGemButtonOpensTheGemShopPanelThroughTheRouter) {
  // A lobby whose templates hold a shop panel.
  auto* shop = engine::SceneObject::CreateTemplate("ShopMainPanel");
  shop->AddComponent<BaseSystem::UI::FadeInPanel>();
  auto* holder = engine::SceneObject::CreateTemplate("Templates");
  // The list replaces the usual lobby templates, so it has to carry the canvas and the header
  // besides the shop panel.
  holder->AddComponent<OutGame::OutGameTemplateList>()->SetTemplateList(
      {engine::Resources::Load<engine::SceneObject>("Lobby/Templates/UIOverlayCanvas").Get(),
       engine::Resources::Load<engine::SceneObject>("Lobby/Templates/CommonHeader").Get(), shop});
  startup = engine::SceneObject::Create("GameApp");
  // The manager gets its templates first, because the status bar created next is built from them.
  OutGame::OutGameManager::CreateOnStartup(startup->GetTransform(), holder);
  OutGame::CommonStatusBar::Create();
  ASSERT_TRUE(CommonHeader::IsExist());

  std::vector<std::string> calls;
  LobbyRouter::Instance().initShopMenu.Set([&calls](BaseSystem::UI::QoWindow* panel, int type, int id) {
    calls.push_back((panel ? panel->GetSceneObject()->Name() : std::string("null")) + " " + std::to_string(type) + " " +
                    std::to_string(id));
    // Checked inside the handler, so the panel must already hang under the overlay canvas when the
    // router is called, not just afterwards.
    if (panel) EXPECT_EQ(panel->GetSceneObject()->GetTransform()->Parent(), OutGame::OutGameManager::overlayCanvas());
  });
  CommonHeader::Instance()->OnClickGemButton();
  EXPECT_EQ(calls, (std::vector<std::string>{"ShopMainPanel(Clone) 1 0"}));
}

// Starts a lobby and adds a RecordBanker to its startup object, since without one no notice is
// scheduled. StartLobby comes first because startup must exist by then.
class StaminaNoticeTest : public StatusBarTest {
 protected:
  void SetUp() override {
    StatusBarTest::SetUp();
    StartLobby();
    banker = startup->AddComponent<data::record::RecordBanker>();
  }
  // The amount stays at 10 of 60, so the full time is the only part of the cost that differs
  // between cases.
  static Ostrel::Network::Models::EntityUserCost Full(std::optional<DateTime> at) {
    Ostrel::Network::Models::EntityUserCost cost;
    cost.amount = 10;
    cost.amount_limit = 60;
    cost.fulled_at = at;
    return cost;
  }
  static const std::vector<std::pair<Utility::LocalNotification::NotificationType, Utility::LocalNotificationParam>>& Pending() {
    return Utility::LocalNotification::Instance()->notifications();
  }
  data::record::RecordBanker* banker = nullptr;
};

TEST_F(StaminaNoticeTest, TheWholeSecondsToFullAreScheduled) {
  const DateTime now = app::TimeManager::UtcNow();
  const auto ahead = platform::TimeSpan::FromDays(1) + platform::TimeSpan::FromHours(2) + platform::TimeSpan::FromMinutes(3) +
                     platform::TimeSpan::FromMilliseconds(4900);
  // The way a reply hands it over: through the installed header.
  auto* installed = Ostrel::Network::Services::NetServices::CommonHeader();
  ASSERT_NE(installed, nullptr);
  installed->NotifyStaminaRecovery(Full(now + ahead));
  ASSERT_EQ(Pending().size(), 1u);
  EXPECT_EQ(Pending()[0].first, Utility::LocalNotification::NotificationType::RECOVERY);
  EXPECT_EQ(Pending()[0].second.title, Utility::LocalNotification::RECOVERY_TITLE) << "no texts loaded: the label";
  // One day, two hours, three minutes and 4.9 seconds are 86,400 + 7,200 + 180 + 4 = 93,784 whole
  // seconds; the 0.9 is dropped. The full time is given in UTC, but the notice time is measured
  // from Now.
  EXPECT_EQ((Pending()[0].second.time - app::TimeManager::Now()).Ticks(), 93'784 * platform::TimeSpan::kTicksPerSecond);
}

TEST_F(StaminaNoticeTest, NothingIsScheduledWhenItDoesNotApplyAndAnEarlierOneStays) {
  const DateTime now = app::TimeManager::UtcNow();
  CommonHeader::NotifyStaminaRecovery(Full(now.AddSeconds(600)));
  ASSERT_EQ(Pending().size(), 1u);
  // Copied by value, because Pending returns a reference to the live list and a later call could
  // change the entry.
  const DateTime scheduled = Pending()[0].second.time;
  struct Case {
    const char* name;
    std::optional<DateTime> fulledAt;
    bool noticeOn;
  };
  // Each case breaks one condition and leaves the others met: the switched-off notice still has a
  // full time 60 seconds ahead. A full time equal to now counts as already full.
  for (const Case& c : {Case{"notice off", now.AddSeconds(60), false}, Case{"no full time", std::nullopt, true},
                        Case{"full already", now.AddSeconds(-1), true}, Case{"full now", now, true}}) {
    banker->optionRecord()->Data().SetOptionItemFlag(data::record::OptionItemRecord::Notice, c.noticeOn);
    CommonHeader::NotifyStaminaRecovery(Full(c.fulledAt));
    ASSERT_EQ(Pending().size(), 1u) << c.name;
    EXPECT_EQ(Pending()[0].second.time, scheduled) << c.name;
  }
}

// Uses the base fixture, so no RecordBanker is added. The full time lies ahead, which leaves the
// missing banker as the reason, and the notification singleton is not even created.
TEST_F(StatusBarTest, WithoutTheRecordBankerNoNoticeIsScheduled) {
  Ostrel::Network::Models::EntityUserCost cost;
  cost.fulled_at = app::TimeManager::UtcNow().AddSeconds(60);
  CommonHeader::NotifyStaminaRecovery(cost);
  EXPECT_FALSE(Utility::LocalNotification::IsExist());
}

}  // namespace
}  // namespace statusbar
