// The seeded whole battle with the real HUD behind the battle's seams: the interface takes the
// panels, the windows and the turn starts, and the battle keeps its recorded course.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "battle/hud/BattleHud.h"
#include "battle/hud/BattleUIManager.h"
#include "battle/hud/WindowManager.h"
#include "engine/Templates.h"
#include "tests/battle/WholeBattleFixture.h"

namespace Battle::testing {
namespace {

const std::string kDescription = std::string(GAME_SOURCE_DIR) + "/tests/battle/data/whole_battle.json";
const std::string kGolden = std::string(GAME_SOURCE_DIR) + "/tests/battle/data/whole_battle.golden.txt";

// The stand-ins keep recording the course; the interface calls reach the HUD as well.
class HudFlowServices : public FakeBattleFlowServices {
 public:
  void SetUpCharacter(Actor& character, const ActorInfo& info, int32_t index) override {
    FakeBattleFlowServices::SetUpCharacter(character, info, index);
    Hud::BattleHud::SetUpCharacter(character, index);
  }
  void CreateBuddiesAndInterface(const BattleInfo& info) override {
    FakeBattleFlowServices::CreateBuddiesAndInterface(info);
    Hud::BattleHud::CreateInterface();
  }
  void SetConfirmSkipAll(bool skip) override {
    FakeBattleFlowServices::SetConfirmSkipAll(skip);
    Hud::BattleHud::SetConfirmSkipAll(skip);
  }
  void CloseBattleWindows(bool immediately) override {
    FakeBattleFlowServices::CloseBattleWindows(immediately);
    Hud::BattleHud::CloseBattleWindows(immediately);
  }
};

class HudRoundPresentation : public FakeRoundPresentation {
 public:
  void CreateEnemyUI(Actor* enemy, int32_t index) override {
    FakeRoundPresentation::CreateEnemyUI(enemy, index);
    Hud::BattleHud::CreateEnemyUI(enemy, index);
  }
  void InitializeEnemyDetailUI() override {
    FakeRoundPresentation::InitializeEnemyDetailUI();
    Hud::BattleHud::InitializeEnemyDetailUI();
  }
  void ClearEnemyUI() override {
    FakeRoundPresentation::ClearEnemyUI();
    Hud::BattleHud::ClearEnemyUI();
  }
  void CloseRetireConfirmWindow() override {
    FakeRoundPresentation::CloseRetireConfirmWindow();
    Hud::BattleHud::CloseRetireConfirmWindow();
  }
  void CloseOptionWindow() override {
    FakeRoundPresentation::CloseOptionWindow();
    Hud::BattleHud::CloseOptionWindow();
  }
};

class HudTurnServices : public AutoTurnServices {
 public:
  void StartTurn() override {
    ++starts;
    Hud::BattleHud::StartTurn();
  }
  int starts = 0;
};

class WholeBattleHudTest : public WholeBattleFixture {};

TEST_F(WholeBattleHudTest, TheRealInterfaceRunsBehindTheSeedsBattleWithoutChangingItsCourse) {
  Hud::BattleUIManager* ui = nullptr;
  HudTurnServices* turnServices = nullptr;
  std::map<int, size_t> enemyPanelsAtMain;
  std::map<int, size_t> enemiesAtMain;
  int shows = 0;
  WholeBattle::Options options;
  options.prepare = [&](std::shared_ptr<BattleInfo> info) {
    {
      auto flow = std::make_shared<HudFlowServices>();
      static_cast<FakeBattleFlowServices&>(*flow) = *dynamic_cast<FakeBattleFlowServices*>(IBattleFlowServices::Get());
      app::ServiceSlot<IBattleFlowServices>::Set(flow);
      auto round = std::make_shared<HudRoundPresentation>();
      static_cast<FakeRoundPresentation&>(*round) = *dynamic_cast<FakeRoundPresentation*>(IRoundPresentation::Get());
      app::ServiceSlot<IRoundPresentation>::Set(round);
      auto turns = std::make_shared<HudTurnServices>();
      static_cast<AutoTurnServices&>(*turns) = *dynamic_cast<AutoTurnServices*>(ITurnServices::Get());
      app::ServiceSlot<ITurnServices>::Set(turns);
      turnServices = turns.get();
    }
    engine::Instantiate(engine::Templates::Get("Battle/BattleHud"));
    ui = Hud::BattleUIManager::Instance();
    for (size_t r = 0; r < info->rounds.size(); ++r) enemiesAtMain[static_cast<int>(r) + 1] = info->rounds[r].enemies.size();
  };
  options.onRecord = [&](const std::string& line) {
    if (!ui) return;
    if (line.rfind("round ", 0) == 0 && line.find("Start -> Main") != std::string::npos) {
      const int round = std::stoi(line.substr(6));
      enemyPanelsAtMain[round] = ui->enemyStatusGroup->size();
      if (shows == 0) ui->SetOnPanelAnimationStart([&] { ++shows; });
    }
    // Every turn is played with the status display up.
    if (line.rfind("turn ", 0) == 0) {
      EXPECT_TRUE(ui->enemyStatusGroup->GetSceneObject()->ActiveSelf()) << line;
      EXPECT_TRUE(ui->characterStatusGroup->GetSceneObject()->ActiveSelf()) << line;
    }
  };
  const std::string course = Play(kDescription, options);
  ExpectGoldenCourse(course, kGolden);

  ASSERT_NE(ui, nullptr);
  const auto description = WholeBattle::LoadDescription(kDescription);
  EXPECT_EQ(ui->characterStatusGroup->size(), description["characters"].size());
  EXPECT_EQ(ui->GetSelectedStatusUI((*ui->characterStatusGroup)[0]->target()), (*ui->characterStatusGroup)[0]);
  EXPECT_EQ(enemyPanelsAtMain, enemiesAtMain);
  EXPECT_EQ(ui->enemyStatusGroup->size(), dynamic_cast<FakeRoundPresentation*>(IRoundPresentation::Get())->enemyPanels.size());
  EXPECT_FALSE(ui->characterStatusGroup->GetSceneObject()->ActiveSelf());
  EXPECT_EQ(Hud::WindowManager::Instance()->windows().size(), 8u);
  // Auto play: the turns start through the interface, whose panels never slide in.
  EXPECT_GT(turnServices->starts, 0);
  EXPECT_FALSE(ui->turnUI->isShow());
  EXPECT_EQ(shows, 0);
}

}  // namespace
}  // namespace Battle::testing
