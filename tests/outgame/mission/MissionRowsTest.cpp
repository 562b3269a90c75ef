/*
 * Checks the rules that turn master rows and server lists into what the mission screens show: area
 * rows, mission rows and the boss panel. SetUp only collects the rows; a test that reads them
 * calls Apply itself, and so can add more beforehand. AreaList and MissionList first make entries
 * from the lists, then MakeRowView turns one entry into labels, texts and button states. Because
 * the view reads the current lists, a test can change them between two views of the same entry.
 */
#include <gtest/gtest.h>

#include "data/records/MissionCheckRecord.h"
#include "flow/GameManager.h"
#include "net/models/EntityOwnerOrderMission.h"
#include "net/models/EntityUserDeck.h"
#include "net/models/EntityUserProfile.h"
#include "outgame/mission/AreaList.h"
#include "outgame/mission/BossPanel.h"
#include "outgame/mission/MissionList.h"
#include "outgame/mission/MissionUtility.h"
#include "tests/outgame/mission/MissionFixture.h"
#include "tests/support/EngineTest.h"

namespace OutGame::Mission::testing {
namespace {

using GameDefine::AreaType;
using GameDefine::MissionDifficulty;
using GameDefine::MissionType;

class MissionRowsTest : public engine::testing::EngineTest {
 protected:
  // Story kind 7 in Normal (10) and Hard (11); kind 8 only in Normal (20); an event (30), an
  // ordinary order area (40).
  void SetUp() override {
    EngineTest::SetUp();
    // Apply is left to the tests. Missions 401 and 402 are Mines and 403 is Others, which places
    // them in different order lists of area 40.
    master.Area({10, AreaType::ScenarioMission, 1, 7})
        .Area({11, AreaType::ScenarioMission, 2, 7})
        .Area({20, AreaType::ScenarioMission, 1, 8})
        .Area({30, AreaType::EventMission, 0, 9})
        .Area({40, AreaType::OrdinaryOrder, 0, 10})
        .Mission({101, 10})
        .Mission({102, 10})
        .Mission({111, 11})
        .Mission({201, 20})
        .Mission({301, 30})
        .Mission({401, 40, MissionType::Mines})
        .Mission({402, 40, MissionType::Mines})
        .Mission({403, 40, MissionType::Others});
  }

  MissionMaster master;
  ServerLists lists;
};

// Kind 7 has two Hard rows, 11 and 12, and the earlier one is returned. The result 0 means that no
// row fits, either because the kind has no such mode or because the kind is unknown.
TEST_F(MissionRowsTest, AreaVariantOfADifficultyIsTheFirstOfItsKindAndMode) {
  master.Area({12, AreaType::ScenarioMission, 2, 7});  // a second Hard row of kind 7, later in master order
  master.Apply();
  EXPECT_EQ(MissionUtility::GetAreaID(MissionDifficulty::Normal, 7), 10);
  EXPECT_EQ(MissionUtility::GetAreaID(MissionDifficulty::Hard, 7), 11);
  EXPECT_EQ(MissionUtility::GetAreaID(MissionDifficulty::Hard, 8), 0);
  EXPECT_EQ(MissionUtility::GetAreaID(MissionDifficulty::Normal, 99), 0);
}

TEST_F(MissionRowsTest, TheIndexFollowsANewMasterTable) {
  master.Apply();
  // Looks up once before the swap, so that an index kept from the old table would give 0 again
  // below. With the new table the same question has to give 21.
  EXPECT_EQ(MissionUtility::GetAreaID(MissionDifficulty::Hard, 8), 0);
  MissionMaster other;
  other.Area({21, AreaType::ScenarioMission, 2, 8}).Mission({211, 21}).Apply();
  EXPECT_EQ(MissionUtility::GetAreaID(MissionDifficulty::Hard, 8), 21);
  ASSERT_EQ(MissionUtility::MissionsOfArea(21).size(), 1U);
  EXPECT_TRUE(MissionUtility::MissionsOfArea(10).empty());
}

TEST_F(MissionRowsTest, ClearTimeComesFromTheListOfTheMissionsKind) {
  master.Apply();
  // One mission of each kind is cleared in its own list: 101 in the story list, 301 in the event
  // list and 401 in the order list.
  lists.Story(1, Record_(10, {101, 102}, {101}))
      .Event(Record_(30, {301}, {301}))
      .Order(AreaType::OrdinaryOrder, Record_<Models::EntityOrderArea>(40, {401}, {401}));
  EXPECT_TRUE(MissionUtility::IsMissionCleared(101));
  EXPECT_FALSE(MissionUtility::IsMissionCleared(102));   // listed, not cleared
  EXPECT_FALSE(MissionUtility::IsMissionCleared(111));   // no Hard list
  EXPECT_TRUE(MissionUtility::IsMissionCleared(301));
  EXPECT_TRUE(MissionUtility::IsMissionCleared(401));
  EXPECT_FALSE(MissionUtility::IsMissionCleared(999));   // no master row
  // The master row of 401 is still there, so the answer now depends on the missing list alone.
  GameData::SetOrdinaryOrderAreaList(nullptr);
  EXPECT_FALSE(MissionUtility::IsMissionCleared(401));   // the order area is not in the lists
}

TEST_F(MissionRowsTest, RequiredCharactersMustAllSitInTheDeck) {
  master.Apply();
  // The last mission added in SetUp is 403. It now asks for 5 and 7 together, so a deck with only
  // 7 fails. Adding 5 in the third place passes, as the place in the deck does not matter.
  master.LastMission().need_character_id_1 = 5;
  master.LastMission().need_person_id_2 = 7;
  Models::EntityUserDeck deck;
  deck.mst_character_id1 = 7;
  EXPECT_FALSE(MissionUtility::ConfirmMissionCondition(403, deck));
  deck.mst_character_id3 = 5;
  EXPECT_TRUE(MissionUtility::ConfirmMissionCondition(403, deck));
  EXPECT_TRUE(MissionUtility::ConfirmMissionCondition(101, deck));   // none required
  EXPECT_FALSE(MissionUtility::ConfirmMissionCondition(999, deck));  // no master row
}

// --- area rows -----------------------------------------------------------------------------

TEST_F(MissionRowsTest, StoryRowShowsEachDifficultyAndLocksWithoutMissions) {
  master.Apply();
  // Area 20 is listed without missions, which locks its row. Difficulty 2 has a list without
  // areas, while difficulty 3 has no list.
  lists.Story(1, Record_(10, {101, 102}, {101})).Story(1, Record_(20, {})).EmptyStory(2);
  const auto entries = AreaList::MakeStoryEntries(MissionTabKind::Scenario);
  ASSERT_TRUE(entries);
  // Areas 10 and 11 share kind 7 and make one row with a label for each difficulty, so only two
  // rows remain.
  ASSERT_EQ(entries->size(), 2U);
  EXPECT_TRUE((*entries)[0].isUnlocked);
  EXPECT_FALSE((*entries)[1].isUnlocked);

  const AreaRowView open = AreaList::MakeRowView((*entries)[0], nullptr, *At(2026, 6, 1));
  EXPECT_EQ(open.kind, AreaRowKind::Scenario);
  EXPECT_FALSE(open.locked);
  EXPECT_TRUE(open.buttonReacts);
  // Normal lists two missions, uncleared area: no label; Hard's list lacks the area: locked;
  // no Expert list at all: left as it was.
  EXPECT_EQ(open.states, (std::vector<AreaStateLabel>{AreaStateLabel::Hidden, AreaStateLabel::Locked,
                                                       AreaStateLabel::Locked}));
  EXPECT_EQ(open.image, "area_10");

  const AreaRowView locked = AreaList::MakeRowView((*entries)[1], nullptr, *At(2026, 6, 1));
  EXPECT_TRUE(locked.locked);
  EXPECT_FALSE(locked.buttonReacts);
}

TEST_F(MissionRowsTest, ScenarioStateTable) {
  master.Apply();
  // The Cleared label depends on the area's own time, which Record_ does not set from the
  // missions.
  auto cleared = Record_(11, {111});
  cleared->cleared_at = At(2026, 1, 1);
  lists.Story(1, Record_(10, {101})).Story(2, cleared).Story(1, Record_(20, {201, 202})).EmptyStory(3);
  // Area 999 is missing from the Normal list as well, yet gives Unchanged and not Locked, because
  // it has no master row. Locked needs a known area and an existing list that lacks it, as with
  // area 10 in difficulty 3.
  struct Case {
    int difficulty, area;
    bool played;
    AreaStateLabel expected;
  } cases[] = {
      {1, 10, false, AreaStateLabel::New},      // one mission, not played
      {1, 10, true, AreaStateLabel::Hidden},    // played already
      {2, 11, false, AreaStateLabel::Cleared},  // the area's clear time
      {1, 20, false, AreaStateLabel::Hidden},   // two missions, not cleared
      {3, 10, false, AreaStateLabel::Locked},   // the difficulty's list lacks the area
      {1, 999, false, AreaStateLabel::Unchanged},
  };
  for (const Case& c : cases)
    EXPECT_EQ(AreaList::ScenarioAreaState(c.difficulty, c.area, c.played), c.expected)
        << c.difficulty << "/" << c.area;
  // Without story lists there is nothing to judge by, so even area 10 gives Unchanged.
  GameData::SetStoryAreaLists(nullptr);
  EXPECT_EQ(AreaList::ScenarioAreaState(1, 10, false), AreaStateLabel::Unchanged);
}

TEST_F(MissionRowsTest, NewIconGoesOnceEveryMissionOfTheRowIsCheckedAndComesBackWithANewOne) {
  master.Apply();
  lists.Story(1, Record_(10, {101})).Story(2, Record_(11, {111}));
  data::record::MissionCheckRecord record;
  const auto entries = AreaList::MakeStoryEntries(MissionTabKind::Scenario);
  ASSERT_TRUE(entries && entries->size() == 1);
  AreaRowView view = AreaList::MakeRowView(entries->front(), &record, *At(2026, 6, 1));
  // The ids are gathered over the difficulties of the row: 101 from Normal and 111 from Hard.
  EXPECT_EQ(view.missionIDs, (std::vector<int32_t>{101, 111}));
  EXPECT_TRUE(view.showNewIcon);
  // Stores both ids, so nothing unchecked is left and the icon goes. Once 102 is listed, one id is
  // missing from the record and the icon returns.
  record.AddID(view.missionIDs);  // the tap
  EXPECT_FALSE(AreaList::MakeRowView(entries->front(), &record, *At(2026, 6, 1)).showNewIcon);
  lists.Story(1, Record_(10, {101, 102}));  // the server opens another mission
  EXPECT_TRUE(AreaList::MakeRowView(entries->front(), &record, *At(2026, 6, 1)).showNewIcon);
}

TEST_F(MissionRowsTest, PlayedAreasComeFromTheGameManager) {
  master.Apply();
  lists.Story(1, Record_(10, {101}));
  // The manager is not passed to MakeRowView, which finds it by itself. The test therefore only
  // has to create one in the scene.
  auto* manager = engine::SceneObject::Create("GameManager")->AddComponent<app::GameManager>();
  const auto entries = AreaList::MakeStoryEntries(MissionTabKind::Scenario);
  EXPECT_EQ(AreaList::MakeRowView(entries->front(), nullptr, *At(2026, 6, 1)).states.front(), AreaStateLabel::New);
  // Keyed by area id. Area 10 has a single uncleared mission, so New turns to Hidden as soon as it
  // counts as played.
  manager->playedArea()[10] = true;
  EXPECT_EQ(AreaList::MakeRowView(entries->front(), nullptr, *At(2026, 6, 1)).states.front(), AreaStateLabel::Hidden);
}

TEST_F(MissionRowsTest, EventRowEndsAMinuteBeforeMidnightOfTheFirst) {
  master.Apply();
  lists.Event(Record_(30, {301}));
  auto events = AreaList::MakeStoryEntries(MissionTabKind::Event);
  ASSERT_TRUE(events && events->size() == 1);
  events->front().masterArea->is_show_end_at = true;
  // The text shows one minute less than the stored end: midnight of 1 July becomes 30 June 23:59,
  // so the date shown is the last full day of the event.
  events->front().masterArea->end_at = "2026-07-01 00:00:00";
  const AreaRowView view = AreaList::MakeRowView(events->front(), nullptr, *At(2026, 6, 1));
  EXPECT_EQ(view.kind, AreaRowKind::Event);
  EXPECT_TRUE(view.showEndAt);
  EXPECT_EQ(view.endAtText, "2026/06/30 23:59c_whet");
  // The end time is still stored; the flag alone decides whether there is a text.
  events->front().masterArea->is_show_end_at = false;
  EXPECT_EQ(AreaList::MakeRowView(events->front(), nullptr, *At(2026, 6, 1)).endAtText, "");
}

TEST_F(MissionRowsTest, SupportOrderRowsCarryTheOwnerAndStopReactingAtTheirClose) {
  master.Apply();
  auto area = std::make_shared<Models::EntityOrderArea>();
  area->area_id = 40;
  auto open = SupportOrder("o1", 40, "alice");
  // The close itself no longer counts as open: at 11:00 the button reacts, at 12:00 sharp it does
  // not.
  open->closed_at = At(2026, 6, 1, 12);
  open->detail->profile = std::make_shared<Models::EntityUserProfile>();
  open->detail->profile->comment = "hi";
  area->support_missions.emplace({open, SupportOrder("o2", 40, "bob")});
  lists.Order(AreaType::OrdinaryOrder, area);
  AreaLineup order;
  // The lineup names the order list by its type and the area through the order's area_id. The rows
  // then come from the support missions of that area, not from this one order.
  order.areaType = AreaType::OrdinaryOrder;
  order.orderArea = open;
  const auto entries = AreaList::MakeOrderEntries(order);
  ASSERT_EQ(entries.size(), 2U);
  EXPECT_EQ(entries[0].orderArea->order_mission_id, "o1");
  EXPECT_TRUE(entries[0].isUnlocked);

  AreaRowView before = AreaList::MakeRowView(entries[0], nullptr, *At(2026, 6, 1, 11));
  EXPECT_EQ(before.kind, AreaRowKind::Order);
  EXPECT_EQ(before.userName, "<b>alice</b>");
  EXPECT_EQ(before.userComment, "hi");
  EXPECT_TRUE(before.buttonReacts);
  EXPECT_FALSE(AreaList::MakeRowView(entries[0], nullptr, *At(2026, 6, 1, 12)).buttonReacts);

  // The list holds this same record, so clearing it here empties the rows of the next call.
  area->support_missions->clear();
  EXPECT_TRUE(AreaList::MakeOrderEntries(order).empty());
}

TEST_F(MissionRowsTest, RelationshipIconTable) {
  // Each combination has its own result; -1 is the one for neither and so cannot be taken for icon
  // 0.
  EXPECT_EQ(AreaList::RelationshipIcon(true, true), 2);
  EXPECT_EQ(AreaList::RelationshipIcon(true, false), 1);
  EXPECT_EQ(AreaList::RelationshipIcon(false, true), 0);
  EXPECT_EQ(AreaList::RelationshipIcon(false, false), -1);
}

TEST_F(MissionRowsTest, LastAreaIsTheRememberedOneOrTheLastOfTheLeadingOpenRows) {
  master.Apply();
  lists.Story(1, Record_(10, {101})).Story(1, Record_(20, {201})).Story(1, Record_(25, {}));
  // Area 25 joins the table after the first Apply, so the table is applied again. It is listed
  // without missions and forms the locked third row.
  master.Area({25, AreaType::ScenarioMission, 1, 11}).Apply();
  const auto entries = *AreaList::MakeStoryEntries(MissionTabKind::Scenario);
  // With nothing remembered, the open rows are counted from the top: 10 and 20 are open and 25 is
  // locked, so the result is index 1 with area 20 to remember.
  AreaList::LastArea last = AreaList::SetLastSelectedArea(entries, 0);
  EXPECT_EQ(last.index, 1);
  EXPECT_EQ(last.rememberAreaID, 20);
  // A remembered area is found even if its row is locked, and there is nothing new to remember.
  last = AreaList::SetLastSelectedArea(entries, 25);
  EXPECT_EQ(last.index, 2);
  EXPECT_FALSE(last.rememberAreaID);
  EXPECT_EQ(AreaList::SetLastSelectedArea(entries, 77).index, 0);  // no longer listed: no scroll
  EXPECT_EQ(AreaList::SetLastSelectedArea({}, 0).index, 0);
}

TEST_F(MissionRowsTest, OnlyPlainSpriteNamesReachABundle) {
  EXPECT_TRUE(IsPlainAssetName("area_10"));
  EXPECT_FALSE(IsPlainAssetName(""));
  EXPECT_FALSE(IsPlainAssetName("../secret"));
  EXPECT_FALSE(IsPlainAssetName("a/b"));
  master.Apply();
  lists.Story(1, Record_(10, {101}));
  auto entries = *AreaList::MakeStoryEntries(MissionTabKind::Scenario);
  // The entry shares the master row, so this changes the name MakeRowView reads. A name that is
  // not plain leaves the image empty.
  entries.front().masterArea->area_image1 = "../../etc";
  EXPECT_EQ(AreaList::MakeRowView(entries.front(), nullptr, *At(2026, 6, 1)).image, "");
}

// --- mission rows --------------------------------------------------------------------------

TEST_F(MissionRowsTest, StaminaCheckTable) {
  // The limit is compared first: a cost of 60 can never be met with a limit of 50. A cost of 30
  // fits the limit but exceeds the 20 held, so recovery is offered. An equal amount is enough, and
  // so is zero against zero.
  struct Case {
    int cost, stamina, limit;
    StaminaCheck expected;
  } cases[] = {
      {60, 50, 50, StaminaCheck::OverLimit},
      {30, 20, 50, StaminaCheck::Recovery},
      {20, 20, 50, StaminaCheck::ToDeck},
      {0, 0, 0, StaminaCheck::ToDeck},
  };
  for (const Case& c : cases)
    EXPECT_EQ(MissionList::CheckStamina(c.cost, c.stamina, c.limit), c.expected) << c.cost << "/" << c.stamina;
}

TEST_F(MissionRowsTest, MissionListFollowsTheDifficultysList) {
  master.Apply();
  lists.Story(1, Record_(10, {101}, {101})).Story(2, Record_(11, {111}));
  auto normal = MissionList::MakeMissionList(10, MissionDifficulty::Normal);
  ASSERT_TRUE(normal);
  // The master table has 101 and 102 for area 10, but the server lists only 101. Both get a row,
  // the second one locked.
  ASSERT_EQ(normal->size(), 2U);
  EXPECT_TRUE((*normal)[0].isUnlocked);
  EXPECT_FALSE((*normal)[1].isUnlocked);
  const MissionRowView cleared = MissionList::MakeRowView((*normal)[0], MissionDifficulty::Normal, false, false, nullptr);
  EXPECT_EQ(cleared.state, MissionStateLabel::Cleared);
  // The default cost of MissionRow, as text.
  EXPECT_EQ(cleared.stamina, "10");
  EXPECT_EQ(cleared.colorIndex, 0);
  const MissionRowView locked = MissionList::MakeRowView((*normal)[1], MissionDifficulty::Normal, false, false, nullptr);
  EXPECT_EQ(locked.state, MissionStateLabel::Hidden);
  EXPECT_TRUE(locked.locked);
  EXPECT_FALSE(locked.buttonReacts);

  const MissionRowView hard = MissionList::MakeRowView(
      MissionList::MakeMissionList(11, MissionDifficulty::Hard)->front(), MissionDifficulty::Hard, false, false, nullptr);
  // Mission 111 is open but not cleared, hence New. The color follows the difficulty: 0 for
  // Normal, 1 for Hard.
  EXPECT_EQ(hard.state, MissionStateLabel::New);
  EXPECT_EQ(hard.colorIndex, 1);
  EXPECT_FALSE(MissionList::MakeMissionList(11, MissionDifficulty::Expert));  // no such list: keep the old rows
  EXPECT_FALSE(MissionList::MakeMissionList(999, MissionDifficulty::Normal));
}

TEST_F(MissionRowsTest, RereadButtonStates) {
  master.Apply();
  lists.Story(1, Record_(10, {101, 102}, {101}));
  const auto entries = *MissionList::MakeMissionList(10, MissionDifficulty::Normal);
  // The two flags before the last argument drive the button. With neither it is hidden; with only
  // the first it shows for 102 without reacting; with only the second it reacts for 101.
  EXPECT_EQ(MissionList::MakeRowView(entries[1], MissionDifficulty::Normal, false, false, nullptr).reread,
            RereadButton::Hidden);
  EXPECT_EQ(MissionList::MakeRowView(entries[1], MissionDifficulty::Normal, true, false, nullptr).reread,
            RereadButton::ShownInactive);
  EXPECT_EQ(MissionList::MakeRowView(entries[0], MissionDifficulty::Normal, false, true, nullptr).reread,
            RereadButton::Reacting);
}

TEST_F(MissionRowsTest, ARunningOwnOrderLocksItsSiblings) {
  master.Apply();
  auto area = Record_<Models::EntityOrderArea>(40, {401, 402, 403});
  lists.Order(AreaType::OrdinaryOrder, area);
  // The flag chooses by mission type: true gives the two Mines missions 401 and 402, false gives
  // 403.
  const auto own = *MissionList::MakeOrderList(40, true);
  ASSERT_EQ(own.size(), 2U);
  EXPECT_EQ(MissionList::MakeOrderList(40, false)->size(), 1U);
  EXPECT_TRUE(MissionList::MakeRowView(own[1], MissionDifficulty::Normal, false, false, area.get()).buttonReacts);
  area->owner_mission = std::make_shared<Models::EntityOwnerOrderMission>();
  // Marks 401 as the running order. Its own row keeps reacting while the row of 402 stops,
  // although 402 reacted just before with the same entry.
  area->owner_mission->mission_id = 401;
  EXPECT_TRUE(MissionList::MakeRowView(own[0], MissionDifficulty::Normal, false, false, area.get()).buttonReacts);
  EXPECT_FALSE(MissionList::MakeRowView(own[1], MissionDifficulty::Normal, false, false, area.get()).buttonReacts);
}

TEST_F(MissionRowsTest, LastMissionIndex) {
  master.Apply();
  lists.Story(1, Record_(10, {101, 102}));
  const auto all = *MissionList::MakeMissionList(10, MissionDifficulty::Normal);
  // A mission given by id wins: 102 sits at index 1. An id of 0 means none is given.
  EXPECT_EQ(MissionList::LastSelectedMissionIndex(all, 102, true, false), 1);
  EXPECT_EQ(MissionList::LastSelectedMissionIndex(all, 0, true, true), 1);   // all open, the remembered area
  EXPECT_EQ(MissionList::LastSelectedMissionIndex(all, 0, true, false), 0);  // all open, another area
  // Now 102 is locked, so not all rows are open and the list starts at the top.
  lists.Story(1, Record_(10, {101}));
  const auto first = *MissionList::MakeMissionList(10, MissionDifficulty::Normal);
  EXPECT_EQ(MissionList::LastSelectedMissionIndex(first, 0, true, false), 0);
}

// --- boss panel ----------------------------------------------------------------------------

TEST_F(MissionRowsTest, BossWeaknessesFillFromTheFirstIcon) {
  // Category 5 has physics type 2 and one weakness, 3; category 6 has physics type 4 and no
  // weakness.
  master.Monster(5, 2, 3, -1).Monster(6, 4, -1, -1).Apply();
  using Kind = WeakIcon::Kind;
  BossView view = MissionBossPanel::MakeView(5, 80);
  // The unused second weakness leaves no gap, so the attack type icon directly follows the element
  // icon.
  EXPECT_EQ(view.weakIcons, (std::vector<WeakIcon>{{Kind::Element, 3}, {Kind::AttackType, 3}}));
  EXPECT_EQ(view.spriteId, 5);
  // The id is padded to three digits, so 5 becomes 005.
  EXPECT_EQ(view.name, "vorrak_005");
  EXPECT_TRUE(MissionBossPanel::MakeView(6, 80).weakIcons.empty());
  // An unknown category falls back to id 0 for both name and sprite and has no icons.
  view = MissionBossPanel::MakeView(77, 80);  // no category row
  EXPECT_EQ(view.name, "vorrak_000");
  EXPECT_EQ(view.spriteId, 0);
  EXPECT_TRUE(view.weakIcons.empty());
}

TEST_F(MissionRowsTest, BossPanelHidesTheIconsItDoesNotFill) {
  master.Monster(5, 2, 3, -1).Apply();
  auto* panel = engine::SceneObject::Create("Boss")->AddComponent<MissionBossPanel>();
  // Gives each icon a scene object of its own, since the panel shows or hides an icon through that
  // object. Category 5 fills two of the three, so only the last one has to go inactive.
  for (int i = 0; i < 3; ++i)
    panel->weakicon.emplace_back(engine::SceneObject::Create("Weak" + std::to_string(i))->AddComponent<engine::Image>());
  panel->UpdateContents(5, 80);
  EXPECT_TRUE(panel->weakicon[0]->GetSceneObject()->ActiveSelf());
  EXPECT_TRUE(panel->weakicon[1]->GetSceneObject()->ActiveSelf());
  EXPECT_FALSE(panel->weakicon[2]->GetSceneObject()->ActiveSelf());
}

}  // namespace
}  // namespace OutGame::Mission::testing
