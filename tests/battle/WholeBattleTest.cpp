#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <set>
#include <fstream>
#include <map>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "battle/presentation/ActorMotionServices.h"
#include "battle/presentation/ActorPartsBuilder.h"
#include "battle/resources/ActorWeapon.h"
#include "battle/resources/AbsorbMotionOffset.h"
#include "battle/resources/BattleRoundResources.h"
#include "battle/resources/MotionBalancer.h"
#include "battle/skill/ISkillBattleServices.h"
#include "battle/turn/TurnAction.h"
#include "tests/battle/WholeBattleFixture.h"

namespace Battle::testing {
namespace {

// The seeded battle's description and its recorded course. Set GAME_REGENERATE_GOLDEN=1 to
// write the course afresh on purpose (see README).
const std::string kDescription = std::string(GAME_SOURCE_DIR) + "/tests/battle/data/whole_battle.json";
const std::string kGolden = std::string(GAME_SOURCE_DIR) + "/tests/battle/data/whole_battle.golden.txt";

class WholeBattleTest : public WholeBattleFixture {
 protected:
  static std::string Play(WholeBattle::Options options, int* frames = nullptr) {
    return WholeBattleFixture::Play(kDescription, options, frames);
  }
};

TEST_F(WholeBattleTest, TheSeededBattleFollowsItsRecordedCourse) { ExpectGoldenCourse(Play({}), kGolden); }

// The actions played by each actor's own action player, script receiver, form changer, weapon
// and animation over fixture scripts of the stand-in's length, each hitting at its start.
TEST_F(WholeBattleTest, TheRealActorComponentsFollowTheSameRecordedCourse) {
  WholeBattle::Options options;
  options.realActors = true;
  bool real = false;
  IActorDeathPresentation* deaths = nullptr;
  options.prepare = [&](std::shared_ptr<BattleInfo>) {
    real = dynamic_cast<RealActorActions*>(IActorActions::Get());
    deaths = IActorDeathPresentation::Get();
  };
  ExpectGoldenCourse(Play(options), kGolden);
  EXPECT_TRUE(real);
  // The deaths, too, played as scripts.
  auto* scripted = dynamic_cast<RealDeathPresentation*>(deaths);
  ASSERT_NE(scripted, nullptr);
  EXPECT_EQ(scripted->scriptedEnemies, 6);
  EXPECT_GT(scripted->scriptedCharacters, 0);
}

// Every actor with its model on the relay's controller, the absorber, the balancer, the walk,
// swing and pusher parts; the rounds walk the party through them. The relay's events switch the
// absorber and the balancer while the motions play, and the walks end where the round put the
// characters, yet the course is the stand-ins' own.
TEST_F(WholeBattleTest, TheMovementAndMotionPartsFollowTheSameRecordedCourse) {
  WholeBattle::Options options;
  options.motionParts = true;
  MovingRoundPresentation* round = nullptr;
  bool motionServices = false;
  options.prepare = [&](std::shared_ptr<BattleInfo>) {
    round = dynamic_cast<MovingRoundPresentation*>(IRoundPresentation::Get());
    motionServices = dynamic_cast<Presentation::ActorMotionServices*>(app::ServiceSlot<IActorMotionServices>::Get());
  };
  int actors = 0, equipped = 0;
  bool absorbing = false, rootAbsorbed = false;
  std::set<Actor*> seen;
  options.onFrame = [&](int) {
    ActorManager* manager = ActorManager::Instance();
    if (!manager) return;
    for (Actor* actor : manager->Actors()) {
      if (seen.insert(actor).second) {
        ++actors;
        const bool parts = actor->GetComponent<ActorMove>() && actor->GetComponent<ActorSwing>() &&
                           actor->GetComponent<Pusher::TransformPusher>() && actor->model &&
                           actor->model->_moveJointRoot;
        equipped += parts ? 1 : 0;
      }
      if (auto* absorber = actor->GetComponent<AbsorbMotionOffset>()) absorbing = absorbing || absorber->active();
      if (auto* balancer = actor->GetComponent<MotionBalancer>())
        rootAbsorbed = rootAbsorbed || balancer->mode() == BalancerMode::AbsorbRoot;
    }
  };
  // When a round's main phase starts, every walk of that round has ended at its end point.
  size_t checkedRuns = 0;
  int walked = 0;
  options.onRecord = [&](const std::string& line) {
    if (!round || line.find(" Start -> Main") == std::string::npos || line.rfind("round ", 0) != 0) return;
    for (; checkedRuns < round->runs.size(); ++checkedRuns) {
      const auto& run = round->runs[checkedRuns];
      const engine::Vector3 at = run.actor->GetTransform()->Position();
      EXPECT_NEAR(at.x, run.end.x, 1e-4f) << line;
      EXPECT_NEAR(at.z, run.end.z, 1e-4f) << line;
      ++walked;
    }
  };
  ExpectGoldenCourse(Play(options), kGolden);
  ASSERT_NE(round, nullptr);
  EXPECT_TRUE(motionServices);
  EXPECT_GT(actors, 0);
  EXPECT_EQ(equipped, actors);
  EXPECT_GT(walked, 0);
  EXPECT_TRUE(absorbing);
  EXPECT_TRUE(rootAbsorbed);
}

// The real actions over the motion parts: the actor builder makes each character's one weapon,
// with the fixture's model and attack, and the action player plays that weapon's scripts.
TEST_F(WholeBattleTest, TheRealActorsOnTheirMotionPartsFollowTheSameRecordedCourse) {
  WholeBattle::Options options;
  options.realActors = true;
  options.motionParts = true;
  RealActorActions* real = nullptr;
  options.prepare = [&](std::shared_ptr<BattleInfo>) { real = dynamic_cast<RealActorActions*>(IActorActions::Get()); };
  int characters = 0, armed = 0, enemies = 0, single = 0;
  std::set<Actor*> seen;
  std::set<std::string> scripts;
  options.onFrame = [&](int) {
    ActorManager* manager = ActorManager::Instance();
    if (!manager) return;
    for (Actor* actor : manager->Actors()) {
      if (!seen.insert(actor).second) continue;
      const auto weapons = actor->GetSceneObject()->GetComponentsInChildren<ActorWeapon>(true);
      single += weapons.size() == 1 ? 1 : 0;
      if (actor->IsCharacter()) {
        ++characters;
        const bool withScripts = weapons.size() == 1 && !weapons[0]->isEmptyHands() && real &&
                                 weapons[0]->shortNormalAttack() == &real->scripts->attack &&
                                 Presentation::HasAttackScript(*actor);
        armed += withScripts ? 1 : 0;
      } else {
        ++enemies;
      }
      if (auto* e = actor->events())
        e->onStartScript().Add([&scripts](ActionHeader* h) { scripts.insert(h ? h->Name() : "(none)"); });
    }
  };
  ExpectGoldenCourse(Play(options), kGolden);
  ASSERT_NE(real, nullptr);
  EXPECT_GT(characters, 0);
  EXPECT_GT(enemies, 0);
  EXPECT_EQ(armed, characters);
  EXPECT_EQ(single, characters + enemies);
  EXPECT_EQ(scripts, (std::set<std::string>{"fixture_attack", "fixture_death", "fixture_skill"}));
}

TEST_F(WholeBattleTest, TheSameSeedGivesTheSameCourseByteForByte) {
  const std::string first = Play({});
  const std::string second = Play({});
  EXPECT_EQ(first, second);
  EXPECT_NE(first.find("battle End -> Quit"), std::string::npos);
}

// What one battle leaves behind in a description shared with the next must not change the
// next one's course.
TEST_F(WholeBattleTest, BattlesPlayedOneAfterAnotherFromOneSharedDescriptionEachFollowTheRecordedCourse) {
  const auto description = std::make_shared<const nlohmann::json>(WholeBattle::LoadDescription(kDescription));
  for (int battle = 0; battle < 3; ++battle) {
    SCOPED_TRACE("battle " + std::to_string(battle));
    ExpectGoldenCourse(PlayShared(description, {}), kGolden);
  }
}

// A flow stand-in that answers each dialog as it opens gives the same answer whether anybody
// reads its lines or not; only a logging one keeps the dialog's line, and a sink hears it either way.
TEST_F(WholeBattleTest, AFlowStandInAnswersEachDialogAsItOpensWhetherItLogsOrNot) {
  using Answer = std::function<void()>;
  struct Case {
    std::string line;
    std::function<void(FakeBattleFlowServices&, Answer, Answer)> open;
    bool hasNo;
  };
  const Case cases[] = {
      {"dialog closing", [](FakeBattleFlowServices& f, Answer yes, Answer) { f.ShowDialog("closing", yes); }, false},
      {"retry again?", [](FakeBattleFlowServices& f, Answer yes, Answer no) { f.ShowRetryDialog("again?", yes, no); }, true},
      {"continue 250/150",
       [](FakeBattleFlowServices& f, Answer yes, Answer no) { f.OpenContinuePrompt(250, 150, yes, no); }, true},
      {"retire failure", [](FakeBattleFlowServices& f, Answer yes, Answer no) { f.OpenRetirePrompt(true, yes, no); }, true},
      {"retire closable", [](FakeBattleFlowServices& f, Answer yes, Answer no) { f.OpenRetirePrompt(false, yes, no); }, true},
  };
  enum class Reader { Log, Sink, Nobody };
  for (const Case& c : cases)
    for (const Reader reader : {Reader::Log, Reader::Sink, Reader::Nobody})
      for (const bool autoYes : {true, false}) {
        SCOPED_TRACE(c.line + " reader " + std::to_string(static_cast<int>(reader)) + (autoYes ? " yes" : " no"));
        FakeBattleFlowServices flow;
        flow.autoAnswer = true;
        flow.autoYes = autoYes;
        flow.keepLog = reader == Reader::Log;
        std::vector<std::string> sunk;
        if (reader == Reader::Sink) flow.sink = [&sunk](const std::string& line) { sunk.push_back(line); };
        int yes = 0, no = 0;
        c.open(flow, [&yes] { ++yes; }, [&no] { ++no; });
        EXPECT_EQ(yes, autoYes ? 1 : 0);
        EXPECT_EQ(no, !autoYes && c.hasNo ? 1 : 0);
        EXPECT_TRUE(flow.dialogs.empty());
        const std::vector<std::string> kept = reader == Reader::Log ? std::vector<std::string>{c.line}
                                                                    : std::vector<std::string>{};
        EXPECT_EQ(flow.dialogLog, kept);
        EXPECT_EQ(flow.log, kept);
        EXPECT_EQ(sunk, reader == Reader::Sink ? std::vector<std::string>{c.line} : std::vector<std::string>{});
      }
}

// Each battle installs the performance stand-in again; the one the last battle left must come
// back with nothing of that battle in it, its settings as made.
TEST_F(WholeBattleTest, APerformanceStandInInstalledAgainKeepsNothingOfTheLastBattle) {
  FakePerformancePresentation& first = FakePerformancePresentation::InstallAgain();
  const PerformanceSettings& defaults = FakePerformancePresentation::Defaults();
  first.keepLog = true;
  first.scriptTime = 2.0f;
  first.holding = true;
  first.cursor = true;
  first.AppearsFromInvoke(nullptr, [] {});
  first.playAppears = [](Actor*, std::function<void()>) {};
  first.PlayCutScene("cut", nullptr);
  first.PlayMotion(nullptr, MotionState{});
  first.RemoveStatusAilmentEffectObject(nullptr, StatusAilments{}, 0.0f);
  first.voices.push_back("voice");
  first.keepLog = false;
  engine::World::Reset();

  FakePerformancePresentation& again = FakePerformancePresentation::InstallAgain();
  EXPECT_EQ(&again, &first);  // taken back, with its storage
  EXPECT_EQ(app::ServiceSlot<IPerformancePresentation>::Get(), &again);
  EXPECT_TRUE(again.cutScenes.empty() && again.motions.empty() && again.appears.empty() && again.effects.empty());
  EXPECT_TRUE(again.removed.empty() && again.voices.empty());
  EXPECT_FALSE(again.appearEnd || again.playAppears);
  EXPECT_EQ(again.scriptTime, 0.0f);
  EXPECT_TRUE(again.keepLog);
  EXPECT_FALSE(again.holding || again.cursor);
  EXPECT_EQ(again.settings().poison.effect, defaults.poison.effect);
  EXPECT_EQ(again.settings().regenerate.enemyFinishTime, defaults.regenerate.enemyFinishTime);
  EXPECT_EQ(again.settings().statusAilmentCharacterCutScene, defaults.statusAilmentCharacterCutScene);
}

TEST_F(WholeBattleTest, PresentationDurationsChangeTheTimingButNotTheCourse) {
  int slowFrames = 0;
  int quickFrames = 0;
  const std::string slow = Play({}, &slowFrames);
  WholeBattle::Options quick;
  quick.presentationSeconds = 0.25f;
  const std::string fast = Play(quick, &quickFrames);
  EXPECT_EQ(slow, fast);
  EXPECT_LT(quickFrames, slowFrames);
}

// The rounds load their enemies through the battle resource store over the fixture's bundles:
// every enemy gets the cache's assets with its model's recipe, and each round gives back the
// stage references it took.
TEST_F(WholeBattleTest, TheRoundsLoadTheirEnemiesThroughTheResourceStore) {
  FixtureBundleStore store;
  WholeBattle::Options options;
  std::shared_ptr<BattleInfo> info;
  options.prepare = [&info](std::shared_ptr<BattleInfo> battleInfo) { info = std::move(battleInfo); };
  StoreOf(options, store);
  std::vector<std::map<std::string, int>> heldAtRoundStart;
  options.onRecord = [&store, &heldAtRoundStart](const std::string& line) {
    if (line.rfind("round start ", 0) == 0) heldAtRoundStart.push_back(store.HeldByTheBattle());
  };
  WholeBattle battle(WholeBattle::LoadDescription(kDescription), options);
  battle.Build();
  ASSERT_NE(dynamic_cast<BattleRoundResources*>(IRoundResources::Get()), nullptr);
  ASSERT_TRUE(battle.Run()) << battle.Log();
  ASSERT_NE(info, nullptr);
  ASSERT_EQ(info->rounds.size(), 3u);
  for (size_t r = 0; r < info->rounds.size(); ++r)
    for (const ActorInfo& enemy : info->rounds[r].enemies) {
      ASSERT_NE(enemy.assets, nullptr) << r << " " << enemy.data.name;
      EXPECT_TRUE(enemy.assets->recipe) << r << " " << enemy.data.name;
      EXPECT_TRUE(enemy.assets->recipeLoadEnded);
    }
  // The round-start references went back before each round started, and none is left.
  ASSERT_FALSE(heldAtRoundStart.empty());
  for (const auto& held : heldAtRoundStart) EXPECT_TRUE(held.empty());
  EXPECT_TRUE(store.HeldByTheBattle().empty());
  EXPECT_TRUE(AssetBundles::AssetBundleManager::GetFailedAssetBundleNamesAndErrorClear().empty());
}

// The skills read the running turn through the battle's own services: installed from the
// scene's start, answering what the turn manager is playing at every frame, gone at Quit.
TEST_F(WholeBattleTest, TheSkillsSeeTheRunningTurnUntilTheBattleQuits) {
  FixtureBundleStore store;
  WholeBattle::Options options;
  StoreOf(options, store);
  WholeBattle battle(WholeBattle::LoadDescription(kDescription), options);
  battle.Build();
  std::set<TurnActionOrder> seen;
  int beginTurns = 0;
  int frames = 0;
  for (; frames < 200000 && battle.manager()->CurrentBattleState() != BattleState::Quit; ++frames) {
    engine::FrameDriver::Step(1.0f / 30.0f);
    if (battle.manager()->CurrentBattleState() == BattleState::Quit) break;
    Skill::ISkillBattleServices* services = Skill::ISkillBattleServices::Get();
    ASSERT_NE(services, nullptr) << "frame " << frames;
    const std::shared_ptr<TurnSequence>& sequence = TurnManager::Instance()->current();
    const TurnAction* action = sequence ? sequence->current() : nullptr;
    const std::optional<TurnActionOrder> expected =
        action ? std::optional<TurnActionOrder>(action->order()) : std::nullopt;
    ASSERT_EQ(services->currentActionOrder(), expected) << "frame " << frames;
    const bool begin = sequence && sequence->order() == TurnActionOrder::BeginTurn;
    ASSERT_EQ(services->IsBeginTurn(), begin) << "frame " << frames;
    EXPECT_EQ(services->currentLinkSupportBuddyRarity(), std::nullopt) << "the battle has no buddy";
    if (expected) seen.insert(*expected);
    if (begin) ++beginTurns;
  }
  ASSERT_EQ(battle.manager()->CurrentBattleState(), BattleState::Quit);
  EXPECT_TRUE(seen.count(TurnActionOrder::CharacterAttackAction)) << "the party's actions were seen";
  EXPECT_TRUE(seen.count(TurnActionOrder::EnemyAction)) << "the enemies' actions were seen";
  EXPECT_GT(beginTurns, 0);
  EXPECT_EQ(Skill::ISkillBattleServices::Get(), nullptr) << "nothing of the battle is current after Quit";
}

// The benchmark's variant: presentations end within the call that starts them.
TEST_F(WholeBattleTest, WithInstantPresentationsTheBattleStillEndsTheSameWay) {
  WholeBattle::Options instant;
  instant.presentationSeconds = 0;
  int frames = 0;
  const std::string log = Play(instant, &frames);
  EXPECT_NE(log.find("win by Aria"), std::string::npos);
  EXPECT_NE(log.find("continue 150/50"), std::string::npos);
  EXPECT_GT(frames, 0);
}

// A state whose entry changes state again is heard before the change it makes: the battle's
// start, and a loss whose continue finishes at once, come in the order they happened.
TEST_F(WholeBattleTest, TheBattlesStateChangesAreHeardInTheOrderTheyHappen) {
  for (const float seconds : {1.0f, 0.0f}) {
    SCOPED_TRACE(seconds);
    WholeBattle::Options options;
    options.presentationSeconds = seconds;
    std::vector<std::string> changes;
    options.onRecord = [&changes](const std::string& line) {
      if (line.rfind("battle ", 0) == 0) changes.push_back(line);
    };
    options.record = false;
    Play(options);
    EXPECT_EQ(changes, (std::vector<std::string>{"battle Init -> Start", "battle Start -> Main", "battle Main -> End",
                                                 "battle End -> Main", "battle Main -> End", "battle End -> Main",
                                                 "battle Main -> End", "battle End -> Quit"}));
  }
}

// A battle heard only through its watcher hears every line a recorded one keeps, the stand-ins'
// own among them; one that nobody hears plays the same frames.
TEST_F(WholeBattleTest, AWatchedOrUnheardBattlePlaysAsARecordedOne) {
  for (const float seconds : {1.0f, 0.0f}) {
    SCOPED_TRACE(seconds);
    WholeBattle::Options options;
    options.presentationSeconds = seconds;
    ExpectWatchedOrUnheardPlaysAsRecorded(kDescription, options);
  }
}

// A paid continue revives each fallen character straight from Dead, whatever the presentations
// last; with instant ones the continue used to finish before the revival was seen.
TEST_F(WholeBattleTest, EveryContinueRevivesTheFallenStraightFromDead) {
  for (const float seconds : {1.0f, 0.25f, 0.0f}) {
    WholeBattle::Options options;
    options.presentationSeconds = seconds;
    const std::string log = Play(options);
    const auto count = [&](const std::string& line) {
      size_t n = 0;
      for (size_t at = log.find(line); at != std::string::npos; at = log.find(line, at + 1)) ++n;
      return n;
    };
    // Two continues of three characters.
    EXPECT_EQ(count(" Dead -> Revive\n"), 6u) << seconds << " s";
    EXPECT_EQ(count(" Revive -> Idle\n"), 6u) << seconds << " s";
    EXPECT_EQ(count(" Dead -> Idle\n"), 0u) << seconds << " s";
    EXPECT_EQ(count(" -> Revive\n"), 6u) << seconds << " s";
    EXPECT_EQ(count(" Revive -> Action\n"), 0u) << seconds << " s";
  }
}

// Actors set up without hit points are dead from the start: they never act, count as fallen,
// and a side made only of them has lost.
TEST_F(WholeBattleTest, ActorsSetUpWithoutHitPointsAreDeadFromTheStart) {
  struct Case {
    const char* name;
    std::function<void(nlohmann::json&)> edit;
    std::vector<std::string> present;
    std::vector<std::string> absent;
    int32_t coins = 250;
  };
  const std::vector<Case> cases = {
      {"a character at 0",
       [](nlohmann::json& d) { d["characters"][2]["hp"] = 0; },
       {"dead Cato\n  Cato Init -> Dead\n", "win by"},
       {"Cato attacks", "Cato Idle", "hp 0 -> 0"}},
      {"a character below 0",
       [](nlohmann::json& d) { d["characters"][1]["hp"] = -50; },
       {"dead Bram\n  Bram Init -> Dead\n", "win by"},
       {"Bram attacks", "Bram Idle", "hp 0 -> 0"}},
      {"an enemy at 0",
       [](nlohmann::json& d) { d["rounds"][0]["enemies"][1]["hp"] = 0; },
       {"dead Slime B\n  Slime B Init -> Dead\n", "win by"},
       {"Slime B uses", "on Slime B", "Slime B Idle"}},
      {"an enemy below 0",
       [](nlohmann::json& d) { d["rounds"][0]["enemies"][0]["hp"] = -30; },
       {"dead Slime A\n  Slime A Init -> Dead\n", "win by"},
       {"Slime A uses", "on Slime A", "Slime A Idle"}},
      {"a boss at 0",
       [](nlohmann::json& d) { d["rounds"][2]["enemies"][0]["hp"] = 0; },
       {"round 3 Start -> Main\n", "dead Golem\n", "  Golem Init -> Dead\n", "win by"},
       {"Golem Init -> Appear", "Golem uses", "on Golem"}},
      {"a round of such enemies",
       [](nlohmann::json& d) {
         d["rounds"][0]["enemies"][0]["hp"] = 0;
         d["rounds"][0]["enemies"][1]["hp"] = -5;
       },
       {"round 1 Main -> End\n  Slime B Init -> Dead\nround 1 End -> Quit\n", "win by"},
       {"Slime A uses", "Slime B uses", "on Slime"}},
      {"a party of such characters",
       [](nlohmann::json& d) {
         for (auto& c : d["characters"]) c["hp"] = 0;
         d["characters"][0]["hp"] = -1;
       },
       {"round 1 Main -> End\n", "mission failed", "battle End -> Quit"},
       {"attacks", "uses", "win by", "continue"},
       0},
  };
  for (const Case& c : cases) {
    nlohmann::json description = WholeBattle::LoadDescription(kDescription);
    c.edit(description);
    WholeBattle::Options options;
    options.coins = c.coins;
    FixtureBundleStore store;
    StoreOf(options, store);
    WholeBattle battle(description, options);
    battle.Build();
    EXPECT_TRUE(battle.Run(20000)) << c.name << ": the battle never quit";
    const std::string log = battle.Log();
    for (const std::string& line : c.present) EXPECT_NE(log.find(line), std::string::npos) << c.name << ": " << line;
    // A paid continue revives every character, so only the course before it counts.
    const std::string beforeContinue = log.substr(0, log.find("\ncontinue "));
    for (const std::string& line : c.absent)
      EXPECT_EQ(beforeContinue.find(line), std::string::npos) << c.name << ": " << line;
  }
}

}  // namespace
}  // namespace Battle::testing
