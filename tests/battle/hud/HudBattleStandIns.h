#pragma once
// The whole battle's stand-ins with the real HUD behind them: the interface calls reach the HUD
// as well, and the stand-ins keep recording the course.
#include <memory>

#include "battle/hud/BattleHud.h"
#include "engine/Templates.h"
#include "tests/battle/WholeBattleFixture.h"

namespace Battle::testing {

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

// The stand-ins with the HUD behind them, and the HUD from its template.
inline HudTurnServices* InstallHud() {
  auto flow = std::make_shared<HudFlowServices>();
  static_cast<FakeBattleFlowServices&>(*flow) = *dynamic_cast<FakeBattleFlowServices*>(IBattleFlowServices::Get());
  app::ServiceSlot<IBattleFlowServices>::Set(flow);
  auto round = std::make_shared<HudRoundPresentation>();
  static_cast<FakeRoundPresentation&>(*round) = *dynamic_cast<FakeRoundPresentation*>(IRoundPresentation::Get());
  app::ServiceSlot<IRoundPresentation>::Set(round);
  auto turns = std::make_shared<HudTurnServices>();
  static_cast<AutoTurnServices&>(*turns) = *dynamic_cast<AutoTurnServices*>(ITurnServices::Get());
  app::ServiceSlot<ITurnServices>::Set(turns);
  engine::Instantiate(engine::Templates::Get("Battle/BattleHud"));
  return turns.get();
}

}  // namespace Battle::testing
