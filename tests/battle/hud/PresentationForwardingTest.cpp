// The battle scene's presentation object hands its interface and window calls to the HUD.
#include <gtest/gtest.h>

#include "app/EscapeButtonObserver.h"
#include "battle/actors/IBattleInterfacePanels.h"
#include "battle/presentation/BattlePresentation.h"
#include "battle/turn/ITurnServices.h"
#include "tests/battle/hud/HudFixture.h"

namespace Battle::testing {
namespace {

// Adds the presentation object to the HUD fixture. The tests then go through the service
// interfaces, not the object, so a call must pass through it to reach the HUD.
class PresentationForwardingTest : public HudFixture {
 protected:
  void SetUp() override {
    HudFixture::SetUp();
    presentation = engine::SceneObject::Create("Presentation")->AddComponent<Presentation::BattlePresentation>();
  }
  Presentation::BattlePresentation* presentation = nullptr;
};

TEST_F(PresentationForwardingTest, ThePanelsWindowsAndTurnStartsOfTheSeamsReachTheHud) {
  // One object serves both interfaces. The casts matter because with several base classes each
  // base may have its own address within the object.
  EXPECT_EQ(ITurnServices::Get(), static_cast<ITurnServices*>(presentation));
  EXPECT_EQ(IBattleInterfacePanels::Get(), static_cast<IBattleInterfacePanels*>(presentation));
  Actor* hero = MakeCharacter("hero");
  Actor* wolf = MakeEnemy("wolf");
  IBattleFlowServices* flow = IBattleFlowServices::Get();
  IRoundPresentation* round = IRoundPresentation::Get();
  // The character is handed over before the interface is asked for, and the steps let the
  // interface come up before its panels are looked up.
  flow->SetUpCharacter(*hero, ActorInfo{}, 0);
  flow->CreateBuddiesAndInterface(BattleInfo{});
  Step(3);
  EXPECT_NE(ui->GetSelectedStatusUI(hero), nullptr);
  round->CreateEnemyUI(wolf, 0);
  round->InitializeEnemyDetailUI();
  EXPECT_EQ(ui->enemyDetailStatusUI->target(), wolf);

  std::vector<std::string> log;
  flow->OpenRetirePrompt(false, nullptr, [&] { log.push_back("stayed"); });
  auto* retire = Window<Hud::RetireConfirmWindow>();
  EXPECT_TRUE(retire->isOpen());
  Settle(retire);
  // Closing by the backdrop counts as declining: the callback for staying runs, and the one for
  // retiring may be null.
  EXPECT_TRUE(flow->CloseBackdropWindow());
  EXPECT_EQ(log, std::vector<std::string>{"stayed"});
  // With skipping on, the continue prompt answers itself within the call, so the log is read
  // without any wait.
  flow->SetConfirmSkipAll(true);
  flow->OpenContinuePrompt(10, 0, [&] { log.push_back("continued"); }, nullptr);
  EXPECT_EQ(log.back(), "continued");

  auto sequence = turns->NextTurn();
  // Reaching BeginTurn shows the turn interface; StartTurn hides it and moves the same sequence on
  // to BeginTurnAction.
  sequence->SetOrder(TurnActionOrder::BeginTurn);
  EXPECT_TRUE(ui->turnUI->isShow());
  ITurnServices::Get()->StartTurn();
  EXPECT_FALSE(ui->turnUI->isShow());
  EXPECT_EQ(sequence->order(), TurnActionOrder::BeginTurnAction);

  round->ClearEnemyUI();
  EXPECT_EQ(ui->enemyStatusGroup->size(), 0u);
  IBattleInterfacePanels::Get()->CloseTurnActionPanel();
  EXPECT_FALSE(ui->turnUI->turnAction->isShown());
}

}  // namespace
}  // namespace Battle::testing

namespace Battle::testing {
namespace {

TEST_F(PresentationForwardingTest, TheBattleHoldsTheBackKeyWhileItLivesUnlessAnotherScreenTookIt) {
  int presses = 0;
  IBattleFlowServices::Get()->SetBackKeyCallback([&] { ++presses; });
  auto callback = app::EscapeButtonObserver::Callback();
  ASSERT_TRUE(static_cast<bool>(callback));
  callback();
  EXPECT_EQ(presses, 1);
  // Destroying the presentation takes its callback away, so the back key can't call into a battle
  // that has ended.
  engine::DestroyImmediate(presentation->GetSceneObject());
  EXPECT_FALSE(static_cast<bool>(app::EscapeButtonObserver::Callback()));

  // A screen that replaced the battle's callback keeps its own.
  auto* second = engine::SceneObject::Create("Presentation")->AddComponent<Presentation::BattlePresentation>();
  IBattleFlowServices::Get()->SetBackKeyCallback([&] { ++presses; });
  app::EscapeButtonObserver::SetCallback([&] { presses += 10; });
  engine::DestroyImmediate(second->GetSceneObject());
  ASSERT_TRUE(static_cast<bool>(app::EscapeButtonObserver::Callback()));
  app::EscapeButtonObserver::Callback()();
  // The first press gave 1 and the replacing callback adds 10. The battle's own callback would
  // have given 2.
  EXPECT_EQ(presses, 11);
}

}  // namespace
}  // namespace Battle::testing

namespace Battle::testing {
namespace {

TEST_F(PresentationForwardingTest, AFailureBoxThatCannotBeMadeWithoutTheLobbyCountsAsAnsweredSoTheBattleMovesOn) {
  int answered = 0;
  IBattleFlowServices::Get()->ShowDialog("バトル構成情報が未設定", [&] { ++answered; });
  // The callback has run by the time the call returns; otherwise the battle would wait for a box
  // that never appeared.
  EXPECT_EQ(answered, 1);
  IBattleFlowServices::Get()->ShowDialog("no callback", nullptr);
  std::vector<std::string> log;
  IBattleFlowServices::Get()->ShowRetryDialog("retry?", [&] { log.push_back("retry"); }, [&] { log.push_back("give up"); });
  // Without a box nobody can agree to a retry, so the declining callback runs, and runs alone.
  EXPECT_EQ(log, std::vector<std::string>{"give up"}) << "no retry unasked";
}

}  // namespace
}  // namespace Battle::testing
