// The seeded whole battle with the real staging behind its seams: hiding and showing actors,
// target lines, the darkening, the all-burst cut-in, the win's performer and the win flag. The
// stand-ins keep recording the course: the stand-in's committed one, or with every seam real and
// the drawn performer, its own.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "battle/actors/ActorManager.h"
#include "battle/presentation/Cutins.h"
#include "battle/presentation/HideUtility.h"
#include "battle/presentation/MonopolyActionManager.h"
#include "battle/presentation/StagingServices.h"
#include "battle/presentation/TargetLineManager.h"
#include "battle/presentation/WinPerformance.h"
#include "engine/LayerMask.h"
#include "tests/battle/WholeBattleFixture.h"

namespace Battle::testing {
namespace {

const std::string kDescription = std::string(GAME_SOURCE_DIR) + "/tests/battle/data/whole_battle.json";
const std::string kGolden = std::string(GAME_SOURCE_DIR) + "/tests/battle/data/whole_battle.golden.txt";
const std::string kStagedGolden = std::string(GAME_SOURCE_DIR) + "/tests/battle/data/whole_battle_staged.golden.txt";

struct Seen {
  int hides = 0;
  int lineRefreshes = 0;
  int darkenings = 0;
  int cutins = 0;
  int performers = 0;
};

class StagedActorPresentation : public FakeActorPresentation {
 public:
  explicit StagedActorPresentation(Seen* seen) : seen_(seen) {}
  void HideActors(std::span<Actor* const> actors) override {
    FakeActorPresentation::HideActors(actors);
    HideUtility::HideActors(actors);
    ++seen_->hides;
  }
  void ShowActors(std::span<Actor* const> actors) override {
    FakeActorPresentation::ShowActors(actors);
    HideUtility::ShowActors(actors);
  }
  void ShowActor(Actor* actor, bool isAlive) override {
    FakeActorPresentation::ShowActor(actor, isAlive);
    HideUtility::ShowActor(actor, isAlive);
  }
  void UpdateTargetLines() override {
    FakeActorPresentation::UpdateTargetLines();
    TargetLineManager::UpdateTargetLines();
    ++seen_->lineRefreshes;
  }

 private:
  Seen* seen_;
};

class StagedTurnActionPresentation : public TimedTurnActionPresentation {
 public:
  StagedTurnActionPresentation(const TimedTurnActionPresentation& timed, Seen* seen)
      : TimedTurnActionPresentation(timed), seen_(seen) {}
  void PlayEatAllAtOnceCutin() override {
    EatAllAtOnceCutinUtility::Play(nullptr);
    ++seen_->cutins;
  }
  void PlayMonopoly(const engine::Color& color, const engine::Color& add, float keep, float speed) override {
    if (MonopolyActionManager* darkening = MonopolyActionManager::Instance()) darkening->Play(color, add, keep, speed);
    ++seen_->darkenings;
  }
  void StopMonopoly() override {
    if (MonopolyActionManager* darkening = MonopolyActionManager::Instance()) darkening->Stop();
  }

 private:
  Seen* seen_;
};

class StagedFlowServices : public FakeBattleFlowServices {
 public:
  explicit StagedFlowServices(Seen* seen) : seen_(seen) {}
  // The real choice is made and kept. Unless `realPerformer`, the course keeps the stand-in's
  // performer (the first one standing), which the stand-in's committed course records.
  Actor* ChoiceWinPerformer() override {
    ++seen_->performers;
    chosen = ChoicePerformanceUtility::ChoiceWinPerformance();
    chosenAlive = chosen.actionActor && chosen.actionActor->IsAlive();
    if (!realPerformer) return FakeBattleFlowServices::ChoiceWinPerformer();
    if (BattleManager* manager = BattleManager::Get()) manager->winPerformance() = chosen;
    return chosen.actionActor.Get();
  }
  // The recorder's line, then the mission-clear announcement's flag, which the end waits on too.
  void PlayWin(Actor* performer, std::function<void()> onFinish) override {
    FakeBattleFlowServices::PlayWin(performer, std::move(onFinish));
    if (realPerformer) WinAnimationUtility::Play(performer);
  }
  ChoicePerformanceUtility::WinPerformance chosen;
  bool chosenAlive = false;
  bool realPerformer = false;
  bool IsWinAnimationPlaying() const override {
    return FakeBattleFlowServices::IsWinAnimationPlaying() || WinAnimationUtility::isPlaying();
  }

 private:
  Seen* seen_;
};

class WholeBattleStagingTest : public WholeBattleFixture {
 protected:
  // Puts the real staging behind the stand-ins the battle's services installed.
  static std::function<void(std::shared_ptr<BattleInfo>)> Staging(Seen* seen, StagedFlowServices** staged,
                                                                  bool realPerformer) {
    return [seen, staged, realPerformer](std::shared_ptr<BattleInfo>) {
      auto look = std::make_shared<StagedActorPresentation>(seen);
      static_cast<FakeActorPresentation&>(*look) = *dynamic_cast<FakeActorPresentation*>(IActorPresentation::Get());
      app::ServiceSlot<IActorPresentation>::Set(look);
      auto turns = std::make_shared<StagedTurnActionPresentation>(
          *dynamic_cast<TimedTurnActionPresentation*>(ITurnActionPresentation::Get()), seen);
      app::ServiceSlot<ITurnActionPresentation>::Set(turns);
      auto flow = std::make_shared<StagedFlowServices>(seen);
      static_cast<FakeBattleFlowServices&>(*flow) = *dynamic_cast<FakeBattleFlowServices*>(IBattleFlowServices::Get());
      flow->realPerformer = realPerformer;
      app::ServiceSlot<IBattleFlowServices>::Set(flow);
      *staged = flow.get();
      engine::SceneObject* staging = engine::SceneObject::Create("Staging");
      staging->AddComponent<MonopolyActionManager>();
      staging->AddComponent<StagingServices>();
    };
  }
};

TEST_F(WholeBattleStagingTest, TheRealStagingRunsBehindTheSeedsBattleWithoutChangingItsCourse) {
  Seen seen;
  StagedFlowServices* staged = nullptr;
  WholeBattle::Options options;
  options.prepare = Staging(&seen, &staged, false);
  const std::string course = Play(kDescription, options);
  ExpectGoldenCourse(course, kGolden);
  EXPECT_GT(seen.lineRefreshes, 0);
  EXPECT_EQ(seen.performers, 1);
  ASSERT_NE(staged, nullptr);
  EXPECT_TRUE(staged->chosenAlive) << "the win is performed by a character still standing";
  EXPECT_EQ(staged->chosen.text, "勝利！") << "the headless battle loads no voices";
}

// Every seam real: the actors' own components, the effects, the camera and voices, and the
// staging with its choice of the win's performer. The choice draws uniformly among the living
// characters (no buddy of this battle used a skill or has a passive one) from the seeded stream,
// so its course differs from the stand-in's (the first one standing) only in who wins.
TEST_F(WholeBattleStagingTest, WithEverySeamRealTheDrawnPerformerWinsTheSeedsBattle) {
  Seen seen;
  StagedFlowServices* staged = nullptr;
  WholeBattle::Options options;
  options.realActors = true;
  options.realEffects = true;
  options.battleCamera = true;
  options.battleVoices = true;
  options.prepare = Staging(&seen, &staged, true);
  // Once the win is chosen only its performer stands on a shown layer.
  std::vector<std::string> shownAtTheWin;
  options.onRecord = [&shownAtTheWin](const std::string& line) {
    if (line.rfind("win by ", 0) != 0) return;
    const int hidden = engine::LayerMask::NameToLayer(HideUtility::kHideLayer);
    for (Actor* actor : ActorManager::Instance()->Actors())
      if (actor->GetSceneObject()->Layer() != hidden) shownAtTheWin.push_back(actor->GetSceneObject()->Name());
  };
  FixtureBundleStore store;
  StoreOf(options, store);
  WholeBattle battle(WholeBattle::LoadDescription(kDescription), options);
  battle.Build();
  ASSERT_TRUE(battle.Run()) << battle.Log();
  const std::string course = battle.Log();
  // The course, then what the camera did in it.
  std::string log = course + "-- camera\n";
  for (const std::string& line : battle.camera.course) log += line + "\n";
  ExpectGoldenCourse(log, kStagedGolden);
  ASSERT_NE(staged, nullptr);
  EXPECT_EQ(seen.performers, 1);
  EXPECT_GT(seen.lineRefreshes, 0);
  Actor* performer = staged->chosen.actionActor.Get();
  ASSERT_NE(performer, nullptr);
  EXPECT_TRUE(staged->chosenAlive);
  EXPECT_NE(course.find("win by Cato"), std::string::npos) << course;
  EXPECT_EQ(shownAtTheWin, std::vector<std::string>{performer->GetSceneObject()->Name()});
  EXPECT_FALSE(WinAnimationUtility::isPlaying()) << "the end waited for the announcement's flag";

  // Apart from the performer's name, the course is the stand-in's.
  std::ifstream in(kGolden);
  std::string expected((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::string standIn = "win by Aria";
  ASSERT_NE(expected.find(standIn), std::string::npos);
  expected.replace(expected.find(standIn), standIn.size(), "win by Cato");
  EXPECT_EQ(course, expected);
}

}  // namespace
}  // namespace Battle::testing
