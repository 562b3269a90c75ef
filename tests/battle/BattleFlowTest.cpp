/*
 * Runs the battle scene from start-up through its rounds to a win, a loss, a retreat or an error,
 * and checks where it leaves to. MakeScene starts the real battle machine, the tests end rounds
 * through ClearRound or LoseRound, and Step or StepUntil lets the machine react. Dialogs wait in
 * the fake services until Answer closes them, and the fake's log shows what was loaded, played and
 * opened. Some tests bypass the machine by calling the manager or a single state directly.
 * Anything a test wants start-up to see, such as fakes, failures or the battle mode, has to be set
 * before MakeScene.
 */
#include <gtest/gtest.h>

#include <iterator>

#include "battle/flow/BattleCommandHolder.h"
#include "battle/flow/BattleCounter.h"
#include "battle/turn/CharacterTurnAction.h"
#include "battle/flow/BattleStateEnd.h"
#include "battle/flow/BattleStateInit.h"
#include "battle/flow/BattleStateQuit.h"
#include "engine/Application.h"
#include "engine/Time.h"
#include "engine/TypeRegistry.h"
#include "tests/battle/BattleFlowFixture.h"
#include "tests/support/FakeRoundServices.h"

namespace {
const engine::TypeRegistration<Battle::testing::InertRoundState> inertRoundType;
const engine::TypeRegistration<Battle::testing::StubRoundMachine> stubRoundType;
}  // namespace

namespace Battle::testing {
namespace {

using Ostrel::Network::Models::BattleResultType;

class BattleFlowTest : public BattleFlowFixture {};

// --- the manager on its own -------------------------------------------------------------------

TEST_F(BattleFlowTest, TheSceneRunsAtThirtyFramesAndLeavingRestoresSixty) {
  MakeScene(Description(1));
  // No frame has been stepped, so activating the scene is enough to change the rate. The fixed
  // step follows it: 1/30 s here and 1/60 s once the manager is disabled.
  EXPECT_EQ(engine::Application::TargetFrameRate(), 30);
  EXPECT_NEAR(engine::Time::FixedDeltaTime(), 0.0333333f, 1e-6f);
  battleManager->SetEnabled(false);
  EXPECT_EQ(engine::Application::TargetFrameRate(), 60);
  EXPECT_NEAR(engine::Time::FixedDeltaTime(), 0.0166667f, 1e-6f);
}

TEST_F(BattleFlowTest, RoundsAdvanceToTheLastAndMapsAreReusedPastTheirEnd) {
  // With no shared description the manager starts empty, and the test hands one to Initialize
  // itself.
  MakeScene(nullptr);
  EXPECT_EQ(battleManager->MapInfo(), nullptr);
  EXPECT_EQ(battleManager->RoundCount(), 0);
  auto info = Description(3, 2);
  // The next check comes without a frame in between, so this routine has to finish inside
  // StartRoutine.
  battleManager->StartRoutine(battleManager->Initialize(info));
  EXPECT_TRUE(battleManager->IsInitialized());
  EXPECT_EQ(battleManager->MapInfo()->resourceID, "map1");
  std::vector<bool> next;
  for (int i = 0; i < 3; ++i) next.push_back(battleManager->NextRound());
  // The count starts at round 1. Two calls move it to 2 and 3, and the third finds no further
  // round, answers false and leaves it at 3.
  EXPECT_EQ(next, (std::vector<bool>{true, true, false}));
  EXPECT_EQ(battleManager->CurrentRound(), 3);
  // Round 3 has no map of its own among the two, so it stays on the last one.
  EXPECT_EQ(battleManager->MapInfo()->resourceID, "map2");
  // MakeScene left this machine disabled, so one of the calls above must have switched it on.
  EXPECT_TRUE(round->Enabled());
}

// Every death is noted by member, in order, however many there are; a death without an actor is
// not noted.
TEST_F(BattleFlowTest, DeathsAreNotedByMemberInTheOrderTheyHappen) {
  ToBattleMain(Description(1));
  const std::vector<Actor*> characters(manager->Characters().begin(), manager->Characters().end());
  ASSERT_EQ(characters.size(), 2u);
  // Compares against what is already noted, so the test does not depend on an empty list.
  const std::vector<int32_t> before = BattleManager::Result()->deadMemberIds;
  std::vector<int32_t> expected = before;
  for (int i = 0; i < 40; ++i) {
    // Every seventh step from 3 on (3, 10, 17, 24, 31, 38) passes no actor, which leaves 34 noted
    // deaths. The others pick characters[1] when i is a multiple of 3 and characters[0] otherwise,
    // so the same member recurs and must be noted each time.
    Actor* actor = i % 7 == 3 ? nullptr : characters[static_cast<size_t>(i % 3 == 0)];
    BattleEvents::onActorDead()->Invoke(actor);
    if (actor) expected.push_back(actor->MemberId());
  }
  EXPECT_EQ(BattleManager::Result()->deadMemberIds, expected);
}

TEST_F(BattleFlowTest, AddEnemyAppendsOrReplacesAndAnswersTheLastIndex) {
  MakeScene(nullptr);
  auto info = Description(1);
  info->rounds[0].enemies = {Character("A", 1, ActorType::Zako), Character("B", 2, ActorType::Zako),
                             Character("C", 3, ActorType::Zako)};
  battleManager->StartRoutine(battleManager->Initialize(info));
  EXPECT_EQ(battleManager->AddEnemy(Character("D", 4, ActorType::Zako), -1), 3);
  // Index 1 exists, so B is replaced and the size stays 4. The answer is the last index, 3, and
  // not the index that was written.
  EXPECT_EQ(battleManager->AddEnemy(Character("E", 5, ActorType::Zako), 1), 3);
  EXPECT_EQ(battleManager->getRoundEnemies()[1].data.name, "E");
  // Index 9 is past the end and appends just as -1 does, so five entries give 4.
  EXPECT_EQ(battleManager->AddEnemy(Character("F", 6, ActorType::Zako), 9), 4);
}

// The list is changed in place: an entry of the list itself, appended or set over another, is
// copied whole even when appending moves the list.
TEST_F(BattleFlowTest, AddEnemyTakesAnEntryOfTheListItself) {
  MakeScene(nullptr);
  auto info = Description(1);
  info->rounds[0].enemies = {Character("A", 1, ActorType::Zako), Character("B", 2, ActorType::Zako)};
  battleManager->StartRoutine(battleManager->Initialize(info));
  std::vector<ActorInfo>& enemies = battleManager->RoundInfo()->enemies;
  // Asks for no spare capacity, so that the append below is likely to move the storage while its
  // argument still refers to the old place.
  enemies.shrink_to_fit();
  EXPECT_EQ(battleManager->AddEnemy(enemies[0], -1), 2);
  // The list is A, B, A by now. Writing entry 1 over entry 0 makes it B, B, A and adds nothing.
  EXPECT_EQ(battleManager->AddEnemy(enemies[1], 0), 2);
  std::vector<std::string> names;
  for (const ActorInfo& enemy : battleManager->getRoundEnemies()) names.push_back(enemy.data.name);
  EXPECT_EQ(names, (std::vector<std::string>{"B", "B", "A"}));
}

TEST_F(BattleFlowTest, ForcedActivationMonstersWaitingInLaterRoundsAreCounted) {
  MakeScene(nullptr);
  auto info = Description(3);
  info->rounds[0].enemies[0].data.id = BattleManager::kForceActivationMonsterId;
  info->rounds[2].enemies[0].data.id = BattleManager::kForceActivationMonsterId;
  battleManager->StartRoutine(battleManager->Initialize(info));
  // Round 1 holds such a monster too, but only rounds after the current one count, which leaves
  // the one in round 3.
  EXPECT_EQ(battleManager->GetInvokedForceActivationEnemyCount(), 1);
  battleManager->EvaluateInvokedForceActivation();
  EXPECT_TRUE(battleManager->isInvokedForceActivation());
  battleManager->NextRound();
  battleManager->NextRound();
  // Round 3 is now the current round, so its monster is no longer waiting.
  EXPECT_EQ(battleManager->GetInvokedForceActivationEnemyCount(), 0);
  // The flag is worked out from the count by this call, so it is evaluated again after the rounds
  // have moved on.
  battleManager->EvaluateInvokedForceActivation();
  EXPECT_FALSE(battleManager->isInvokedForceActivation());
}

// --- start-up --------------------------------------------------------------------------------

TEST_F(BattleFlowTest, WithoutADescriptionADialogShowsAndTheBattleQuitsWithoutLoading) {
  MakeScene(nullptr);
  ASSERT_TRUE(StepUntil([&] { return !flow->dialogs.empty(); }));
  EXPECT_EQ(flow->dialogs[0].text, BattleStateInit::kNoBattleInfo);
  // The state must hold in Init for as long as the dialog is open; only the answer moves it to
  // Quit.
  Step(5);
  EXPECT_EQ(State(), BattleState::Init);
  flow->Answer(true);
  EXPECT_EQ(State(), BattleState::Quit);
  EXPECT_FALSE(Has("loading shown"));
  EXPECT_EQ(backend->finishes, 0);
  EXPECT_TRUE(Has("mission scene"));
}

TEST_F(BattleFlowTest, ADescriptionWithoutRoundsIsAnErrorAndNeverReportedAsAWin) {
  MakeScene(Description(0));
  ASSERT_TRUE(StepUntil([&] { return !flow->dialogs.empty(); }));
  EXPECT_EQ(flow->dialogs[0].text, BattleStateInit::kNoRounds);
  flow->Answer(true);
  // Gives a late report or a result screen a few frames to appear before the checks that neither
  // did.
  Step(3);
  EXPECT_EQ(State(), BattleState::Quit);
  EXPECT_EQ(backend->finishes, 0);
  EXPECT_FALSE(Has("result screen"));
  EXPECT_TRUE(Has("mission scene"));
}

TEST_F(BattleFlowTest, AFailedLoaderStopsStartUpBeforeAnythingIsBuiltThenQuits) {
  // Only this one load fails, which is enough to stop the whole start-up.
  flow->failingLoads = {"character Hero"};
  MakeScene(Description(1));
  ASSERT_TRUE(StepUntil([&] { return !flow->dialogs.empty(); }));
  EXPECT_EQ(flow->dialogs[0].text, BattleUtility::kLoadFailed);
  EXPECT_TRUE(Has("start bundles released"));
  EXPECT_TRUE(Has("loading hidden"));
  EXPECT_FALSE(Has("map"));
  EXPECT_TRUE(manager->Characters().empty());
  flow->Answer(true);
  Step(2);
  EXPECT_EQ(State(), BattleState::Quit);
  // Quit releases the battle's resources once even though the battle was never built.
  EXPECT_EQ(flow->duringBattleReleases, 1);
  EXPECT_EQ(backend->finishes, 0);
}

TEST_F(BattleFlowTest, StartUpWaitsForTheAppBuildsOneCharacterPerFrameAndEntersMain) {
  flow->appReady = false;
  auto info = Description(1);
  info->characters.push_back(Character("Lead", 9));
  MakeScene(info);
  // Ten frames pass with the app not ready, and loading must not begin in that time.
  Step(10);
  EXPECT_FALSE(Has("loading shown"));
  flow->appReady = true;
  std::vector<int64_t> builtAt;
  ASSERT_TRUE(StepUntil([&] {
    // StepUntil calls this before each frame, so the frame number is noted when a new character is
    // first seen. One character per frame then gives three numbers, each one higher than the last.
    size_t count = 0;
    for (Actor* c : manager->Characters()) (void)c, ++count;
    if (count > builtAt.size()) builtAt.push_back(engine::Time::FrameCount());
    return State() == BattleState::Main;
  }));
  ASSERT_EQ(builtAt.size(), 3u);
  EXPECT_EQ(builtAt[1] - builtAt[0], 1);
  EXPECT_EQ(builtAt[2] - builtAt[1], 1);
  // Two players: the later one leads the buddies.
  EXPECT_EQ(battleManager->DividerLeaderId(), 9);
  EXPECT_TRUE(round->Enabled());
  // Without a builder of the scene's own, the characters get the turn engine's parts.
  for (Actor* c : manager->Characters()) {
    // The fixture's actor template has neither part, so start-up must have added them.
    EXPECT_NE(c->GetComponent<CharacterTurnAction>(), nullptr);
    EXPECT_NE(c->GetComponent<BattleCommandHolder>(), nullptr);
  }
  EXPECT_TRUE(Has("scene ready"));
  EXPECT_TRUE(static_cast<bool>(flow->backKey));
  // The fade lasts its real second.
  EXPECT_GE(engine::Time::Now(), 1.0f);
}

class BattleFlowPositionTest : public BattleFlowFixture, public ::testing::WithParamInterface<bool> {};

TEST_P(BattleFlowPositionTest, APartyFacingABossInTheFirstRoundStandsAtItsEndPositions) {
  const bool boss = GetParam();
  auto positions = std::make_shared<FakePositionFactory>();
  // The x values tell the lists apart: 1 and 2 are start positions, 5 and 6 end positions. Each
  // filled list has one point for each of the two characters.
  positions->party.characterFrom = {{}, {{1, 0, 0}, {2, 0, 0}}};
  positions->party.characterTo = {{}, {{5, 0, 0}, {6, 0, 0}}};
  // Must be in place before the scene is made, because start-up asks for the positions.
  app::ServiceSlot<IBattlePositionFactory>::Set(positions);
  auto info = Description(1);
  if (boss) info->rounds[0].enemies[0].data.type = ActorType::Boss;
  MakeScene(info);
  ASSERT_TRUE(StepUntil([&] { return State() == BattleState::Main; }));
  std::vector<float> xs;
  for (Actor* c : manager->Characters()) xs.push_back(c->GetTransform()->LocalPosition().x);
  EXPECT_EQ(xs, boss ? (std::vector<float>{5, 6}) : (std::vector<float>{1, 2}));
}

INSTANTIATE_TEST_SUITE_P(BossOrNot, BattleFlowPositionTest, ::testing::Bool());

class BattleFlowTutorialTest : public BattleFlowFixture, public ::testing::WithParamInterface<TutorialMissionID> {};

TEST_P(BattleFlowTutorialTest, TutorialEventsSkipConfirmWindowsAndOnlyTheSecondMissionAsksAgain) {
  // SetUp has already created a single battle, so the tutorial one has to be created before the
  // scene starts.
  BattleUtility::CreateTutorialBattle(GetParam(), nullptr, nullptr);
  flow->tutorialDone = false;
  MakeScene(Description(1));
  ASSERT_TRUE(StepUntil([&] { return State() == BattleState::Main; }));
  EXPECT_TRUE(Has("tutorial events"));
  EXPECT_TRUE(flow->confirmSkipAll);
  ASSERT_TRUE(static_cast<bool>(flow->tutorialEnd));
  flow->tutorialEnd();
  // The end callback leaves the confirm windows skipped after the first mission and turns them
  // back on after the second.
  EXPECT_EQ(flow->confirmSkipAll, GetParam() == TutorialMissionID::First);
  // Before the tutorial is done the back key does nothing.
  round->SetState(RoundState::Main);
  // The round is in Main, where this key otherwise opens the retire dialog, so only the unfinished
  // tutorial can be holding it back.
  flow->backKey();
  EXPECT_TRUE(flow->dialogs.empty());
}

INSTANTIATE_TEST_SUITE_P(Missions, BattleFlowTutorialTest,
                         ::testing::Values(TutorialMissionID::First, TutorialMissionID::Second));

// --- outcomes --------------------------------------------------------------------------------

TEST_F(BattleFlowTest, ClearingEveryRoundWinsReportsWaitsAndOpensTheResult) {
  ToBattleMain(Description(3));
  for (int r = 1; r <= 3; ++r) {
    EXPECT_EQ(battleManager->CurrentRound(), r);
    ClearRound();
    // ClearRound only stops the round machine. The battle machine notices that in the next frame
    // and moves to the next round, or to End after the third.
    Step(1);
  }
  EXPECT_EQ(State(), BattleState::End);
  EXPECT_EQ(BattleManager::Result()->result, BattleResultType::Win);
  EXPECT_TRUE(Has("win by Hero"));
  EXPECT_EQ(backend->finishes, 1);
  // The win plays for a second, then half a second more passes before Quit.
  Step(60);
  EXPECT_EQ(State(), BattleState::End);
  ASSERT_TRUE(StepUntil([&] { return State() == BattleState::Quit; }, 60));
  EXPECT_TRUE(Has("result screen"));
  EXPECT_EQ(flow->duringBattleReleases, 1);
  // The reward outlives the battle because the result screen comes after it, while the description
  // is released.
  ASSERT_NE(SharedObject::Get<BattleRewardData>(), nullptr);
  EXPECT_EQ(SharedObject::Get<BattleInfo>(), nullptr);
}

// A win clears the enemies at the next cut scene, once: its listener takes itself off by its own
// token, and one that listened before it goes on listening.
TEST_F(BattleFlowTest, AWinClearsTheEnemiesAtTheNextCutSceneOnceLeavingTheOtherListeners) {
  FakeActorPresentation& look = *presentation;
  int heardBeside = 0;
  look.cutScene.Add([&heardBeside] { ++heardBeside; });
  ToBattleMain(Description(1));
  Make(Data(ActorType::Zako, "Slime"));
  const auto enemies = [&] { return std::ranges::distance(manager->Enemies()); };
  ASSERT_EQ(enemies(), 1);
  // Taken once the scene is running, so the start-up listeners are part of the baseline and the
  // win may add exactly one.
  const size_t listening = look.cutScene.Count();
  ClearRound();
  Step(1);
  ASSERT_EQ(State(), BattleState::End);
  ASSERT_EQ(BattleManager::Result()->result, BattleResultType::Win);
  EXPECT_EQ(look.cutScene.Count(), listening + 1);
  look.cutScene.Invoke();
  EXPECT_EQ(enemies(), 0);
  EXPECT_EQ(look.cutScene.Count(), listening) << "the win's listener is gone after its cut scene";
  look.cutScene.Invoke();
  // The listener added before the battle hears both raises, so the win's listener did not remove
  // the wrong one.
  EXPECT_EQ(heardBeside, 2);
  EXPECT_EQ(look.cutScene.Count(), listening);
}

TEST_F(BattleFlowTest, AFailedReportOffersARetryOrTheTitleAndNeverWaitsSilently) {
  // The backend counts this down, so the first report fails and the retry succeeds.
  backend->finishErrors = 1;
  ToBattleMain(Description(1));
  ClearRound();
  ASSERT_TRUE(StepUntil([&] { return !flow->dialogs.empty(); }));
  EXPECT_EQ(flow->dialogs[0].kind, "retry");
  EXPECT_EQ(flow->dialogs[0].text, "finish failed");
  // A long wait must not leave End, as only an answer to the dialog may decide what happens.
  Step(200);
  EXPECT_EQ(State(), BattleState::End);
  flow->Answer(true);
  EXPECT_EQ(backend->finishes, 2);
  ASSERT_TRUE(StepUntil([&] { return State() == BattleState::Quit; }));

  // Giving up leaves for the title.
  backend->finishErrors = 1;
  // A state made on its own is enough here, because the report and its dialog do not need the
  // machine.
  BattleStateEnd end;
  end.ExecuteBattleFinishAPI();
  flow->Answer(false);
  EXPECT_TRUE(Has("title"));
}

TEST_F(BattleFlowTest, TwoContinuesShowTheServersCoinsAndAThirdLossFails) {
  // The dialog shows the coins before and after a continue that costs 100. That gives 250/150,
  // then 150/50, and the 50 left at the third loss cannot pay for another.
  flow->serverCoins = 250;
  ToBattleMain(Description(2));
  LoseRound();
  ASSERT_TRUE(StepUntil([&] { return !flow->dialogs.empty(); }));
  EXPECT_EQ(flow->dialogs[0].kind, "continue");
  EXPECT_EQ(flow->dialogs[0].text, "250/150");
  EXPECT_EQ(BattleManager::Result()->result, BattleResultType::Lose);
  int finished = 0;
  // Added before the answer so that no raise can be missed.
  BattleEvents::onFinishedContinue()->Add([&] { ++finished; });
  flow->Answer(true);
  // Cleared by the answer itself, with no frame in between. Were it still set, the battle would
  // count as lost again on its return to Main.
  EXPECT_FALSE(battleManager->Lose());
  EXPECT_EQ(BattleCounter::GetCountData()->executedContinue, 1);
  // Back in Main only after both parts of the fallen characters' continue actions.
  Step(30);
  EXPECT_EQ(State(), BattleState::End);
  ASSERT_TRUE(StepUntil([&] { return State() == BattleState::Main; }));
  EXPECT_EQ(round->CurrentState(), RoundState::Main);
  EXPECT_TRUE(round->Enabled());
  EXPECT_EQ(finished, 1);
  for (Actor* c : manager->Characters()) EXPECT_EQ(c->status()->hp(), c->status()->maxHp()) << c->Name();
  // A continued battle still needs its loaded resources, so they are released only when it finally
  // quits.
  EXPECT_EQ(flow->duringBattleReleases, 0);

  LoseRound();
  ASSERT_TRUE(StepUntil([&] { return !flow->dialogs.empty(); }));
  EXPECT_EQ(flow->dialogs[0].text, "150/50");
  flow->Answer(true);
  ASSERT_TRUE(StepUntil([&] { return State() == BattleState::Main; }));

  LoseRound();
  ASSERT_TRUE(StepUntil([&] { return Has("mission failed"); }));
  EXPECT_TRUE(flow->dialogs.empty());
  // The coins are read again at each of the three losses, including the last, which offers no
  // continue.
  EXPECT_EQ(flow->coinReads, 3);
  ASSERT_TRUE(StepUntil([&] { return State() == BattleState::Quit; }));
  EXPECT_EQ(flow->duringBattleReleases, 1);
  EXPECT_TRUE(Has("mission scene"));
}

TEST_F(BattleFlowTest, NinetyNineCoinsFailAtOnce) {
  // One coin short of the price of a continue.
  flow->serverCoins = 99;
  ToBattleMain(Description(1));
  LoseRound();
  ASSERT_TRUE(StepUntil([&] { return State() == BattleState::Quit; }));
  // This log also keeps dialogs that were already answered, so none was ever shown.
  EXPECT_TRUE(flow->dialogLog.empty());
  EXPECT_TRUE(Has("mission failed"));
  // A lost battle is reported to the server as well, and only once.
  EXPECT_EQ(backend->finishes, 1);
}

TEST_F(BattleFlowTest, ARefusedContinueIsAnErrorAndNothingContinues) {
  flow->serverCoins = 500;
  flow->continueRefusal = "continue refused";
  ToBattleMain(Description(1));
  LoseRound();
  ASSERT_TRUE(StepUntil([&] { return !flow->dialogs.empty(); }));
  flow->Answer(true);
  // The error has taken the place of the continue dialog instead of stacking on top of it.
  ASSERT_EQ(flow->dialogs.size(), 1u);
  EXPECT_EQ(flow->dialogs[0].kind, "dialog");
  EXPECT_EQ(flow->dialogs[0].text, "continue refused");
  EXPECT_TRUE(battleManager->Lose());
  EXPECT_EQ(BattleCounter::GetCountData()->executedContinue, 0);
  // The refusal costs nothing: the coins stay at 500, the counter at 0 and the battle remains
  // lost.
  EXPECT_EQ(BattleStateEnd::userCoin(), 500);
  // Closing it reads the coins again and asks again.
  flow->continueRefusal.reset();
  flow->Answer(true);
  EXPECT_EQ(flow->coinReads, 2);
  ASSERT_EQ(flow->dialogs.size(), 1u);
  EXPECT_EQ(flow->dialogs[0].kind, "continue");
}

TEST_F(BattleFlowTest, AFailedCoinReadCanBeRetriedOrGivenUp) {
  // The error stays set, so the retry fails as well and the next answer can give up.
  flow->coinsError = "network";
  ToBattleMain(Description(1));
  LoseRound();
  ASSERT_TRUE(StepUntil([&] { return !flow->dialogs.empty(); }));
  EXPECT_EQ(flow->dialogs[0].kind, "retry");
  flow->Answer(true);
  EXPECT_EQ(flow->coinReads, 2);
  flow->Answer(false);
  EXPECT_TRUE(Has("mission failed"));
}

TEST_F(BattleFlowTest, DecliningTheContinueAsksToRetireAndDecliningThatAsksAgain) {
  flow->serverCoins = 300;
  ToBattleMain(Description(1));
  LoseRound();
  ASSERT_TRUE(StepUntil([&] { return !flow->dialogs.empty(); }));
  flow->Answer(false);
  ASSERT_EQ(flow->dialogs.size(), 1u);
  EXPECT_EQ(flow->dialogs[0].kind + " " + flow->dialogs[0].text, "retire failure");
  flow->Answer(false);
  // Declining to retire returns to the same offer, and the unchanged 300/200 shows that no coins
  // were spent on the way.
  EXPECT_EQ(flow->dialogs[0].kind + " " + flow->dialogs[0].text, "continue 300/200");
  // Declines the continue once more; the answer after it confirms the retire dialog that this
  // brings back.
  flow->Answer(false);
  flow->Answer(true);
  EXPECT_TRUE(Has("mission failed"));
  ASSERT_TRUE(StepUntil([&] { return State() == BattleState::Quit; }));
}

TEST_F(BattleFlowTest, TheBackKeyRetiresOnlyDuringARoundsMainAndNeverOffersAContinue) {
  // Enough for a continue, so a missing offer can only come from retiring.
  flow->serverCoins = 1000;
  ToBattleMain(Description(2));
  flow->backdropWindow = true;
  // This press is used up by closing the open window, so it opens no retire dialog although the
  // round is in Main.
  flow->backKey();
  EXPECT_TRUE(flow->dialogs.empty());
  EXPECT_TRUE(Has("backdrop window closed"));
  round->SetState(RoundState::End);
  flow->backKey();
  EXPECT_TRUE(flow->dialogs.empty());
  round->SetState(RoundState::Main);
  flow->backKey();
  ASSERT_EQ(flow->dialogs.size(), 1u);
  EXPECT_EQ(flow->dialogs[0].text, "closable");
  // Hero has no hp left when the retire is confirmed, while Ally is untouched. The log checks
  // below expect the downing for Hero alone.
  for (Actor* c : manager->Characters())
    if (c->Name() == "Hero") c->status()->SetHp(0);
  flow->Answer(true);
  EXPECT_TRUE(battleManager->Lose());
  EXPECT_TRUE(battleManager->Retire());
  // Retiring takes effect inside the answer: both machines are in End before another frame runs.
  EXPECT_EQ(State(), BattleState::End);
  EXPECT_EQ(round->CurrentState(), RoundState::End);
  EXPECT_TRUE(Has("downing Hero"));
  EXPECT_FALSE(Has("downing Ally"));
  EXPECT_TRUE(Has("mission failed"));
  // Retiring goes straight to the failure, without the coin read that comes before a continue
  // offer.
  EXPECT_EQ(flow->coinReads, 0);
  ASSERT_TRUE(StepUntil([&] { return State() == BattleState::Quit; }));
  EXPECT_EQ(flow->dialogLog.size(), 1u);
}

// One way to leave a won mission. The first four fields set what the fakes answer and whether the
// reward holds a first-time item; expected and isScenario are what must come out.
struct StoryCase {
  bool cleared;
  bool afterPlayed;
  bool firstReward;
  bool newCharacterPlayed;
  std::vector<std::string> expected;
  bool isScenario;
};

TEST_F(BattleFlowTest, AMissionWinLeavesThroughItsStoriesToTheResult) {
  // A mission cleared before skips both stories. Otherwise both are tried in order, and a
  // first-time reward passes 1201 to the new character story where its absence passes -1.
  // isScenario becomes true when either story was played: the after-mission one in the third case,
  // the new character one in the fourth.
  const StoryCase cases[] = {
      {true, false, false, false, {"result screen"}, false},
      {false, false, false, false,
       {"story after mission 1201 skippable", "story new character -1", "result screen"}, false},
      {false, true, true, false,
       {"story after mission 1201 skippable", "story new character 1201", "result screen"}, true},
      {false, false, true, true,
       {"story after mission 1201 skippable", "story new character 1201", "result screen"}, true},
  };
  for (const StoryCase& c : cases) {
    // Drops the reward and other shared objects of the previous case, so it has to come before
    // this case's reward is set.
    SharedObject::ResetStatic();
    flow->log.clear();
    flow->missionCleared = c.cleared;
    flow->afterStory = c.afterPlayed;
    flow->newCharacterStory = c.newCharacterPlayed;
    auto reward = std::make_shared<BattleRewardData>();
    reward->missionID = 1201;
    if (c.firstReward) {
      Outgame::ItemContentData item;
      item.rewardType = GameDefine::MissionRewardType::FirstTime;
      reward->itemList.push_back(item);
    }
    SharedObject::Set<BattleRewardData>(reward);
    BattleManager::Result()->result = BattleResultType::Win;
    // The state runs without a machine, and the fakes answer at once, so everything is logged when
    // OnStateEnter returns.
    BattleStateQuit quit;
    quit.OnStateEnter();
    // Quit logs other work too, so only the story and result lines are kept, in their order.
    std::vector<std::string> leaving;
    for (const std::string& line : flow->log)
      if (line.starts_with("story") || line == "result screen") leaving.push_back(line);
    EXPECT_EQ(leaving, c.expected) << c.cleared << c.afterPlayed << c.firstReward;
    EXPECT_EQ(reward->isScenario, c.isScenario);
  }
}

// Nothing in this test records a win, so Basic goes to the mission scene instead of the result
// screen.
TEST_F(BattleFlowTest, QuitLeavesByTheBattleMode) {
  const std::pair<BattleMode, std::string> cases[] = {{BattleMode::DebugMaster, "scene SceneMasterBattle_SetUp"},
                                                       {BattleMode::DebugLocal, "scene SceneTitle"},
                                                       {BattleMode::Tutorial, "result screen"},
                                                       {BattleMode::Basic, "mission scene"}};
  for (const auto& [mode, expected] : cases) {
    flow->log.clear();
    // The mode is static and is read when Quit is entered, so it has to be set first.
    IBattleManager::SetBattleMode(mode);
    BattleStateQuit quit;
    quit.OnStateEnter();
    // Only the last line matters, since leaving is the final thing Quit does.
    EXPECT_EQ(flow->log.back(), expected);
  }
}

}  // namespace
}  // namespace Battle::testing
