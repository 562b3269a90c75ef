/*
 * Checks the dialog for costs, shop entries and rewards: which panels and buttons each way of
 * creating it shows, the amounts before and after, the law pages and the single report of the
 * player's choice. The fixture starts the lobby, installs a canvas and a sound log in the service
 * slots and gives the player coins. Tests create a dialog, let its animation settle, press buttons
 * by raising their animation-done event, and settle again before reading the report, which comes
 * only after the close animation. A derived fixture also records the summary that a closing
 * rewards dialog may open.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/DeploymentSettings.h"
#include "app/GameDefine.h"
#include "app/ICommonCanvas.h"
#include "app/ISystemSoundPlayer.h"
#include "app/ServiceSlot.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "net/models/EntityItemAcquireResult.h"
#include "net/models/EntityUserCoin.h"
#include "net/models/EntityUserCurrency.h"
#include "net/player/User.h"
#include "outgame/lobby/CommonWebViewPanel.h"
#include "outgame/lobby/ItemToCostDialogue.h"
#include "outgame/lobby/LobbyRouter.h"
#include "outgame/lobby/OutGameManager.h"
#include "outgame/lobby/OutGameTemplateList.h"
#include "platform/devices/WebView.h"
#include "tests/support/EngineTest.h"

namespace {

using GameDefine::GAMEDEFINE;
using GameDefine::MasterItemType;
using Ostrel::Network::User;
using OutGame::CommonWebViewPanel;
using OutGame::ItemContentsData;
using OutGame::ItemToCostDialogue;
using OutGame::MasterItemTypeCostCheck;
using Result = ItemToCostDialogue::Result;
using CostData = MasterItemTypeCostCheck::CostData;
namespace Models = Ostrel::Network::Models;

// Wraps the item in a source that lives only for this call and passes it to one of User's refresh
// functions. T is deduced from both arguments, so a record that does not fit the function fails to
// compile.
template <class T>
void Put(void (*refresh)(User::IUserItemSource<T>&), std::shared_ptr<T> item) {
  User::ItemSource<T> source(std::move(item));
  refresh(source);
}

// Hands out whichever scene object the fixture has stored in it.
struct CommonCanvas : app::ICommonCanvas {
  engine::Ref<engine::SceneObject> object;
  engine::SceneObject* commonCanvasObject() override { return object.Get(); }
};

// Both overloads write to one list in call order, so a test can ask for the first sound without
// knowing which overload was used. The longer one reports success and ignores its other two
// arguments.
struct SoundLog : app::ISystemSoundPlayer {
  std::vector<std::string> played;
  void PlaySystemSE(const std::string& name) override { played.push_back(name); }
  bool PlaySystemSE(const std::string& name, int, bool) override {
    played.push_back(name);
    return true;
  }
};

// Type 6 stands for medals in these tests: the exchange entry further down turns it into
// MasterItemType::Medals.
std::shared_ptr<Models::EntityItemUnit> Unit(int type, int id, int amount = 1) {
  auto unit = std::make_shared<Models::EntityItemUnit>();
  unit->item_type = type;
  unit->item_id = id;
  unit->amount = amount;
  return unit;
}

// The lobby as start-up leaves it, with a player holding 12,345 coins (12,000 bought).
class ItemToCostDialogueTest : public engine::testing::EngineTest {
 public:
  void SetUp() override {
    EngineTest::SetUp();
    app::DeploymentSettings::SetOverride({{"WebView", {{"documentHost", "docs.example.test"}}}});
    // The addresses are globals that the law page test compares with what the web view was given,
    // so they are set before a dialog is created.
    GAMEDEFINE::URL_SPECIFIED_COMMERCIAL_TRANSACTIONS_LAW = "https://docs.example.test/info/commerce.html";
    GAMEDEFINE::URL_FUND_SETTLEMENT_LAW = "https://docs.example.test/info/settlement.html";
    OutGame::OutGameManager::CreateOnStartup(engine::SceneObject::Create("GameApp")->GetTransform());
    common = std::make_shared<CommonCanvas>();
    common->object = engine::SceneObject::Create("CommonCanvas");
    app::ServiceSlot<app::ICommonCanvas>::Set(common);
    sound = std::make_shared<SoundLog>();
    app::ServiceSlot<app::ISystemSoundPlayer>::Set(sound);
    Coins(12000, 345);
  }

  // Replaces the player's whole coin record. The dialog shows the sum of both parts as the
  // holding, so 12000 and 345 read as 12,345.
  static void Coins(int pay, int free) {
    auto coin = std::make_shared<Models::EntityUserCoin>();
    coin->pay_coin = pay;
    coin->free_coin = free;
    Put(&User::RefreshCoin, coin);
  }
  // A callback that records what it is told.
  ItemToCostDialogue::OnTapButton Record() {
    // The lambda keeps a pointer to the fixture and appends to its list; a test that loops over
    // several dialogs has to clear the list between them.
    return [this](Result r) { reported.push_back(r); };
  }
  static void Press(BaseSystem::UI::SinkButton* button) {
    // ASSERT leaves only this function: with a null button the test is marked as failed, but the
    // caller carries on with its next line.
    ASSERT_NE(button, nullptr);
    // Raising the event directly runs the dialog's handler at once, without touch input or the
    // button's own animation. It also reaches buttons that are hidden, which the law page test
    // relies on.
    button->onAnimationDone().Invoke(button);
  }
  // 90 steps of 1/60 second are 1.5 seconds, enough for the dialog to finish opening or closing.
  static void Settle() { Step(90, 1.0F / 60); }
  // A missing component counts as not shown, and so does one whose parent is inactive, because the
  // whole hierarchy is asked.
  static bool Shown(const engine::Component* c) { return c && c->GetSceneObject()->ActiveInHierarchy(); }
  // The shield is the dialog's own collider; a dialog without one counts as unshielded.
  static bool ShieldOn(const ItemToCostDialogue* d) { return d->UICollider() && d->UICollider()->Enabled(); }
  // Searches below the overlay canvas, the parent under which the dialogs are created too.
  static std::vector<CommonWebViewPanel*> LawPages() {
    return OutGame::OutGameManager::overlayCanvas()->GetSceneObject()->GetComponentsInChildren<CommonWebViewPanel>();
  }

  std::shared_ptr<CommonCanvas> common;
  std::shared_ptr<SoundLog> sound;
  std::vector<Result> reported;
};

TEST_F(ItemToCostDialogueTest, EachSetUpShowsItsPanelsAndButtons) {
  struct Case {
    const char* what;
    // The fixture is passed in so that each lambda can take a recording callback from it.
    std::function<ItemToCostDialogue*(ItemToCostDialogueTest&)> create;
    // exchange, coin-shop, held-amount, balance panels; No, commercial law, payment law, sub message
    std::vector<bool> shown;
  };
  // Every field but the contents type is fixed, so differences between the shop cases come from
  // the type, the message arguments and nothing else.
  auto shop = [](ItemContentsData::ContentsType type) {
    ItemContentsData data;
    data.contents_type = type;
    data.item_type = 6;
    data.item_id = 3;
    data.acquire_item = Unit(6, 3);
    data.cost_data = CostData(MasterItemType::Coins, 4, 300);
    return data;
  };
  using Type = ItemContentsData::ContentsType;
  // The boolean given after the message selects using (true) or buying (false) a cost. Using
  // brings the commercial law button, buying the payment law button. The sub message appears just
  // in the cases that pass a note as last argument.
  const Case cases[] = {
      {"paid-currency shortage", [](auto& t) { return ItemToCostDialogue::Create(t.Record()); },
       {false, false, false, true, true, false, true, false}},
      {"using a cost",
       [](auto& t) { return ItemToCostDialogue::Create(CostData(MasterItemType::Coins, 4, 300), "use?", true, t.Record(), "note"); },
       {false, false, true, false, true, true, false, true}},
      {"buying a cost",
       [](auto& t) { return ItemToCostDialogue::Create(CostData(MasterItemType::Coins, 4, 300), "buy?", false, t.Record()); },
       {false, false, true, false, true, false, true, false}},
      {"a coin-shop purchase",
       [shop](auto& t) { return ItemToCostDialogue::Create(shop(Type::COIN), "buy?", t.Record(), "note"); },
       {false, true, true, false, true, true, false, true}},
      {"an exchange", [shop](auto& t) { return ItemToCostDialogue::Create(shop(Type::EXCHANGE), "swap?", t.Record()); },
       {true, false, true, false, true, false, false, false}},
      {"a stamina recovery from the shop",
       [shop](auto& t) { return ItemToCostDialogue::Create(shop(Type::SP_RECOVERY), "recover?", t.Record()); },
       {false, false, true, false, true, true, false, false}},
      {"rewards received",
       [](auto&) {
         // Rewards are created here with a null callback and an empty result; the row comes from
         // the separate list of units.
         return ItemToCostDialogue::Create(std::make_shared<Models::EntityItemAcquireResult>(),
                                           ItemToCostDialogue::ItemUnits{Unit(6, 1)}, "got", nullptr);
       },
       {false, true, false, false, false, false, false, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ItemToCostDialogue* d = c.create(*this);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->GetTransform()->Parent(), OutGame::OutGameManager::overlayCanvas());
    EXPECT_FALSE(ShieldOn(d));
    // The order has to match the one described at the shown field, since the two lists are
    // compared position by position.
    const std::vector<bool> shown{Shown(d->ExchangeItemContentPanel()), Shown(d->CoinShopContent()),
                                  Shown(d->CostUseCheckContentPanel()), Shown(d->GemCostCheckContentPanel()),
                                  Shown(d->NoButton()),                 Shown(d->LawButton()),
                                  Shown(d->FSLButton()),                Shown(d->SubMessage())};
    EXPECT_EQ(shown, c.shown);
    // Yes is checked apart from the table because every case shows it.
    EXPECT_TRUE(Shown(d->YesButton()));
  }
}

TEST_F(ItemToCostDialogueTest, TheShortageNoticeShowsTheBalanceAndItsMessage) {
  // The new holding must be in place before the dialog is created. The total is 1,234,567 + 89 =
  // 1,234,656.
  Coins(1234567, 89);
  ItemToCostDialogue* d = ItemToCostDialogue::Create(Record());
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->Message()->GetText(), ItemToCostDialogue::GEM_COST_ERROR);
  EXPECT_EQ(d->GemCostCheckContentPanel()->gemTotal()->GetText(), "1,234,656");
  EXPECT_EQ(d->GemCostCheckContentPanel()->payGem()->GetText(), "1,234,567");
  EXPECT_EQ(d->GemCostCheckContentPanel()->freeGem()->GetText(), "89");
}

TEST_F(ItemToCostDialogueTest, HeldAmountsShowBeforeAndAfterInGroupedThousands) {
  struct Case {
    const char* what;
    MasterItemType type;
    bool use;
    const char* after;
    const char* afterLabel;
    engine::Color32 colour;
  };
  // The cost is 300 against 12,345 held: using leaves 12,345 - 300 = 12,045 in the falling colour,
  // buying gives 12,345 + 300 = 12,645 in the rising one.
  const Case cases[] = {
      {"using coins", MasterItemType::Coins, true, "12,045", "c_consideration_after_use",
       GameDefine::SYSTEM::FallParameterColor},
      {"buying coins", MasterItemType::Coins, false, "12,645", "c_buy_after_count", GameDefine::SYSTEM::RiseParameterColor},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ItemToCostDialogue* d = ItemToCostDialogue::Create(CostData(c.type, 4, 300), "m", c.use, Record());
    OutGame::CostUseCheckContent* panel = d->CostUseCheckContentPanel();
    EXPECT_EQ(panel->beforeText()->GetText(), "c_consideration_now");
    EXPECT_EQ(panel->beforeValue()->GetText(), "12,345");
    EXPECT_EQ(panel->afterText()->GetText(), c.afterLabel);
    EXPECT_EQ(panel->afterValue()->GetText(), c.after);
    // The text's colour is converted to Color32 first, so that the comparison is made in the type
    // of the expected constants.
    EXPECT_EQ(engine::Color32(panel->afterValue()->GetColor()), c.colour);
  }
}

TEST_F(ItemToCostDialogueTest, MedalsSayExchangeAndSumsBeyondThirtyTwoBitsDoNotWrap) {
  // The fixture gives coins but no medals, so using 5 gives 0 - 5 = -5: the result is shown as a
  // negative number and not held at zero.
  OutGame::CostUseCheckContent* panel =
      ItemToCostDialogue::Create(CostData(MasterItemType::Medals, 2, 5), "m", true, Record())->CostUseCheckContentPanel();
  EXPECT_EQ(panel->afterText()->GetText(), "c_exchange_after");
  EXPECT_EQ(panel->afterValue()->GetText(), "-5") << "nothing held";

  // Filling the fields directly sets the held amount by hand, without asking the player's record.
  // Twice 2,147,483,647 is 4,294,967,294, which a signed 32-bit sum could not hold.
  CostData big;
  big.type = MasterItemType::Coins;
  big.user_amount = std::numeric_limits<int32_t>::max();
  big.amount = std::numeric_limits<int32_t>::max();
  panel = ItemToCostDialogue::Create(big, "m", false, Record())->CostUseCheckContentPanel();
  EXPECT_EQ(panel->afterValue()->GetText(), "4,294,967,294");
  // Subtracting the smallest value from itself has to give 0. Negating it first in 32 bits would
  // overflow, since +2,147,483,648 does not fit.
  big.amount = std::numeric_limits<int32_t>::min();
  big.user_amount = std::numeric_limits<int32_t>::min();
  panel = ItemToCostDialogue::Create(big, "m", true, Record())->CostUseCheckContentPanel();
  EXPECT_EQ(panel->afterValue()->GetText(), "0");
}

TEST_F(ItemToCostDialogueTest, TheChoiceIsReportedOnceAfterTheCloseAnimation) {
  struct Case {
    const char* what;
    void (*close)(ItemToCostDialogue*);
    Result expected;
  };
  // The first choice wins. A press that arrives during the close animation changes nothing, even
  // when the first choice was the tap outside, which is reported as NONE.
  const Case cases[] = {
      {"yes", [](ItemToCostDialogue* d) { Press(d->YesButton()); }, Result::YES},
      {"no", [](ItemToCostDialogue* d) { Press(d->NoButton()); }, Result::NO},
      {"a tap outside", [](ItemToCostDialogue* d) { d->OnTapOutOfWindow()(); }, Result::NONE},
      {"yes, then no while it closes",
       [](ItemToCostDialogue* d) {
         Press(d->YesButton());
         Press(d->NoButton());
       },
       Result::YES},
      {"a tap outside, then yes while it closes",
       [](ItemToCostDialogue* d) {
         d->OnTapOutOfWindow()();
         Press(d->YesButton());
       },
       Result::NONE},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    reported.clear();
    ItemToCostDialogue* d = ItemToCostDialogue::Create(CostData(MasterItemType::Coins, 4, 300), "m", true, Record());
    // The dialog has to be fully open before a choice is made; the assertion below makes sure that
    // 1.5 seconds were enough.
    Settle();
    ASSERT_TRUE(d->isOpened());
    // The dialog may be destroyed once it has closed, so later use goes through this reference and
    // not through d.
    engine::Ref<ItemToCostDialogue> alive(d);
    c.close(d);
    EXPECT_TRUE(reported.empty()) << "not before the animation";
    Settle();
    EXPECT_EQ(reported, std::vector<Result>{c.expected});
    // If the closed dialog still exists, one more tap outside must not add a second report; if it
    // is gone, the count is simply checked again.
    if (alive) {
      alive->OnTapOutOfWindow()();
      Settle();
    }
    EXPECT_EQ(reported.size(), 1u);
  }
}

TEST_F(ItemToCostDialogueTest, LawPagesOpenBehindTheShieldAndHandTouchesBackWhenClosed) {
  struct Case {
    const char* what;
    bool use;
    const char* title;
    // Points at the global address itself, so the expected text is whatever SetUp assigned.
    const std::string* address;
  };
  const Case cases[] = {
      {"using: commercial transactions", true, "c_specified_commercial_transaction_law",
       &GAMEDEFINE::URL_SPECIFIED_COMMERCIAL_TRANSACTIONS_LAW},
      {"buying: payment services", false, "c_payment_services_act_button", &GAMEDEFINE::URL_FUND_SETTLEMENT_LAW},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    reported.clear();
    ItemToCostDialogue* d = ItemToCostDialogue::Create(CostData(MasterItemType::Coins, 4, 300), "m", c.use, Record());
    Settle();
    // The other law button is hidden and does nothing.
    Press(c.use ? d->FSLButton() : d->LawButton());
    EXPECT_TRUE(LawPages().empty());
    EXPECT_FALSE(ShieldOn(d));

    Press(c.use ? d->LawButton() : d->FSLButton());
    // The shield is up right after the press, before any step, so there is no moment in which the
    // dialog under the new page can be answered.
    EXPECT_TRUE(ShieldOn(d));
    const auto pages = LawPages();
    // The later lines index the first page, so the test stops here if there is none.
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0]->title()->GetText(), c.title);
    ASSERT_NE(pages[0]->WebView()->detailView(), nullptr);
    EXPECT_EQ(pages[0]->WebView()->detailView()->Url(), *c.address);
    EXPECT_FALSE(pages[0]->WebView()->detailView()->IsContentPage()) << "an address, not inline HTML";
    Press(d->YesButton());
    // The result is read at once, without settling: the press must not even be stored, or the
    // dialog would close beneath the page.
    EXPECT_EQ(d->result(), Result::NONE) << "the shield holds presses off";

    Settle();
    EXPECT_TRUE(ShieldOn(d)) << "opening the page does not lift it";
    // Closing the page is what lifts the shield, checked once its animation has run. The dialog is
    // still open then and accepts Yes as usual.
    pages[0]->Close();
    Settle();
    EXPECT_FALSE(ShieldOn(d));
    EXPECT_TRUE(d->isOpened());
    Press(d->YesButton());
    Settle();
    EXPECT_EQ(reported, std::vector<Result>{Result::YES});
  }
}

TEST_F(ItemToCostDialogueTest, ShopEntriesFillTheirItemPanel) {
  using Type = ItemContentsData::ContentsType;
  // One data object is changed step by step and passed to Create again, so fields set for an
  // earlier entry are still filled for the later ones.
  ItemContentsData data;
  data.item_id = 8;
  data.buy_count = 5;
  data.add_current = 10;
  data.contents_type = Type::ADD_DECK;
  ItemToCostDialogue* d = ItemToCostDialogue::Create(data, "m", Record());
  ASSERT_EQ(d->CoinShopContent()->rows().size(), 1u);
  EXPECT_EQ(d->CoinShopContent()->rows()[0].iconId, 8);
  // The row shows the present capacity and the one after buying: buy_count 5 plus add_current 10
  // gives 15, with only the new number coloured.
  EXPECT_EQ(d->CoinShopContent()->rows()[0].text, "c_deck_capacity : 5 \xE2\x86\x92 <color=#f09600ff>15</color>");
  data.contents_type = Type::ADD_WEAPON;
  // The sum 2,147,483,647 + 10 = 2,147,483,657 no longer fits 32 bits and must not wrap. Unlike
  // the held amounts, capacities are written without grouping.
  data.buy_count = std::numeric_limits<int32_t>::max();
  d = ItemToCostDialogue::Create(data, "m", Record());
  EXPECT_EQ(d->CoinShopContent()->rows()[0].text,
            "c_weapon_capacity : 2147483647 \xE2\x86\x92 <color=#f09600ff>2147483657</color>");

  data.contents_type = Type::COIN;
  // The main item comes first and the set items follow in their own order, hence the ids 1, 2, 3.
  data.acquire_item = Unit(6, 1);
  data.acquire_set_items = {Unit(7, 2), Unit(9, 3)};
  d = ItemToCostDialogue::Create(data, "m", Record());
  std::vector<int> ids;
  for (const auto& row : d->CoinShopContent()->rows()) ids.push_back(row.item->item_id);
  EXPECT_EQ(ids, (std::vector<int>{1, 2, 3}));

  // The panel takes its item from item_type and item_id, giving medal 12. The acquire_item left
  // over from the coin entry has id 1 and amount 1, and neither of them shows up.
  data.contents_type = Type::EXCHANGE;
  data.item_type = 6;
  data.item_id = 12;
  d = ItemToCostDialogue::Create(data, "m", Record());
  ASSERT_TRUE(d->ExchangeItemContentPanel()->item());
  EXPECT_EQ(d->ExchangeItemContentPanel()->item()->itemId, 12);
  EXPECT_EQ(d->ExchangeItemContentPanel()->item()->masterItemType, MasterItemType::Medals);
  EXPECT_EQ(d->ExchangeItemContentPanel()->item()->amount, 0);
}

TEST_F(ItemToCostDialogueTest, AShopEntryShowsTheHoldingOfNowNotTheOneItWasListedWith) {
  ItemContentsData data;
  data.contents_type = ItemContentsData::ContentsType::GEM;
  // The cost is built while the player still holds 12,345 coins, so it is older than the change on
  // the next line.
  data.cost_data = CostData(MasterItemType::Coins, 5, 300);
  // Showing 50, and 50 - 300 = -250 afterwards, proves that creating the dialog from a shop entry
  // reads the holding afresh.
  Coins(50, 0);
  ItemToCostDialogue* d = ItemToCostDialogue::Create(data, "buy?", Record());
  EXPECT_EQ(d->CostUseCheckContentPanel()->beforeValue()->GetText(), "50");
  EXPECT_EQ(d->CostUseCheckContentPanel()->afterValue()->GetText(), "-250");
  EXPECT_EQ(d->Message()->GetText(), "buy?");
}

using LawPageMissingTest = engine::testing::EngineTest;

TEST_F(LawPageMissingTest, ALawPageThatCannotBeMadeLeavesTheDialogUsable) {
  // A lobby whose templates hold no web-view panel.
  auto* holder = engine::SceneObject::CreateTemplate("Templates");
  // Only the overlay canvas and the dialog itself can be made from this list. The holder is passed
  // to the start-up call below in place of the default argument.
  holder->AddComponent<OutGame::OutGameTemplateList>()->SetTemplateList(
      {engine::Resources::Load<engine::SceneObject>("Lobby/Templates/UIOverlayCanvas").Get(),
       engine::Resources::Load<engine::SceneObject>("Lobby/Templates/ItemToCostDialogue").Get()});
  OutGame::OutGameManager::CreateOnStartup(engine::SceneObject::Create("GameApp")->GetTransform(), holder);
  // The callback refers to this local list, so it must stay alive until the last steps have run.
  std::vector<Result> reported;
  ItemToCostDialogue* d = ItemToCostDialogue::Create(CostData(MasterItemType::Coins, 4, 300), "m", true,
                                                     [&reported](Result r) { reported.push_back(r); });
  ASSERT_NE(d, nullptr);
  Step(90, 1.0F / 60);
  d->LawButton()->onAnimationDone().Invoke(d->LawButton());
  // The shield is normally lifted when the page closes. With no page that would never happen, and
  // a shield left on would hold off the Yes press that follows.
  EXPECT_FALSE(d->UICollider()->Enabled()) << "no page to wait for";
  d->YesButton()->onAnimationDone().Invoke(d->YesButton());
  Step(90, 1.0F / 60);
  EXPECT_EQ(reported, std::vector<Result>{Result::YES});
}

// --- rewards -------------------------------------------------------------------------------------

struct Opened {
  // Null in the expected values of the case table; the test compares the recorded parent with the
  // overlay canvas instead.
  engine::Transform* parent;
  std::vector<int> characters, buddies, medals;
};

// Puts a recorder in the router's place for opening the summary, so a test sees which ids would be
// shown, in which order and under which parent, without a second dialog being made.
class RewardsDialogueTest : public ItemToCostDialogueTest {
 protected:
  void SetUp() override {
    ItemToCostDialogueTest::SetUp();
    OutGame::LobbyRouter::Instance().openAutoCompositionResultDialog.Set(
        [this](engine::Transform* parent, auto characters, auto buddies, auto items) {
          Opened o{parent, {}, {}, {}};
          for (const auto& c : characters) o.characters.push_back(c->mst_character_id);
          for (const auto& b : buddies) o.buddies.push_back(b->mst_buddy_id);
          for (const auto& i : items) o.medals.push_back(i.itemId);
          opened.push_back(o);
        });
  }
  // The grow rank decides whether a new character is worth the summary: 0 is left out, 1 is
  // included.
  static std::shared_ptr<Models::EntityUserCharacter> Character(int id, int growRank) {
    auto c = std::make_shared<Models::EntityUserCharacter>();
    c->mst_character_id = id;
    c->grow_rank = growRank;
    return c;
  }
  // For a new buddy the limit is one higher: skill level 1 is left out, 2 is included.
  static std::shared_ptr<Models::EntityUserBuddy> Buddy(int id, int skillLevel) {
    auto b = std::make_shared<Models::EntityUserBuddy>();
    b->mst_buddy_id = id;
    b->skill_level = skillLevel;
    return b;
  }
  // Runs a rewards dialog to its close by Yes.
  ItemToCostDialogue* Receive(std::shared_ptr<Models::EntityItemAcquireResult> result) {
    // The listed unit is a medal in every run, yet cases without converted medals open no summary.
    // The summary therefore depends on the result and not on the rows of the dialog.
    ItemToCostDialogue* d = ItemToCostDialogue::Create(result, {Unit(6, 1, 3)}, "got", Record());
    Settle();
    Press(d->YesButton());
    Settle();
    return d;
  }
  std::vector<Opened> opened;
};

TEST_F(RewardsDialogueTest, TheDialogSoundsAndLabelsItsOneWayOut) {
  ItemToCostDialogue* d = ItemToCostDialogue::Create(std::make_shared<Models::EntityItemAcquireResult>(),
                                                     {Unit(6, 1, 3), Unit(8, 2, 1)}, "got", Record());
  // The dialog has a sound of its own, separate from the one of its Yes button.
  EXPECT_EQ(d->seClipName(), "SE_SYS_SM_REWARD_GET");
  EXPECT_EQ(d->YesButton()->seClipName(), "SE_SYS_RUNE_SELECT");
  EXPECT_EQ(d->YesButton()->GetComponentInChildren<engine::Text>(true)->GetText(), "m_achievement_button");
  EXPECT_EQ(d->Message()->GetText(), "got");
  EXPECT_EQ(d->CoinShopContent()->rows().size(), 2u);
  Settle();
  // Opening the dialog must play its reward sound before any other sound is logged.
  EXPECT_EQ(sound->played.front(), "SE_SYS_SM_REWARD_GET");
  Press(d->YesButton());
  Settle();
  // The dialog was given a recording callback, but a rewards dialog does not call it, even after
  // Yes.
  EXPECT_TRUE(reported.empty()) << "nothing is reported back";
}

TEST_F(RewardsDialogueTest, TheSummaryOpensOnlyForChangedOrQualifyingAssetsAndConvertedMedals) {
  struct Case {
    const char* what;
    std::function<void(Models::EntityItemAcquireResult&)> fill;
    // An empty optional means that the summary must not open at all.
    std::optional<Opened> expected;
  };
  // Creates the part on first use, so a case that never calls this leaves it null. The return type
  // is spelled out because a plain lambda would return a copy, and the changes would be lost.
  auto characters = [](Models::EntityItemAcquireResult& r) -> Models::EntityGetCharacters& {
    if (!r.character) r.character = std::make_shared<Models::EntityGetCharacters>();
    return *r.character;
  };
  auto buddies = [](Models::EntityItemAcquireResult& r) -> Models::EntityGetBuddies& {
    if (!r.buddy) r.buddy = std::make_shared<Models::EntityGetBuddies>();
    return *r.buddy;
  };
  const Case cases[] = {
      {"no parts", [](auto&) {}, std::nullopt},
      {"empty parts and lists",
       [&](auto& r) {
         // emplace makes the list present but empty, which is a different state from an absent
         // list; both must count as nothing to show.
         characters(r).update_characters.emplace();
         buddies(r).new_buddies.emplace();
       },
       std::nullopt},
      {"a new character at grow rank 0 and a new buddy at skill level 1",
       [&](auto& r) {
         characters(r).new_characters = {{Character(3, 0)}};
         buddies(r).new_buddies = {{Buddy(4, 1)}};
       },
       std::nullopt},
      {"converted items that are not medals",
       [&](auto& r) { characters(r).converted_items = {{Unit(8, 5), Unit(7, 6)}}; }, std::nullopt},
      {"updated ones first, then the qualifying new ones",
       [&](auto& r) {
         // Updated entries count at any level here, new ones only from their limit on. Character 3
         // at rank 0 and buddy 7 at level 1 drop out, which leaves 1, 2 and 5, 6.
         characters(r).update_characters = {{Character(1, 0)}};
         characters(r).new_characters = {{Character(2, 1), Character(3, 0)}};
         buddies(r).update_buddies = {{Buddy(5, 1)}};
         buddies(r).new_buddies = {{Buddy(6, 2), Buddy(7, 1)}};
       },
       Opened{nullptr, {1, 2}, {5, 6}, {}}},
      {"medals the characters then the buddies were converted into",
       [&](auto& r) {
         // The buddies' part is filled first on purpose of the check: the expected order 10, 12,
         // 30 still has the characters' medals in front. Unit 11 is of type 8 and is dropped.
         buddies(r).converted_items = {{Unit(6, 30)}};
         characters(r).converted_items = {{Unit(6, 10), Unit(8, 11), Unit(6, 12)}};
       },
       Opened{nullptr, {}, {}, {10, 12, 30}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    opened.clear();
    auto result = std::make_shared<Models::EntityItemAcquireResult>();
    c.fill(*result);
    Receive(result);
    // The continue also keeps the lines below from reading an empty optional.
    if (!c.expected) {
      EXPECT_TRUE(opened.empty());
      continue;
    }
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].parent, OutGame::OutGameManager::overlayCanvas()) << "under the dialog's parent";
    EXPECT_EQ(opened[0].characters, c.expected->characters);
    EXPECT_EQ(opened[0].buddies, c.expected->buddies);
    EXPECT_EQ(opened[0].medals, c.expected->medals);
  }
}

TEST_F(RewardsDialogueTest, ATapOutsideAlsoRunsTheSummary) {
  auto result = std::make_shared<Models::EntityItemAcquireResult>();
  result->character = std::make_shared<Models::EntityGetCharacters>();
  result->character->new_characters = {{Character(9, 2)}};
  // The list of reward units may be empty; the summary is still decided by the result, where
  // character 9 qualifies with rank 2.
  ItemToCostDialogue* d = ItemToCostDialogue::Create(result, {}, "got", Record());
  Settle();
  d->OnTapOutOfWindow()();
  Settle();
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0].characters, std::vector<int>{9});
}

}  // namespace
