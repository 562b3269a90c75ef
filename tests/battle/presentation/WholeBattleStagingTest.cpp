// The seeded whole battle with the real staging behind its seams: hiding and showing actors,
// target lines, the darkening, the all-burst cut-in, the win's performer and the win flag. The
// stand-ins keep recording the course, which must stay the committed one.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "battle/presentation/Cutins.h"
#include "battle/presentation/HideUtility.h"
#include "battle/presentation/MonopolyActionManager.h"
#include "battle/presentation/StagingServices.h"
#include "battle/presentation/TargetLineManager.h"
#include "battle/presentation/WinPerformance.h"
#include "tests/battle/WholeBattleFixture.h"

namespace Battle::testing {
namespace {

const std::string kDescription = std::string(GAME_SOURCE_DIR) + "/tests/battle/data/whole_battle.json";
const std::string kGolden = std::string(GAME_SOURCE_DIR) + "/tests/battle/data/whole_battle.golden.txt";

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
  // The real choice is made and kept; the course keeps the stand-in's performer (the first one
  // standing), which the committed course records.
  Actor* ChoiceWinPerformer() override {
    ++seen_->performers;
    chosen = ChoicePerformanceUtility::ChoiceWinPerformance();
    chosenAlive = chosen.actionActor && chosen.actionActor->IsAlive();
    return FakeBattleFlowServices::ChoiceWinPerformer();
  }
  ChoicePerformanceUtility::WinPerformance chosen;
  bool chosenAlive = false;
  bool IsWinAnimationPlaying() const override {
    return FakeBattleFlowServices::IsWinAnimationPlaying() || WinAnimationUtility::isPlaying();
  }

 private:
  Seen* seen_;
};

class WholeBattleStagingTest : public WholeBattleFixture {};

TEST_F(WholeBattleStagingTest, TheRealStagingRunsBehindTheSeedsBattleWithoutChangingItsCourse) {
  Seen seen;
  StagedFlowServices* staged = nullptr;
  WholeBattle::Options options;
  options.prepare = [&seen, &staged](std::shared_ptr<BattleInfo>) {
    auto look = std::make_shared<StagedActorPresentation>(&seen);
    static_cast<FakeActorPresentation&>(*look) = *dynamic_cast<FakeActorPresentation*>(IActorPresentation::Get());
    app::ServiceSlot<IActorPresentation>::Set(look);
    auto turns = std::make_shared<StagedTurnActionPresentation>(
        *dynamic_cast<TimedTurnActionPresentation*>(ITurnActionPresentation::Get()), &seen);
    app::ServiceSlot<ITurnActionPresentation>::Set(turns);
    auto flow = std::make_shared<StagedFlowServices>(&seen);
    static_cast<FakeBattleFlowServices&>(*flow) = *dynamic_cast<FakeBattleFlowServices*>(IBattleFlowServices::Get());
    app::ServiceSlot<IBattleFlowServices>::Set(flow);
    staged = flow.get();
    engine::SceneObject* staging = engine::SceneObject::Create("Staging");
    staging->AddComponent<MonopolyActionManager>();
    staging->AddComponent<StagingServices>();
  };
  const std::string course = Play(kDescription, options);
  ExpectGoldenCourse(course, kGolden);
  EXPECT_GT(seen.lineRefreshes, 0);
  EXPECT_EQ(seen.performers, 1);
  ASSERT_NE(staged, nullptr);
  EXPECT_TRUE(staged->chosenAlive) << "the win is performed by a character still standing";
  EXPECT_EQ(staged->chosen.text, "勝利！") << "the headless battle loads no voices";
}

}  // namespace
}  // namespace Battle::testing
