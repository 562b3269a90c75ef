// The battle result screen: the buttons its set-up shows, the strictly sequential presentation
// up to the button bar, and the ways back to the mission scene.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/flow/IBattleFlowServices.h"
#include "battle/presentation/BattlePresentation.h"
#include "engine/Debug.h"
#include "engine/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "flow/GameManager.h"
#include "net/models/EntityOwnerOrderMission.h"
#include "net/models/EntityUser.h"
#include "net/models/EntityUserCost.h"
#include "net/models/EntityUserDeck.h"
#include "net/models/EntityUserPrivate.h"
#include "net/player/User.h"
#include "outgame/mission/MissionEntryState.h"
#include "outgame/mission/ResultScenarioMission.h"
#include "tests/outgame/LobbyDialogFixture.h"
#include "tests/outgame/LobbyShellFixture.h"
#include "tests/outgame/mission/MissionFixture.h"
#include "app/TimeManager.h"
#include "app/IHelpDialogManager.h"
#include "app/ITutorialResultNext.h"
#include "app/text/GameTextManager.h"
#include "app/text/NameUtility.h"
#include "engine/ui/ScrollRect.h"
#include "net/models/EntityGetCharacters.h"
#include "net/models/EntityItemAcquireResult.h"
#include "net/models/EntityItemUnit.h"
#include "net/models/EntityUserDetail.h"
#include "net/models/EntityUserFriendParam.h"
#include "net/models/EntityUserRank.h"
#include "outgame/lobby/AutoCompositionResultDialog.h"
#include "outgame/mission/BossPanelDialogs.h"
#include "outgame/mission/ResultParts.h"
#include "outgame/mission/SelfOrderRewardPanel.h"
#include "ui/SinkButton.h"
#include "platform/DeviceClock.h"
#include "platform/ManualDeviceClock.h"
#include "tests/app/TextTestSupport.h"

namespace OutGame::Mission::testing {
namespace {

using Buttons = ResultScenarioMission::ResultButtons;
using OutGame::testing::ChangerLog;
using GameDefine::AreaType;
using GameDefine::MissionType;
using Ostrel::Network::User;
namespace Models = Ostrel::Network::Models;

// Hands a record to one of User's static Refresh functions through a temporary item source. T is
// deduced from both arguments, so the refresh function and the record have to agree on the model
// type.
template <class T>
void Put(void (*refresh)(User::IUserItemSource<T>&), std::shared_ptr<T> item) {
  // The refresh functions take the source by non-const reference, so it has to be a named local; a
  // temporary would not bind.
  User::ItemSource<T> source(std::move(item));
  refresh(source);
}

// Common ground for the result screen tests: a lobby, a finished-tutorial user with one deck, a
// small set of missions and a recorder for scene changes. A test usually calls Reward() and then
// Open(); Open() wires a bare screen by hand, while the derived fixtures let the battle open the
// lobby's own template.
class ResultScenarioMissionTest : public OutGame::testing::LobbyDialogTest {
 protected:
  void SetUp() override {
    LobbyDialogTest::SetUp();
    // Read before the lobby is made, so a fixture that wants the built-in template has to set the
    // flag before it calls this SetUp.
    if (!useCommittedTemplate) {
      // The template the battle's quit state instantiates: the screen alone, without parts.
      engine::SceneObject* screen = engine::SceneObject::CreateTemplate(ResultScenarioMission::TEMPLATE_NAME);
      screen->AddComponent<engine::RectTransform>();
      screen->AddComponent<ResultScenarioMission>();
      extra.emplace_back(screen);
    }
    MakeLobby();
    // Scene changes requested during the test end up in changer->changes, which the tests compare
    // with the exact list they expect.
    app::ServiceSlot<app::ISceneChangeState>::Set(changer);
    game = engine::SceneObject::Create("GameManager")->AddComponent<app::GameManager>();
    auto user = std::make_shared<Models::EntityUser>();
    user->id = "u1";
    Put(&User::RefreshUser, user);
    auto personal = std::make_shared<Models::EntityUserPrivate>();
    // With the flag set, Next takes the normal way to the mission scene. The tutorial test
    // replaces this record with one that has it cleared.
    personal->tutorial_done_flg = true;
    Put(&User::RefreshUserPrivate, personal);
    // 50 lies between the stamina costs used below: enough for a mission costing 10, too little
    // for one costing 80.
    Stamina(50);
    auto decks = std::make_shared<User::DeckMap>();
    auto deck = std::make_shared<Models::EntityUserDeck>();
    deck->number = 1;
    deck->mst_character_id1 = 7;
    deck->mst_character_id2 = 8;  // no entry in the rewards: no gauge
    decks->GetOrAdd(1) = deck;      // the third slot is empty
    User::SetDecks(decks);
    // Area 10 carries the story missions and area 40 the orders. Under an order, 401 (Mines) plays
    // the part of the player's own and 402 (Others) that of another player's. These rows take
    // effect with master.Apply(), which Open() calls itself and OpenFromBattle() leaves to the
    // test.
    master.Area({10, AreaType::ScenarioMission, 0, 1})
        .Area({40, AreaType::OrdinaryOrder, 0, 2})
        .Mission({101, 10, MissionType::Mission, 10})
        .Mission({102, 10, MissionType::Mission, 80})
        .Mission({401, 40, MissionType::Mines, 10})
        .Mission({402, 40, MissionType::Others, 10});
    // The entry state is reached through a global accessor, so an isOrder or a requested mission
    // left by an earlier test would change which buttons the screen shows.
    MissionEntryState::Get() = {};
  }

  // Puts a new cost record in place with a limit of 100. It can be called while a screen is open,
  // which the retry test uses to change the stamina between two clicks.
  static void Stamina(int amount) {
    auto cost = std::make_shared<Models::EntityUserCost>();
    cost->amount = amount;
    cost->amount_limit = 100;
    Put(&User::RefreshCost, cost);
  }

  // Rewards of mission `missionId` on deck 1: the player gains one level, character 7 half a bar.
  void Reward(int32_t missionId, bool scenario = false) {
    // A new object on each call, so flags and items a test adds to one reward do not carry over to
    // the next pass of a loop.
    auto reward = std::make_shared<Battle::BattleRewardData>();
    reward->missionID = missionId;
    reward->deckNumber = 1;
    reward->isScenario = scenario;
    reward->PlayerExpInfo = std::make_shared<Battle::BattleRewardData::UserRankExpInfo>(false, 5, 50, 50, 100);
    // The player goes from level 5 to level 6, which is why the tests expect the level text to
    // read 6 once the gauge has finished.
    reward->PlayerExpInfo->SetNextExp(6, 20, 100);
    Battle::BattleRewardData::ExpInfo character(7, 3, 40, 10, 100);
    // The bar starts at 10 of 100 and ends at 60 with the level still 3, the value the tests read
    // from expBar. This has to come before the push_back below, which stores a copy.
    character.SetNextExp(3, 60, 100);
    reward->useCharacterList.push_back(character);
    game->SetBattleRewardData(reward);
  }

  // Builds a gauge with just the parts the tests read: level text, added experience and bar. It
  // works for the player and for the characters alike.
  static ResultEXPPanel* Panel(const std::string& name, engine::Transform* parent) {
    engine::RectTransform* root = engine::RectTransform::Create(name, parent);
    auto* panel = root->GetSceneObject()->AddComponent<ResultEXPPanel>();
    panel->levelText = AddText("Level", root);
    panel->addExpText = AddText("AddExp", root);
    panel->expBar = engine::RectTransform::Create("Bar", root)->GetSceneObject()->AddComponent<BaseSystem::UI::DoubleBar>();
    return panel;
  }

  // Builds the screen part by part and runs one frame. Every part is assigned before the Step() at
  // the end, because that frame's set-up draws the cards and picks the buttons. No dialog is
  // wired, so on this screen the presentation goes from the last gauge straight to the button bar.
  // Rewards, orders and the entry state have to be in place before the call.
  ResultScenarioMission* Open() {
    master.Apply();
    engine::RectTransform* root = engine::RectTransform::Create(ResultScenarioMission::TEMPLATE_NAME);
    auto* screen = root->GetSceneObject()->AddComponent<ResultScenarioMission>();
    screen->titleAnimation = root->GetSceneObject()->AddComponent<engine::Animation>();
    // The clip length decides when the next step may start. The frame counts in the sequence test
    // are worked out from the two halves of a second used here and for the slide-in.
    screen->titleAnimation->AddClip("title", 0.5F);
    screen->slideInAnimation = engine::RectTransform::Create("Slide", root)->GetSceneObject()->AddComponent<engine::Animation>();
    screen->slideInAnimation->AddClip("slide", 0.5F);
    screen->playerExpPanel = Panel("Player", root);
    // Gauges and cards both come in threes, one per deck slot, and share the slot's index.
    for (int i = 0; i < 3; ++i) screen->characterEXPPanel.push_back(Panel("Character" + std::to_string(i), root));
    for (int i = 0; i < 3; ++i) {
      engine::RectTransform* cardRoot = engine::RectTransform::Create("Card" + std::to_string(i), root);
      auto* card = cardRoot->GetSceneObject()->AddComponent<OutGame::DeckCharacterPanel>();
      card->blankObject = engine::RectTransform::Create("Blank", cardRoot)->GetSceneObject();
      card->characterImageRoot = engine::RectTransform::Create("Image", cardRoot)->GetSceneObject();
      // The button sits on a child of the card, where the deck test looks it up to check that a
      // result card cannot be tapped.
      engine::RectTransform::Create("Button", cardRoot)->GetSceneObject()->AddComponent<BaseSystem::UI::SinkButton>();
      screen->characterPanel.push_back(card);
    }
    screen->BGInBattle = engine::RectTransform::Create("BGBattle", root)->GetSceneObject()->AddComponent<engine::CanvasGroup>();
    screen->BGInScenario = engine::RectTransform::Create("BGScenario", root)->GetSceneObject()->AddComponent<engine::CanvasGroup>();
    // The tests reach these through Item() with a ResultButtons value and not by name, so the
    // order of this list has to stay in step with that enum.
    for (const char* name : {"MissionText", "ButtonEnd", "ButtonRetry", "ButtonNext", "ButtonReceive"}) {
      engine::RectTransform* item = engine::RectTransform::Create(name, root);
      item->GetSceneObject()->AddComponent<engine::Button>();
      screen->resultItems.push_back(item->GetSceneObject());
    }
    // The first frame of the new screen. On return the cards are drawn and the buttons chosen, but
    // the presentation has hardly begun.
    Step();
    return screen;
  }

  // Reads the item's own active flag, so the answer does not depend on whether the bar holding the
  // buttons has opened yet.
  static bool Shown(ResultScenarioMission* screen, Buttons button) { return screen->Item(button)->ActiveSelf(); }

  // The lobby's own built-in result template rather than the bare one above.
  bool useCommittedTemplate = false;
  // Rows collected here do nothing until Apply(). Tests that edit single rows through
  // Master::MasterData first call Apply() so that the rows exist.
  MissionMaster master;
  ServerLists lists;
  std::shared_ptr<OutGame::testing::ChangerLog> changer = std::make_shared<OutGame::testing::ChangerLog>();
  // A plain pointer to a component of the scene object made in SetUp; the fixture does not delete
  // it.
  app::GameManager* game = nullptr;
};

// Walks through the presentation frame by frame: title, slide-in, pause, the player's gauge, the
// gauge of character 7, the bar. At each stage it checks that the next part has not started yet.
TEST_F(ResultScenarioMissionTest, PresentsEachStepAfterThePreviousAndOpensTheBarLast) {
  Reward(101);
  ResultScenarioMission* screen = Open();
  ResultEXPPanel* player = screen->playerExpPanel.Get();
  ResultEXPPanel* first = screen->characterEXPPanel[0].Get();
  // Slot 2 holds character 8, which has no reward entry, and slot 3 is empty, so just the first
  // character gauge is shown.
  EXPECT_FALSE(screen->characterEXPPanel[1]->GetSceneObject()->ActiveSelf());
  EXPECT_FALSE(screen->characterEXPPanel[2]->GetSceneObject()->ActiveSelf());

  // Title 0.5 s, slide-in 0.5 s, then 0.3 s before the player's gauge starts.
  Step(70);
  // The wait adds up to 0.5 + 0.5 + 0.3 = 1.3 s, or 78 frames at 60 frames a second. 70 frames
  // fall short of it and the 15 more below pass it.
  EXPECT_FALSE(player->IsAnimation());
  EXPECT_NEAR(screen->BGInBattle->Alpha(), 0.5F, 1e-4);
  EXPECT_FLOAT_EQ(screen->BGInScenario->Alpha(), 1.0F);  // untouched
  Step(15);
  EXPECT_TRUE(player->IsAnimation());
  EXPECT_FALSE(first->IsAnimation());

  // The limit turns a gauge that never finishes into a failed assertion instead of a test that
  // hangs.
  int frames = 0;
  while (!player->isEndAnimation() && frames++ < 600) Step();
  ASSERT_TRUE(player->isEndAnimation());
  EXPECT_EQ(player->levelText->GetText(), "6");
  // The first character's gauge starts in the frame after the player's has ended, so one step is
  // needed before looking.
  Step();
  EXPECT_TRUE(first->IsAnimation());
  EXPECT_FALSE(screen->isButtonsOpened());
  // The hidden gauges are not waited for.
  frames = 0;
  while (!screen->isButtonsOpened() && frames++ < 600) Step();
  EXPECT_TRUE(first->isEndAnimation());
  EXPECT_TRUE(screen->isButtonsOpened());
  // The end value set by Reward(): the bar has run from 10 to 60 of 100.
  EXPECT_FLOAT_EQ(first->expBar->nowValue(), 60);
}

// Deck 1 holds characters 7 and 8 and an empty third slot: three cards in result mode, the
// empty one blank, none of them tappable; the main weapon goes only to filled slots.
TEST_F(ResultScenarioMissionTest, TheDeckSlotsShowTheirCardsInResultMode) {
  // Set on the deck before Open(), since the cards are drawn in the frame that Open() runs.
  User::FindDeck(1)->pc_user_weapon_id = "w-main";
  Reward(101);
  ResultScenarioMission* screen = Open();
  ASSERT_EQ(screen->characterPanel.size(), 3u);
  // The expected character per slot. The empty optional stands for the third slot and also drives
  // the weapon, blank and image checks in the loop.
  const std::optional<int32_t> ids[] = {7, 8, std::nullopt};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    OutGame::DeckCharacterPanel* card = screen->characterPanel[static_cast<size_t>(i)].Get();
    EXPECT_EQ(card->mstCharacterId(), ids[i]);
    EXPECT_EQ(card->characterIndex(), i);
    EXPECT_EQ(card->deckNumber(), 1);
    EXPECT_EQ(card->viewMode(), OutGame::DeckSelecter::Mode::Result);
    EXPECT_EQ(card->userWeaponId(), ids[i] ? "w-main" : "");
    EXPECT_EQ(card->blankObject->ActiveSelf(), !ids[i].has_value());
    EXPECT_EQ(card->characterImageRoot->ActiveSelf(), ids[i].has_value());
    EXPECT_FALSE(card->GetSceneObject()->GetComponentInChildren<BaseSystem::UI::SinkButton>(true)->IsInteractable());
  }
  // The card stays for a character without a gauge.
  EXPECT_TRUE(screen->characterPanel[1]->GetSceneObject()->ActiveSelf());
  EXPECT_FALSE(screen->characterEXPPanel[1]->GetSceneObject()->ActiveSelf());
}

// Reward's second argument sets isScenario, the one input that differs from the plain case, where
// the battle background is the one that changes and this one keeps its alpha.
TEST_F(ResultScenarioMissionTest, AfterAScenarioTheBackgroundBecomesOpaque) {
  Reward(101, true);
  ResultScenarioMission* screen = Open();
  Step(30);
  EXPECT_NEAR(screen->BGInScenario->Alpha(), 1.0F, 1e-4);
}

// Goes in through the battle's side: the flow services open the result screen from the template
// the lobby knows, and they also provide the direct way to the mission scene that a lost battle
// takes.
TEST_F(ResultScenarioMissionTest, TheBattleOpensTheScreenFromTheLobbyTemplateAndALossGoesToTheMissionScene) {
  Reward(101);
  master.Apply();
  engine::SceneObject* battle = engine::SceneObject::Create("BattlePresentation");
  battle->AddComponent<Battle::Presentation::BattlePresentation>();
  // Fetched after the BattlePresentation component has been added, since this test sets up no
  // other provider of the services.
  Battle::IBattleFlowServices* services = Battle::IBattleFlowServices::Get();
  ASSERT_NE(services, nullptr);
  services->OpenResult();
  Step();
  auto* screen = OutGameManager::overlayCanvas()->GetSceneObject()->GetComponentInChildren<ResultScenarioMission>();
  ASSERT_NE(screen, nullptr);
  // Compares addresses: the screen works on the game manager's own reward object and not on a
  // copy, so later changes to it are seen by both.
  EXPECT_EQ(screen->rewardData().get(), game->battleRewardData().get());

  // The after-mission story is offered only for a mission not cleared before.
  game->singleBattleParams().isCleared = false;
  EXPECT_FALSE(services->IsMissionClearedBefore());
  game->singleBattleParams().isCleared = true;
  EXPECT_TRUE(services->IsMissionClearedBefore());

  services->LoadMissionScene();
  EXPECT_EQ(changer->changes, (std::vector<ChangerLog::Change>{{"SceneMission", 0.5F, false}}));
}

// Reward() is left out on purpose. The screen must survive having no reward data: even after 600
// frames no gauge runs and the bar stays closed.
TEST_F(ResultScenarioMissionTest, WithoutRewardsTheScreenStaysEmpty) {
  ResultScenarioMission* screen = Open();
  Step(600);
  EXPECT_FALSE(screen->playerExpPanel->IsAnimation());
  EXPECT_FALSE(screen->isButtonsOpened());
}

// Covers the button choice as a table. Story missions offer Retry, plus Next if the following
// mission exists. Orders show the mission text and no Next: another player's order has Retry
// greyed out, the player's own has Retry while open and the receive button in its place once
// closed.
TEST_F(ResultScenarioMissionTest, TheSetUpShowsTheButtonsOfTheMission) {
  struct Case {
    const char* name;
    int32_t mission;
    bool order;
    bool closed;  // the own order's close time has passed
    bool next, retry, retryInteractable, receive, text;
  } cases[] = {
      {"story mission with a next one", 101, false, false, true, true, true, false, false},
      {"story mission whose next one has no row", 102, false, false, false, true, true, false, false},
      {"another player's order", 402, true, false, false, true, false, false, true},
      {"own order still open", 401, true, false, false, true, true, false, true},
      {"own order closed before the screen", 401, true, true, false, false, true, true, true},
  };
  // Each pass builds its own screen. Master data, entry state, order and reward are set before
  // Open(), because the choice of buttons is made in its first frame.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    master.Apply();
    // 101 leads to 102; 102 to 999, which has no row.
    Master::MasterData::Missions()->Get(101)->next_mission_id = 102;
    // The id is set but leads nowhere, so a non-zero next_mission_id alone is not enough to show
    // Next. Open() applies the master data once more, and the expectations rely on these two edits
    // lasting through that.
    Master::MasterData::Missions()->Get(102)->next_mission_id = 999;
    // Written in every pass, also when false, so that a story case does not inherit the order
    // flag.
    MissionEntryState::Get().isOrder = c.order;
    if (c.order) {
      auto area = std::make_shared<Models::EntityOrderArea>();
      area->area_id = 40;
      area->owner_mission = std::make_shared<Models::EntityOwnerOrderMission>();
      // A minute in the past for a closed order, an hour ahead for an open one. Case 402 gets an
      // owner mission too, but the battle fought was not the player's own, so Retry and not
      // Receive is expected.
      area->owner_mission->closed_at = app::TimeManager::Now().AddSeconds(c.closed ? -60 : 3600);
      lists.Order(AreaType::OrdinaryOrder, area);
    }
    Reward(c.mission);
    ResultScenarioMission* screen = Open();
    EXPECT_EQ(Shown(screen, Buttons::Next), c.next);
    EXPECT_EQ(Shown(screen, Buttons::Retry), c.retry);
    EXPECT_EQ(screen->Item(Buttons::Retry)->GetComponent<engine::Button>()->IsInteractable(), c.retryInteractable);
    EXPECT_EQ(Shown(screen, Buttons::RewardReceive), c.receive);
    EXPECT_EQ(Shown(screen, Buttons::_MissionText), c.text);
    // Removes the screen, and the step lets the removal happen before the next pass opens another.
    engine::Destroy(screen->GetSceneObject());
    Step();
  }
}

// Follows both ways back into a mission: Next asks the mission scene for the following mission,
// Retry for the same one with isRetry set. Both request the same scene change, so the difference
// lies in the entry state alone.
TEST_F(ResultScenarioMissionTest, NextAndRetryTellTheMissionSceneWhereToReopen) {
  const ChangerLog::Change toMission{"SceneMission", 0.5F, false};
  // Mission 201 costs 80 stamina, more than the 50 the player starts with, which makes the retry
  // below fail at first.
  master.Area({20, AreaType::ScenarioMission, 0, 3}).Mission({201, 20, MissionType::Mission, 80});
  master.Apply();
  Master::MasterData::Missions()->Get(101)->next_mission_id = 102;
  Master::MasterData::Missions()->Get(201)->next_mission_id = 101;
  // An end date far ahead keeps the area open. Without one that can be parsed, Next would show the
  // ended-area message instead.
  Master::MasterData::MissionAreas()->Get(10)->end_at = "2999-01-01 00:00:00";
  lists.Story(0, Record_(10, {101, 102}, {101}));

  Reward(101);
  // A Ref turns false once its object is destroyed, so the test can ask whether the screen has
  // left. A raw pointer would dangle here.
  engine::Ref<ResultScenarioMission> screen = Open();
  screen->OnClickNext();
  Step();
  EXPECT_FALSE(screen);
  EXPECT_EQ(changer->changes, std::vector<ChangerLog::Change>{toMission});
  EXPECT_TRUE(MissionEntryState::Get().isDirectModeForResult);
  EXPECT_EQ(MissionEntryState::Get().directRequestedMissionID, 102);
  EXPECT_FALSE(MissionEntryState::Get().isRetry);
  EXPECT_TRUE(BoxTexts().empty());

  // A retry short of stamina stays on the screen; with enough it retries the same mission.
  changer->changes.clear();
  Reward(201);
  screen = Open();
  // Set after the screen is open: what counts is the stamina at the moment of the click.
  Stamina(50);
  screen->OnClickRetry();
  Step();
  ASSERT_TRUE(screen);
  EXPECT_TRUE(changer->changes.empty());
  // Exactly the cost of the mission. 50 < 80 was refused and 80 is accepted, so the limit itself
  // counts as enough.
  Stamina(80);
  screen->OnClickRetry();
  Step();
  EXPECT_FALSE(screen);
  EXPECT_TRUE(MissionEntryState::Get().isRetry);
  // 201 has 101 as its next mission, so this value tells a retry apart from Next.
  EXPECT_EQ(MissionEntryState::Get().directRequestedMissionID, 201);
  EXPECT_EQ(changer->changes, std::vector<ChangerLog::Change>{toMission});
}

// While the tutorial is not done, Next reports the finished mission to the tutorial service. When
// that service answers true, the screen closes without asking for a scene change of its own.
TEST_F(ResultScenarioMissionTest, BeforeTheTutorialIsDoneNextHandsItsBattlesToTheTutorial) {
  struct RecordingTutorial : app::ITutorialResultNext {
    bool OnResultNext(int32_t finished) override {
      calls.push_back(finished);
      // True means the tutorial has taken over; the empty list of scene changes at the end depends
      // on it.
      return true;
    }
    std::vector<int32_t> calls;
  };
  auto tutorial = std::make_shared<RecordingTutorial>();
  app::ServiceSlot<app::ITutorialResultNext>::Set(tutorial);
  auto personal = std::make_shared<Models::EntityUserPrivate>();
  personal->tutorial_done_flg = false;
  Put(&User::RefreshUserPrivate, personal);
  // Missions 0 and 1 in area 10. Zero is a real mission id here and must not be treated as no
  // mission.
  master.Mission({0, 10}).Mission({1, 10});
  for (const int32_t mission : {0, 1}) {
    SCOPED_TRACE(mission);
    Reward(mission);
    engine::Ref<ResultScenarioMission> screen = Open();
    screen->OnClickNext();
    Step();
    EXPECT_FALSE(screen);
  }
  EXPECT_EQ(tutorial->calls, (std::vector<int32_t>{0, 1}));
  EXPECT_TRUE(changer->changes.empty()) << "the tutorial's story takes over";
  // The slot outlives this test, so the recorder is taken out again before other tests press Next.
  app::ServiceSlot<app::ITutorialResultNext>::Clear();
}

TEST_F(ResultScenarioMissionTest, NextIntoAnEndedAreaShowsTheMessageAndStillLandsOnTheMissionScene) {
  // An empty end date cannot be parsed and counts as ended.
  for (const std::string endAt : {"", "not a date", "2001-01-01 00:00:00"}) {
    SCOPED_TRACE(endAt);
    changer->changes.clear();
    master.Apply();
    Master::MasterData::MissionAreas()->Get(10)->end_at = endAt;
    Reward(101);
    engine::Ref<ResultScenarioMission> screen = Open();
    // Cleared after the screen has opened, so the check on isDirectModeForResult below sees what
    // the click itself did.
    MissionEntryState::Get() = {};
    screen->OnClickNext();
    Step(10);
    EXPECT_FALSE(screen);
    // No text table is loaded in this test, so the box shows the label itself.
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"m_result_next_end_error"});
    EXPECT_EQ(changer->changes, (std::vector<ChangerLog::Change>{{"SceneMission", 0.5F, false}}));
    EXPECT_FALSE(MissionEntryState::Get().isDirectModeForResult);
    // The message boxes are not part of the screen and outlive it. Left alone, they would add a
    // second text to the next pass.
    for (auto* box : Boxes()) engine::Destroy(box->GetSceneObject());
    Step();
  }
}

// The same key press is tried twice: ignored while the presentation runs, and taken as the end
// button once the bar is open. The first ASSERT also guards the later calls through the Ref.
TEST_F(ResultScenarioMissionTest, TheBackKeyEndsOnlyOnceTheBarIsOpen) {
  Reward(101);
  engine::Ref<ResultScenarioMission> screen = Open();
  screen->OnEscape();
  Step();
  ASSERT_TRUE(screen);
  for (int i = 0; i < 1200 && !screen->isButtonsOpened(); ++i) Step();
  ASSERT_TRUE(screen->isButtonsOpened());
  screen->OnEscape();
  Step();
  EXPECT_FALSE(screen);
  EXPECT_EQ(changer->changes, (std::vector<ChangerLog::Change>{{"SceneMission", 0.5F, false}}));
}

// Runs the tests on the result template the lobby brings along, so they also cover how its parts
// are wired, which the hand-built screen of Open() cannot show.
class CommittedResultTemplateTest : public ResultScenarioMissionTest {
 protected:
  void SetUp() override {
    // Has to come before the base SetUp, which reads the flag to decide whether to add the bare
    // template.
    useCommittedTemplate = true;
    ResultScenarioMissionTest::SetUp();
  }

  // The battle's quit state opens the screen as the running client does (master data applied).
  ResultScenarioMission* OpenFromBattle() {
    engine::SceneObject* battle = engine::SceneObject::Create("BattlePresentation");
    battle->AddComponent<Battle::Presentation::BattlePresentation>();
    Battle::IBattleFlowServices::Get()->OpenResult();
    Step();
    // Finds the first result screen below the overlay canvas and returns null if there is none. A
    // loop therefore has to destroy its screen and step before it opens the next one.
    return OutGameManager::overlayCanvas()->GetSceneObject()->GetComponentInChildren<ResultScenarioMission>();
  }
};

// Checks the templates twice: the messages left from the lobby's set-up must not mention any of
// them, and making each one afresh must log no warning.
TEST_F(CommittedResultTemplateTest, TheResultAndOrderTemplatesLoadWithoutWarnings) {
  // The lobby read its templates in the set-up.
  for (const auto& message : engine::Debug::Messages())
    for (const char* name : {"ResultScenarioCanvas", "FirstClearRewardItem", "PartnerFollowPanel", "SelfOrderRewardPanel",
                             "ClosedOwnerMissionListDialog", "MissionPrizePanel", "MissionAnnouncement"})
      EXPECT_EQ(message.text.find(name), std::string::npos) << message.text;
  for (const char* name : {"ResultScenarioCanvas", "PartnerFollowPanel", "SelfOrderRewardPanel",
                           "ClosedOwnerMissionListDialog", "MissionPrizePanel", "MissionAnnouncement"}) {
    SCOPED_TRACE(name);
    // Drops the earlier messages so that a warning found below belongs to this template.
    engine::Debug::ClearMessages();
    engine::Ref<engine::SceneObject> made(OutGameManager::InstantiateTemplateObject(name, OutGameManager::overlayCanvas()));
    ASSERT_TRUE(made);
    for (const auto& message : engine::Debug::Messages())
      EXPECT_NE(message.type, engine::LogType::Warning) << message.text;
    engine::Destroy(made.Get());
    Step();
  }
}

// Looks at every reference the screen needs after being instantiated. Null parts are checked with
// ASSERT where the following lines use them and with EXPECT where the test can go on.
TEST_F(CommittedResultTemplateTest, TheLobbyFindsTheResultTemplateWithEveryPartWired) {
  Reward(101);
  master.Apply();
  ResultScenarioMission* screen = OpenFromBattle();
  ASSERT_NE(screen, nullptr);
  ASSERT_NE(screen->playerExpPanel.Get(), nullptr);
  EXPECT_NE(screen->playerExpPanel->levelText.Get(), nullptr);
  EXPECT_NE(screen->playerExpPanel->expBar.Get(), nullptr);
  ASSERT_EQ(screen->characterEXPPanel.size(), 3u);
  for (const auto& panel : screen->characterEXPPanel) {
    ASSERT_NE(panel.Get(), nullptr);
    // If the copy kept pointing into the template, the screen would animate objects that are not
    // shown.
    EXPECT_TRUE(panel->GetSceneObject()->GetTransform()->IsChildOf(screen->GetTransform())) << "a copy, not the template's";
    EXPECT_NE(panel->addExpText.Get(), nullptr);
  }
  // The deck's cards sit beside the gauges, so a hidden gauge leaves its card shown.
  ASSERT_EQ(screen->characterPanel.size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    OutGame::DeckCharacterPanel* card = screen->characterPanel[i].Get();
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(card->GetSceneObject()->GetTransform()->IsChildOf(screen->GetTransform()));
    EXPECT_FALSE(card->GetTransform()->IsChildOf(screen->characterEXPPanel[i]->GetTransform()));
    // The explicit element type lets parts of different classes share one list through their
    // common base.
    for (engine::Object* part : std::initializer_list<engine::Object*>{
             card->blankObject.Get(), card->characterImageRoot.Get(), card->characterImage.Get(), card->rarityFrame.Get(),
             card->rarityBase.Get(), card->rarity.Get(), card->characterName.Get(), card->rank.Get(),
             card->soulbrandPhysicsElementTypeIcon.Get(), card->soulbrandElementTypeIcon.Get(),
             card->characterParameter.Get(), card->_FRAME_ANIM.Get(), card->iconRoot.Get()})
      EXPECT_NE(part, nullptr);
    ASSERT_NE(card->characterParameter.Get(), nullptr);
    EXPECT_NE(card->characterParameter->defence.Get(), nullptr);
    EXPECT_NE(card->GetSceneObject()->GetComponentInChildren<BaseSystem::UI::SinkButton>(true), nullptr);
    EXPECT_EQ(card->viewMode(), OutGame::DeckSelecter::Mode::Result) << "drawn by the set-up";
  }
  EXPECT_TRUE(screen->characterPanel[2]->blankObject->ActiveSelf()) << "deck 1's third slot is empty";
  ASSERT_EQ(screen->resultItems.size(), 5u);
  for (const auto& item : screen->resultItems) EXPECT_NE(item.Get(), nullptr);
  EXPECT_NE(screen->titleAnimation.Get(), nullptr);
  EXPECT_NE(screen->slideInAnimation.Get(), nullptr);
  EXPECT_NE(screen->BGInBattle.Get(), nullptr);
  // The bar exists from the start but is closed; the presentation opens it as its last step.
  ASSERT_NE(screen->_BUTTONS.Get(), nullptr);
  EXPECT_FALSE(screen->_BUTTONS->isOpen());
}

TEST_F(CommittedResultTemplateTest, TheScreenSetsUpPresentsAndItsNextButtonLeaves) {
  // Applied before the edits and not again afterwards, because OpenFromBattle() does not apply the
  // master data.
  master.Apply();
  Master::MasterData::Missions()->Get(101)->next_mission_id = 102;
  Master::MasterData::MissionAreas()->Get(10)->end_at = "2999-01-01 00:00:00";
  lists.Story(0, Record_(10, {101, 102}, {101}));
  Reward(101);
  engine::Ref<ResultScenarioMission> screen = OpenFromBattle();
  ASSERT_TRUE(screen);
  EXPECT_TRUE(Shown(screen.Get(), Buttons::Next));
  EXPECT_FALSE(Shown(screen.Get(), Buttons::RewardReceive));
  // Deck slot 2 has no reward entry and slot 3 is empty.
  EXPECT_FALSE(screen->characterEXPPanel[1]->GetSceneObject()->ActiveSelf());
  EXPECT_FALSE(screen->characterEXPPanel[2]->GetSceneObject()->ActiveSelf());

  // Steps until the condition holds and yields false if it does not come true, so a stuck
  // presentation fails here.
  ASSERT_TRUE(Until([&] { return screen->isButtonsOpened(); }));
  EXPECT_EQ(screen->playerExpPanel->levelText->GetText(), "6");
  EXPECT_FLOAT_EQ(screen->characterEXPPanel[0]->expBar->nowValue(), 60);
  EXPECT_TRUE(screen->_BUTTONS->isOpen());

  // Presses the button through its click event instead of calling OnClickNext(), so a template
  // whose button is not connected to the screen would fail.
  screen->Item(Buttons::Next)->GetComponent<engine::Button>()->onClick().Invoke();
  Step();
  EXPECT_FALSE(screen);
  EXPECT_EQ(changer->changes, (std::vector<ChangerLog::Change>{{"SceneMission", 0.5F, false}}));
  EXPECT_EQ(MissionEntryState::Get().directRequestedMissionID, 102);
}

// Records the help dialogs asked for and shows none.
struct RecordingHelp : app::IHelpDialogManager {
  bool IsDialogOpened() const override { return false; }
  bool tips() const override { return false; }
  void CloseCurrentDialog() override {}
  // co_return makes this a routine that ends without waiting, so the presentation carries on as if
  // the help had been closed at once.
  engine::Routine Show(int displayId, int detailId) override {
    shown.emplace_back(displayId, detailId);
    co_return;
  }
  std::vector<std::pair<int, int>> shown;
};

// Prepares what the dialogs between the gauges and the button bar need: a recording help service
// and a user with room in the followed list. Helper() and FullReward() then switch on the dialogs
// a test wants.
class ResultDialogChainTest : public CommittedResultTemplateTest {
 protected:
  void SetUp() override {
    CommittedResultTemplateTest::SetUp();
    app::ServiceSlot<app::IHelpDialogManager>::Set(help);
    FollowLimit(10);
  }
  void TearDown() override {
    // Takes the recorder out of the global slot while the fixture is still whole, then lets the
    // base tear down the rest.
    app::ServiceSlot<app::IHelpDialogManager>::Set(nullptr);
    CommittedResultTemplateTest::TearDown();
  }

  // Sets how many users the player may follow. 10 leaves room for the helper; 0 makes the list
  // full without having to fill it.
  static void FollowLimit(int limit) {
    auto param = std::make_shared<Models::EntityUserFriendParam>();
    param->followed_limit = limit;
    Put(&User::RefreshFriendParam, param);
  }

  // Registers the battle's helper under the same id in both places that hold it, the helper record
  // and the battle parameters. The relationship decides whether the follow offer appears.
  void Helper(int32_t relationship) {
    auto helper = std::make_shared<Models::EntityUserDetail>();
    helper->user_id = "h1";
    helper->name = "Helper";
    helper->relationship = relationship;
    game->SetHelper(helper);
    game->singleBattleParams().helperID = "h1";
  }

  // Rewards that call for every dialog: a rank up, a first-clear item and a converted medal.
  void FullReward() {
    Reward(101);
    // The same object the game manager holds, so the additions below reach the screen without
    // being set again. They have to be made before the screen opens.
    auto reward = game->battleRewardData();
    reward->rankUpInfo = std::make_shared<Battle::BattleRewardData::RankUpInfo>(
        true, Battle::BattleRewardData::RankUpStatus::RankUp, 5, 30, 100);
    // The arguments are rank, follow limit and stamina limit: rank 5 to 6, stamina limit 100 to
    // 105, while the follow limit stays at 30.
    reward->rankUpInfo->SetNextRank(6, 30, 105);
    Outgame::ItemContentData first(30, GameDefine::MasterItemType::Materials, 6);
    // The reward type is what brings the item into the first-clear dialog, where the chain test
    // expects exactly one entry.
    first.rewardType = GameDefine::MissionRewardType::FirstTime;
    reward->itemList.push_back(first);
    reward->acquireResult = std::make_shared<Models::EntityItemAcquireResult>();
    reward->acquireResult->character = std::make_shared<Models::EntityGetCharacters>();
    auto medal = std::make_shared<Models::EntityItemUnit>();
    medal->item_type = static_cast<int32_t>(GameDefine::MasterItemType::Medals);
    medal->item_id = 900;
    medal->amount = 2;
    reward->acquireResult->character->converted_items.emplace({medal});
  }

  // Searches the scene on each call and gives null as long as the dialog does not exist, so it can
  // be polled from Until().
  static OutGame::AutoCompositionResultDialog* Composition() {
    return engine::FindObjectOfType<OutGame::AutoCompositionResultDialog>(false);
  }

  std::shared_ptr<RecordingHelp> help = std::make_shared<RecordingHelp>();
};

// Closes the dialogs one by one, in the order rank up, first clear, converted items and follow
// offer, and checks each time that the next has not appeared early. The bar and the help request
// come after the last one.
TEST_F(ResultDialogChainTest, EachDialogOpensAfterThePreviousClosedAndTheBarComesLast) {
  Helper(static_cast<int32_t>(GameDefine::Relationship::None));
  FullReward();
  master.Apply();
  engine::Ref<ResultScenarioMission> screen = OpenFromBattle();
  ASSERT_TRUE(screen);
  RankUpResultDialog* rankUp = screen->rankUpResultDialog.Get();
  FirstClearRewardDialog* firstClear = screen->firstCompleteRewardDialog.Get();
  ASSERT_NE(rankUp, nullptr);
  ASSERT_NE(firstClear, nullptr);

  ASSERT_TRUE(Until([&] { return rankUp->isOpened(); }));
  EXPECT_TRUE(screen->playerExpPanel->isEndAnimation());
  EXPECT_FALSE(firstClear->GetSceneObject()->ActiveSelf());
  EXPECT_EQ(rankUp->rankUpTitleText->GetText(), "m_result_rank_up");
  // Thirty idle frames show that the chain waits for the player and does not move on by time.
  Settle(30);
  EXPECT_FALSE(firstClear->GetSceneObject()->ActiveSelf()) << "waits for the rank-up dialog to close";
  // The back key closes the open rank-up dialog, never the screen.
  screen->OnEscape();

  ASSERT_TRUE(Until([&] { return firstClear->zoomInPanel->isOpened(); }));
  EXPECT_FALSE(rankUp->isOpened());
  EXPECT_TRUE(firstClear->scrollRect->Enabled()) << "scrolls once open";
  EXPECT_EQ(firstClear->numContents(), 1);
  EXPECT_EQ(Composition(), nullptr);
  firstClear->zoomInPanel->Close();

  ASSERT_TRUE(Until([&] { return Composition() && Composition()->isOpened(); }));
  EXPECT_EQ(Composition()->scrollView()->numContents(), 1) << "the converted medal";
  EXPECT_EQ(screen->followPanel(), nullptr);
  Composition()->Close();

  ASSERT_TRUE(Until([&] { return screen->followPanel() && screen->followPanel()->isOpened(); }));
  EXPECT_FALSE(screen->isButtonsOpened());
  EXPECT_TRUE(help->shown.empty());
  // Declining the offer is enough to let the chain go on to the bar.
  screen->followPanel()->OnClickCancel();

  ASSERT_TRUE(Until([&] { return screen->isButtonsOpened(); }));
  // One request, with the mission id as the detail, made after the follow panel has closed.
  EXPECT_EQ(help->shown, (std::vector<std::pair<int, int>>{{ResultScenarioMission::DISPLAY_ID, 101}}));
}

// The offer depends on the relationship and on free room. A user who follows the player can still
// be followed back and is offered; one the player already follows, or a friend, is not.
TEST_F(ResultDialogChainTest, TheFollowOfferComesOnlyForAHelperNotYetFollowedWithRoomInTheList) {
  struct Case {
    const char* name;
    std::optional<GameDefine::Relationship> helper;
    int limit;
    bool offered;
  } cases[] = {
      {"no helper", std::nullopt, 10, false},
      {"a stranger", GameDefine::Relationship::None, 10, true},
      {"a follower of the player", GameDefine::Relationship::Follower, 10, true},
      {"already followed", GameDefine::Relationship::Followed, 10, false},
      {"a friend", GameDefine::Relationship::Friend, 10, false},
      {"a full followed list", GameDefine::Relationship::None, 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears the helper of the previous pass, so the case without one really has none.
    game->SetHelper(nullptr);
    if (c.helper) Helper(static_cast<int32_t>(*c.helper));
    FollowLimit(c.limit);
    Reward(101);
    master.Apply();
    engine::Ref<ResultScenarioMission> screen = OpenFromBattle();
    ASSERT_TRUE(screen);
    // Waits for whichever comes first. When the offer appears, the bar stays closed behind it, so
    // waiting for the bar alone would never end.
    ASSERT_TRUE(Until([&] { return screen->isButtonsOpened() || screen->followPanel(); }));
    EXPECT_EQ(screen->followPanel() != nullptr, c.offered);
    engine::Destroy(screen->GetSceneObject());
    Step();
  }
}

// The order closed a minute before the screen opens, so Receive stands in Retry's place. Opening
// the panel does not change that; closing it swaps the two buttons back.
TEST_F(ResultDialogChainTest, TheOwnOrdersRewardPanelSwapsReceiveBackToRetryWhenItCloses) {
  MissionEntryState::Get().isOrder = true;
  auto area = std::make_shared<Models::EntityOrderArea>();
  area->area_id = 40;
  area->owner_mission = std::make_shared<Models::EntityOwnerOrderMission>();
  area->owner_mission->order_mission_id = "om7";
  area->owner_mission->closed_at = app::TimeManager::Now().AddSeconds(-60);
  lists.Order(AreaType::OrdinaryOrder, area);
  Reward(401);
  master.Apply();
  engine::Ref<ResultScenarioMission> screen = OpenFromBattle();
  ASSERT_TRUE(screen);
  ASSERT_TRUE(screen->missionData().has_value());
  // Compares the shared pointers, so the screen must hold the very order area from the server
  // list. The panel is checked the same way below.
  EXPECT_EQ(screen->missionData()->orderArea, area);
  EXPECT_TRUE(Shown(screen.Get(), Buttons::RewardReceive));
  EXPECT_FALSE(Shown(screen.Get(), Buttons::Retry));
  ASSERT_TRUE(Until([&] { return screen->isButtonsOpened(); }));

  screen->Item(Buttons::RewardReceive)->GetComponent<engine::Button>()->onClick().Invoke();
  Step();
  auto* panel = engine::FindObjectOfType<SelfOrderRewardPanel>(false);
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->orderArea, area);
  EXPECT_TRUE(Shown(screen.Get(), Buttons::RewardReceive)) << "until the panel closes";
  ASSERT_TRUE(Until([&] { return panel->isOpened(); }));
  panel->Close();
  ASSERT_TRUE(Until([&] { return !Shown(screen.Get(), Buttons::RewardReceive); }));
  EXPECT_TRUE(Shown(screen.Get(), Buttons::Retry));
}

// The battle was the player's own, still open order in both passes; the isFirstOrder flag alone
// decides whether the announcement appears with the bar.
TEST_F(ResultDialogChainTest, AFirstOwnOrderIsAnnouncedWithTheBar) {
  MissionEntryState::Get().isOrder = true;
  auto area = std::make_shared<Models::EntityOrderArea>();
  area->area_id = 40;
  area->owner_mission = std::make_shared<Models::EntityOwnerOrderMission>();
  area->owner_mission->closed_at = app::TimeManager::Now().AddSeconds(3600);
  lists.Order(AreaType::OrdinaryOrder, area);
  // The pass without an announcement runs first, so a leftover from the other one cannot be
  // mistaken for its own.
  for (const bool first : {false, true}) {
    SCOPED_TRACE(first ? "the first own order" : "a later one");
    Reward(401);
    game->battleRewardData()->isFirstOrder = first;
    master.Apply();
    engine::Ref<ResultScenarioMission> screen = OpenFromBattle();
    ASSERT_TRUE(screen);
    ASSERT_TRUE(Until([&] { return screen->isButtonsOpened(); }));
    auto* announcement = OutGameManager::overlayCanvas()->GetSceneObject()->GetComponentInChildren<MissionAnnouncement>();
    EXPECT_EQ(announcement != nullptr, first);
    if (announcement) EXPECT_EQ(announcement->_TEXT->GetText(), "m_self_ordered");
    engine::Destroy(screen->GetSceneObject());
    Step();
  }
}

class ResultPartsTest : public CommittedResultTemplateTest {
 protected:
  // Writes labels and texts as parallel lists, the text at an index belonging to the label at the
  // same index, and loads them as the Japanese table. The load happens while the temporary
  // resources still exist.
  static void LoadTexts(const std::vector<std::string>& labels, const std::vector<std::string>& texts) {
    texttest::TempResources resources;
    resources.WriteTables(labels, texts);
    app::GameTextManager::Instance()->LoadTextDataFromResources(app::GameTextManager::LanguageCode::ja);
  }
  // Takes stamina before followers, whereas the constructor and SetNextRank take followers before
  // stamina. RankUp(5, 100, 30, 6, 105, 31) becomes (5, 30, 100) and (6, 31, 105).
  static Battle::BattleRewardData::RankUpInfo RankUp(int rank, int sp, int follower, int nextRank, int nextSp, int nextFollower) {
    Battle::BattleRewardData::RankUpInfo info(true, Battle::BattleRewardData::RankUpStatus::RankUp, rank, follower, sp);
    info.SetNextRank(nextRank, nextFollower, nextSp);
    return info;
  }
  static void RankLimit(int limit) {
    auto rank = std::make_shared<Models::EntityUserRank>();
    rank->rank_limit = limit;
    Put(&User::RefreshUserRank, rank);
  }
};

// Checks the dialog's texts without opening it. A line appears for a value that rose, followed by
// a blank line and the recovery line. From rank 5 to 5 and follows 30 to 30 nothing is written, so
// the second case keeps just stamina 100 to 105.
TEST_F(ResultPartsTest, TheRankUpDialogListsOnlyWhatRoseThenTheFullRecovery) {
  LoadTexts({"m_result_rank_up", "m_result_user_rank_up", "m_result_sp_limit_up", "m_result_follower_limit_up",
             "m_result_sp_recovery_all", "m_result_next_rank_is_limit", "m_result_rank_limit_bonus_title",
             "m_result_user_rank_is_limit"},
            {"Rank up", "Rank {0} to <color={1}>{2}</color>", "Stamina {0} to <color={1}>{2}</color>",
             "Follows {0} to <color={1}>{2}</color>", "Stamina refilled", " (max)", "Limit bonus", "Rank at its limit"});
  // Rank 50 is the limit, so in the third case the new rank reads 50 with the limit note behind
  // it, inside the coloured part.
  RankLimit(50);
  struct Case {
    const char* name;
    Battle::BattleRewardData::RankUpInfo info;
    std::string title, body;
  } cases[] = {
      {"every value rose", RankUp(5, 100, 30, 6, 105, 31), "Rank up",
       "Rank 5 to <color=#f09600ff>6</color>\nStamina 100 to <color=#f09600ff>105</color>\n"
       "Follows 30 to <color=#f09600ff>31</color>\n\nStamina refilled"},
      {"only the stamina limit rose", RankUp(5, 100, 30, 5, 105, 30), "Rank up",
       "Stamina 100 to <color=#f09600ff>105</color>\n\nStamina refilled"},
      {"up to the rank limit", RankUp(49, 100, 30, 50, 100, 30), "Rank up",
       "Rank 49 to <color=#f09600ff>50 (max)</color>\n\nStamina refilled"},
      {"the limit bonus", Battle::BattleRewardData::RankUpInfo(true, Battle::BattleRewardData::RankUpStatus::SPRecovery, 50, 30, 100),
       "Limit bonus", "Rank at its limit"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto [title, body] = RankUpResultDialog::Texts(c.info);
    EXPECT_EQ(title, c.title);
    EXPECT_EQ(body, c.body);
  }
}

TEST_F(ResultPartsTest, TheRewardPanelShowsCurrencyNamesAndTheOrderKind) {
  master.Apply();
  // Makes area 10 a hard one, so the difficulty name is expected behind the mission's name in the
  // first case.
  Master::MasterData::MissionAreas()->Get(10)->mode = 2;
  struct Case {
    const char* name;
    int32_t mission;
    bool order;
    int32_t fc;
    std::string fcText, suffix;
  } cases[] = {
      {"no currency, a hard story area", 101, false, 0, "", "(" + Utility::NameUtility::GetMissionDifficulty(GameDefine::MissionDifficulty::Hard) + ")"},
      {"an own order", 401, true, 1234, "1,234", "(m_self_do_2)"},
      {"another player's order", 402, true, 5, "5", "(m_m_support)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    MissionEntryState::Get().isOrder = c.order;
    Reward(c.mission);
    // With an amount of 0 no currency item is added and the field is expected to stay empty
    // instead of showing a zero. 1234 shows that thousands are separated by a comma.
    if (c.fc) {
      Outgame::ItemContentData fc(1, GameDefine::MasterItemType::Currencies, c.fc);  // the point currency
      game->battleRewardData()->itemList.push_back(fc);
    }
    engine::RectTransform* root = engine::RectTransform::Create("Reward");
    auto* panel = root->GetSceneObject()->AddComponent<ResultRewardPanel>();
    panel->_FC = AddText("Fc", root);
    panel->_MISSION_NAME = AddText("Mission", root);
    panel->_AREA_NAME = AddText("Area", root);
    // The panel fills its texts in this frame from the game manager's reward, so the three text
    // fields and the reward have to be set before it.
    Step();
    EXPECT_EQ(panel->_FC->GetText(), c.fcText);
    EXPECT_EQ(panel->_MISSION_NAME->GetText(), Utility::NameUtility::GetMissionName(c.mission) + c.suffix);
    engine::Destroy(root->GetSceneObject());
    Step();
  }
}

// Lets an own order run out while the screen is open: the line starts with its normal background
// and Retry, and after the close time it turns grey and red and Receive takes Retry's place.
TEST_F(ResultPartsTest, TheOwnOrdersCountDownEndsGreyAndRedAndSwapsTheButtons) {
  const platform::DateTime start = *platform::DateTime::FromParts(2026, 5, 1, 10, 0, 0, 0, platform::DateTimeKind::Utc);
  auto clock = std::make_shared<platform::ManualDeviceClock>(start, 0);
  // The manual clock has to be in place before TimeManager is initialised from it, and both before
  // closed_at is worked out from Now(); otherwise the close time would not move with Advance().
  platform::DeviceClock::Install(clock);
  app::TimeManager::Initialize(app::TimeManager::Mode::Relative, start);
  MissionEntryState::Get().isOrder = true;
  auto area = std::make_shared<Models::EntityOrderArea>();
  area->area_id = 40;
  area->owner_mission = std::make_shared<Models::EntityOwnerOrderMission>();
  area->owner_mission->closed_at = app::TimeManager::Now().AddSeconds(30);
  lists.Order(AreaType::OrdinaryOrder, area);
  Reward(401);
  master.Apply();
  engine::Ref<ResultScenarioMission> screen = OpenFromBattle();
  ASSERT_TRUE(screen);
  auto* line = screen->Item(Buttons::_MissionText)->GetComponent<ResultMissionTimeText>();
  ASSERT_NE(line, nullptr);
  EXPECT_TRUE(line->_SELF_TEXT->GetSceneObject()->ActiveSelf());
  EXPECT_FALSE(line->_HELP_TEXT->GetSceneObject()->ActiveSelf());
  EXPECT_EQ(line->_BACK_IMAGE->GetColor(), ResultMissionTimeText::SELF_BACK_COLOR);
  EXPECT_TRUE(Shown(screen.Get(), Buttons::Retry));

  // One second past the close time, which lies 30 s after the start. Time moves just by this call,
  // not by the frames stepped.
  clock->Advance(platform::TimeSpan::FromSeconds(31));
  // The line notices the new time when it is updated, so a few frames have to run before its
  // colours and the buttons are read.
  Step(3);
  EXPECT_EQ(line->_BACK_IMAGE->GetColor(), ResultMissionTimeText::ENDED_BACK_COLOR);
  EXPECT_EQ(line->_TIME_TEXT->GetColor(), (engine::Color{1, 0, 0, 1}));
  EXPECT_TRUE(Shown(screen.Get(), Buttons::RewardReceive));
  EXPECT_FALSE(Shown(screen.Get(), Buttons::Retry));
  // The installed clock is global. Removing it keeps later tests from running on the frozen time.
  platform::DeviceClock::Install(nullptr);
}

// The area has no owner mission, since the order belongs to someone else. The line then shows the
// help text and hides both the own-order text and the countdown.
TEST_F(ResultPartsTest, OtherOrdersReadTheHelpLine) {
  MissionEntryState::Get().isOrder = true;
  auto area = std::make_shared<Models::EntityOrderArea>();
  area->area_id = 40;
  lists.Order(AreaType::OrdinaryOrder, area);
  Reward(402);
  master.Apply();
  engine::Ref<ResultScenarioMission> screen = OpenFromBattle();
  ASSERT_TRUE(screen);
  auto* line = screen->Item(Buttons::_MissionText)->GetComponent<ResultMissionTimeText>();
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->_HELP_TEXT->GetText(), "m_result_mission_retry_help");
  EXPECT_TRUE(line->_HELP_TEXT->GetSceneObject()->ActiveSelf());
  EXPECT_FALSE(line->_SELF_TEXT->GetSceneObject()->ActiveSelf());
  EXPECT_FALSE(line->_TIME_TEXT->GetSceneObject()->ActiveSelf());
}

}  // namespace
}  // namespace OutGame::Mission::testing
