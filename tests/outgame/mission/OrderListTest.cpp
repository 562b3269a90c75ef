// The order side of the mission scene: the order rows and their own-order states, the own
// order's status, receiving an order's reward from the server, the closed own orders and a
// mission's prizes.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/TimeManager.h"
#include "app/TimeRemains.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "net/models/EntityOwnerOrderMission.h"
#include "net/models/EntityUser.h"
#include "net/models/EntityUserPrivate.h"
#include "net/player/User.h"
#include "outgame/lobby/CommonUserList.h"
#include "outgame/mission/ClosedOwnerMissions.h"
#include "outgame/mission/MissionEntryState.h"
#include "outgame/mission/MissionPrize.h"
#include "outgame/mission/OrderList.h"
#include "outgame/mission/SelfOrderRewardPanel.h"
#include "tests/outgame/LobbyDialogFixture.h"
#include "tests/outgame/mission/MissionFixture.h"

namespace OutGame::Mission::testing {
namespace {

using GameDefine::AreaType;
using GameDefine::MissionType;
using Ostrel::Network::User;
using test_support::ScriptedReply;

const std::string kOrderResult = "/game_server/api/orders/result.mpac";

// Hands an item to one of User's static refresh functions. The source is a named local because
// refresh takes a non-const reference, which a temporary could not bind to.
template <class T>
void Put(void (*refresh)(User::IUserItemSource<T>&), std::shared_ptr<T> item) {
  User::ItemSource<T> source(std::move(item));
  refresh(source);
}

// An order closing closesIn seconds from now. A negative number gives an order that has already
// closed, -60 being one that closed a minute ago, while no value leaves closed_at unset, which is
// a state of its own for the status test.
std::shared_ptr<Models::EntityOwnerOrderMission> OwnOrder(const std::string& id, int32_t area, std::optional<double> closesIn) {
  auto order = std::make_shared<Models::EntityOwnerOrderMission>();
  order->order_mission_id = id;
  order->area_id = area;
  if (closesIn) order->closed_at = app::TimeManager::Now().AddSeconds(*closesIn);
  return order;
}

// SetUp signs a user in and declares the master rows but does not apply them, so a test calls
// master.Apply() before it builds rows, panels or lists from them.
class OrderListTest : public OutGame::testing::LobbyDialogTest {
 protected:
  void SetUp() override {
    LobbyDialogTest::SetUp();
    MakeLobby();
    auto user = std::make_shared<Models::EntityUser>();
    user->id = "u1";
    Put(&User::RefreshUser, user);
    auto personal = std::make_shared<Models::EntityUserPrivate>();
    personal->tutorial_done_flg = true;
    Put(&User::RefreshUserPrivate, personal);
    // Limited areas 50 and 60, ordinary area 40.
    master.Area({40, AreaType::OrdinaryOrder, 0, 4})
        .Area({50, AreaType::LimitedOrder, 0, 5})
        .Area({60, AreaType::LimitedOrder, 0, 6})
        .Mission({401, 40, MissionType::Mines})
        .Mission({501, 50, MissionType::Mines})
        .Mission({601, 60, MissionType::Mines});
    // The entry state is reached through a static accessor and could still carry values from an
    // earlier test. The reset has to come before isOrder is set, or it would wipe the flag again.
    MissionEntryState::Get() = {};
    MissionEntryState::Get().isOrder = true;
  }

  // A row as the order window makes them.
  static OrderListContent* Row() { return OrderListContent::Create("Row", nullptr); }

  // Only collects the rows in SetUp. Changes to applied rows, such as new sort numbers or rewards,
  // go through Master::MasterData after Apply().
  MissionMaster master;
  ServerLists lists;
};

// The lineups follow the sort number of the area's master row, neither the area id nor the order
// in which the server listed them.
TEST_F(OrderListTest, EachTabListsItsAreasBySortNumber) {
  master.Apply();
  // Area 50 gets 2 and area 60 gets 1, the reverse of both their ids and the order they are added
  // below, so a list that was left unsorted would fail.
  Master::MasterData::MissionAreas()->Get(50)->sort_no = 2;
  Master::MasterData::MissionAreas()->Get(60)->sort_no = 1;
  lists.Order(AreaType::LimitedOrder, Record_<Models::EntityOrderArea>(50, {501}))
      .Order(AreaType::LimitedOrder, Record_<Models::EntityOrderArea>(60, {}))
      .Order(AreaType::OrdinaryOrder, Record_<Models::EntityOrderArea>(40, {401}));
  const auto limited = OrderList::MakeOrderList(OrderTabKind::Limited);
  ASSERT_EQ(limited.size(), 2u);
  EXPECT_EQ(limited[0].AreaID(), 60);
  EXPECT_FALSE(limited[0].isUnlocked) << "no missions";
  EXPECT_EQ(limited[1].AreaID(), 50);
  EXPECT_TRUE(limited[1].isUnlocked);
  const auto ordinary = OrderList::MakeOrderList(OrderTabKind::Ordinary);
  ASSERT_EQ(ordinary.size(), 1u);
  // GetLineup returns a pointer into the vector it is given, so the result is good only as long as
  // that vector lives and is not changed. An area that is not in the list gives nullptr.
  EXPECT_EQ(OrderList::GetLineup(ordinary, 40), &ordinary[0]);
  EXPECT_EQ(OrderList::GetLineup(ordinary, 50), nullptr);
  // The index is the position after sorting: area 50 stands second, at 1. An area that is no
  // longer listed, here 77, falls back to the first row.
  EXPECT_EQ(OrderList::LastSelectedIndex(limited, 50), 1);
  EXPECT_EQ(OrderList::LastSelectedIndex(limited, 77), 0);
}

// Goes through the three states with a fresh row for each, then lets one row cross from running to
// ended on its own.
TEST_F(OrderListTest, ARowShowsItsOwnOrdersStateAndTurnsToTheRewardWhenTheTimeRunsOut) {
  master.Apply();
  struct Case {
    const char* name;
    std::optional<double> closesIn;  // none: no own order
    bool hasOrder;
    engine::Color back;
    bool timeShown, rewardShown;
  } cases[] = {
      {"no own order", std::nullopt, false, OrderListContent::REMAINIG_TIME_COLOR_NOTHING, true, false},
      {"running", 3600, true, OrderListContent::REMAINIG_TIME_COLOR_NOW, true, false},
      {"ended", -60, true, OrderListContent::REMAINIG_TIME_COLOR_GET_REWARD, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto area = Record_<Models::EntityOrderArea>(50, {501});
    if (c.hasOrder) area->owner_mission = OwnOrder("om1", 50, c.closesIn);
    // Two supporters in every case, so the count in the text must stay 2 whatever the state of the
    // own order is.
    area->support_missions.emplace({SupportOrder("s1", 50, "a"), SupportOrder("s2", 50, "b")});
    OrderListContent* row = Row();
    row->SetParams(OrderListLineup(area));
    EXPECT_EQ(row->_REMAINIG_TIME_BACK->GetColor(), c.back);
    EXPECT_EQ(row->_REMAINIG_TIME->GetSceneObject()->ActiveSelf(), c.timeShown);
    EXPECT_EQ(row->_GET_REWARD_TEXT->ActiveSelf(), c.rewardShown);
    // Only the placeholder is a fixed text. A running countdown depends on the clock, so its text
    // is not compared.
    if (!c.hasOrder) EXPECT_EQ(row->_REMAINIG_TIME->GetText(), "--:--");
    // The count is put in front of the label, and the label shows up here as its key.
    EXPECT_EQ(row->_SUPPORTS->GetText(), "2m_m_support_num");
    EXPECT_EQ(row->missionIDList(), std::vector<int32_t>{501});
    EXPECT_TRUE(row->_BODY_ROOT->ActiveSelf());
    EXPECT_FALSE(row->_BODY_LOCKED->ActiveSelf());
    engine::Destroy(row->GetSceneObject());
  }

  // A running order whose time runs out while shown.
  auto area = Record_<Models::EntityOrderArea>(50, {501});
  // Closes 50 milliseconds from now, so the row is filled as a running one. SetParams is not
  // called again: the row has to notice the end by itself while frames pass.
  area->owner_mission = OwnOrder("om1", 50, 0.05);
  OrderListContent* row = Row();
  row->SetParams(OrderListLineup(area));
  ASSERT_TRUE(Until([&] { return row->_GET_REWARD_TEXT->ActiveSelf(); }, std::chrono::seconds(3)));
  EXPECT_EQ(row->_REMAINIG_TIME_BACK->GetColor(), OrderListContent::REMAINIG_TIME_COLOR_GET_REWARD);
}

// Three rows at the edges of SetParams: an area with no missions, a lineup made from an own order
// instead of an area, and an area the master data does not know.
TEST_F(OrderListTest, AnAreaWithoutMissionsIsLockedAndAClosedOrderRowHasNoSupporters) {
  master.Apply();
  OrderListContent* locked = Row();
  // Area 60 has a master row but an empty mission list. That alone locks the row: the button goes
  // dead and the locked body replaces the normal one.
  locked->SetParams(OrderListLineup(Record_<Models::EntityOrderArea>(60, {})));
  EXPECT_FALSE(locked->_BUTTON->IsInteractable());
  EXPECT_TRUE(locked->_BODY_LOCKED->ActiveSelf());
  EXPECT_FALSE(locked->_BODY_ROOT->ActiveSelf());
  // No lock labels in the tables: both lines hidden.
  for (const auto& line : locked->_LOCK_TEXTS) EXPECT_FALSE(line->GetSceneObject()->ActiveSelf());
  EXPECT_TRUE(locked->_NEW_ICON->ActiveSelf()) << "no missions: always new";

  OrderListContent* closed = Row();
  // This lineup is built straight from an own order, so there are no support missions to count and
  // the text says 0. The order closed a minute ago, hence the reward text and the empty end time;
  // the button stays usable so that the reward can be fetched.
  closed->SetParams(OrderListLineup(OwnOrder("om9", 40, -60)));
  EXPECT_EQ(closed->_SUPPORTS->GetText(), "0m_m_support_num");
  EXPECT_TRUE(closed->_BUTTON->IsInteractable());
  EXPECT_TRUE(closed->_GET_REWARD_TEXT->ActiveSelf());
  EXPECT_EQ(closed->_END_AT->GetText(), "");

  // An area without a master row leaves the row as it was.
  OrderListContent* unknown = Row();
  // A marker text, to show that SetParams gives up before it writes anything. Area 99 does have a
  // mission id, so it is the lack of a master row that stops it, and the row keeps no lineup
  // either.
  unknown->_TITLE->SetText("before");
  unknown->SetParams(OrderListLineup(Record_<Models::EntityOrderArea>(99, {1})));
  EXPECT_EQ(unknown->_TITLE->GetText(), "before");
  EXPECT_FALSE(unknown->lineUp().has_value());
}

// Puts the component together by hand and drives a single instance through all the states.
TEST_F(OrderListTest, TheOwnOrderStatusGoesFromNoneToRunningToEnded) {
  master.Apply();
  engine::RectTransform* root = engine::RectTransform::Create("Status");
  auto* status = root->GetSceneObject()->AddComponent<OrderSelfStatus>();
  status->_TEXT = AddText("Text", root);
  // The countdown text hangs below this holder, so hiding the holder hides the time as well. The
  // reward text is a child of the root and has to be switched separately.
  engine::RectTransform* holder = engine::RectTransform::Create("Holder", root);
  status->_TIME_REMAINS_ROOT = holder->GetSceneObject();
  engine::Text* time = AddText("Time", holder);
  status->_TIME_REMAINS = time->GetSceneObject()->AddComponent<app::TimeRemains>();
  status->_TIME_TEXT = time->GetSceneObject();
  status->_GET_REWARD_TEXT = engine::RectTransform::Create("Reward", root)->GetSceneObject();

  struct Case {
    const char* name;
    bool hasOrder;
    std::optional<double> closesIn;
    std::string text;
    OrderSelfStatus::Plate plate;
  } cases[] = {
      {"no order", false, std::nullopt, "m_self_do", OrderSelfStatus::Plate::None},
      {"an order without a close time", true, std::nullopt, "m_self_do", OrderSelfStatus::Plate::None},
      {"running", true, 3600, "m_self_doing", OrderSelfStatus::Plate::Running},
      {"ended", true, -1, "m_self_done", OrderSelfStatus::Plate::Ended},
  };
  // The same status object is used for all cases, so each later one also checks that what the case
  // before it left behind is replaced. An order without a close time counts as no order.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto area = Record_<Models::EntityOrderArea>(50, {501});
    if (c.hasOrder) area->owner_mission = OwnOrder("om1", 50, c.closesIn);
    status->SetParams(area);
    EXPECT_EQ(status->_TEXT->GetText(), c.text);
    EXPECT_EQ(status->plate(), c.plate);
    EXPECT_EQ(status->_TIME_REMAINS_ROOT->ActiveSelf(), c.plate != OrderSelfStatus::Plate::None);
    // Without a plate the holder is hidden, and the state of the reward text is left open. With
    // one, the reward text is up only for an ended order.
    if (c.plate != OrderSelfStatus::Plate::None)
      EXPECT_EQ(status->_GET_REWARD_TEXT->ActiveSelf(), c.plate == OrderSelfStatus::Plate::Ended);
  }
}

// Adds the scripted answer to the reward request; master rows and sign-in come from OrderListTest.
class OrderRewardTest : public OrderListTest {
 protected:
  // Scripts the answer to a result request. playedCount sets both the number and the list of
  // users, and each amount becomes one reward: Reply(3, {100, 250}) names p0 to p2 and two
  // rewards. An error code is sent together with the same full message, so a panel that ignored
  // the code would show values and be caught.
  void Reply(int playedCount, std::vector<int> amounts, int errorCode = 0) {
    nlohmann::ordered_json users = nlohmann::ordered_json::array();
    for (int i = 0; i < playedCount; ++i) users.push_back({{"user_id", "p" + std::to_string(i)}, {"name", "P" + std::to_string(i)}});
    nlohmann::ordered_json rewards = nlohmann::ordered_json::array();
    for (int amount : amounts) rewards.push_back({{"amount", amount}});
    server.Script(kOrderResult, ScriptedReply::MsgPack({{"error_code", errorCode},
                                                        {"message", {{"played_count", playedCount}, {"played_users", users}, {"rewards", rewards}}}}));
  }
};

// The order stays in its area while the panel is up and is taken out by the time the closed panel
// is gone.
TEST_F(OrderRewardTest, TheResultShowsWhoTookPartAndTheTotalAndClosingClearsTheOwnOrder) {
  master.Apply();
  struct Case {
    const char* name;
    int played;
    std::string text;
  } cases[] = {{"nobody", 0, "m_self_num_friend0"}, {"three players", 3, "m_self_num_friends"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Both cases talk to the same server, and the count below expects exactly one request per
    // case.
    server.ClearRequests();
    Reply(c.played, {100, 250});
    auto area = Record_<Models::EntityOrderArea>(50, {501});
    area->owner_mission = OwnOrder("om7", 50, -60);
    SelfOrderRewardPanel* panel = SelfOrderRewardPanel::Create(OutGameManager::overlayCanvas());
    ASSERT_NE(panel, nullptr);
    // Set before the first wait, so that the panel knows its area by the time the request goes
    // out. The order id in the request body comes from this area's owner_mission.
    panel->orderArea = area;
    ASSERT_TRUE(Until([&] { return panel->isSuccess(); }));
    ASSERT_EQ(server.Requests().size(), 1u);
    EXPECT_EQ(server.Requests()[0].path, kOrderResult);
    // Looks for the id in the raw body, without decoding it.
    EXPECT_NE(server.Requests()[0].body.find("om7"), std::string::npos);
    EXPECT_EQ(panel->_OPERATOR_TEXT->GetText(), c.text);
    // The reward entries are added up into one value: 100 + 250 = 350.
    EXPECT_EQ(panel->_REWARD_VALUE->GetText(), "350");
    ASSERT_NE(panel->userList(), nullptr);
    EXPECT_EQ(panel->userList()->numContents(), c.played);
    EXPECT_EQ(panel->userList()->title()->GetText(), "m_self_rewards");
    // Success of the request and the end of the opening are separate conditions, so both are
    // awaited before Close().
    ASSERT_TRUE(Until([&] { return panel->isOpened(); }));
    // The reference turns false when the panel is destroyed, which is what the wait below looks
    // for. The raw pointer must not be used after that.
    engine::Ref<SelfOrderRewardPanel> alive(panel);
    panel->Close();
    ASSERT_TRUE(Until([&] { return !alive; }));
    EXPECT_EQ(area->owner_mission, nullptr);
  }
}

// Closing after a failed request must not clear owner_mission, or the player could not ask for the
// reward again.
TEST_F(OrderRewardTest, AFailedResultLeavesTheOrderInItsArea) {
  master.Apply();
  Reply(3, {100}, 10080103);
  auto area = Record_<Models::EntityOrderArea>(50, {501});
  area->owner_mission = OwnOrder("om7", 50, -60);
  SelfOrderRewardPanel* panel = SelfOrderRewardPanel::Create(OutGameManager::overlayCanvas());
  ASSERT_NE(panel, nullptr);
  panel->orderArea = area;
  // isSuccess() does not come true here, so the wait is for the request to be sent and the panel
  // to be open. The extra frames afterwards give the panel time to handle the reply.
  ASSERT_TRUE(Until([&] { return !server.Requests().empty() && panel->isOpened(); }));
  Settle(10);
  // Message boxes that are up are destroyed directly instead of being answered, so that they are
  // out of the way before the panel closes.
  for (auto* box : Boxes()) engine::Destroy(box->GetSceneObject());
  EXPECT_FALSE(panel->isSuccess());
  EXPECT_EQ(panel->_REWARD_VALUE->GetText(), "");
  panel->Close();
  // Something that must not happen gives no event to wait for, so a fixed number of frames passes
  // before the order is checked.
  Settle(60);
  EXPECT_NE(area->owner_mission, nullptr);
}

// Takes the list through one failed receipt and two good ones. An order is removed when its reward
// panel closes after a success, not when the reply arrives.
TEST_F(OrderRewardTest, AClosedOrderLeavesTheListOnlyOnceReceivedAndTheLastClosesTheDialog) {
  master.Apply();
  auto* dialog = OutGameManager::InstantiateTemplate<ClosedOwnerMissionListDialog>(ClosedOwnerMissionListDialog::TEMPLATE_NAME,
                                                                                     OutGameManager::overlayCanvas());
  ASSERT_NE(dialog, nullptr);
  // The rows keep the order of this list, so row 0 is c1 and row 1 is c2.
  dialog->Construct({OwnOrder("c1", 40, -60), OwnOrder("c2", 50, -60)});
  dialog->Open();
  ASSERT_TRUE(Until([&] { return dialog->isOpened(); }));
  EXPECT_TRUE(dialog->scrollRect->Enabled());
  ASSERT_EQ(dialog->missionListPanel->rows().size(), 2u);

  // A failed receipt keeps the order, so it can be tapped again.
  Reply(0, {}, 10080103);
  ASSERT_TRUE(dialog->missionListPanel->OnTapRow(1));
  // The tap creates the panel, so it has to be looked up in the scene. Held as a Ref, it also
  // tells when the panel has been destroyed.
  engine::Ref<SelfOrderRewardPanel> panel(engine::FindObjectOfType<SelfOrderRewardPanel>(false));
  ASSERT_TRUE(panel);
  // A panel opened from this list works on a closed mission and carries the order's id itself,
  // where the earlier tests set orderArea.
  EXPECT_TRUE(panel->isClosedMission());
  EXPECT_EQ(panel->missionID, "c2");
  ASSERT_TRUE(Until([&] { return !server.Requests().empty() && panel->isOpened(); }));
  Settle(10);
  for (auto* box : Boxes()) engine::Destroy(box->GetSceneObject());
  panel->Close();
  ASSERT_TRUE(Until([&] { return !panel; }));
  EXPECT_EQ(dialog->closedOwnerMissionList().size(), 2u);

  // Each value is the id still listed after the pass. The first pass receives c2 and leaves c1;
  // the second receives c1, and the empty entry stands for nothing being left.
  for (const std::string expected : {"c1", ""}) {
    SCOPED_TRACE(expected);
    server.ClearRequests();
    Reply(0, {});
    // Taps the last row: index 1 while two rows are listed, then index 0.
    ASSERT_TRUE(dialog->missionListPanel->OnTapRow(dialog->missionListPanel->rows().size() - 1));
    panel = engine::FindObjectOfType<SelfOrderRewardPanel>(false);
    ASSERT_TRUE(panel);
    ASSERT_TRUE(Until([&] { return panel->isSuccess() && panel->isOpened(); }));
    // The reward has been received by now, yet the list is unchanged: two orders in the first pass
    // and one in the second.
    EXPECT_EQ(dialog->closedOwnerMissionList().size(), expected.empty() ? 1u : 2u) << "still listed while its panel is up";
    panel->Close();
    ASSERT_TRUE(Until([&] { return !panel; }));
    // Skipped in the last pass, where the dialog closes itself and may be gone already, so its
    // list must not be read.
    if (!expected.empty()) {
      ASSERT_EQ(dialog->closedOwnerMissionList().size(), 1u);
      EXPECT_EQ(dialog->closedOwnerMissionList()[0].orderMission()->order_mission_id, expected);
      EXPECT_EQ(dialog->missionListPanel->rows().size(), 1u);
    }
  }
  // The last one received closes the dialog.
  engine::Ref<ClosedOwnerMissionListDialog> alive(dialog);
  // Either end counts, destroyed or closed. The reference is tested first so that a destroyed
  // dialog is not read through the raw pointer.
  ASSERT_TRUE(Until([&] { return !alive || dialog->isClose(); }));
}

// Checks the row order as plain data first, then the texts the panel makes of it.
TEST_F(OrderListTest, PrizesComeByKindWithTitlesAndReverseOnceCleared) {
  auto reward = [](int32_t id, int32_t type, int32_t amount) {
    auto row = std::make_shared<Master::mst_mission_rewards>();
    row->id = id;
    row->mst_mission_id = 501;
    row->reward_type = type;
    row->item_type = static_cast<int32_t>(GameDefine::MasterItemType::Materials);
    row->each_id = 30 + id;
    row->amount = amount;
    return row;
  };
  master.Apply();
  auto& rows = Master::MasterData::Mission()->mst_mission_rewards;
  // The kinds are mixed on purpose: kind 2 has rewards 1 and 3 with another kind between them, so
  // grouping has to bring them together.
  rows = {reward(1, 2, 5), reward(2, 1, 7), reward(3, 2, 9), reward(4, 4, 1)};
  using Data = MissionPrizeListContentData;
  // Reduces the rows to pairs that can be compared. A title gives 0 without its rewardMaster being
  // looked at.
  auto shape = [](const std::vector<Data>& list) {
    std::vector<std::pair<int32_t, int32_t>> out;  // kind, reward id (0 for a title)
    for (const Data& d : list) out.emplace_back(d.rewardType, d.isTitle ? 0 : d.rewardMaster->id);
    return out;
  };
  // Kinds ascend, and within a kind the rewards keep their table order. Each kind starts with its
  // title, so four rewards of three kinds make seven rows.
  EXPECT_EQ(shape(MissionPrizeList::BuildRows(501, false)),
            (std::vector<std::pair<int32_t, int32_t>>{{1, 0}, {1, 2}, {2, 0}, {2, 1}, {2, 3}, {4, 0}, {4, 4}}));
  // Not the plain list read backwards: the kinds and the rewards inside them are reversed, 3 now
  // before 1, but each title still comes before its rewards.
  EXPECT_EQ(shape(MissionPrizeList::BuildRows(501, true)),
            (std::vector<std::pair<int32_t, int32_t>>{{4, 0}, {4, 4}, {2, 0}, {2, 3}, {2, 1}, {1, 0}, {1, 2}}));

  MissionPrizePanel* panel = MissionPrizePanel::OpenFor(501);
  ASSERT_NE(panel, nullptr);
  // The uncleared order from above: titles at 0, 2 and 5, rewards 2, 1, 3 and 4 at 1, 3, 4 and 6.
  // Row 1 is therefore reward 2 with its amount of 7.
  const auto& shown = panel->_PRIZE_LIST->rows();
  ASSERT_EQ(shown.size(), 7u);
  EXPECT_EQ(shown[0]->titileText->GetText(), "m_first_reward");
  EXPECT_TRUE(shown[0]->titleRoot->ActiveSelf());
  EXPECT_FALSE(shown[1]->titleRoot->ActiveSelf());
  EXPECT_EQ(shown[1]->_COUNT->GetText(), "7");
  EXPECT_EQ(shown[2]->titileText->GetText(), "m_drop_reward");
  EXPECT_EQ(shown[5]->titileText->GetText(), "") << "a kind without a label";
  EXPECT_EQ(shown[6]->_FIRST_TIME_PRIZE->GetText(), "m_m_prize_first");
  EXPECT_NE(shown[6]->qoIcon(), nullptr);
}

}  // namespace
}  // namespace OutGame::Mission::testing
