#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battle/actors/ActorStateDead.h"
#include "battle/actors/ActorStateDeadWait.h"
#include "battle/actors/IBattleInterfacePanels.h"
#include "battle/flow/BattleStateInit.h"
#include "battle/flow/BattleTime.h"
#include "battle/resources/MapField.h"
#include "outgame/lobby/LoadingObjectPool.h"
#include "tests/battle/RoundFlowFixture.h"

namespace Battle::testing {
namespace {

using engine::Vector3;

class RoundFlowTest : public RoundFlowFixture {
 protected:
  // A party whose slots are their member ids.
  void AddMembers(int count) {
    for (int i = 0; i < count; ++i) {
      ActorData data = Data(ActorType::Player, "hero" + std::to_string(i + 1));
      // The id decides the slot, and with it which entry of the From and To positions belongs to
      // this hero.
      data.memberId = i;
      // Skill 0 has to exist because the turn tests read its charge points.
      data.activeSkills.push_back(Skill(3, 3));
      manager->info.characters.push_back(ActorInfo{});
      Actor* hero = Make(data);
      hero->GetSceneObject()->AddComponent<CharacterTurnAction>();
      party.push_back(hero);
    }
  }
  // The machine started and switched straight to `state`, its loading dropped.
  void Enter(RoundState state) {
    // A description with one empty round keeps Init from taking its path for a missing round
    // entry, which would quit the machine.
    if (manager->info.rounds.empty()) Describe({{}});
    EnableRound();
    Step(1);
    // Without this the load begun by Init would go on and later move the machine out of the state
    // the test asked for.
    machine->StopAllRoutines();
    machine->SetState(state);
  }
  // Sets the state and nothing more. The round hears of the death only when onActorDead is invoked
  // as well.
  static void Kill(Actor* actor) { actor->stateMachine()->SetState(ActorState::Dead); }
  RoundStateMain* MainState() const { return dynamic_cast<RoundStateMain*>(machine->GetBehaviour(RoundState::Main)); }
  // Frames from now until `done` holds, at most `limit`; -1 when it never does.
  static int FramesUntil(const std::function<bool()>& done, int limit = 600) {
    // The condition is tested before the first step and once more after the last counted one, so
    // with a limit of 600 a result of 600 is still a success.
    for (int i = 0; i <= limit; ++i) {
      if (done()) return i;
      Step(1);
    }
    return -1;
  }
  static float Seconds(int frames) { return static_cast<float>(frames) * kFrame; }
  // Round `number` of the description played from Init to Main.
  void PlayToMain() {
    EnableRound();
    ASSERT_GE(StepUntil(RoundState::Main), 0);
    // One more frame gives Main its first update after being entered, in which it takes up a turn.
    Step(1);
  }
  // Positions are stored by party size starting at index 0, so count must lie between 1 and 3.
  const std::vector<Vector3>& From(size_t count) const { return positions.party.characterFrom[count - 1]; }
  const std::vector<Vector3>& To(size_t count) const { return positions.party.characterTo[count - 1]; }
};

// --- Init --------------------------------------------------------------------------------------

TEST_F(RoundFlowTest, TheFirstRoundLoadsAndBuildsItsEnemiesBehindABlackScreenOnTheBattlesMap) {
  Describe({{Enemy("left"), Enemy("right")}, {Enemy("later")}});
  // The second enemy already carries its assets. The log expected below therefore has one "load",
  // for the left enemy, but a "performance" line for both.
  manager->info.rounds[0].enemies[1].assets = std::make_shared<ActorAssets>();
  auto* battleMap = engine::SceneObject::Create("BattleMap")->AddComponent<MapField>();
  manager->map = battleMap;
  AddParty(2);
  // Each load takes two frames, so the loading overlay can be seen before the enemies appear.
  resources->frames = 2;
  EnableRound();
  Step(1);
  EXPECT_EQ(State(), RoundState::Init);
  EXPECT_TRUE(OutGame::LoadingObjectPool::instance()->IsShow());
  ASSERT_GE(FramesUntil([&] { return !built.empty(); }), 0);

  EXPECT_EQ(resources->log, (std::vector<std::string>{"bundles up", "load left", "performance left",
                                                      "performance right", "bundles down"}))
      << "an entry that has its assets is not loaded again";
  // The loaded assets are written back into the description, the same object the cache holds.
  EXPECT_EQ(manager->info.rounds[0].enemies[0].assets, resources->Cached("left"));
  ASSERT_EQ(built.size(), 2u);
  EXPECT_TRUE(Black());
  for (size_t i = 0; i < built.size(); ++i) {
    SCOPED_TRACE(i);
    Actor* enemy = built[i];
    EXPECT_EQ(enemy->MemberIndex, static_cast<int32_t>(i));
    EXPECT_EQ(enemy->GetSceneObject()->GetTransform()->LocalPosition(), positions.enemySlots[i]);
    EXPECT_EQ(enemy->GetSceneObject()->GetTransform()->LocalScale(), Vector3(1, 1, 1));
    EXPECT_EQ(enemy->GetSceneObject()->GetTransform()->Parent(), manager->ActorParent());
    EXPECT_EQ(enemy->firstPosition, positions.enemySlots[i]);
    EXPECT_EQ(enemy->Target(), party[0]) << "the main attacker";
    EXPECT_EQ(round->lookats[i].first, enemy);
  }
  // The panels go by x: the second slot stands left of the first.
  EXPECT_EQ(round->enemyPanels, (std::vector<std::pair<Actor*, int32_t>>{{built[1], 0}, {built[0], 1}}));
  // In the first round the map set beforehand stays, and so the cameras are not refreshed either.
  EXPECT_EQ(manager->MapObject(), battleMap);
  EXPECT_EQ(std::count(round->log.begin(), round->log.end(), "refresh cameras"), 0);

  ASSERT_GE(StepUntil(RoundState::Start), 0);
  EXPECT_FALSE(OutGame::LoadingObjectPool::instance()->IsShow());
}

// The panels go by the enemies' places as the round was built, in every round, even when a
// panel made moves an enemy and asks the order again.
TEST_F(RoundFlowTest, EnemyPanelsFollowTheOrderTakenWhenTheRoundWasBuilt) {
  Describe({{Enemy("middle"), Enemy("left"), Enemy("right")}, {Enemy("middle 2"), Enemy("left 2")}});
  AddParty(2);
  // When the first panel is made, its enemy jumps to x 9 and the order is asked again, which now
  // gives middle, right, left. Had the round read the order anew for the second panel, index 1
  // would be the right enemy and the middle one would be left out.
  round->onEnemyPanel = [](Actor* enemy, int32_t index) {
    if (index != 0) return;
    enemy->SetLocalPosition({9, 0, 10});
    ActorManager::Instance()->UIOrderEnemies();
  };
  EnableRound();
  ASSERT_GE(FramesUntil([&] { return built.size() == 3; }), 0);
  EXPECT_EQ(round->enemyPanels, (std::vector<std::pair<Actor*, int32_t>>{{built[1], 0}, {built[0], 1}, {built[2], 2}}));
  EXPECT_EQ(ActorManager::Instance()->UIOrderEnemies(), (std::vector<Actor*>{built[0], built[2], built[1]}))
      << "the first panel's move took";

  ASSERT_GE(StepUntil(RoundState::Start), 0);
  // The first round's panels, registry entries and actors are dropped, so the checks below see the
  // second round alone.
  round->enemyPanels.clear();
  ActorManager::Instance()->ClearEnemies();
  built.clear();
  NextRound();
  ASSERT_GE(FramesUntil([&] { return built.size() == 2; }), 0);
  EXPECT_EQ(round->enemyPanels, (std::vector<std::pair<Actor*, int32_t>>{{built[1], 0}, {built[0], 1}}));
}

// The stand-ins of a battle that records nothing make no lines and record no calls, but their
// loads take the same frames and their runs the same time: the round is built, handed over and
// opened on the same frames as a logged one.
class RoundQuietStandInsTest : public RoundFlowTest, public ::testing::WithParamInterface<bool> {};

TEST_P(RoundQuietStandInsTest, TheRoundKeepsItsFramesWhetherTheStandInsLogOrNot) {
  const bool keepLog = GetParam();
  Describe({{Enemy("left"), Enemy("right")}});
  AddParty(2);
  // Two frames a load make a skipped or shortened load show up in the frame count.
  resources->frames = 2;
  resources->keepLog = keepLog;
  round->keepLog = keepLog;
  EnableRound();
  const int toBuilt = FramesUntil([&] { return !built.empty(); });
  const int toStart = StepUntil(RoundState::Start);
  EXPECT_EQ(toBuilt, 17) << "each load takes its two frames";
  EXPECT_EQ(toStart, 4);
  EXPECT_EQ(built.size(), 2u);
  EXPECT_EQ(resources->log.empty(), !keepLog);
  EXPECT_EQ(round->log.empty(), !keepLog);
  const int toMain = StepUntil(RoundState::Main);
  EXPECT_EQ(toMain, 169) << "the party's runs end after their time";
  for (const bool none : {round->cutScenes.empty(), round->lookats.empty(), round->runs.empty(),
                          round->passives.empty(), round->enemyPanels.empty()})
    EXPECT_EQ(none, !keepLog);
}

INSTANTIATE_TEST_SUITE_P(Logs, RoundQuietStandInsTest, ::testing::Bool());

struct MapCase {
  int round;
  int maps;
  int expectedMap;  // 0: the battle's own map stays
};

class RoundMapTest : public RoundFlowTest, public ::testing::WithParamInterface<MapCase> {};

TEST_P(RoundMapTest, LaterRoundsRebuildMapAndCameraSetFromTheirEntry) {
  const MapCase c = GetParam();
  // Exactly as many rounds are described as the number played, so the round under test is the last
  // one.
  std::vector<std::vector<ActorInfo>> rounds(static_cast<size_t>(c.round), std::vector<ActorInfo>{Enemy("e")});
  Describe(rounds, c.maps);
  AddParty(1);
  // Sets the number directly, so the machine builds this round without playing the ones before it.
  manager->round = c.round;
  auto* oldMap = engine::SceneObject::Create("OldMap")->AddComponent<MapField>();
  auto* oldCameras = engine::SceneObject::Create("OldCameras");
  manager->map = oldMap;
  manager->cameraSet = oldCameras;
  // These references read as empty once their object is destroyed; the plain pointers above must
  // not be used after that.
  engine::Ref<MapField> oldMapRef(oldMap);
  engine::Ref<engine::SceneObject> oldCamerasRef(oldCameras);
  EnableRound();
  ASSERT_GE(StepUntil(RoundState::Start), 0);
  if (c.expectedMap == 0) {
    EXPECT_EQ(manager->MapObject(), oldMap);
    EXPECT_EQ(manager->CameraSetObject(), oldCameras);
    return;
  }
  EXPECT_FALSE(oldMapRef);
  EXPECT_FALSE(oldCamerasRef);
  ASSERT_NE(manager->MapObject(), nullptr);
  // The name ending "(Clone)" shows that the round instantiated the recipe's model and did not put
  // the template itself into the scene.
  EXPECT_EQ(manager->MapObject()->GetSceneObject()->Name(), "Model" + std::to_string(c.expectedMap) + "(Clone)");
  EXPECT_EQ(manager->MapObject()->GetSceneObject()->GetTransform()->Parent(), manager->MapParent());
  ASSERT_NE(manager->CameraSetObject(), nullptr);
  EXPECT_EQ(manager->CameraSetObject()->Name(), "Cameras" + std::to_string(c.expectedMap) + "(Clone)");
  EXPECT_EQ(manager->CameraSetObject()->GetTransform()->Parent(), round->camera.Get());
  EXPECT_EQ(std::count(round->log.begin(), round->log.end(), "refresh cameras"), 1);
}

// The map goes by round number, held at the last map: round 2 of 3 maps takes map 2, round 3 of 2
// maps takes map 2 again, and round 4 of 3 maps takes map 3. Round 1 keeps the map the battle
// already has.
INSTANTIATE_TEST_SUITE_P(Rounds, RoundMapTest,
                         ::testing::Values(MapCase{1, 2, 0}, MapCase{2, 3, 2}, MapCase{3, 2, 2}, MapCase{4, 3, 3}));

TEST_F(RoundFlowTest, AnEnemyStandsUnturnedAndUnscaledAtItsSlotWhateverPoseItWasBuiltIn) {
  Describe({{Enemy("posed")}});
  AddParty(1);
  // The original function is copied and captured by value, because the assignment below replaces
  // the member it came from; calling the member from inside would recurse.
  auto make = actorFactory->make;
  actorFactory->make = [make](const ActorInfo& info, engine::Transform* parent) {
    Actor* enemy = make(info, parent);
    engine::Transform* t = enemy->GetSceneObject()->GetTransform();
    t->SetLocalEulerAngles(Vector3(10, 200, -30));
    t->SetLocalScale(Vector3(2, 2, 2));
    return enemy;
  };
  EnableRound();
  ASSERT_GE(FramesUntil([&] { return !built.empty(); }), 0);
  const engine::Transform* t = built[0]->GetSceneObject()->GetTransform();
  const engine::Quaternion q = t->LocalRotation();
  // The components are compared exactly, so a rotation that only comes close to the identity
  // fails.
  EXPECT_TRUE(q.x == 0 && q.y == 0 && q.z == 0 && q.w == 1);
  EXPECT_EQ(t->LocalEulerAngles(), Vector3(0, 0, 0));
  EXPECT_EQ(t->LocalScale(), Vector3(1, 1, 1));
  EXPECT_EQ(t->LocalPosition(), positions.enemySlots[0]);
}

TEST_F(RoundFlowTest, AMissingRoundEntryShowsTheRoundAndQuitsInEveryRound) {
  // No rounds at all, so the lookup for round 1 gives null.
  Describe({});
  EnableRound();
  Step(1);
  EXPECT_EQ(round->messages, (std::vector<std::string>{"無効なラウンド数: 1"}));
  EXPECT_EQ(State(), RoundState::Quit);
  EXPECT_FALSE(machine->Enabled());

  // A later round enters Init inside the reset, where the machine still records Quit.
  NextRound();
  EXPECT_EQ(round->messages.back(), "無効なラウンド数: 2");
  // The machine gets two frames to settle; the count below shows that the message is not repeated
  // in them.
  Step(2);
  EXPECT_EQ(State(), RoundState::Quit);
  EXPECT_FALSE(machine->Enabled());
  EXPECT_EQ(round->messages.size(), 2u);
}

// --- Start -------------------------------------------------------------------------------------

TEST_F(RoundFlowTest, TheFirstRoundOpensWithTheRunAtNormalSpeedAndHandsOverAfterTheCutScene) {
  Describe({{Enemy("small"), Enemy("tall")}});
  AddMembers(3);
  // At the player's speed of 2 the two-second run would be over after one second. The timings
  // below hold only if the opening really runs at speed 1.
  BattleTime::SetBattleSpeed(2.0f);
  // Set beforehand so that the check after entering Start shows the flag being cleared.
  manager->skillCTSEAlreadyDone = true;
  EnableRound();
  ASSERT_GE(StepUntil(RoundState::Start), 0);
  // The height can be given only now, since the enemy did not exist before loading. It is still
  // early enough, because the tallest enemy is looked up when the runs end.
  camera->heights[built[1]] = 3.0f;

  EXPECT_FALSE(manager->skillCTSEAlreadyDone);
  EXPECT_EQ(round->cutScenes, (std::vector<std::string>{"battle start"}));
  EXPECT_TRUE(round->keepCamera);
  ASSERT_EQ(round->runs.size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(round->runs[i].actor, party[i]);
    EXPECT_EQ(round->runs[i].start, From(3)[i]);
    EXPECT_EQ(round->runs[i].end, To(3)[i]);
    EXPECT_FALSE(round->runs[i].easing);
    EXPECT_FLOAT_EQ(round->runs[i].time, 2.0f);
    EXPECT_EQ(party[i]->firstPosition, To(3)[i]);
    EXPECT_EQ(party[i]->anime()->currentState(), MotionState::Run);
  }
  // Two enemies and three characters make five.
  EXPECT_EQ(round->passives.size(), 5u) << "every actor's passive skills";
  EXPECT_EQ(std::count(round->log.begin(), round->log.end(), "limited tutorials"), 1);

  // Each variable keeps the first frame on which its condition was seen, and -1 means not yet. The
  // values are read before the step, so frame 0 is the moment Start was found.
  int announced = -1, evaluated = -1, runsEnded = -1, inMain = -1;
  for (int frame = 0; frame <= 240 && inMain < 0; ++frame) {
    if (announced < 0 && presentation->announcements == 1) announced = frame;
    if (evaluated < 0 && manager->evaluateCount == 1) evaluated = frame;
    if (runsEnded < 0 && camera->actionPhase.size() == 3) runsEnded = frame;
    if (State() == RoundState::Main) inMain = frame;
    if (frame == 5) EXPECT_FLOAT_EQ(BattleTime::battleSpeed(), 1.0f);
    Step(1);
  }
  // Three frames of tolerance absorb the frame or so each routine needs to notice that its wait is
  // over.
  EXPECT_NEAR(Seconds(evaluated), 1.0f, 3 * kFrame) << "the forced-activation check as the fade-in ends";
  EXPECT_NEAR(Seconds(announced), 1.5f, 3 * kFrame);
  EXPECT_NEAR(Seconds(runsEnded), 2.0f, 3 * kFrame);
  EXPECT_NEAR(Seconds(inMain), 2.8f, 3 * kFrame);
  EXPECT_FALSE(fade->IsActive());
  EXPECT_FALSE(Black());
  // One action-phase cut scene per run end, for the tallest enemy; then the camera is free.
  EXPECT_EQ(camera->actionPhase, (std::vector<Actor*>{built[1], built[1], built[1]}));
  EXPECT_FALSE(round->keepCamera);
  for (Actor* hero : party) EXPECT_EQ(hero->anime()->currentState(), MotionState::Idle);

  // The player's speed comes back once the first turn banner has been shown.
  EXPECT_FLOAT_EQ(BattleTime::battleSpeed(), 1.0f);
  // The speed change hangs on this event and removes itself after the first call, so later turn
  // banners leave the speed alone.
  round->endTurnAnnounce.Invoke();
  Step(1);
  EXPECT_FLOAT_EQ(BattleTime::battleSpeed(), 2.0f);
  EXPECT_TRUE(round->endTurnAnnounce.Empty());
}

TEST_F(RoundFlowTest, ALaterRoundUsesTheWaveCutSceneAtThePlayersSpeedWithoutPassives) {
  Describe({{Enemy("first")}, {Enemy("second")}});
  AddMembers(3);
  manager->round = 2;
  BattleTime::SetBattleSpeed(2.0f);
  EnableRound();
  ASSERT_GE(StepUntil(RoundState::Start), 0);
  EXPECT_EQ(round->cutScenes, (std::vector<std::string>{"wave start"}));
  EXPECT_TRUE(round->passives.empty());
  EXPECT_EQ(std::count(round->log.begin(), round->log.end(), "limited tutorials"), 0);
  const int frames = FramesUntil([&] { return State() == RoundState::Main; });
  // The banner's 1.5 s and the 0.8 s after it both pass at double speed: 2.3 / 2 = 1.15 s of real
  // time. The first round's runs and passives play no part in this length.
  EXPECT_NEAR(Seconds(frames), (1.5f + 0.8f) / 2.0f, 3 * kFrame);
  EXPECT_FLOAT_EQ(BattleTime::battleSpeed(), 2.0f);
}

TEST_F(RoundFlowTest, ASurvivingPairRunsBackToItsPlacesWhileTheFallenIsHidden) {
  Describe({{Enemy("first")}, {Enemy("second")}});
  AddMembers(3);
  // The odd place {9, 9, 9} marks the member about to fall. It must not turn up as a run's end,
  // since the fallen one gets the layout's place.
  const std::vector<Vector3> standing{{1, 0, -7}, {9, 9, 9}, {-1, 0, -7}};
  for (size_t i = 0; i < 3; ++i) party[i]->firstPosition = standing[i];
  Step(1);
  Kill(party[1]);
  manager->round = 2;
  EnableRound();
  ASSERT_GE(StepUntil(RoundState::Start), 0);
  ASSERT_EQ(round->runs.size(), 3u);
  EXPECT_EQ(round->runs[0].end, standing[0]);
  EXPECT_EQ(round->runs[2].end, standing[2]);
  EXPECT_EQ(round->runs[1].end, To(3)[1]);
  EXPECT_EQ(round->runs[0].start, From(3)[0]);
  // The fallen member still has a run, so zero scale is what hides it. The scale returns when the
  // runs end, seen here by the first action-phase cut scene.
  EXPECT_EQ(party[1]->GetSceneObject()->GetTransform()->LocalScale(), Vector3(0, 0, 0));
  ASSERT_GE(FramesUntil([&] { return !camera->actionPhase.empty(); }), 0);
  EXPECT_EQ(party[1]->GetSceneObject()->GetTransform()->LocalScale(), Vector3(1, 1, 1));
}

// Only a party thinned to one or two keeps its places; three standing take the new ones. Each
// course kills some of the party before the second round starts.
class RoundFlowSurvivorsTest : public RoundFlowTest, public ::testing::WithParamInterface<std::vector<size_t>> {};

TEST_P(RoundFlowSurvivorsTest, SurvivorsRunBackToTheirPlacesOnlyWhenAtMostTwoStand) {
  const std::vector<size_t>& fallen = GetParam();
  Describe({{Enemy("first")}, {Enemy("second")}});
  AddMembers(3);
  const std::vector<Vector3> standing{{1, 0, -7}, {9, 9, 9}, {-1, 0, -7}};
  for (size_t i = 0; i < 3; ++i) party[i]->firstPosition = standing[i];
  Step(1);
  for (size_t i : fallen) Kill(party[i]);
  manager->round = 2;
  EnableRound();
  ASSERT_GE(StepUntil(RoundState::Start), 0);
  ASSERT_EQ(round->runs.size(), 3u);
  // An empty list stands for the full party, which takes the new places throughout.
  const bool thinned = !fallen.empty();
  for (size_t i = 0; i < 3; ++i) {
    const bool fell = std::find(fallen.begin(), fallen.end(), i) != fallen.end();
    // With member 1 fallen, runs 0 and 2 end at their old places and run 1 at the layout's. With
    // nobody fallen, all three use the layout.
    EXPECT_EQ(round->runs[i].end, thinned && !fell ? standing[i] : To(3)[i]) << i;
  }
}

// The last two courses leave the same survivor but kill in a different order, which must make no
// difference.
INSTANTIATE_TEST_SUITE_P(Parties, RoundFlowSurvivorsTest,
                         ::testing::Values(std::vector<size_t>{}, std::vector<size_t>{1}, std::vector<size_t>{0, 2},
                                           std::vector<size_t>{2, 0}));

TEST_F(RoundFlowTest, ABossRoundPlacesThePartyAndOpensWithTheBossAppearance) {
  Describe({{Enemy("guard"), Enemy("boss", ActorType::Boss)}});
  AddMembers(3);
  // The appearance lasts longer than the usual opening of 2.8 s, so the wait for Main can be put
  // down to it.
  presentation->appearSeconds = 3.0f;
  EnableRound();
  ASSERT_GE(StepUntil(RoundState::Start), 0);
  camera->heights[built[1]] = 4.0f;
  EXPECT_TRUE(round->runs.empty());
  EXPECT_TRUE(round->cutScenes.empty());
  for (size_t i = 0; i < 3; ++i) EXPECT_EQ(party[i]->firstPosition, To(3)[i]);
  // The first two entries come from building the enemies, so index 2 is the first character turned
  // when Start places the party.
  EXPECT_EQ(round->lookats.size(), 5u) << "two enemies built, three characters turned";
  EXPECT_EQ(round->lookats[2].first, party[0]);

  const int frames = FramesUntil([&] { return State() == RoundState::Main; }, 400);
  ASSERT_GE(frames, 0);
  EXPECT_GE(Seconds(frames), 3.0f) << "Main waits for the appearance";
  EXPECT_LT(Seconds(frames), 3.0f + 5 * kFrame);
  EXPECT_EQ(presentation->appeared, (std::vector<Actor*>{built[1]}));
  EXPECT_EQ(std::count(round->log.begin(), round->log.end(), "reflesh actors"), 1);
  EXPECT_EQ(camera->actionPhase, (std::vector<Actor*>{built[1]}));
  EXPECT_EQ(presentation->announcements, 1) << "only the boss's own banner";
}

TEST_F(RoundFlowTest, TheBiggestEnemyIsTheTallestLivingOneAndTheFirstAmongEquals) {
  Actor* a = MakeEnemy("a");
  Actor* b = MakeEnemy("b");
  Actor* c = MakeEnemy("c");
  Actor* d = MakeEnemy("d");
  Step(1);
  // The tallest, d, is dead and drops out. b and c tie at 3 and the earlier one wins; once both
  // are dead, a remains with 2.
  camera->heights = {{a, 2.0f}, {b, 3.0f}, {c, 3.0f}, {d, 5.0f}};
  Kill(d);
  EXPECT_EQ(start->GetBiggestEnemy(), b);
  Kill(b);
  Kill(c);
  EXPECT_EQ(start->GetBiggestEnemy(), a);
}

TEST_F(RoundFlowTest, TheBiggestEnemyIsNeverACharacterNorADestroyedEnemy) {
  AddMembers(1);
  Actor* small = MakeEnemy("small");
  Actor* big = MakeEnemy("big");
  Step(1);
  // The hero is given the greatest height, so counting characters by mistake would show at once.
  camera->heights = {{party[0], 9.0f}, {small, 2.0f}, {big, 5.0f}};
  EXPECT_EQ(start->GetBiggestEnemy(), big);
  // Destroying the object without killing the actor first covers an enemy that was never set to
  // Dead.
  engine::DestroyImmediate(big->GetSceneObject());
  EXPECT_EQ(start->GetBiggestEnemy(), small);
  Kill(small);
  EXPECT_EQ(start->GetBiggestEnemy(), nullptr);
}

// A turn's camera: the first of the tallest living enemies, characters and the destroyed never;
// with no enemy standing, no cut scene at all.
TEST_F(RoundFlowTest, TheTurnsCameraFollowsTheFirstOfTheTallestLivingEnemies) {
  AddMembers(1);
  Actor* a = MakeEnemy("a");
  Actor* b = MakeEnemy("b");
  Actor* c = MakeEnemy("c");
  Actor* d = MakeEnemy("d");
  Step(1);
  camera->heights = {{party[0], 9.0f}, {a, 2.0f}, {b, 3.0f}, {c, 3.0f}, {d, 5.0f}};
  struct Case {
    std::vector<Actor*> killed;
    Actor* shown;
  };
  // Each row kills one more of the tallest: d, then b, then c, then a. With the last row nobody
  // stands, and the expected result is no cut scene at all, not one with a null enemy.
  const Case cases[] = {{{}, d}, {{d}, b}, {{d, b}, c}, {{d, b, c}, a}, {{d, b, c, a}, nullptr}};
  for (const Case& k : cases) {
    // All four are set back to Idle first, so a row does not inherit the deaths of the row before.
    for (Actor* e : {a, b, c, d}) e->stateMachine()->SetState(ActorState::Idle);
    for (Actor* e : k.killed) Kill(e);
    camera->actionPhase.clear();
    BattleStateInit::SetBattleCamera();
    EXPECT_EQ(camera->actionPhase, k.shown ? std::vector<Actor*>{k.shown} : std::vector<Actor*>{})
        << k.killed.size() << " killed";
  }
  // d is left out because it is about to be destroyed. With a, b and c standing, the tie at 3 goes
  // to b.
  for (Actor* e : {a, b, c}) e->stateMachine()->SetState(ActorState::Idle);
  engine::DestroyImmediate(d->GetSceneObject());
  camera->actionPhase.clear();
  BattleStateInit::SetBattleCamera();
  EXPECT_EQ(camera->actionPhase, std::vector<Actor*>{b});
}

TEST_F(RoundFlowTest, TheOpeningsTimesComeFromTheBehaviourAsset) {
  RoundStateStart asset;
  EXPECT_FLOAT_EQ(asset.fadeInTime, 1.0f);
  EXPECT_FLOAT_EQ(asset.delayAnnounce, 1.5f);
  // Values other than the defaults show that cloning carries the asset's settings and does not
  // start afresh.
  asset.fadeInTime = 0.5f;
  asset.delayAnnounce = 0.25f;
  std::unique_ptr<RoundStateStart> copy = engine::CloneAsset(asset);
  ASSERT_NE(copy, nullptr);
  EXPECT_FLOAT_EQ(copy->fadeInTime, 0.5f);
  EXPECT_FLOAT_EQ(copy->delayAnnounce, 0.25f);
}

TEST(PositionInfoTest, OnlyPartiesOfOneToThreeHavePositions) {
  PositionInfo info;
  // The three lists differ in every position, so each result tells which list and which size it
  // came from. The second argument picks the end places over the start places, the third the
  // enemies over the characters.
  info.characterFrom = {{{1, 0, 0}}, {{2, 0, 0}, {3, 0, 0}}, {{4, 0, 0}, {5, 0, 0}, {6, 0, 0}}};
  info.characterTo = {{{7, 0, 0}}};
  info.enemyTo = {{{8, 0, 0}}};
  EXPECT_EQ(info.GetPositionList(2, false, false), (std::vector<Vector3>{{2, 0, 0}, {3, 0, 0}}));
  EXPECT_EQ(info.GetPositionList(1, true, false), (std::vector<Vector3>{{7, 0, 0}}));
  EXPECT_EQ(info.GetPositionList(1, true, true), (std::vector<Vector3>{{8, 0, 0}}));
  for (int count : {0, 4, -1}) EXPECT_TRUE(info.GetPositionList(count, false, false).empty()) << count;
  // characterTo has an entry for a party of one only. Size 2 is in the permitted range but lies
  // past the end of that list, and the answer is empty.
  EXPECT_TRUE(info.GetPositionList(2, true, false).empty()) << "a layout without that party size";
}

// --- Main --------------------------------------------------------------------------------------

TEST_F(RoundFlowTest, MainRaisesTheRoundEventsAndHandsOutTurns) {
  Describe({{Enemy("enemy")}});
  AddMembers(2);
  std::vector<std::string> events;
  // The listeners are in place before the round is played, since the start event fires as soon as
  // Main is entered.
  BattleEvents::onRoundStart()->Add([&](int r) { events.push_back("start " + std::to_string(r)); });
  BattleEvents::onRoundEnd()->Add([&](int r) { events.push_back("end " + std::to_string(r)); });
  PlayToMain();
  EXPECT_EQ(events, (std::vector<std::string>{"start 1"}));
  ASSERT_NE(MainState()->turn, nullptr);
  EXPECT_EQ(MainState()->turn, turns->current());
  EXPECT_EQ(turns->turnCount(), 1);
  EXPECT_GT(presentation->targetLineUpdates, 0);
  // The turn waits for the player; Main waits on it and fetches no other.
  Step(5);
  EXPECT_EQ(turns->turnCount(), 1);
  // One new turn has begun, hence one point.
  EXPECT_EQ(party[0]->status()->skill(0)->cp(), 1) << "a charge point at the new turn";
  // The end event comes out of the switch itself; no frame is stepped before the check.
  machine->SetState(RoundState::End);
  EXPECT_EQ(events, (std::vector<std::string>{"start 1", "end 1"}));
}

TEST_F(RoundFlowTest, OnlyInstantTurnsGiveNoChargePoint) {
  AddMembers(1);
  Actor* enemy = MakeEnemy("enemy");
  Step(1);
  Enter(RoundState::Main);
  const int choicesBefore = battle->choices;
  // The second argument marks the instant turn. The points stay at 0 here and rise to 1 with the
  // ordinary turn after it.
  turns->onNextTurn().Invoke(1, true);
  EXPECT_EQ(party[0]->status()->skill(0)->cp(), 0);
  turns->onNextTurn().Invoke(2, false);
  EXPECT_EQ(party[0]->status()->skill(0)->cp(), 1);
  EXPECT_GT(battle->choices, choicesBefore) << "every actor chooses its target again";
  (void)enemy;
}

// The two flags say which side also loses its last member; state and lose are what the round must
// then show.
struct DeathCase {
  const char* name;
  bool lastEnemy;
  bool lastCharacter;
  RoundState state;
  bool lose;
};

class RoundDeathTest : public RoundFlowTest, public ::testing::WithParamInterface<DeathCase> {};

TEST_P(RoundDeathTest, ADeathEndsTheRoundOnlyWhenASideIsGone) {
  const DeathCase c = GetParam();
  AddMembers(2);
  Actor* e1 = MakeEnemy("e1");
  Actor* e2 = MakeEnemy("e2");
  Step(1);
  Enter(RoundState::Main);
  // One of two has fallen on each side in every case, so a death alone is not enough to end the
  // round.
  Kill(e1);
  Kill(party[0]);
  if (c.lastEnemy) Kill(e2);
  if (c.lastCharacter) Kill(party[1]);
  // Where the characters are gone, the event still names an enemy. The result must therefore come
  // from who is left standing, not from the actor reported.
  BattleEvents::onActorDead()->Invoke(c.lastEnemy ? e2 : e1);
  EXPECT_EQ(State(), c.state);
  EXPECT_EQ(manager->lose, c.lose);
}

// With both sides gone the round still counts as won, so the enemies' absence takes precedence
// over the characters'.
INSTANTIATE_TEST_SUITE_P(
    Deaths, RoundDeathTest,
    ::testing::Values(DeathCase{"BothSidesRemain", false, false, RoundState::Main, false},
                      DeathCase{"EnemiesGone", true, false, RoundState::End, false},
                      DeathCase{"CharactersGone", false, true, RoundState::End, true},
                      DeathCase{"BothGoneIsAWin", true, true, RoundState::End, false}),
    [](const ::testing::TestParamInfo<DeathCase>& info) { return std::string(info.param.name); });

// An actor destroyed without leaving the registry reads as nobody: it neither keeps its side in
// the round nor takes part in a new turn, and the others still do.
TEST_F(RoundFlowTest, AnActorDestroyedInTheRegistryIsNobodyAtADeathOrANewTurn) {
  AddMembers(2);
  Actor* gone = MakeEnemy("gone");
  Actor* last = MakeEnemy("last");
  Step(1);
  Enter(RoundState::Main);
  const size_t registered = ActorManager::Instance()->registered().size();
  engine::DestroyImmediate(gone->GetSceneObject());
  // Guards the setup: the entry must still be in the registry, or the lines below would not meet a
  // null actor.
  ASSERT_EQ(ActorManager::Instance()->registered().size(), registered) << "still registered, as null";
  turns->onNextTurn().Invoke(2, false);
  // Both heroes get their point, so the null entry does not cut the round trip through the
  // registry short.
  EXPECT_EQ(party[0]->status()->skill(0)->cp(), 1);
  EXPECT_EQ(party[1]->status()->skill(0)->cp(), 1);
  Kill(party[0]);
  BattleEvents::onActorDead()->Invoke(party[0]);
  EXPECT_EQ(State(), RoundState::Main) << "one character stands";
  Kill(last);
  BattleEvents::onActorDead()->Invoke(last);
  // The destroyed enemy was never marked dead, yet with the last one killed the enemy side counts
  // as gone.
  EXPECT_EQ(State(), RoundState::End);
  EXPECT_FALSE(manager->lose);
}

TEST_F(RoundFlowTest, MainStopsListeningWhenLeft) {
  AddMembers(1);
  Actor* enemy = MakeEnemy("enemy");
  Step(1);
  Enter(RoundState::Main);
  // Goes to Quit directly, past End, so the removal of the listeners must belong to leaving Main.
  // A listener left behind would move the state to End or hand out a point below.
  machine->SetState(RoundState::Quit);
  Kill(enemy);
  BattleEvents::onActorDead()->Invoke(enemy);
  EXPECT_EQ(State(), RoundState::Quit);
  turns->onNextTurn().Invoke(1, false);
  EXPECT_EQ(party[0]->status()->skill(0)->cp(), 0);
}

TEST_F(RoundFlowTest, TheLastEnemysDeathHidesThePanelEndsTheRoundAndFinishesOnTheSecondUpdate) {
  struct Panels : IBattleInterfacePanels {
    void CloseTurnActionPanel() override { ++closes; }
    int closes = 0;
  };
  auto panels = std::make_shared<Panels>();
  app::ServiceSlot<IBattleInterfacePanels>::Set(panels);
  for (auto& [state, behaviour] : states) {
    if (state == ActorState::DeadWait) behaviour = std::make_unique<ActorStateDeadWait>();
    if (state == ActorState::Dead) behaviour = std::make_unique<ActorStateDead>();
  }
  AddMembers(1);
  Actor* first = MakeEnemy("first");
  Actor* last = MakeEnemy("last");
  Enter(RoundState::Main);
  Step(2);
  ASSERT_EQ(StateOf(last), ActorState::Idle);
  // Hit points reach zero first and a frame passes, then the actor enters Dead, so the real states
  // see an actor that has run out of life.
  auto die = [&](Actor* enemy) {
    enemy->status()->SetHp(0);
    Step(1);
    enemy->stateMachine()->SetState(ActorState::Dead);
  };
  die(first);
  EXPECT_EQ(panels->closes, 0);
  EXPECT_EQ(State(), RoundState::Main);
  int updates = 0, finishedAt = -1;
  // Stores the value updates has when the event fires; the counter is captured by reference and
  // moved on by the loop below.
  last->events()->onDeadFinish().Add([&] { finishedAt = updates; });
  die(last);
  EXPECT_EQ(panels->closes, 1);
  EXPECT_EQ(State(), RoundState::End);
  EXPECT_FALSE(manager->lose);
  // The death script has ended before the first update.
  ASSERT_FALSE(camera->deaths.empty());
  camera->deaths.back()();
  // The counter starts at 1, so an event during the second Step records 2. The loop stops there,
  // or after five updates, which leaves -1.
  for (updates = 1; updates <= 5 && finishedAt < 0; ++updates) Step(1);
  EXPECT_EQ(finishedAt, 2);
}

TEST_F(RoundFlowTest, AContinueAfterALossResumesMainWithTheSameEnemies) {
  AddMembers(1);
  Actor* enemy = MakeEnemy("enemy");
  engine::Ref<Actor> enemyRef(enemy);
  int starts = 0;
  // Added before Enter, so the first entry into Main counts as 1 and the resumed one as 2.
  BattleEvents::onRoundStart()->Add([&](int) { ++starts; });
  Enter(RoundState::Main);
  Kill(party[0]);
  BattleEvents::onActorDead()->Invoke(party[0]);
  Step(3);
  EXPECT_EQ(State(), RoundState::End);
  // A loss leaves the machine disabled in End and does not go on to Quit, which is what makes a
  // continue possible.
  EXPECT_FALSE(machine->Enabled());
  EXPECT_TRUE(manager->lose);

  // What the battle manager's continue does once the characters are back.
  party[0]->stateMachine()->SetState(ActorState::Idle);
  manager->lose = false;
  // The machine has to be enabled again before Main is set, because the loss switched it off.
  machine->SetEnabled(true);
  machine->SetState(RoundState::Main);
  EXPECT_EQ(starts, 2) << "Main's enter work runs again";
  EXPECT_TRUE(enemyRef);
  Kill(enemy);
  BattleEvents::onActorDead()->Invoke(enemy);
  EXPECT_EQ(State(), RoundState::End);
  EXPECT_FALSE(manager->lose);
}

// A round that brings nobody to fight has no death to end it: it is won as soon as it is played,
// first round or later, without a turn being handed out.
TEST_F(RoundFlowTest, ARoundWithoutEnemiesIsWonAsSoonAsItIsPlayed) {
  // The third round has an enemy and is not played here. It makes rounds 1 and 2 rounds with
  // another after them, so both take the path through End that leads on to the next one.
  Describe({{}, {}, {Enemy("c")}});
  AddMembers(1);
  std::vector<RoundState> entered;
  machine->OnChangeState().Add([&](RoundState, RoundState to) { entered.push_back(to); });
  for (int number : {1, 2}) {
    SCOPED_TRACE(number);
    // Clearing the list keeps each round's states apart from those of the round before.
    entered.clear();
    if (number == 1) EnableRound(); else NextRound();
    ASSERT_EQ(manager->CurrentRound(), number);
    ASSERT_GE(StepUntil(RoundState::Quit), 0) << "the round never ended";
    // Init is missing from the list because neither starting the machine nor resetting it is
    // reported as a change.
    EXPECT_EQ(entered, (std::vector<RoundState>{RoundState::Start, RoundState::Main, RoundState::End, RoundState::Quit}));
    EXPECT_FALSE(manager->lose);
    EXPECT_FALSE(machine->Enabled());
    EXPECT_EQ(turns->turnCount(), 0) << "no turn is played against nobody";
    EXPECT_TRUE(built.empty());
  }
}

// --- End and Quit ------------------------------------------------------------------------------

TEST_F(RoundFlowTest, ClearingRoundTwoOfThreeWaitsForTheTurnFadesOutAndClearsTheEnemies) {
  Describe({{Enemy("a")}, {Enemy("b"), Enemy("c")}, {Enemy("d")}});
  AddMembers(1);
  manager->round = 2;
  PlayToMain();
  ASSERT_EQ(built.size(), 2u);
  // Taken while the enemies live, so that the references can show later whether End destroyed
  // them.
  engine::Ref<Actor> b(built[0]), c(built[1]);
  ASSERT_EQ(round->enemyPanels.size(), 2u);
  // Waits until the current turn has begun, so that End finds a turn in progress and not one still
  // being set up.
  ASSERT_GE(FramesUntil([&] { return turns->current()->order() == TurnActionOrder::BeginTurn; }), 0);
  Step(1);
  ASSERT_NE(MainState()->turn, nullptr) << "Main waits on the turn in the player's phase";
  int frame = 0, turnEnded = -1;
  // frame stays 0 until the loop below counts it up, so turnEnded lies on the same scale as the
  // other marks.
  turns->onEndTurn().Add([&](int32_t, bool) { turnEnded = frame; });
  round->retireOpen = round->optionOpen = true;

  // The turn still waits for the player: End starts it and closes the round at its end.
  machine->SetState(RoundState::End);
  // Entering End starts the turn that was waiting for the player; otherwise the round would wait
  // on a choice nobody makes.
  EXPECT_EQ(services->turnStarts, 1);
  EXPECT_EQ(round->log.back(), "close option window");
  EXPECT_FALSE(round->retireOpen);
  int fadeStarts = -1, blackAt = -1, quitAt = -1;
  // Each mark holds the first frame on which its condition was seen, and the loop ends once Quit
  // is reached. Measuring from turnEnded leaves out however long the turn took.
  for (; frame <= 200 && quitAt < 0; ++frame) {
    if (fadeStarts < 0 && fade->IsActive()) fadeStarts = frame;
    if (blackAt < 0 && Black() && !fade->IsActive()) blackAt = frame;
    if (State() == RoundState::Quit) quitAt = frame;
    Step(1);
  }
  ASSERT_GE(turnEnded, 0);
  EXPECT_EQ(State(), RoundState::Quit);
  // The fade starts 0.6 s after the turn and the screen is black at 1.0 s, so the fade itself
  // takes 0.4 s. Quit follows at once with the black screen.
  EXPECT_NEAR(Seconds(fadeStarts - turnEnded), 0.6f, 3 * kFrame);
  EXPECT_NEAR(Seconds(blackAt - turnEnded), 1.0f, 3 * kFrame);
  EXPECT_NEAR(Seconds(quitAt - turnEnded), 1.0f, 3 * kFrame);
  EXPECT_FALSE(b);
  EXPECT_FALSE(c);
  EXPECT_TRUE(round->enemyPanels.empty());
  EXPECT_FALSE(machine->Enabled());

  // The next round loads behind the black screen.
  NextRound();
  // The two enemies of round 2 are still in the list, now destroyed, and round 3 adds one: 2 + 1 =
  // 3. The old entries must not be dereferenced.
  ASSERT_GE(FramesUntil([&] { return built.size() == 3; }), 0);
  EXPECT_TRUE(Black());
}

// The last three fields are the outcome after the wait: the machine's state, whether it is still
// enabled, and whether the enemy is alive.
struct EndCase {
  const char* name;
  int round;
  bool lose;
  RoundState state;
  bool enabled;
  bool enemiesKept;
};

class RoundEndTest : public RoundFlowTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(RoundEndTest, WithoutATurnTheRoundClosesAtOnce) {
  const EndCase c = GetParam();
  Describe({{Enemy("a")}, {Enemy("b")}, {Enemy("c")}});
  AddMembers(1);
  Actor* enemy = MakeEnemy("enemy");
  engine::Ref<Actor> enemyRef(enemy);
  Step(1);
  manager->round = c.round;
  manager->lose = c.lose;
  // The jump skips Main, so no turn is under way and End has nothing to wait for.
  Enter(RoundState::End);
  bool faded = false;
  // Ninety frames are 1.5 s at 60 frames a second, longer than the 1.0 s a round with a fade takes
  // to close, so a wrongly started fade would be caught.
  for (int frame = 0; frame < 90; ++frame) {
    // Once seen, a fade stays noted, even if it has ended before the loop does.
    faded = faded || fade->IsActive() || Black();
    Step(1);
  }
  EXPECT_EQ(State(), c.state);
  EXPECT_EQ(machine->Enabled(), c.enabled);
  EXPECT_EQ(static_cast<bool>(enemyRef), c.enemiesKept);
  EXPECT_FALSE(faded) << "only a round with another after it fades";
}

// Round 3 is the last of the three described and goes to Quit with its enemy kept. The loss comes
// in round 1, with two rounds still to follow, and even so there is no fade and the machine stays
// in End.
INSTANTIATE_TEST_SUITE_P(
    Ends, RoundEndTest,
    ::testing::Values(EndCase{"LastRoundKeepsTheEnemies", 3, false, RoundState::Quit, false, true},
                      EndCase{"ALossStopsInEnd", 1, true, RoundState::End, false, true}),
    [](const ::testing::TestParamInfo<EndCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Battle::testing
