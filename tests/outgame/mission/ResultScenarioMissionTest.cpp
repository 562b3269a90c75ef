// The battle result screen: the buttons its set-up shows, the strictly sequential presentation
// up to the button bar, and the ways back to the mission scene.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/flow/IBattleFlowServices.h"
#include "battle/presentation/BattlePresentation.h"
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

namespace OutGame::Mission::testing {
namespace {

using Buttons = ResultScenarioMission::ResultButtons;
using OutGame::testing::ChangerLog;
using GameDefine::AreaType;
using GameDefine::MissionType;
using Ostrel::Network::User;
namespace Models = Ostrel::Network::Models;

template <class T>
void Put(void (*refresh)(User::IUserItemSource<T>&), std::shared_ptr<T> item) {
  User::ItemSource<T> source(std::move(item));
  refresh(source);
}

class ResultScenarioMissionTest : public OutGame::testing::LobbyDialogTest {
 protected:
  void SetUp() override {
    LobbyDialogTest::SetUp();
    if (!useCommittedTemplate) {
      // The template the battle's quit state instantiates: the screen alone, without parts.
      engine::SceneObject* screen = engine::SceneObject::CreateTemplate(ResultScenarioMission::TEMPLATE_NAME);
      screen->AddComponent<engine::RectTransform>();
      screen->AddComponent<ResultScenarioMission>();
      extra.emplace_back(screen);
    }
    MakeLobby();
    app::ServiceSlot<app::ISceneChangeState>::Set(changer);
    game = engine::SceneObject::Create("GameManager")->AddComponent<app::GameManager>();
    auto user = std::make_shared<Models::EntityUser>();
    user->id = "u1";
    Put(&User::RefreshUser, user);
    auto personal = std::make_shared<Models::EntityUserPrivate>();
    personal->tutorial_done_flg = true;
    Put(&User::RefreshUserPrivate, personal);
    Stamina(50);
    auto decks = std::make_shared<User::DeckMap>();
    auto deck = std::make_shared<Models::EntityUserDeck>();
    deck->number = 1;
    deck->mst_character_id1 = 7;
    deck->mst_character_id2 = 8;  // no entry in the rewards: no gauge
    decks->GetOrAdd(1) = deck;      // the third slot is empty
    User::SetDecks(decks);
    master.Area({10, AreaType::ScenarioMission, 0, 1})
        .Area({40, AreaType::OrdinaryOrder, 0, 2})
        .Mission({101, 10, MissionType::Mission, 10})
        .Mission({102, 10, MissionType::Mission, 80})
        .Mission({401, 40, MissionType::Mines, 10})
        .Mission({402, 40, MissionType::Others, 10});
    MissionEntryState::Get() = {};
  }

  static void Stamina(int amount) {
    auto cost = std::make_shared<Models::EntityUserCost>();
    cost->amount = amount;
    cost->amount_limit = 100;
    Put(&User::RefreshCost, cost);
  }

  // Rewards of mission `missionId` on deck 1: the player gains one level, character 7 half a bar.
  void Reward(int32_t missionId, bool scenario = false) {
    auto reward = std::make_shared<Battle::BattleRewardData>();
    reward->missionID = missionId;
    reward->deckNumber = 1;
    reward->isScenario = scenario;
    reward->PlayerExpInfo = std::make_shared<Battle::BattleRewardData::UserRankExpInfo>(false, 5, 50, 50, 100);
    reward->PlayerExpInfo->SetNextExp(6, 20, 100);
    Battle::BattleRewardData::ExpInfo character(7, 3, 40, 10, 100);
    character.SetNextExp(3, 60, 100);
    reward->useCharacterList.push_back(character);
    game->SetBattleRewardData(reward);
  }

  static ResultEXPPanel* Panel(const std::string& name, engine::Transform* parent) {
    engine::RectTransform* root = engine::RectTransform::Create(name, parent);
    auto* panel = root->GetSceneObject()->AddComponent<ResultEXPPanel>();
    panel->levelText = AddText("Level", root);
    panel->addExpText = AddText("AddExp", root);
    panel->expBar = engine::RectTransform::Create("Bar", root)->GetSceneObject()->AddComponent<BaseSystem::UI::DoubleBar>();
    return panel;
  }

  ResultScenarioMission* Open() {
    master.Apply();
    engine::RectTransform* root = engine::RectTransform::Create(ResultScenarioMission::TEMPLATE_NAME);
    auto* screen = root->GetSceneObject()->AddComponent<ResultScenarioMission>();
    screen->titleAnimation = root->GetSceneObject()->AddComponent<engine::Animation>();
    screen->titleAnimation->AddClip("title", 0.5F);
    screen->slideInAnimation = engine::RectTransform::Create("Slide", root)->GetSceneObject()->AddComponent<engine::Animation>();
    screen->slideInAnimation->AddClip("slide", 0.5F);
    screen->playerExpPanel = Panel("Player", root);
    for (int i = 0; i < 3; ++i) screen->characterEXPPanel.push_back(Panel("Character" + std::to_string(i), root));
    screen->BGInBattle = engine::RectTransform::Create("BGBattle", root)->GetSceneObject()->AddComponent<engine::CanvasGroup>();
    screen->BGInScenario = engine::RectTransform::Create("BGScenario", root)->GetSceneObject()->AddComponent<engine::CanvasGroup>();
    for (const char* name : {"MissionText", "ButtonEnd", "ButtonRetry", "ButtonNext", "ButtonReceive"}) {
      engine::RectTransform* item = engine::RectTransform::Create(name, root);
      item->GetSceneObject()->AddComponent<engine::Button>();
      screen->resultItems.push_back(item->GetSceneObject());
    }
    Step();
    return screen;
  }

  static bool Shown(ResultScenarioMission* screen, Buttons button) { return screen->Item(button)->ActiveSelf(); }

  // The lobby's own built-in result template rather than the bare one above.
  bool useCommittedTemplate = false;
  MissionMaster master;
  ServerLists lists;
  std::shared_ptr<OutGame::testing::ChangerLog> changer = std::make_shared<OutGame::testing::ChangerLog>();
  app::GameManager* game = nullptr;
};

TEST_F(ResultScenarioMissionTest, PresentsEachStepAfterThePreviousAndOpensTheBarLast) {
  Reward(101);
  ResultScenarioMission* screen = Open();
  ResultEXPPanel* player = screen->playerExpPanel.Get();
  ResultEXPPanel* first = screen->characterEXPPanel[0].Get();
  EXPECT_FALSE(screen->characterEXPPanel[1]->GetSceneObject()->ActiveSelf());
  EXPECT_FALSE(screen->characterEXPPanel[2]->GetSceneObject()->ActiveSelf());

  // Title 0.5 s, slide-in 0.5 s, then 0.3 s before the player's gauge starts.
  Step(70);
  EXPECT_FALSE(player->IsAnimation());
  EXPECT_NEAR(screen->BGInBattle->Alpha(), 0.5F, 1e-4);
  EXPECT_FLOAT_EQ(screen->BGInScenario->Alpha(), 1.0F);  // untouched
  Step(15);
  EXPECT_TRUE(player->IsAnimation());
  EXPECT_FALSE(first->IsAnimation());

  int frames = 0;
  while (!player->isEndAnimation() && frames++ < 600) Step();
  ASSERT_TRUE(player->isEndAnimation());
  EXPECT_EQ(player->levelText->GetText(), "6");
  Step();
  EXPECT_TRUE(first->IsAnimation());
  EXPECT_FALSE(screen->isButtonsOpened());
  // The hidden gauges are not waited for.
  frames = 0;
  while (!screen->isButtonsOpened() && frames++ < 600) Step();
  EXPECT_TRUE(first->isEndAnimation());
  EXPECT_TRUE(screen->isButtonsOpened());
  EXPECT_FLOAT_EQ(first->expBar->nowValue(), 60);
}

TEST_F(ResultScenarioMissionTest, AfterAScenarioTheBackgroundBecomesOpaque) {
  Reward(101, true);
  ResultScenarioMission* screen = Open();
  Step(30);
  EXPECT_NEAR(screen->BGInScenario->Alpha(), 1.0F, 1e-4);
}

TEST_F(ResultScenarioMissionTest, TheBattleOpensTheScreenFromTheLobbyTemplateAndALossGoesToTheMissionScene) {
  Reward(101);
  master.Apply();
  engine::SceneObject* battle = engine::SceneObject::Create("BattlePresentation");
  battle->AddComponent<Battle::Presentation::BattlePresentation>();
  Battle::IBattleFlowServices* services = Battle::IBattleFlowServices::Get();
  ASSERT_NE(services, nullptr);
  services->OpenResult();
  Step();
  auto* screen = OutGameManager::overlayCanvas()->GetSceneObject()->GetComponentInChildren<ResultScenarioMission>();
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->rewardData().get(), game->battleRewardData().get());

  // The after-mission story is offered only for a mission not cleared before.
  game->singleBattleParams().isCleared = false;
  EXPECT_FALSE(services->IsMissionClearedBefore());
  game->singleBattleParams().isCleared = true;
  EXPECT_TRUE(services->IsMissionClearedBefore());

  services->LoadMissionScene();
  EXPECT_EQ(changer->changes, (std::vector<ChangerLog::Change>{{"SceneMission", 0.5F, false}}));
}

TEST_F(ResultScenarioMissionTest, WithoutRewardsTheScreenStaysEmpty) {
  ResultScenarioMission* screen = Open();
  Step(600);
  EXPECT_FALSE(screen->playerExpPanel->IsAnimation());
  EXPECT_FALSE(screen->isButtonsOpened());
}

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
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    master.Apply();
    // 101 leads to 102; 102 to 999, which has no row.
    Master::MasterData::Missions()->Get(101)->next_mission_id = 102;
    Master::MasterData::Missions()->Get(102)->next_mission_id = 999;
    MissionEntryState::Get().isOrder = c.order;
    if (c.order) {
      auto area = std::make_shared<Models::EntityOrderArea>();
      area->area_id = 40;
      area->owner_mission = std::make_shared<Models::EntityOwnerOrderMission>();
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
    engine::Destroy(screen->GetSceneObject());
    Step();
  }
}

TEST_F(ResultScenarioMissionTest, NextAndRetryTellTheMissionSceneWhereToReopen) {
  const ChangerLog::Change toMission{"SceneMission", 0.5F, false};
  master.Area({20, AreaType::ScenarioMission, 0, 3}).Mission({201, 20, MissionType::Mission, 80});
  master.Apply();
  Master::MasterData::Missions()->Get(101)->next_mission_id = 102;
  Master::MasterData::Missions()->Get(201)->next_mission_id = 101;
  Master::MasterData::MissionAreas()->Get(10)->end_at = "2999-01-01 00:00:00";
  lists.Story(0, Record_(10, {101, 102}, {101}));

  Reward(101);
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
  Stamina(50);
  screen->OnClickRetry();
  Step();
  ASSERT_TRUE(screen);
  EXPECT_TRUE(changer->changes.empty());
  Stamina(80);
  screen->OnClickRetry();
  Step();
  EXPECT_FALSE(screen);
  EXPECT_TRUE(MissionEntryState::Get().isRetry);
  EXPECT_EQ(MissionEntryState::Get().directRequestedMissionID, 201);
  EXPECT_EQ(changer->changes, std::vector<ChangerLog::Change>{toMission});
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
    MissionEntryState::Get() = {};
    screen->OnClickNext();
    Step(10);
    EXPECT_FALSE(screen);
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"m_result_next_end_error"});
    EXPECT_EQ(changer->changes, (std::vector<ChangerLog::Change>{{"SceneMission", 0.5F, false}}));
    EXPECT_FALSE(MissionEntryState::Get().isDirectModeForResult);
    for (auto* box : Boxes()) engine::Destroy(box->GetSceneObject());
    Step();
  }
}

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

class CommittedResultTemplateTest : public ResultScenarioMissionTest {
 protected:
  void SetUp() override {
    useCommittedTemplate = true;
    ResultScenarioMissionTest::SetUp();
  }

  // The battle's quit state opens the screen as the running client does (master data applied).
  ResultScenarioMission* OpenFromBattle() {
    engine::SceneObject* battle = engine::SceneObject::Create("BattlePresentation");
    battle->AddComponent<Battle::Presentation::BattlePresentation>();
    Battle::IBattleFlowServices::Get()->OpenResult();
    Step();
    return OutGameManager::overlayCanvas()->GetSceneObject()->GetComponentInChildren<ResultScenarioMission>();
  }
};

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
    EXPECT_TRUE(panel->GetSceneObject()->GetTransform()->IsChildOf(screen->GetTransform())) << "a copy, not the template's";
    EXPECT_NE(panel->addExpText.Get(), nullptr);
  }
  ASSERT_EQ(screen->resultItems.size(), 5u);
  for (const auto& item : screen->resultItems) EXPECT_NE(item.Get(), nullptr);
  EXPECT_NE(screen->titleAnimation.Get(), nullptr);
  EXPECT_NE(screen->slideInAnimation.Get(), nullptr);
  EXPECT_NE(screen->BGInBattle.Get(), nullptr);
  ASSERT_NE(screen->_BUTTONS.Get(), nullptr);
  EXPECT_FALSE(screen->_BUTTONS->isOpen());
}

TEST_F(CommittedResultTemplateTest, TheScreenSetsUpPresentsAndItsNextButtonLeaves) {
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

  ASSERT_TRUE(Until([&] { return screen->isButtonsOpened(); }));
  EXPECT_EQ(screen->playerExpPanel->levelText->GetText(), "6");
  EXPECT_FLOAT_EQ(screen->characterEXPPanel[0]->expBar->nowValue(), 60);
  EXPECT_TRUE(screen->_BUTTONS->isOpen());

  screen->Item(Buttons::Next)->GetComponent<engine::Button>()->onClick().Invoke();
  Step();
  EXPECT_FALSE(screen);
  EXPECT_EQ(changer->changes, (std::vector<ChangerLog::Change>{{"SceneMission", 0.5F, false}}));
  EXPECT_EQ(MissionEntryState::Get().directRequestedMissionID, 102);
}

}  // namespace
}  // namespace OutGame::Mission::testing
