// The mission scene on the scripted game server: the story road from the area list to the
// battle scene, the result and direct entries, the back rules and the creation errors.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/ISceneScenario.h"
#include "app/ITutorialFilterOpener.h"
#include "app/ITutorialSecondBattle.h"
#include "app/IStartupReadiness.h"
#include "app/TimeManager.h"
#include "app/TouchBlocker.h"
#include "battle/flow/BattleUtility.h"
#include "battle/flow/IBattleControllerBackend.h"
#include "battle/flow/SingleBattleController.h"
#include "engine/Scene.h"
#include "flow/GameManager.h"
#include "net/models/EntityUser.h"
#include "data/master/LobbyRows.h"
#include "net/models/EntityUserCharacter.h"
#include "net/models/EntityUserCost.h"
#include "ui/CommonDetailContentData.h"
#include "ui/ICommonDetailDialog.h"
#include "net/models/EntityUserDeck.h"
#include "net/models/EntityUserPrivate.h"
#include "net/player/User.h"
#include "outgame/lobby/LobbyRouter.h"
#include "outgame/mission/BossPanelDialogs.h"
#include "outgame/mission/BattleControllerBackend.h"
#include "outgame/mission/ClosedOwnerMissions.h"
#include "outgame/mission/MissionPrize.h"
#include "net/gameserver/TutorialSeed.h"
#include "app/text/NameUtility.h"
#include "outgame/mission/SceneMission.h"
#include "outgame/mission/SelfOrderRewardPanel.h"
#include "tests/outgame/LobbyDialogFixture.h"
#include "tests/outgame/LobbyShellFixture.h"
#include "tests/outgame/mission/MissionBattleFixture.h"
#include "tests/outgame/mission/MissionFixture.h"
#include "tests/support/GoldenFile.h"

namespace OutGame::Mission::testing {
namespace {

using GameDefine::AreaType;
using Ostrel::Network::User;
using test_support::ScriptedReply;

// The same constant scripts the reply and checks the recorded request, so the expected path and
// the served path cannot differ.
const std::string kSupporters = "/game_server/api/battles/supporters.mpac";

// The refresh functions take their source by non-const reference, which a temporary cannot bind
// to, so the item is first moved into a named local. T is deduced from both arguments, so the
// pointer must have exactly the entity type that the chosen refresh function takes.
template <class T>
void Put(void (*refresh)(User::IUserItemSource<T>&), std::shared_ptr<T> item) {
  User::ItemSource<T> source(std::move(item));
  refresh(source);
}

// Creates every battle at once, or fails with `error` while it is set; records what it got.
class RecordingBackend : public Battle::IBattleControllerBackend {
 public:
  // Calls exactly one of the two callbacks before it returns. Tests can therefore look at
  // `created` right after the tap on the start button, without stepping frames. The attempt is
  // recorded before `error` is looked at, so a failed creation also leaves an entry.
  void CreateBattle(Battle::INetworkBattleController& controller, int64_t missionId, OnCreated onSuccess,
                    OnError onError) override {
    // Deck and helper exist only on the single-player controller. For another kind of controller
    // the entry gets -1 and "?", which no test expects, so a wrong controller fails the comparison
    // instead of passing unnoticed.
    auto* single = dynamic_cast<Battle::SingleBattleController*>(&controller);
    // The block counter has to be read here, ahead of the callbacks, because the block is released
    // once the creation has been answered: the story road test sees 1 in this entry and 0 after
    // the battle scene has loaded.
    created.push_back({missionId, single ? single->deckNumber : -1, single ? single->helperUserId : "?",
                       app::TouchBlocker::Counter()});
    if (!error.empty()) return onError(error);
    onSuccess(Battle::BattleInfo{});
  }
  // Starting succeeds at once, while finishing below calls neither callback, so a battle that asks
  // to finish gets no answer from this backend.
  void StartBattle(Battle::INetworkBattleController&, OnStarted onSuccess, OnError) override { onSuccess(); }
  void FinishBattle(Battle::INetworkBattleController&, OnFinished, OnError) override {}

  struct Created {
    int64_t mission;
    int32_t deck;
    std::string helper;
    int blocks;  // touch blocks held while the battle is created
  };
  std::vector<Created> created;
  // Empty means that creation succeeds. A test sets it before the start tap, and the text is
  // handed unchanged to the error callback.
  std::string error;
};

// Builds a signed-in player, a small mission master and matching server lists. A test then adjusts
// the player, the entry state and the scripted replies, calls Open(), and drives the scene by
// taps. That order matters: the scene picks its first screen from the state it finds when it
// starts.
class SceneMissionTest : public OutGame::testing::LobbyDialogTest {
 protected:
  void SetUp() override {
    LobbyDialogTest::SetUp();
    // The template carries just the text and the scroll area, which are the two parts that the
    // mission information test reads.
    engine::SceneObject* info = engine::SceneObject::CreateTemplate(MissionInformationDialog::TEMPLATE_NAME);
    info->AddComponent<engine::RectTransform>();
    auto* dialog = info->AddComponent<MissionInformationDialog>();
    dialog->text = AddText("Text", info->GetTransform());
    dialog->selfScroll = engine::RectTransform::Create("Scroll", info->GetTransform())->GetSceneObject()->AddComponent<engine::ScrollRect>();
    extra.emplace_back(info);
    MakeLobby();
    // The lobby lives across scene loads, as the start-up object carries it.
    engine::DontDestroyOnLoad(OutGameManager::Instance()->GetSceneObject()->GetTransform()->Root()->GetSceneObject());
    // Open() loads a new scene, which would otherwise take the canvas away together with the old
    // one.
    engine::DontDestroyOnLoad(canvas->object.Get());
    // A slot holds one service at a time, so the hub test can replace this log with a changer that
    // really loads scenes by calling Set again after SetUp.
    app::ServiceSlot<app::ISceneChangeState>::Set(changer);
    app::ServiceSlot<app::IStartupReadiness>::Set(std::make_shared<OutGame::testing::Startup>());
    engine::SceneObject* holder = engine::SceneObject::Create("GameManager");
    engine::DontDestroyOnLoad(holder);
    game = holder->AddComponent<app::GameManager>();
    // After the game manager, which installs the mission backend of the running client.
    app::ServiceSlot<Battle::IBattleControllerBackend>::Set(backend);
    engine::SceneObject* blocker = engine::SceneObject::Create("TouchBlocker");
    engine::DontDestroyOnLoad(blocker);
    blocker->AddComponent<engine::CanvasGroup>();
    blocker->AddComponent<app::TouchBlocker>();

    // The tutorial counts as done by default. Tutorial tests call SignIn(false) before Open(),
    // which replaces both user items set here.
    SignIn(true);
    // 50 points of at most 100, against missions costing 10, 80 and 200 in area 10: the first can
    // be paid, the second costs more than the player has but less than the limit, and the third
    // could not be paid even with full stamina.
    Stamina(50, 100);
    // Deck 2 has no name on purpose: the deck step leaves unnamed decks out and so shows 1 and 3.
    Decks({{1, "First"}, {2, ""}, {3, "Third"}});
    // The third value is the difficulty (1 Normal, 2 Hard) and the fourth the kind that ties
    // variants together. Areas 10 and 11 share kind 7, so 11 is the Hard variant of 10, while 20
    // has kind 8 and no Hard variant. The area list therefore has two Normal entries, 10 at index
    // 0 and 20 at index 1.
    master.Area({10, AreaType::ScenarioMission, 1, 7})
        .Area({11, AreaType::ScenarioMission, 2, 7})
        .Area({20, AreaType::ScenarioMission, 1, 8})
        .Area({30, AreaType::EventMission, 0, 9})
        .Mission({101, 10, GameDefine::MissionType::Mission, 10})
        .Mission({102, 10, GameDefine::MissionType::Mission, 80})
        .Mission({103, 10, GameDefine::MissionType::Mission, 200})
        .Mission({111, 11})
        .Mission({201, 20})
        .Mission({301, 30})
        .Apply();
    // The last list of a record names the cleared missions. Only 101 is cleared, which is what the
    // reread buttons, the prize text and the isCleared flag of the battle parameters are checked
    // against.
    lists.Story(1, Record_(10, {101, 102, 103}, {101})).Story(1, Record_(20, {201})).Story(2, Record_(11, {111}));
    lists.Event(Record_(30, {301}));
    SceneMission::RegisterScene();
    engine::SceneManager::RegisterScene("SceneBattle", [](engine::Scene&) {
      engine::SceneObject::Create("BattleRoot");
    });
  }

  // Replaces the user and the private data together. With false the scene takes the tutorial road:
  // it opens the deck step of mission 1 and shows helpers without asking the server.
  static void SignIn(bool tutorialDone) {
    auto user = std::make_shared<Ostrel::Network::Models::EntityUser>();
    user->id = "u1";
    Put(&User::RefreshUser, user);
    auto personal = std::make_shared<Ostrel::Network::Models::EntityUserPrivate>();
    personal->tutorial_done_flg = tutorialDone;
    Put(&User::RefreshUserPrivate, personal);
  }
  static void Stamina(int amount, int limit) {
    auto cost = std::make_shared<Ostrel::Network::Models::EntityUserCost>();
    cost->amount = amount;
    cost->amount_limit = limit;
    Put(&User::RefreshCost, cost);
  }
  // Builds a new map and swaps it in whole, so decks from an earlier call are gone. Two entries
  // with the same number would end as one, the later replacing the earlier.
  static void Decks(std::initializer_list<std::pair<int, std::string>> decks) {
    auto map = std::make_shared<User::DeckMap>();
    for (const auto& [number, name] : decks) {
      auto deck = std::make_shared<Ostrel::Network::Models::EntityUserDeck>();
      deck->number = number;
      deck->name = name;
      map->GetOrAdd(number) = deck;
    }
    User::SetDecks(map);
  }

  // Scripts a single reply. Calling it twice queues two, which are served in order: with h1 and
  // then h2, the first opening of the helper step shows h1 and the second h2. Names are wrapped in
  // italic tags so that they hold text a label could take for formatting.
  void Supporters(std::vector<std::string> ids) {
    // Starting from an explicit array matters for an empty list of ids: a default json value would
    // stay null and be sent as null instead of as an empty list.
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const auto& id : ids) list.push_back({{"user_id", id}, {"name", "<i>" + id + "</i>"}});
    server.Script(kSupporters, ScriptedReply::MsgPack({{"error_code", 0}, {"message", {{"supporters", list}}}}));
  }

  // Anything that the scene reads at its start has to be set before this call. The wait gets its
  // own limit of 20 seconds. It uses EXPECT_ because ASSERT_ cannot be used in a function that
  // returns a value, so after a timeout the result may be null.
  SceneMission* Open() {
    engine::SceneManager::LoadScene(SceneMission::SCENE_NAME);
    EXPECT_TRUE(Until([] { return SceneMission::instance() && SceneMission::instance()->isStarted(); },
                      std::chrono::seconds(20)));
    return SceneMission::instance();
  }
  // True once a window is shown and has finished opening. Tests wait for this before each tap,
  // because a window that is still animating is active but not yet opened. A null window gives
  // false, so the check can be polled before the window exists.
  static bool Idle(const BaseSystem::UI::QoWindow* window) {
    return window && window->GetSceneObject()->ActiveInHierarchy() && window->isOpened();
  }
  bool BattleLoaded() const {
    engine::Scene* battle = engine::SceneManager::GetSceneByName("SceneBattle");
    return battle != nullptr;
  }
  // Taps through to the helper step of the mission at `row` of the first story area.
  void ToHelperStep(SceneMission* scene, std::size_t row) {
    // ASSERT_ macros return from the function they stand in, which is why this helper returns
    // void. Each tap waits until the screen it acts on has finished opening. The mission at `row`
    // must be one that the player can afford, and outside the tutorial a supporters reply must
    // have been scripted first.
    ASSERT_TRUE(Until([&] { return Idle(scene->areaSelect()); }));
    ASSERT_TRUE(scene->areaSelect()->OnTapRow(0));
    ASSERT_TRUE(Until([&] { return Idle(scene->missionSelect()); }));
    ASSERT_TRUE(scene->missionSelect()->OnTapRow(row));
    ASSERT_TRUE(Until([&] { return Idle(scene->deckSelect()); }));
    scene->deckSelect()->OnTapPertnerSelect();
    ASSERT_TRUE(Until([&] { return Idle(scene->helperSelector()); }));
  }

  // The service slots and the fixture share these objects, so a test can set the backend's error,
  // or read what it recorded, while the scene is using it.
  std::shared_ptr<OutGame::testing::ChangerLog> changer = std::make_shared<OutGame::testing::ChangerLog>();
  std::shared_ptr<RecordingBackend> backend = std::make_shared<RecordingBackend>();
  app::GameManager* game = nullptr;
  MissionMaster master;
  ServerLists lists;
};

TEST_F(SceneMissionTest, StoryRoadFromTheAreaListToTheBattleScene) {
  Supporters({"h1", "h2"});
  // Deck 3 is neither the first deck nor the default, so finding it on the deck step shows that
  // the remembered number was used. The character detail test remembers no deck and gets deck 1.
  game->SetLastFocusDeckNumber(3);
  SceneMission* scene = Open();
  ASSERT_TRUE(scene);
  ToHelperStep(scene, 0);
  // The unnamed deck is left out; the remembered deck is shown.
  EXPECT_EQ(scene->deckSelect()->decks(), (std::vector<int32_t>{1, 3}));
  EXPECT_EQ(scene->deckSelect()->currentViewDeckNumber(), 3);
  EXPECT_EQ(scene->selectedMissionID(), 101);
  ASSERT_EQ(scene->helperSelector()->helpers().size(), 2U);
  EXPECT_EQ(scene->helperSelector()->selected()->user_id, "h1");  // the first is pre-selected
  ASSERT_TRUE(scene->helperSelector()->missionStartButton()->Interactable());
  // The area, mission and deck steps work from the lists set up in advance. The helper step is the
  // only one on this road that calls the server.
  ASSERT_EQ(server.Requests().size(), 1U);
  EXPECT_EQ(server.Requests()[0].path, kSupporters);

  scene->helperSelector()->OnClickStart();
  ASSERT_TRUE(Until([&] { return BattleLoaded(); }));
  ASSERT_EQ(backend->created.size(), 1U);
  EXPECT_EQ(backend->created[0].mission, 101);
  EXPECT_EQ(backend->created[0].deck, 3);
  EXPECT_EQ(backend->created[0].helper, "h1");
  EXPECT_EQ(backend->created[0].blocks, 1);  // one touch block while the battle is created
  EXPECT_EQ(app::TouchBlocker::Counter(), 0);
  EXPECT_EQ(game->LastSelectedAreaID(), 10);
  EXPECT_EQ(game->LastSelectedMissionID(), 101);
  EXPECT_EQ(game->singleBattleParams().missionID, 101);
  EXPECT_EQ(game->singleBattleParams().helperID, "h1");
  // Mission 101 is in the cleared list of area 10, and the flag has to reach the battle parameters
  // from there.
  EXPECT_TRUE(game->singleBattleParams().isCleared);
  ASSERT_TRUE(game->helper());
  EXPECT_EQ(game->helper()->user_id, "h1");
}

TEST_F(SceneMissionTest, StaminaDecidesTheTapOnAMission) {
  SceneMission* scene = Open();
  ASSERT_TRUE(Until([&] { return Idle(scene->areaSelect()); }));
  ASSERT_TRUE(scene->areaSelect()->OnTapRow(0));
  ASSERT_TRUE(Until([&] { return Idle(scene->missionSelect()); }));
  // Row 2 costs more than the limit: the box, and the row stays.
  EXPECT_FALSE(scene->missionSelect()->OnTapRow(2));
  // A refused tap gives no event to wait for on the deck step, so a fixed number of frames is run.
  // That lets the box open and would also let a wrongly opened deck step show itself.
  Settle(30);
  EXPECT_EQ(BoxTexts(), (std::vector<std::string>{"m_m_sp_short"}));
  EXPECT_FALSE(scene->deckSelect()->GetSceneObject()->ActiveSelf());
  // Row 1 is locked (not among the server's missions).
  EXPECT_FALSE(scene->missionSelect()->OnTapRow(1));
}

TEST_F(SceneMissionTest, BackKeyWalksTheStepsBack) {
  Supporters({"h1"});
  SceneMission* scene = Open();
  ToHelperStep(scene, 0);
  // Each press is waited out until the screen it leads to has finished opening, so the next press
  // meets a settled step.
  scene->OnPressBack();  // helper → deck
  ASSERT_TRUE(Until([&] { return !scene->helperSelector()->GetSceneObject()->ActiveInHierarchy(); }));
  EXPECT_TRUE(scene->partnerButtonBlinking());
  ASSERT_TRUE(Until([&] { return Idle(scene->deckSelect()); }));
  scene->OnPressBack();  // deck → missions
  ASSERT_TRUE(Until([&] { return Idle(scene->missionSelect()); }));
  EXPECT_FALSE(scene->deckSelect()->GetSceneObject()->ActiveInHierarchy());
  EXPECT_EQ(scene->missionSelect()->entries().size(), 3U);  // shown again, not rebuilt
  scene->OnPressBack();  // missions → areas
  ASSERT_TRUE(Until([&] { return Idle(scene->areaSelect()); }));
  EXPECT_FALSE(scene->missionSelect()->GetSceneObject()->ActiveInHierarchy());
}

TEST_F(SceneMissionTest, RetryOpensTheDeckStepWithTheMissionListBehindIt) {
  // The arguments are the mission to open, the mission just played, and whether this is a retry.
  // Here both missions are 101 and the flag is true, so the scene goes straight to the deck step.
  MissionEntryState::ReturnFromResult(101, 101, true);
  SceneMission* scene = Open();
  ASSERT_TRUE(Until([&] { return Idle(scene->deckSelect()); }));
  EXPECT_EQ(scene->selectedMissionID(), 101);
  EXPECT_FALSE(scene->areaSelect()->GetSceneObject()->ActiveSelf());
  EXPECT_EQ(scene->missionSelect()->areaID(), 10);
  // The scene uses up the retry request when it starts. If the flag stayed set, a later plain
  // entry would be taken for a retry too.
  EXPECT_FALSE(MissionEntryState::Get().isRetry);
  scene->OnPressBack();
  ASSERT_TRUE(Until([&] { return Idle(scene->missionSelect()); }));
  // The mission list was never tapped open on this road, so going back has to find it already
  // filled with the three missions of area 10.
  EXPECT_EQ(scene->missionSelect()->entries().size(), 3U);
}

TEST_F(SceneMissionTest, NextIntoAnotherAreaOpensTheAreaListWithThatAreaRemembered) {
  // A mission is remembered first, so that the 0 expected further down shows a real reset and not
  // merely the initial value.
  game->SetLastSelectedMissionID(101);
  MissionEntryState::ReturnFromResult(201, 101, false);
  // Mission 201 belongs to area 20 and the mission just played, 101, to area 10, so the next
  // mission lies in a new area.
  ASSERT_TRUE(MissionEntryState::Get().isNewArea);
  SceneMission* scene = Open();
  ASSERT_TRUE(Until([&] { return Idle(scene->areaSelect()); }));
  EXPECT_EQ(game->LastSelectedAreaID(), 20);
  EXPECT_EQ(game->LastSelectedMissionID(), 0);
  // The Normal areas are listed as 10 and then 20, so the remembered area 20 is at index 1.
  EXPECT_EQ(scene->areaSelect()->scrolledIndex(), 1);
}

TEST_F(SceneMissionTest, DirectJumpToAHardVariantOpensItsMissionList) {
  MissionEntryState::Get().isDirectMode = true;
  MissionEntryState::Get().directRequestedAreaID = 11;
  SceneMission* scene = Open();
  ASSERT_TRUE(Until([&] { return Idle(scene->missionSelect()); }));
  // The request names only area 11. The scene derives the rest from the master: difficulty Hard,
  // the Normal variant 10 as the selected area, and 11 as the area whose missions are listed.
  EXPECT_EQ(scene->selectedDifficulty(), GameDefine::MissionDifficulty::Hard);
  EXPECT_EQ(scene->selectedAreaID(), 10);
  EXPECT_EQ(scene->missionSelect()->areaID(), 11);
  ASSERT_EQ(scene->missionSelect()->rows().size(), 1U);
  EXPECT_EQ(scene->missionSelect()->rows()[0].colorIndex, 1);
}

// A Hard variant whose kind has no Normal variant never shows in the list: the wait ends.
TEST_F(SceneMissionTest, DirectJumpToAnAreaThatNeverListsFallsBackToTheAreaList) {
  // Difficulty 2 with kind 99, which no other area has. Apply() is needed again because SetUp has
  // already applied the master without this area.
  master.Area({12, AreaType::ScenarioMission, 2, 99}).Apply();
  MissionEntryState::Get().isDirectMode = true;
  MissionEntryState::Get().directRequestedAreaID = 12;
  SceneMission* scene = Open();
  ASSERT_TRUE(Until([&] { return Idle(scene->areaSelect()); }));
  EXPECT_FALSE(scene->missionSelect()->GetSceneObject()->ActiveSelf());
  // The two entries are the Normal areas 10 and 20. The Hard areas 11 and 12 get no entries of
  // their own.
  EXPECT_EQ(scene->areaSelect()->entries().size(), 2U);
}

TEST_F(SceneMissionTest, RememberedEventAreaSelectsTheEventTab) {
  game->SetLastSelectedAreaID(30);
  SceneMission* scene = Open();
  ASSERT_TRUE(Until([&] { return Idle(scene->areaSelect()); }));
  // The tab follows from the type of remembered area 30, which is an event area. No tab was
  // requested, as the index checked at the end is still 0.
  EXPECT_EQ(scene->areaSelect()->tab(), MissionTabKind::Event);
  ASSERT_EQ(scene->areaSelect()->entries().size(), 1U);
  EXPECT_EQ(scene->areaSelect()->entries()[0].areaID(), 30);
  EXPECT_EQ(MissionEntryState::Get().directRequestedAreaTabIndex, 0);
}

TEST_F(SceneMissionTest, TutorialOpensTheDeckStepForMissionOneAndIgnoresBack) {
  SignIn(false);
  // The tutorial's mission has to exist in the master. It is not added to the server lists, so the
  // deck step must open without finding it there.
  master.Mission({1, 10}).Apply();
  SceneMission* scene = Open();
  ASSERT_TRUE(Until([&] { return Idle(scene->deckSelect()); }));
  EXPECT_EQ(scene->selectedMissionID(), 1);
  EXPECT_FALSE(scene->areaSelect()->GetSceneObject()->ActiveSelf());
  scene->OnPressBack();
  // Nothing should happen after the press, so there is no event to wait for. Running 30 frames
  // gives a wrongly started transition time to show.
  Settle(30);
  EXPECT_TRUE(Idle(scene->deckSelect()));
  // The tutorial's helpers need no call.
  scene->deckSelect()->OnTapPertnerSelect();
  ASSERT_TRUE(Until([&] { return Idle(scene->helperSelector()); }));
  EXPECT_TRUE(server.Requests().empty());
}

// What the tutorial above the lobby is asked for by the mission scene.
struct RecordingTutorial : app::ITutorialSecondBattle, app::ITutorialFilterOpener {
  void OnSecondBattleLaunched() override { ++launched; }
  // Names are appended over all calls, so the vector shows both which buttons were marked and in
  // which order.
  void OpenFilter(engine::Transform*, const std::vector<std::string>& names) override {
    marked.insert(marked.end(), names.begin(), names.end());
  }
  int launched = 0;
  std::vector<std::string> marked;
};

TEST_F(SceneMissionTest, TheTutorialsDeckAndHelperStepsMarkTheirButtonsAndItsStartMovesTheTutorialOn) {
  auto tutorial = std::make_shared<RecordingTutorial>();
  // One object fills both slots, so marks and the launch are counted in the same place.
  app::ServiceSlot<app::ITutorialSecondBattle>::Set(tutorial);
  app::ServiceSlot<app::ITutorialFilterOpener>::Set(tutorial);
  SignIn(false);
  master.Mission({1, 10}).Apply();
  SceneMission* scene = Open();
  // The wait also covers the mark, which need not be there in the same frame in which the window
  // finishes opening.
  ASSERT_TRUE(Until([&] { return Idle(scene->deckSelect()) && !tutorial->marked.empty(); }));
  EXPECT_EQ(tutorial->marked, std::vector<std::string>{"PartnerSelectButton"});
  scene->deckSelect()->OnTapPertnerSelect();
  ASSERT_TRUE(Until([&] { return Idle(scene->helperSelector()) && tutorial->marked.size() == 2; }));
  EXPECT_EQ(tutorial->marked.back(), "MissionStartButton");
  EXPECT_EQ(tutorial->launched, 0);
  scene->helperSelector()->OnClickStart();
  // No frames are run between the tap and these checks: the notice to the tutorial and the
  // creation both have to happen inside OnClickStart().
  EXPECT_EQ(tutorial->launched, 1) << "told before the battle is created";
  ASSERT_EQ(backend->created.size(), 1u);
  // During the tutorial the battle's mission is the tutorial's own constant. The next test makes
  // the same tap with the tutorial done and gets the selected mission, 101.
  EXPECT_EQ(backend->created[0].mission, static_cast<int64_t>(Battle::TutorialMissionID::Second));
  // The slots are global and outlive the test, so the recorder would otherwise still be in place
  // for the tests that follow.
  app::ServiceSlot<app::ITutorialSecondBattle>::Clear();
  app::ServiceSlot<app::ITutorialFilterOpener>::Clear();
}

TEST_F(SceneMissionTest, OnceTheTutorialIsDoneTheStepsMarkNothingAndTheBattleIsTheMissions) {
  auto tutorial = std::make_shared<RecordingTutorial>();
  app::ServiceSlot<app::ITutorialSecondBattle>::Set(tutorial);
  app::ServiceSlot<app::ITutorialFilterOpener>::Set(tutorial);
  Supporters({"h1"});
  SceneMission* scene = Open();
  ToHelperStep(scene, 0);
  // Marks may come some frames after a window has opened, so a few frames pass before the check
  // that there are none.
  Settle(10);
  scene->helperSelector()->OnClickStart();
  EXPECT_TRUE(tutorial->marked.empty());
  EXPECT_EQ(tutorial->launched, 0);
  ASSERT_EQ(backend->created.size(), 1u);
  EXPECT_EQ(backend->created[0].mission, 101);
  app::ServiceSlot<app::ITutorialSecondBattle>::Clear();
  app::ServiceSlot<app::ITutorialFilterOpener>::Clear();
}

TEST_F(SceneMissionTest, EndedOrderErrorShowsItsDialogAndRebuildsTheAreaList) {
  Supporters({"h1"});
  backend->error = "10080106";
  // After this error the area list is rebuilt from fresh server data, so the order list and the
  // story list both need a reply. The story reply names only area 10 with mission 101, which is
  // enough for the list to open.
  server.Script("/game_server/api/orders/list.mpac", ScriptedReply::MsgPack({{"error_code", 0}, {"message", nlohmann::ordered_json::object()}}));
  server.Script("/game_server/api/stories/list.mpac",
                ScriptedReply::MsgPack({{"error_code", 0},
                                        {"message", {{"list", {{{"area_id", 10}, {"missions", {{{"mission_id", 101}}}}}}}}}}));
  SceneMission* scene = Open();
  ToHelperStep(scene, 0);
  scene->helperSelector()->OnClickStart();
  // The emptiness check has to come first, because front() on an empty list is undefined.
  ASSERT_TRUE(Until([&] { return !Boxes().empty() && Boxes().front()->isOpened(); }));
  // The touch block must be gone while the dialog is showing, or its button could not be pressed.
  EXPECT_EQ(app::TouchBlocker::Counter(), 0);
  EXPECT_EQ(BoxTexts(), (std::vector<std::string>{"ec_c_10080106"}));
  // Closing the dialog is what leads on to the rebuilt area list. The deck and helper steps must
  // then be hidden, and no direct entry may be left over for the next start.
  Boxes().front()->OnPress(0);
  ASSERT_TRUE(Until([&] { return Idle(scene->areaSelect()); }));
  EXPECT_FALSE(scene->deckSelect()->GetSceneObject()->ActiveInHierarchy());
  EXPECT_FALSE(scene->helperSelector()->GetSceneObject()->ActiveInHierarchy());
  EXPECT_FALSE(MissionEntryState::Get().isDirectMode);
  EXPECT_FALSE(BattleLoaded());
}

TEST_F(SceneMissionTest, AnyOtherErrorOnlyReleasesTheTouchBlock) {
  Supporters({"h1"});
  // Not the code of an ended order, so no dialog and no rebuild may follow. The player stays on
  // the helper step with the touch block released and can tap start again.
  backend->error = "battle broke";
  SceneMission* scene = Open();
  ToHelperStep(scene, 0);
  scene->helperSelector()->OnClickStart();
  Settle(30);
  EXPECT_EQ(app::TouchBlocker::Counter(), 0);
  EXPECT_TRUE(Boxes().empty());
  EXPECT_TRUE(Idle(scene->helperSelector()));
  EXPECT_FALSE(BattleLoaded());
}

TEST_F(SceneMissionTest, EachHelperOpeningReusesItsUserListAndShowsNamesAsTyped) {
  // Two different replies, one for each opening. The final check for h2 shows that the reused list
  // was filled from the second call and did not keep the first one's rows.
  Supporters({"h1"});
  Supporters({"h2"});
  SceneMission* scene = Open();
  ToHelperStep(scene, 0);
  CommonUserList* list = scene->helperSelector()->userList();
  ASSERT_TRUE(list);
  scene->OnPressBack();
  ASSERT_TRUE(Until([&] { return Idle(scene->deckSelect()); }));
  scene->deckSelect()->OnTapPertnerSelect();
  ASSERT_TRUE(Until([&] { return Idle(scene->helperSelector()); }));
  EXPECT_EQ(scene->helperSelector()->userList(), list);
  // The true argument includes inactive objects, so a second list that had merely been hidden
  // would be counted as well.
  EXPECT_EQ(scene->helperSelector()->GetSceneObject()->GetComponentsInChildren<CommonUserList>(true).size(), 1U);
  EXPECT_EQ(scene->helperSelector()->selected()->user_id, "h2");
}

TEST_F(SceneMissionTest, NoSupportersOpensWithNothingSelectedAndStartsWithoutHelper) {
  Supporters({});
  SceneMission* scene = Open();
  ToHelperStep(scene, 0);
  EXPECT_FALSE(scene->helperSelector()->selected());
  // Start has to work without a selection. The recorded helper is then an empty id and not the "?"
  // that the backend writes for a controller of another kind.
  scene->helperSelector()->OnClickStart();
  ASSERT_TRUE(Until([&] { return BattleLoaded(); }));
  ASSERT_EQ(backend->created.size(), 1U);
  EXPECT_EQ(backend->created[0].helper, "");
}

TEST_F(SceneMissionTest, MissionInformationCannotScrollWhileItZoomsOpen) {
  SceneMission* scene = Open();
  ASSERT_TRUE(Until([&] { return Idle(scene->areaSelect()); }));
  ASSERT_TRUE(scene->areaSelect()->OnTapRow(0));
  ASSERT_TRUE(Until([&] { return Idle(scene->missionSelect()); }));
  ASSERT_TRUE(scene->missionSelect()->OnTapRow(0));
  ASSERT_TRUE(Until([&] { return Idle(scene->deckSelect()); }));
  EXPECT_FALSE(scene->deckSelect()->missionInfoButtonShown());  // mission 101 has no information
  // The handler is called directly, because the button itself is hidden for this mission. The
  // dialog still opens, which is all that the test needs.
  scene->deckSelect()->OnTapMissionInfoButton();
  auto* dialog = scene->GetSceneObject()->GetComponentInChildren<MissionInformationDialog>();
  ASSERT_TRUE(dialog);
  // The scroll area has to be looked at while the dialog is still zooming, so this waits for the
  // animation and not for the opened state. Scrolling comes back only when the dialog is fully
  // open.
  ASSERT_TRUE(Until([&] { return dialog->isAnimating(); }));
  EXPECT_FALSE(dialog->selfScroll->Enabled());
  // The text key holds the mission id padded to four digits: 101 becomes 0101.
  EXPECT_EQ(dialog->text->GetText(), "mission_info_0101");
  ASSERT_TRUE(Until([&] { return dialog->isOpened(); }));
  EXPECT_TRUE(dialog->selfScroll->Enabled());
}

// Records each requested story and keeps its end callback instead of calling it, so that the test
// decides when a story ends.
struct StoryLog : app::ISceneScenario {
  struct Play {
    CallScene scene;
    int32_t id;
    engine::LoadSceneMode mode;
    // Lets whole lists of plays be compared with one EXPECT_EQ.
    bool operator==(const Play&) const = default;
  };
  std::vector<Play> plays;
  // Holds the callback of the latest play only, since each new play overwrites it.
  std::function<void(bool)> end;
  void PlayScenarioIfExist(CallScene callScene, int32_t optionID, engine::LoadSceneMode mode, bool,
                           std::function<void(bool)> endCallback) override {
    plays.push_back({callScene, optionID, mode});
    end = std::move(endCallback);
  }
};

// Each pair is a call scene and a mission id. 1 stands for the story before the mission and 2 for
// the one after it. The scenario master is replaced as a whole, so only the given stories exist.
void Stories(std::initializer_list<std::pair<int32_t, int32_t>> rows) {
  auto group = std::make_shared<Master::Scenario>();
  for (const auto& [callScene, id] : rows) {
    auto row = std::make_shared<Master::mst_scenario>();
    row->call_scene = callScene;
    row->option_id = id;
    row->file_name = "story_" + std::to_string(id);
    group->mst_scenario.push_back(row);
  }
  Master::MasterData::SetScenario(group);
}

TEST_F(SceneMissionTest, RereadingBothStoriesKeepsTheScreenFadedBetweenThem) {
  auto stories = std::make_shared<StoryLog>();
  app::ServiceSlot<app::ISceneScenario>::Set(stories);
  // Gives the three missions three different cases: 101 has both stories and is cleared, 102 has
  // only the story after it and is not cleared, and 103 has none. The row checks below expect one
  // button state for each.
  Stories({{1, 101}, {2, 101}, {2, 102}});
  SceneMission* scene = Open();
  ASSERT_TRUE(Until([&] { return Idle(scene->areaSelect()); }));
  ASSERT_TRUE(scene->areaSelect()->OnTapRow(0));
  ASSERT_TRUE(Until([&] { return Idle(scene->missionSelect()); }));
  EXPECT_EQ(scene->missionSelect()->rows()[0].reread, RereadButton::Reacting);      // cleared
  EXPECT_EQ(scene->missionSelect()->rows()[1].reread, RereadButton::ShownInactive); // not cleared
  EXPECT_EQ(scene->missionSelect()->rows()[2].reread, RereadButton::Hidden);        // no story
  BaseSystem::UI::FadeInPanel* fade = scene->scenarioFade();
  ASSERT_TRUE(fade);
  using Call = app::ISceneScenario::CallScene;
  const auto additive = engine::LoadSceneMode::Additive;

  scene->missionSelect()->OnClickReread(0);
  EXPECT_EQ(stories->plays, (std::vector<StoryLog::Play>{{Call::MissionBefore, 101, additive}}));
  // For this panel, opened means that the screen is dark and closed means that it is clear. The
  // first story is ended only once the screen is fully dark.
  ASSERT_TRUE(Until([&] { return fade->isOpened(); }));
  // Ending the first story must start the second inside the same call, as no frames are run before
  // the next check.
  stories->end(true);
  EXPECT_EQ(stories->plays.size(), 2U);
  EXPECT_EQ(stories->plays[1], (StoryLog::Play{Call::MissionAfter, 101, additive}));
  Step(60);  // one second: still dark between the stories
  EXPECT_TRUE(fade->isOpened());
  // The second story's end callback is never called here, so the fade has to clear by itself while
  // that story is playing. A panel that has already been switched off counts as clear too.
  ASSERT_TRUE(Until([&] { return fade->isClosed() || !fade->GetSceneObject()->ActiveSelf(); }));
}

TEST_F(SceneMissionTest, RereadingOnlyTheStoryAfterNeverDarkensFirst) {
  auto stories = std::make_shared<StoryLog>();
  app::ServiceSlot<app::ISceneScenario>::Set(stories);
  Stories({{2, 101}});
  SceneMission* scene = Open();
  ASSERT_TRUE(Until([&] { return Idle(scene->areaSelect()); }));
  ASSERT_TRUE(scene->areaSelect()->OnTapRow(0));
  ASSERT_TRUE(Until([&] { return Idle(scene->missionSelect()); }));
  scene->missionSelect()->OnClickReread(0);
  ASSERT_EQ(stories->plays.size(), 1U);
  EXPECT_EQ(stories->plays[0].scene, app::ISceneScenario::CallScene::MissionAfter);
  // Two seconds at 60 steps each, long enough for a fade that was wrongly started to be seen.
  Step(120);
  EXPECT_FALSE(scene->scenarioFade()->isOpen());
}

struct DetailLog : ui::ICommonDetailDialog {
  int opened = 0;
  // Returns true to report that the dialog was opened, and counts the calls. The content it is
  // given is not looked at.
  bool CreateAndOpen(const ui::CommonDetailContentData&) override {
    ++opened;
    return true;
  }
};

TEST_F(SceneMissionTest, CharacterDetailOpensOnlyForAnOwnedCharacterOfTheShownDeck) {
  auto detail = std::make_shared<DetailLog>();
  app::ServiceSlot<ui::ICommonDetailDialog>::Set(detail);
  (*User::decks()->begin()).second->mst_character_id1 = 5;
  (*User::decks()->begin()).second->mst_character_id2 = 6;
  (*User::decks()->begin()).second->RefreshCharacterIds();
  // Deck 1 now holds character 5 in slot 0 and 6 in slot 1, and slot 2 stays empty. Only 5 is put
  // into the player's characters, so slot 0 is the only one that may open the detail.
  auto owned = std::make_shared<User::CharacterMap>();
  auto character = std::make_shared<Ostrel::Network::Models::EntityUserCharacter>();
  character->mst_character_id = 5;
  owned->GetOrAdd(5) = character;
  User::SetCharacters(owned);
  // The retry entry leads straight to the deck step, which saves the taps through the area and
  // mission lists.
  MissionEntryState::ReturnFromResult(101, 101, true);
  SceneMission* scene = Open();
  ASSERT_TRUE(Until([&] { return Idle(scene->deckSelect()); }));
  ASSERT_EQ(scene->deckSelect()->currentViewDeckNumber(), 1);
  scene->deckSelect()->OnTapCharacterDetail(1);  // not owned
  scene->deckSelect()->OnTapCharacterDetail(2);  // empty slot
  scene->deckSelect()->OnTapCharacterDetail(7);  // no such slot
  // The refused taps are checked before the valid one, so that a wrongly opened dialog cannot hide
  // behind the single expected opening.
  EXPECT_EQ(detail->opened, 0);
  scene->deckSelect()->OnTapCharacterDetail(0);
  EXPECT_EQ(detail->opened, 1);
}

// A scene changer that loads the scene it is asked for and is ready once that scene reported.
struct LoadingChanger : app::ISceneChangeState {
  std::vector<std::string> changes;
  bool ready = true;
  engine::Texture* renderTexture() const override { return nullptr; }
  bool isSceneReady() const override { return ready; }
  void ChangeScene(const std::string& scene, float, bool) override {
    changes.push_back(scene);
    // Cleared before the load starts, so that a report from the new scene cannot be overwritten
    // afterwards.
    ready = false;
    engine::SceneManager::LoadSceneAsync(scene);
  }
  void ReportReady() override { ready = true; }
};

// The hub's mission entry, as the base camp sets it up, until the hub runs in these tests.
void BuildHubStandIn(engine::Scene&) {
  auto* button = engine::RectTransform::Create("Mission")->GetSceneObject()->AddComponent<engine::Button>();
  button->onClick().AddListener([] {
    LobbyRouter& router = LobbyRouter::Instance();
    // Both router calls have to come before ChangeScene, because the mission scene picks its entry
    // from the state they leave. The test sets order mode and direct mode to true beforehand and
    // finds both false after the click.
    router.JumpToMissionSelect(0);
    router.SetMissionIsOrder(false);
    app::ServiceSlot<app::ISceneChangeState>::Get()->ChangeScene(SceneMission::SCENE_NAME, 1.0F, false);
  });
}

TEST_F(SceneMissionTest, FromTheHubsMissionButtonToTheBattleScene) {
  auto loading = std::make_shared<LoadingChanger>();
  app::ServiceSlot<app::ISceneChangeState>::Set(loading);
  engine::SceneManager::RegisterScene("SceneBaseCampStandIn", &BuildHubStandIn);
  engine::SceneManager::LoadScene("SceneBaseCampStandIn");
  // Left-over flags from an earlier entry. If the button did not reset them, the scene would open
  // in order mode or look for a requested area instead of showing the area list.
  MissionEntryState::Get().isOrder = true;
  MissionEntryState::Get().isDirectMode = true;
  Supporters({"h1"});

  // This test presses the real buttons for the hub, the partner step and the start, where other
  // tests call the handlers. It therefore also checks that the buttons are connected. Open() is
  // not used, because the button loads the scene.
  engine::SceneObject::Find("Mission")->GetComponent<engine::Button>()->onClick().Invoke();
  EXPECT_FALSE(MissionEntryState::Get().isOrder);
  EXPECT_FALSE(MissionEntryState::Get().isDirectMode);
  ASSERT_TRUE(Until([] { return SceneMission::instance() && SceneMission::instance()->isStarted(); }));
  SceneMission* scene = SceneMission::instance();
  ASSERT_TRUE(Until([&] { return Idle(scene->areaSelect()); }));
  ASSERT_TRUE(scene->areaSelect()->OnTapRow(0));
  ASSERT_TRUE(Until([&] { return Idle(scene->missionSelect()); }));
  ASSERT_TRUE(scene->missionSelect()->OnTapRow(0));
  ASSERT_TRUE(Until([&] { return Idle(scene->deckSelect()); }));
  scene->partnerSelectButton()->onClick().Invoke();
  ASSERT_TRUE(Until([&] { return Idle(scene->helperSelector()); }));
  scene->helperSelector()->missionStartButton()->onClick().Invoke();
  ASSERT_TRUE(Until([&] { return BattleLoaded(); }));

  // The battle scene is loaded by now but is not in this list: the mission scene loads it without
  // going through the scene changer.
  EXPECT_EQ(loading->changes, (std::vector<std::string>{"SceneMission"}));
  ASSERT_EQ(server.Requests().size(), 1U);
  EXPECT_EQ(server.Requests()[0].path, kSupporters);
  // The call has no fields of its own: only the common form values.
  const auto body = nlohmann::json::parse(server.Requests()[0].body);
  EXPECT_FALSE(body.contains("message") && !body["message"].empty());
  EXPECT_TRUE(body.contains("proto_ver"));
  ASSERT_EQ(backend->created.size(), 1U);
  EXPECT_EQ(backend->created[0].mission, 101);
  EXPECT_EQ(backend->created[0].helper, "h1");
}

// Order mode: an ordinary area 40 with another player's order and the player's own, a
// limited area 50.
class SceneMissionOrderTest : public SceneMissionTest {
 protected:
  // Adds the order areas on top of the story set-up. OwnOrderClosesIn() is separate because the
  // closing time depends on the test. Order mode is set here, before any test calls Open().
  void SetUp() override {
    SceneMissionTest::SetUp();
    // The mission type decides which list a mission appears in: 401 is of type Mines and is
    // offered for the player's own order, while 402 is of type Others and is listed when
    // supporting another player's order.
    master.Area({40, AreaType::OrdinaryOrder, 0, 4})
        .Area({50, AreaType::LimitedOrder, 0, 5})
        .Mission({401, 40, GameDefine::MissionType::Mines})
        .Mission({402, 40, GameDefine::MissionType::Others})
        .Mission({501, 50, GameDefine::MissionType::Mines})
        .Apply();
    // The fixture keeps this record, and it is the same object the scene works with. Tests can
    // change it after it has been put in the lists, and can see when the scene removes the own
    // order from it.
    ordinary = Record_<Models::EntityOrderArea>(40, {401, 402});
    ordinary->support_missions.emplace({SupportOrder("s1", 40, "owner")});
    ordinary->owner_mission = std::make_shared<Models::EntityOwnerOrderMission>();
    ordinary->owner_mission->order_mission_id = "om7";
    ordinary->owner_mission->area_id = 40;
    lists.Order(AreaType::OrdinaryOrder, ordinary).Order(AreaType::LimitedOrder, Record_<Models::EntityOrderArea>(50, {501}));
    game->SetLastSelectedOrderAreaID(40);
    MissionEntryState::Get().isOrder = true;
  }
  // Positive seconds give a running order and negative ones an order that has already ended. The
  // own order must still be there, so a test that removes it cannot call this.
  void OwnOrderClosesIn(double seconds) { ordinary->owner_mission->closed_at = app::TimeManager::Now().AddSeconds(seconds); }

  std::shared_ptr<Models::EntityOrderArea> ordinary;
};

TEST_F(SceneMissionOrderTest, TheOrderListOpensOnTheRememberedTabAndARowLeadsToItsAreaScreen) {
  OwnOrderClosesIn(3600);
  SceneMission* scene = Open();
  ASSERT_NE(scene->orderSelect(), nullptr);
  ASSERT_TRUE(Until([&] { return Idle(scene->orderSelect()); }));
  EXPECT_FALSE(scene->areaSelect()->GetSceneObject()->ActiveSelf());
  EXPECT_EQ(scene->orderSelect()->orderType(), OrderTabKind::Ordinary) << "the remembered area is an ordinary order";
  EXPECT_EQ(scene->sceneNameLabel(), "n_s_order_or");
  ASSERT_EQ(scene->orderSelect()->entries().size(), 1u);
  // The hook may be unset, so it is checked first, because calling an empty function object would
  // throw.
  ASSERT_TRUE(BattleControllerBackend::host().isOrderMode);
  EXPECT_TRUE(BattleControllerBackend::host().isOrderMode()) << "results are reported as order results";

  // Changing the tab takes effect at once, so the label and the entries can be read without
  // waiting.
  scene->orderSelect()->SelectTab(OrderTabKind::Limited);
  EXPECT_EQ(scene->sceneNameLabel(), "n_s_order_li");
  ASSERT_EQ(scene->orderSelect()->entries().size(), 1u);
  EXPECT_EQ(scene->orderSelect()->entries()[0].AreaID(), 50);
  scene->orderSelect()->SelectTab(OrderTabKind::Ordinary);

  ASSERT_TRUE(scene->orderSelect()->OnTapRow(0));
  ASSERT_TRUE(Until([&] { return Idle(scene->areaSelect()); }));
  ASSERT_EQ(scene->areaSelect()->entries().size(), 1u);
  // The single row is the other player's order. The player's own order om7 is not a row but
  // appears in the status plate, as Running.
  EXPECT_EQ(scene->areaSelect()->entries()[0].orderArea->order_mission_id, "s1");
  EXPECT_EQ(scene->orderSelfStatus()->plate(), OrderSelfStatus::Plate::Running);
  EXPECT_EQ(game->LastSelectedOrderAreaID(), 40);
  EXPECT_TRUE(engine::FindObjectOfType<SelfOrderRewardPanel>(false) == nullptr);

  // Another player's order lists the missions to support.
  ASSERT_TRUE(scene->areaSelect()->OnTapRow(0));
  ASSERT_TRUE(Until([&] { return Idle(scene->missionSelect()); }));
  ASSERT_EQ(scene->missionSelect()->entries().size(), 1u);
  // Of the two missions in area 40 only 402 is offered here. The own order button leads to 401
  // instead.
  EXPECT_EQ(scene->missionSelect()->entries()[0].master->id, 402);
  EXPECT_EQ(scene->selectedOrderMissionID(), "s1");
  scene->OnPressBack();
  ASSERT_TRUE(Until([&] { return Idle(scene->areaSelect()); }));

  scene->OnPressBack();
  ASSERT_TRUE(Until([&] { return Idle(scene->orderSelect()); }));
  EXPECT_EQ(scene->sceneNameLabel(), "n_s_order_or");
}

TEST_F(SceneMissionOrderTest, TheOwnOrderButtonListsTheAreasOwnOrderMissions) {
  // Without an own order the plate shows None, and the button leads to the missions from which one
  // can be placed. There is no order id to select yet.
  ordinary->owner_mission = nullptr;
  SceneMission* scene = Open();
  ASSERT_TRUE(Until([&] { return Idle(scene->orderSelect()); }));
  ASSERT_TRUE(scene->orderSelect()->OnTapRow(0));
  ASSERT_TRUE(Until([&] { return Idle(scene->areaSelect()); }));
  EXPECT_EQ(scene->orderSelfStatus()->plate(), OrderSelfStatus::Plate::None);
  scene->orderSelfStatus()->OnClickSelfOrder();
  ASSERT_TRUE(Until([&] { return Idle(scene->missionSelect()); }));
  ASSERT_EQ(scene->missionSelect()->entries().size(), 1u);
  EXPECT_EQ(scene->missionSelect()->entries()[0].master->id, 401);
  EXPECT_EQ(scene->selectedOrderMissionID(), "");
}

TEST_F(SceneMissionOrderTest, AnEndedOwnOrderIsReceivedFromItsRowAndClosedOrdersGetTheirDialog) {
  OwnOrderClosesIn(-60);
  auto closed = std::make_shared<Models::EntityOwnerOrderMission>();
  closed->order_mission_id = "c1";
  closed->area_id = 40;
  // Has to be set before the scene opens, since the dialog for closed orders comes up with the
  // order list. It is separate from the ended own order of area 40, which is collected from its
  // row.
  GameData::SetClosedOwnerMissionList(
      std::make_shared<std::vector<std::shared_ptr<Models::EntityOwnerOrderMission>>>(1, closed));
  server.Script("/game_server/api/orders/result.mpac",
                ScriptedReply::MsgPack({{"error_code", 0}, {"message", {{"played_count", 2}, {"rewards", {{{"amount", 40}}}}}}}));
  SceneMission* scene = Open();
  ASSERT_TRUE(Until([&] { return Idle(scene->orderSelect()); }));
  auto* dialog = engine::FindObjectOfType<ClosedOwnerMissionListDialog>(false);
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(Until([&] { return dialog->isOpened(); }));
  EXPECT_EQ(dialog->closedOwnerMissionList().size(), 1u);
  dialog->Close();
  // Lets the dialog finish closing before the row below it is tapped.
  Settle(60);

  OrderListContent* row = scene->orderSelect()->rows().at(0).Get();
  EXPECT_TRUE(row->_GET_REWARD_TEXT->ActiveSelf());
  ASSERT_TRUE(scene->orderSelect()->OnTapRow(0));
  auto* panel = engine::FindObjectOfType<SelfOrderRewardPanel>(false);
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->orderArea, ordinary);
  EXPECT_FALSE(scene->areaSelect()->GetSceneObject()->ActiveSelf()) << "the reward, not the area screen";
  // The panel asks the server for the result, so the test waits for that reply as well as for the
  // opening animation.
  ASSERT_TRUE(Until([&] { return panel->isSuccess() && panel->isOpened(); }));
  panel->Close();
  // Closing the panel is what removes the collected order from the area, not the server's reply.
  ASSERT_TRUE(Until([&] { return ordinary->owner_mission == nullptr; }));
  // The list was remade: the row shows no own order any more.
  ASSERT_FALSE(scene->orderSelect()->rows().empty());
  // The row is fetched again because the list has been remade and the earlier pointer belongs to a
  // row of the old list.
  row = scene->orderSelect()->rows()[0].Get();
  EXPECT_FALSE(row->_GET_REWARD_TEXT->ActiveSelf());
  EXPECT_EQ(row->_REMAINIG_TIME->GetText(), "--:--");
}

// A retry of an own order's battle goes straight back to its deck step, with the order's
// status filled on the area screen behind it; the battle still reports as an order's.
TEST_F(SceneMissionOrderTest, ARetryOfAnOrderBattleOpensItsDeckStepNotTheOrderList) {
  OwnOrderClosesIn(3600);
  MissionEntryState::ReturnFromResult(401, 401, true);
  ASSERT_TRUE(MissionEntryState::Get().isDirectModeForResult);
  SceneMission* scene = Open();
  ASSERT_TRUE(Until([&] { return Idle(scene->deckSelect()); }));
  EXPECT_EQ(scene->selectedMissionID(), 401);
  EXPECT_EQ(scene->selectedOrderAreaID(), 40);
  EXPECT_EQ(scene->orderSelect()->orderType(), OrderTabKind::Ordinary);
  EXPECT_FALSE(scene->orderSelect()->GetSceneObject()->ActiveSelf());
  EXPECT_FALSE(scene->areaSelect()->GetSceneObject()->ActiveSelf());
  // The area screen is skipped but must still be prepared, so that going back finds the right area
  // and its running order.
  EXPECT_EQ(scene->orderSelfStatus()->selectedOrderArea(), ordinary);
  EXPECT_EQ(scene->orderSelfStatus()->plate(), OrderSelfStatus::Plate::Running);
  EXPECT_FALSE(MissionEntryState::Get().isRetry);
  // The request is used up, so the next entry does not return to mission 401.
  EXPECT_EQ(MissionEntryState::Get().directRequestedMissionID, 0);
  ASSERT_TRUE(BattleControllerBackend::host().isOrderMode);
  EXPECT_TRUE(BattleControllerBackend::host().isOrderMode());
}

TEST_F(SceneMissionOrderTest, ADirectJumpOpensTheOrderAreasScreenOrFallsBackToTheOrderList) {
  struct Case {
    int32_t area;
    bool areaScreen;
  };
  master.Area({60, AreaType::LimitedOrder, 0, 6}).Apply();  // in the master, never in the server's lists
  for (const Case& c : {Case{50, true}, Case{40, true}, Case{60, false}}) {
    SCOPED_TRACE(c.area);
    // The entry state is set anew on each pass, because the scene uses it up when it starts.
    MissionEntryState::Get().isOrder = true;
    MissionEntryState::Get().isDirectMode = true;
    MissionEntryState::Get().directRequestedAreaID = c.area;
    SceneMission* scene = Open();
    if (c.areaScreen) {
      ASSERT_TRUE(Until([&] { return Idle(scene->areaSelect()); }));
      EXPECT_EQ(scene->selectedOrderAreaID(), c.area);
      // The order list behind the area screen must stand on the tab of the requested area:
      // Ordinary for 40 and Limited for 50.
      EXPECT_EQ(scene->orderSelect()->orderType(), c.area == 40 ? OrderTabKind::Ordinary : OrderTabKind::Limited);
      EXPECT_FALSE(Idle(scene->orderSelect()));
    } else {
      // The scene first waits for area 60 to appear in the lists before it falls back, so this
      // case gets a longer limit than the others.
      ASSERT_TRUE(Until([&] { return Idle(scene->orderSelect()); }, std::chrono::seconds(30)));
      EXPECT_FALSE(scene->areaSelect()->GetSceneObject()->ActiveSelf());
    }
  }
}

TEST_F(SceneMissionTest, TheTapsSendTheSupportersAndCreateRequestsOfTheirGoldenFile) {
  // The running client's battle backend, so that the creation goes to the server.
  BattleControllerBackend::Install({});
  server.Script("/game_server/api/battles/create.mpac", ScriptedReply::MsgPack(mission_test::ReadJson("create_reply.json")));
  Supporters({"h1"});
  game->SetLastFocusDeckNumber(3);
  SceneMission* scene = Open();
  ToHelperStep(scene, 0);
  scene->helperSelector()->missionStartButton()->onClick().Invoke();
  // The first request is for the supporters and the second for the creation. The test waits for
  // the requests and not for the battle scene, because only what was sent is compared.
  ASSERT_TRUE(Until([&] { return server.Requests().size() >= 2; }));
  // The calls' own fields; the common form values (version, device) are checked elsewhere.
  std::string recorded;
  for (const auto& request : server.Requests()) {
    const auto body = request.JsonBody();
    // A request without a message is written as an empty object, so that each request gives one
    // line with its path and its fields.
    recorded += request.path + " " + (body.contains("message") ? body["message"].dump() : std::string("{}")) + "\n";
  }
  engine::testing::ExpectGoldenFile(recorded, mission_test::DataPath("mission_scene_requests.golden.txt"));
}

TEST_F(SceneMissionTest, AMissionRowsPrizeButtonOpensItsPrizes) {
  auto reward = std::make_shared<Master::mst_mission_rewards>();
  reward->mst_mission_id = 101;
  reward->reward_type = 4;
  reward->item_type = static_cast<int32_t>(GameDefine::MasterItemType::Materials);
  reward->each_id = 30;
  reward->amount = 3;
  // Added to the live master after SetUp has applied it, so that the prize list of mission 101 has
  // one reward to show.
  Master::MasterData::Mission()->mst_mission_rewards.push_back(reward);
  SceneMission* scene = Open();
  ASSERT_TRUE(Until([&] { return Idle(scene->areaSelect()); }));
  ASSERT_TRUE(scene->areaSelect()->OnTapRow(0));
  ASSERT_TRUE(Until([&] { return Idle(scene->missionSelect()); }));
  scene->missionSelect()->OnClickPrize(0);
  auto* panel = engine::FindObjectOfType<MissionPrizePanel>(false);
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(panel->GetTransform()->IsChildOf(OutGameManager::overlayCanvas()));
  ASSERT_TRUE(Until([&] { return panel->isOpened(); }));
  // The title takes index 0, so the reward is read from index 1.
  ASSERT_EQ(panel->_PRIZE_LIST->rows().size(), 2u);  // the title and the row
  // Mission 101 was cleared: its first-time reward reads as got.
  EXPECT_EQ(panel->_PRIZE_LIST->rows()[1]->_FIRST_TIME_PRIZE->GetText(), "m_m_prize_got");
}

TEST_F(SceneMissionTest, TheBoostButtonOpensTheBoostItemsOnTheOverlay) {
  // Hides the fixture's member of the same name. Each pair is the parent and the list type that
  // the scene asked for.
  std::vector<std::pair<engine::Transform*, int>> lists;
  engine::SceneObject* owner = engine::SceneObject::Create("Screens");
  engine::DontDestroyOnLoad(owner);
  LobbyRouter::Instance().createCommonListPanel.Set([&](engine::Transform* parent, int type) {
    lists.emplace_back(parent, type);
    // No window is made. The cast gives the lambda the pointer type as its return type, where a
    // bare nullptr would give it std::nullptr_t.
    return static_cast<BaseSystem::UI::QoWindow*>(nullptr);
  }, owner);
  Supporters({"h1"});
  SceneMission* scene = Open();
  ToHelperStep(scene, 0);
  engine::Transform* boost = scene->deckSelect()->GetTransform()->Find("BoostButton");
  ASSERT_NE(boost, nullptr);
  boost->GetSceneObject()->GetComponent<engine::Button>()->onClick().Invoke();
  EXPECT_EQ(lists, (std::vector<std::pair<engine::Transform*, int>>{{OutGameManager::overlayCanvas(), SceneMission::BOOST_ITEM_LIST}}));
}

TEST_F(SceneMissionTest, TheTutorialsDeckAndHelperStepsShowItsFixedBossAndHelpers) {
  SignIn(false);
  master.Mission({1, 10}).Monster(12, 1, 2, -1).Apply();
  // Handed over by address, so it has to live as long as the seed points to it. The last line of
  // the test sets the seed back to null before this local goes away.
  Ostrel::Network::TutorialCoreAssetData data;
  for (const char* id : {"t1", "t2"}) {
    auto helper = std::make_shared<Models::EntityUserDetail>();
    helper->user_id = id;
    data.supportBuddies.push_back(helper);
  }
  data.MissionMonsterCategoryID = 12;
  data.MissionDangerously = 300;
  Ostrel::Network::TutorialSeed::SetTutorialCoreAssetData(&data);
  SceneMission* scene = Open();
  ASSERT_TRUE(Until([&] { return Idle(scene->deckSelect()); }));
  // Monster category 12 comes from the tutorial data, and the boss panel must show the name that
  // belongs to it.
  EXPECT_EQ(scene->deckSelect()->bossPanel->mosterName->GetText(), Utility::NameUtility::GetMonsterName(12));
  scene->deckSelect()->OnTapPertnerSelect();
  ASSERT_TRUE(Until([&] { return Idle(scene->helperSelector()); }));
  ASSERT_EQ(scene->helperSelector()->helpers().size(), 2u);
  // The fixed helpers are handled like those from the server: the first one is selected in advance
  // and start is available, but no request is made.
  EXPECT_EQ(scene->helperSelector()->selected()->user_id, "t1");
  EXPECT_TRUE(scene->helperSelector()->missionStartButton()->Interactable());
  EXPECT_TRUE(server.Requests().empty());
  Ostrel::Network::TutorialSeed::SetTutorialCoreAssetData(nullptr);
}

}  // namespace
}  // namespace OutGame::Mission::testing
