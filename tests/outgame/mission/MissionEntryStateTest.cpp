/*
 * Checks how a jump request or a finished mission changes the fields of MissionEntryState, and
 * when a scene change is asked for. SetUp publishes the master tables, puts a recording scene
 * changer in the service slot and counts order refreshes. The tests then fill the server lists
 * they need, call a jump or ReturnFromResult, and read back the state, the counter and the
 * recorded changes. For jumps, story areas are looked up in the cached story list reply, while
 * event and order areas come from the GameData lists.
 */
#include <gtest/gtest.h>

#include <memory>

#include "app/ISceneChangeState.h"
#include "app/ServiceSlot.h"
#include "net/gameserver/api/Stories.h"
#include "net/models/CommonResponse.h"
#include "net/models/ResponseStoryList.h"
#include "outgame/lobby/LobbyRouter.h"
#include "outgame/mission/MissionEntryState.h"
#include "tests/outgame/LobbyShellFixture.h"
#include "tests/outgame/mission/MissionFixture.h"
#include "tests/support/EngineTest.h"

namespace OutGame::Mission::testing {
namespace {

using GameDefine::AreaType;
using GameDefine::MissionType;

class MissionEntryStateTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Must be in place before a jump, because the tests read scene changes from this log.
    app::ServiceSlot<app::ISceneChangeState>::Set(changer);
    LobbyRouter::Instance().refreshOrderList.Set([this] { ++orderRefreshes; });
    // Areas 10 and 11 share kind 7 in modes 1 and 2. Area 60 has a type that no server list
    // covers. Apply comes last because it publishes the collected rows.
    master.Area({10, AreaType::ScenarioMission, 1, 7})
        .Area({11, AreaType::ScenarioMission, 2, 7})
        .Area({20, AreaType::ScenarioMission, 1, 8})
        .Area({30, AreaType::EventMission, 0, 9})
        .Area({40, AreaType::OrdinaryOrder, 0, 10})
        .Area({50, AreaType::LimitedOrder, 0, 11})
        .Area({60, AreaType::Tutorial, 0, 12})
        .Mission({101, 10})
        .Mission({102, 10})
        .Mission({111, 11})
        .Mission({201, 20})
        .Mission({301, 30})
        .Mission({401, 40, MissionType::Mines})
        .Apply();
  }

  // The last story list reply holds these areas.
  static void LastStoryList(std::initializer_list<int32_t> areas) {
    using Reply = Models::CommonResponse<Models::ResponseStoryList>;
    auto reply = std::make_shared<Reply>();
    reply->message = std::make_shared<Models::ResponseStoryList>();
    // Creates the list even when no areas are given, so the reply then holds an empty list and not
    // a missing one.
    reply->message->list.emplace();
    // A record without missions is enough here: the jump to area 10 is accepted on its id alone.
    for (int32_t id : areas) reply->message->list->push_back(Record_(id, {}));
    Ostrel::Network::Api::Stories::List::SetCaching(true);
    ApiCore::Api<>::SetCacheData(typeid(Ostrel::Network::Api::Stories::List), std::any(reply));
  }

  // Returns a reference, so a test can preset a field and the code under test works on that same
  // object.
  static MissionEntryState& S() { return MissionEntryState::Get(); }
  std::vector<std::string> Scenes() const {
    std::vector<std::string> names;
    for (const auto& c : changer->changes) names.push_back(c.scene);
    return names;
  }

  std::shared_ptr<OutGame::testing::ChangerLog> changer = std::make_shared<OutGame::testing::ChangerLog>();
  // Grows for as long as the fixture lives, so tests that loop over cases set it back to 0 for
  // each one.
  int orderRefreshes = 0;
  MissionMaster master;
  ServerLists lists;
};

// Area 0 is no jump target. It drops isDirectMode but leaves isOrder and the requested area 40 as
// they were, and no scene is requested.
TEST_F(MissionEntryStateTest, AreaZeroOnlyClearsTheDirectMode) {
  S().isDirectMode = true;
  S().isOrder = true;
  S().directRequestedAreaID = 40;
  EXPECT_FALSE(app::ServiceSlot<app::IDisplayRouteTargets>::Get()->JumpToMissionSelect(0));
  EXPECT_FALSE(S().isDirectMode);
  EXPECT_TRUE(S().isOrder);
  EXPECT_EQ(S().directRequestedAreaID, 40);
  EXPECT_TRUE(changer->changes.empty());
}

TEST_F(MissionEntryStateTest, AreaJumpsByTypeOfTheListedArea) {
  LastStoryList({10});
  lists.Event(Record_(30, {301}))
      .Order(AreaType::OrdinaryOrder, Record_<Models::EntityOrderArea>(40, {}))
      .Order(AreaType::LimitedOrder, Record_<Models::EntityOrderArea>(50, {}));
  struct Case {
    int32_t area;
    bool taken, order;
    int refreshes;
  } cases[] = {{10, true, false, 0}, {40, true, true, 1}, {30, true, false, 0}, {50, true, true, 1}};
  for (const Case& c : cases) {
    orderRefreshes = 0;
    // Starts at the opposite of the expected value, so a jump that left the field alone would
    // fail. Area 40 goes from false to true with one refresh, area 30 from true to false with
    // none.
    S().isOrder = !c.order;
    EXPECT_EQ(MissionEntryState::JumpToMissionSelect(c.area), c.taken) << c.area;
    EXPECT_TRUE(S().isDirectMode);
    EXPECT_EQ(S().isOrder, c.order) << c.area;
    EXPECT_EQ(S().directRequestedAreaID, c.area);
    EXPECT_EQ(orderRefreshes, c.refreshes) << c.area;
  }
  // The log is not cleared between cases, so the four accepted jumps leave four entries.
  EXPECT_EQ(Scenes(), (std::vector<std::string>(4, "SceneMission")));
}

// The refusals differ in what they touch. Area 20 has a master row but is not in the last reply,
// so isDirectMode is cleared. Area 999 has no master row, so the call ends before changing it.
TEST_F(MissionEntryStateTest, AnAreaTheServerDoesNotListIsRefused) {
  LastStoryList({10});
  S().isDirectMode = true;
  S().isOrder = true;
  EXPECT_FALSE(MissionEntryState::JumpToMissionSelect(20));  // a story area missing from the last list
  EXPECT_FALSE(S().isDirectMode);
  EXPECT_TRUE(S().isOrder);
  S().isDirectMode = true;
  EXPECT_FALSE(MissionEntryState::JumpToMissionSelect(999));  // no master row: untouched
  EXPECT_TRUE(S().isDirectMode);
  EXPECT_FALSE(MissionEntryState::JumpToMissionSelect(60));  // a type without a list
  EXPECT_FALSE(MissionEntryState::JumpToMissionSelect(40));  // no order list fetched
  EXPECT_TRUE(changer->changes.empty());
  // The stored reply still lists area 10; with caching off it no longer counts.
  Ostrel::Network::Api::Stories::List::SetCaching(false);
  EXPECT_FALSE(MissionEntryState::JumpToMissionSelect(10));  // no story list at all
}

// The starting tab 9 is a value no accepted type produces, so a refused type can be seen to leave
// it alone. Types 2 and 4 switch to order mode and refresh the orders once, types 1 and 3 do
// neither.
TEST_F(MissionEntryStateTest, TypeJumpsChooseModeAndTab) {
  struct Case {
    int type;
    bool taken, order;
    int tab, refreshes;
  } cases[] = {{0, false, false, 9, 0}, {5, false, false, 9, 0}, {1, true, false, 0, 0},
               {2, true, true, 1, 1},   {3, true, false, 1, 0},  {4, true, true, 0, 1}};
  for (const Case& c : cases) {
    orderRefreshes = 0;
    S().isOrder = false;
    S().directRequestedAreaTabIndex = 9;
    changer->changes.clear();
    // The cast picks the overload that takes a type; the overload for an area id has the same
    // name.
    EXPECT_EQ(app::ServiceSlot<app::IDisplayRouteTargets>::Get()->JumpToMissionSelect(static_cast<AreaType>(c.type)),
              c.taken)
        << c.type;
    EXPECT_EQ(S().isOrder, c.order) << c.type;
    EXPECT_EQ(S().directRequestedAreaTabIndex, c.tab) << c.type;
    EXPECT_EQ(orderRefreshes, c.refreshes) << c.type;
    EXPECT_EQ(changer->changes.size(), c.taken ? 1U : 0U) << c.type;
  }
}

TEST_F(MissionEntryStateTest, TheRouterSetsTheMode) {
  app::ServiceSlot<app::IDisplayRouteTargets>::Get()->SetMissionIsOrder(true);
  EXPECT_TRUE(S().isOrder);
  app::ServiceSlot<app::IDisplayRouteTargets>::Get()->SetMissionIsOrder(false);
  EXPECT_FALSE(S().isOrder);
}

TEST_F(MissionEntryStateTest, ResultReturns) {
  // Area 11 is listed without missions, which makes 111 a known mission that is not open yet.
  lists.Story(1, Record_(10, {101, 102})).Story(1, Record_(20, {201})).Story(2, Record_(11, {}));
  lists.Order(AreaType::OrdinaryOrder, Record_<Models::EntityOrderArea>(40, {401}));
  struct Case {
    const char* name;
    int32_t target, played;
    bool retry;
    bool forResult, newArea, order;
    int32_t mission;
  } cases[] = {
      {"no next mission", 0, 101, false, false, false, false, 0},
      {"next in the area", 102, 101, false, true, false, false, 102},
      {"next in another area", 201, 102, false, true, true, false, 201},
      {"next not open yet", 111, 102, false, false, false, false, 0},
      {"retry", 101, 101, true, true, false, false, 101},
      {"order next", 401, 101, false, true, true, true, 401},
      {"unknown played mission", 102, 999, false, false, false, false, 0},
  };
  for (const Case& c : cases) {
    // Leftovers from an earlier result. A return without a usable next mission has to wipe them:
    // target 111 ends with both flags false and mission 0 instead of 7.
    S().isDirectModeForResult = true;
    S().isNewArea = true;
    S().directRequestedMissionID = 7;
    S().isOrder = false;
    // A new area means that target and played mission lie in different areas: 201 after 102 goes
    // from area 10 to 20, while 102 after 101 stays in 10. An unknown played mission such as 999
    // discards even the open target 102.
    MissionEntryState::ReturnFromResult(c.target, c.played, c.retry);
    EXPECT_EQ(S().isDirectModeForResult, c.forResult) << c.name;
    EXPECT_EQ(S().isNewArea, c.newArea) << c.name;
    EXPECT_EQ(S().isOrder, c.order) << c.name;
    EXPECT_EQ(S().directRequestedMissionID, c.mission) << c.name;
    EXPECT_EQ(S().isRetry, c.retry) << c.name;
  }
  // ReturnFromResult only prepares the state; it requests no scene itself.
  EXPECT_TRUE(changer->changes.empty());
}

}  // namespace
}  // namespace OutGame::Mission::testing
