/*
 * Tests refilling stamina from the lobby, with an item or with coins, and the ticker that shows
 * running boosts. The recovery tests set the player's static state, open the dialog, tap a row and
 * answer the confirmation. They then check the message box, the User values, the header's dirty
 * flag, the pending notification and the number of server calls. A finished recovery also reloads
 * the coin shops over the network, so a test that expects no further requests has to wait for that
 * first. The ticker tests need no lobby: they reset the world, build a panel by hand and step the
 * frames themselves.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/notifications/LocalNotification.h"
#include "net/lists/APIResponseCache.h"
#include "net/lists/GameData.h"
#include "net/models/EntityUserCoin.h"
#include "net/models/EntityUserCost.h"
#include "net/models/EntityUserCurrency.h"
#include "net/models/EntityEfficacyPeriod.h"
#include "engine/FrameDriver.h"
#include "engine/World.h"
#include "net/player/User.h"
#include "outgame/lobby/CommonHeader.h"
#include "outgame/lobby/EfficacyPeriodsPanel.h"
#include "outgame/lobby/ItemToCostDialogue.h"
#include "outgame/lobby/LobbyRouter.h"
#include "outgame/lobby/SPRecoveryItemDialog.h"
#include "net/apicore/exception/ExceptionHandler.h"
#include "tests/outgame/LobbyDialogFixture.h"
#include "tests/support/GoldenFile.h"

namespace {

using Ostrel::Network::User;
using OutGame::ItemToCostDialogue;
using OutGame::SPRecoveryDialogItem;
using OutGame::SPRecoveryItemDialog;
using test_support::ScriptedReply;
namespace Models = Ostrel::Network::Models;
using ItemType = SPRecoveryDialogItem::ItemType;
using Mode = SPRecoveryItemDialog::Mode;

constexpr const char* kItemRecover = "/game_server/api/items/recover_sp.mpac";
constexpr const char* kCoinRecover = "/game_server/api/coin_shops/recover_sp.mpac";
constexpr const char* kCoinShopList = "/game_server/api/coin_shops/list.mpac";

// Passes one model object to a User refresh function; the source around it exists only for the
// length of the call.
template <class T>
void Put(void (*refresh)(User::IUserItemSource<T>&), std::shared_ptr<T> item) {
  User::ItemSource<T> source(std::move(item));
  refresh(source);
}

// The stamina part of a recovery reply. The limit is fixed at 100 to match Stamina() below, so
// Cost(60) leaves the player at 60 of 100.
nlohmann::ordered_json Cost(int amount) {
  return {{"amount", amount}, {"amount_limit", 100}, {"rally_time", 300}};
}

// A player with 10 of 100 stamina, 500 coins and two recovery items, at a price of 50.
class SPRecoveryTest : public OutGame::testing::LobbyDialogTest {
 protected:
  void SetUp() override {
    LobbyDialogTest::SetUp();
    MakeLobby();  // the built-in dialog template
    Stamina(10);
    Coins(500);
    RecoveryItems(2);
    // The price sits far below the 500 coins, so the coin row is affordable unless a test lowers
    // the coins.
    Ostrel::Network::Lists::GameData::SetSpRecoveryGemCost(50);
    header = engine::SceneObject::Create("Header")->AddComponent<OutGame::CommonHeader>();
    // A recovery notification is pending from the start, so a test that finds none afterwards
    // knows that the recovery removed it.
    Utility::LocalNotification::Instance()->SetNotification(Utility::LocalNotification::NotificationType::RECOVERY, "t", "m", 600);
    Ostrel::Network::Lists::APIResponseCache::Create();
    // An empty shop list is enough for the reload after a recovery to succeed; the tests only
    // count these calls.
    server.Always(kCoinShopList, ScriptedReply::MsgPack({{"error_code", 0}, {"message", {{"coin_shops", nlohmann::json::array()}}}}));
  }

  static void Stamina(int amount) {
    auto cost = std::make_shared<Models::EntityUserCost>();
    cost->amount = amount;
    cost->amount_limit = 100;
    Put(&User::RefreshCost, cost);
  }
  static void Coins(int coins) {
    auto coin = std::make_shared<Models::EntityUserCoin>();
    coin->pay_coin = coins;
    Put(&User::RefreshCoin, coin);
  }
  static void RecoveryItems(int count) {
    auto currency = std::make_shared<Models::EntityUserCurrency>();
    currency->sp_recover = count;
    Put(&User::RefreshCurrency, currency);
  }

  // Returns null when the dialog cannot be created. Without an argument it opens the mode with
  // both ways to recover, the coin row first and the item row second.
  SPRecoveryItemDialog* Open(Mode mode = Mode::BuyAndUse) {
    SPRecoveryItemDialog* dialog = SPRecoveryItemDialog::Create(OutGame::OutGameManager::overlayCanvas(), mode);
    if (dialog) dialog->Open();
    Settle();
    return dialog;
  }
  // A closed confirmation can still be found under the canvas, so only one that is not closed
  // counts. Null means that none is open, which a test uses to show that the question was never
  // asked.
  static ItemToCostDialogue* Confirmation() {
    auto all = OutGame::OutGameManager::overlayCanvas()->GetSceneObject()->GetComponentsInChildren<ItemToCostDialogue>();
    for (auto* d : all)
      if (!d->isClose()) return d;
    return nullptr;
  }
  // Taps the row and answers the confirmation.
  void Choose(int row, bool yes) {
    // Row 0 pays with coins and row 1 uses an item. A failed ASSERT leaves only this helper, so
    // the calling test runs on and may report further failures that follow from it.
    SPRecoveryItemDialog* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    // A tap on the row's own button.
    dialog->items()[static_cast<size_t>(row)]->GetSceneObject()->GetComponent<engine::Button>()->onClick().Invoke();
    Settle();
    ItemToCostDialogue* confirm = Confirmation();
    ASSERT_NE(confirm, nullptr);
    auto* button = yes ? confirm->YesButton() : confirm->NoButton();
    // The answer is tied to the end of the button's animation, so that event is raised here
    // instead of a click.
    button->onAnimationDone().Invoke(button);
    Settle();
  }
  // Looks for the notification type only, so the title, text and delay given in SetUp do not
  // matter.
  static bool RecoveryPending() {
    for (const auto& [type, param] : Utility::LocalNotification::Instance()->notifications())
      if (type == Utility::LocalNotification::NotificationType::RECOVERY) return true;
    return false;
  }
  std::size_t Calls(const std::string& path) const {
    std::size_t n = 0;
    // The comparison counts as 0 or 1, so n grows by one for each request with exactly this path.
    for (const auto& r : server.Requests()) n += r.path == path;
    return n;
  }

  OutGame::CommonHeader* header = nullptr;
};

TEST_F(SPRecoveryTest, BothModesBuildTheirRowsAndTheItemRowGreysWithoutItems) {
  SPRecoveryItemDialog* buy = Open(Mode::BuyAndUse);
  ASSERT_NE(buy, nullptr);
  EXPECT_EQ(buy->title()->GetText(), "m_bp_short_sp");
  EXPECT_EQ(buy->items()[0]->Type(), ItemType::BuyGem);
  EXPECT_EQ(buy->items()[0]->itemName()->GetText(), "m_bp_buy_gem");
  EXPECT_EQ(buy->items()[1]->Type(), ItemType::Item);
  EXPECT_TRUE(buy->items()[1]->GetSceneObject()->GetComponent<engine::Button>()->Interactable());
  ASSERT_EQ(buy->items().size(), 2u);
  ASSERT_NE(buy->items()[0]->icon(), nullptr);
  EXPECT_FALSE(buy->items()[0]->icon()->GetSceneObject()->GetComponent<engine::Button>()->Enabled())
      << "a tap on the icon reaches the row";
  // The first dialog is closed before the second opens, so the two never stand on the canvas
  // together.
  buy->Close();
  Settle();

  // The item count drops to zero before the second dialog is built. Its rows must stay visible and
  // only lose their tap.
  RecoveryItems(0);
  SPRecoveryItemDialog* select = Open(Mode::SelectItem);
  EXPECT_EQ(select->title()->GetText(), "m_bp_is_used_item");
  for (const auto& row : select->items()) {
    EXPECT_TRUE(row->GetSceneObject()->ActiveSelf());
    EXPECT_EQ(row->Type(), ItemType::Item);
    EXPECT_FALSE(row->GetSceneObject()->GetComponent<engine::Button>()->Interactable()) << "no items: greyed";
  }
}

TEST_F(SPRecoveryTest, AnItemRecoveryRunsOnTheLobbyAndRefreshesWhatShowsStamina) {
  // The reply moves stamina from 10 to 60, a value the test can only see if the server's number is
  // taken over and not worked out locally.
  server.Script(kItemRecover, ScriptedReply::MsgPack({{"error_code", 0}, {"message", {{"battle_cost", Cost(60)}}}}));
  Choose(1, true);
  // A box is in the list before it has finished opening, so the wait asks for both.
  ASSERT_TRUE(Until([&] { return !Boxes().empty() && Boxes().back()->isOpened(); }));
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{"m_sp_recovery_message"});
  ASSERT_EQ(Calls(kItemRecover), 1u);
  for (const auto& r : server.Requests())
    if (r.path == kItemRecover) EXPECT_EQ(r.JsonBody()["message"]["amount"], 1);
  EXPECT_EQ(User::stamina(), 60);
  EXPECT_FALSE(RecoveryPending());
  EXPECT_TRUE(header->isDirty());
  EXPECT_TRUE(Until([&] { return Calls(kCoinShopList) == 1; })) << "the price is reloaded with the coin shops";
}

TEST_F(SPRecoveryTest, ACoinRecoveryOpensAtExactlyThePriceAndFewerCoinsOfferTheShop) {
  // Exactly the price: 50 coins at a price of 50 must go through, while 49 further down must not.
  Coins(50);
  server.Script(kCoinRecover, ScriptedReply::MsgPack({{"error_code", 0}, {"message", {{"battle_cost", Cost(100)}, {"coin", {{"pay_coin", 0}}}}}}));
  Choose(0, true);
  ASSERT_TRUE(Until([&] { return !Boxes().empty() && Boxes().back()->isOpened(); }));
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{"m_sp_recovery_message"});
  EXPECT_EQ(User::stamina(), 100);
  EXPECT_EQ(User::coin(), 0);
  EXPECT_FALSE(RecoveryPending());
  Boxes().front()->OnPress(0);
  // The coin shops are reloaded over the network after the recovery: wait for that in real time.
  ASSERT_TRUE(Until([&] { return Boxes().empty() && Calls(kCoinShopList) == 1; }))
      << (BoxTexts().empty() ? std::string("no box") : BoxTexts().front()) << ", " << Calls(kCoinShopList)
      << " coin-shop calls";
  Settle();

  // Stamina goes back below the limit, so that only the one missing coin can hold up the second
  // attempt.
  Stamina(10);
  Coins(49);
  SPRecoveryItemDialog* dialog = Open();
  dialog->items()[0]->OnTapSelf();
  Settle();
  // With too few coins the confirmation is skipped, and a Yes/No box about the lack of coins comes
  // up in its place.
  EXPECT_EQ(Confirmation(), nullptr);
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{"m_gasha_lack"});
  EXPECT_EQ(Boxes().front()->type(), Utility::CommonDialogue::Type::YesNo);
  // The one call is from the first half; the attempt with 49 coins added none.
  EXPECT_EQ(Calls(kCoinRecover), 1u);
}

TEST_F(SPRecoveryTest, FullStaminaEndsWithoutACallAndNoChangesNothing) {
  for (int row : {0, 1}) {
    SCOPED_TRACE(row);
    // At 100 of 100 there is nothing to refill, yet the row can be tapped and confirmed. The
    // full-stamina message comes only after the answer.
    Stamina(100);
    Choose(row, true);
    ASSERT_TRUE(Until([&] { return !Boxes().empty() && Boxes().back()->isOpened(); }));
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"m_sp_max_message"});
    Boxes().front()->OnPress(0);
    Settle();
  }
  // Neither way of recovering reaches the server, so no item or coin is spent on full stamina.
  EXPECT_EQ(Calls(kItemRecover) + Calls(kCoinRecover), 0u);
  // Each answer reloads the price over the network, the second after the first: wait for both in
  // real time, or the second could reach the server during the part below that expects no call.
  ASSERT_TRUE(Until([&] {
    // The count only shows that both requests have arrived. The cache must also be done with the
    // last reply before the quiet part starts.
    return Calls(kCoinShopList) == 2 && !Ostrel::Network::Lists::APIResponseCache::Instance()->NowRefreshing();
  }));

  Stamina(10);
  Settle(30);
  // Cleared after settling, so that a dirty header at the end can only come from the two No
  // answers.
  header->SetIsDirty(false);
  // Taken once the reloads are over, so an equal count at the end means that answering No sends
  // nothing at all.
  const std::size_t before = server.RequestCount();
  for (int row : {0, 1}) Choose(row, false);
  Settle(30);
  EXPECT_TRUE(BoxTexts().empty());
  EXPECT_EQ(User::stamina(), 10);
  EXPECT_EQ(User::coin(), 500);
  EXPECT_EQ(User::spRecoveryItems(), 2);
  EXPECT_FALSE(header->isDirty());
  EXPECT_EQ(server.RequestCount(), before);
}

TEST_F(SPRecoveryTest, AFailedCallIsNotReportedAsFullStamina) {
  server.Script(kItemRecover, ScriptedReply::Dropped());
  Choose(1, true);
  ASSERT_TRUE(Until([&] { return Calls(kItemRecover) == 1 && header->isDirty(); }));
  Settle(30);
  // The framework's own box is the only message; answering it adds none.
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{"e_connection_error_manualretry"});
  Boxes().front()->OnPress(0);
  Settle(60);
  // Other boxes may follow the connection error, so only the full-stamina message is ruled out
  // here.
  for (const std::string& text : BoxTexts()) EXPECT_NE(text, "m_sp_max_message");
  EXPECT_EQ(User::stamina(), 10);
  // Nothing was recovered, so the notification set up at the start must still be pending.
  EXPECT_TRUE(RecoveryPending());
}

// A plain engine fixture: the ticker needs neither the lobby nor the scripted server.
class EfficacyPeriodsPanelTest : public engine::testing::EngineTest {};

// The ticker over a 400-wide panel with a 300-wide text: where the text stands each frame.
TEST_F(EfficacyPeriodsPanelTest, TheTickerSlowsToASteadySpeedAndRestartsPastThePanel) {
  engine::World::Reset();
  struct Run {
    const char* name;
    float frameTime;
    int frames;
  };
  std::string trace;
  // The first run covers 260 frames of 1/60 second, about 4.3 seconds. The second steps three
  // frames in which no time passes, to pin down where the text stands then. Each run starts from a
  // fresh world, so the first cannot move the text of the second.
  for (const Run& run : {Run{"60 fps", 1.0F / 60, 260}, Run{"frame time 0", 0.0F, 3}}) {
    engine::World::Reset();
    engine::RectTransform* panelRect = engine::RectTransform::Create("Panel");
    panelRect->SetSizeDelta(engine::Vector2(400, 40));
    engine::RectTransform* textRect = engine::RectTransform::Create("Text", panelRect);
    textRect->SetSizeDelta(engine::Vector2(300, 40));
    auto* text = textRect->GetSceneObject()->AddComponent<engine::Text>();
    auto effect = std::make_shared<Models::EntityEfficacyPeriod>();
    effect->id = 1;
    effect->type = 1;
    effect->value = 2;
    effect->name = "EXP x2";
    auto effects = std::make_shared<User::EfficacyPeriodMap>();
    effects->TryAdd(1, effect);
    // The boost is stored before the panel is added, so the ticker has a text to show from its
    // first frame.
    User::SetEfficacyPeriods(effects);
    auto* panel = panelRect->GetSceneObject()->AddComponent<OutGame::EfficacyPeriodsPanel>();
    // The text is wired by hand and has to be set before the first Step, when the panel starts to
    // work with it.
    panel->_efficacyPeriodsText = text;
    trace += std::string("# ") + run.name + "\n";
    for (int frame = 0; frame < run.frames; ++frame) {
      engine::FrameDriver::Step(run.frameTime);
      char line[64];
      // Each line holds the frame number and the text's x position. Three decimals let very small
      // floating-point differences usually vanish in the rounding while a real change of speed
      // still shows.
      std::snprintf(line, sizeof line, "%d %.3f\n", frame, static_cast<double>(textRect->AnchoredPosition().x));
      trace += line;
    }
  }
  // Both runs are compared as one trace, so a changed order of runs or number of frames also needs
  // a new golden file.
  engine::testing::ExpectGoldenFile(trace, std::string(GAME_SOURCE_DIR) + "/tests/outgame/data/efficacy_ticker.golden.txt");
}

TEST_F(EfficacyPeriodsPanelTest, NoBoostTextHidesTheTicker) {
  engine::World::Reset();
  engine::RectTransform* panelRect = engine::RectTransform::Create("Panel");
  auto* panel = panelRect->GetSceneObject()->AddComponent<OutGame::EfficacyPeriodsPanel>();
  panel->_efficacyPeriodsText = engine::RectTransform::Create("Text", panelRect)->GetSceneObject()->AddComponent<engine::Text>();
  // A single frame has to be enough for the panel to switch off its own object, not just the text
  // inside it.
  engine::FrameDriver::Step(1.0F / 60);
  EXPECT_FALSE(panelRect->GetSceneObject()->ActiveSelf());
}

}  // namespace
