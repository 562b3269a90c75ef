/*
 * Checks the providers through which the battle's speed is read, changed, paused and resumed, and
 * the text overlay that describes the battle. A provider registers itself with one shared holder
 * when created, and the tests then work through the holder's interface. Speed requests pass on to
 * the battle clock, which applies them at the end of a frame, so a step has to come between a
 * request and a check of the clock. A fake battle manager in the service slot stands in for the
 * running battle.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/ServiceSlot.h"
#include "battle/flow/BattleSettings.h"
#include "battle/flow/BattleTime.h"
#include "battle/flow/IBattleManager.h"
#include "battle/flow/ScneBattle_UI.h"
#include "engine/SceneObject.h"
#include "engine/ui/Text.h"
#include "tests/battle/FakeBattleManager.h"
#include "tests/battle/ResourceFolder.h"
#include "tests/support/EngineTest.h"

namespace {

using Battle::BattleSettingsHolder;
using Battle::BattleTime;
using Battle::MultiBattleSettings;
using Battle::SingleBattleSettings;

// Reports three rounds with the round number at 2, which the overlay test relies on.
class FakeManager : public Battle::testing::FakeBattleManager {
 public:
  FakeManager() {
    info.rounds.resize(3);
    round = 2;
  }
};

class BattleSettingsTest : public engine::testing::EngineTest {
 protected:
  FakeManager* manager = nullptr;

  void SetUp() override {
    EngineTest::SetUp();
    BattleTime::Initialize();
    manager = engine::SceneObject::Create("BattleManager")->AddComponent<FakeManager>();
    app::ServiceSlot<Battle::IBattleManager>::Set(manager, manager);
  }
  // Sets the clock directly, past any provider, and steps once so that the speed is in force when
  // it returns.
  static void SetSpeed(float speed) {
    BattleTime::SetBattleSpeed(speed);
    Step();
  }
};

// The result of Create tells only whether a new instance was made; registration happens either
// way.
TEST_F(BattleSettingsTest, CreatingAProviderRegistersIt) {
  EXPECT_EQ(BattleSettingsHolder::Instance(), nullptr);
  EXPECT_TRUE(SingleBattleSettings::Create(false));
  EXPECT_EQ(BattleSettingsHolder::Instance(), SingleBattleSettings::Instance());
  // Registering null must leave the current provider in place, as the check after the next Create
  // could not tell by itself.
  Battle::BattleSettingsExtensions::Register(static_cast<SingleBattleSettings*>(nullptr));
  EXPECT_FALSE(SingleBattleSettings::Create(false)) << "the instance exists already";
  EXPECT_EQ(BattleSettingsHolder::Instance(), SingleBattleSettings::Instance()) << "registered all the same";
  EXPECT_TRUE(MultiBattleSettings::Create(false));
  EXPECT_EQ(BattleSettingsHolder::Instance(), MultiBattleSettings::Instance()) << "the last provider wins";
}

// Pausing puts the clock at 0 while the provider remembers 2 for the resume. The return values
// tell whether the call changed anything, so a repeated Pause or Resume gives false.
TEST_F(BattleSettingsTest, PauseKeepsTheSpeedAndResumeRestoresIt) {
  SetSpeed(2);
  SingleBattleSettings::Create(false);
  Battle::IBattleSettings* settings = BattleSettingsHolder::Instance();
  EXPECT_FLOAT_EQ(settings->battleSpeed(), 2);
  EXPECT_TRUE(settings->Pause());
  Step();
  EXPECT_FLOAT_EQ(BattleTime::battleSpeed(), 0);
  EXPECT_TRUE(SingleBattleSettings::Instance()->isPausing());
  EXPECT_FALSE(settings->Pause()) << "already pausing";
  EXPECT_TRUE(settings->Resume());
  Step();
  EXPECT_FLOAT_EQ(BattleTime::battleSpeed(), 2);
  EXPECT_FALSE(settings->Resume()) << "not pausing";
}

// The new speed replaces the remembered one, and the clock stays at 0 until Resume brings in 3.
TEST_F(BattleSettingsTest, ASpeedSetWhilePausedTakesEffectAtResume) {
  SingleBattleSettings::Create(false);
  Battle::IBattleSettings* settings = BattleSettingsHolder::Instance();
  settings->Pause();
  Step();
  settings->SetBattleSpeed(3);
  Step();
  EXPECT_FLOAT_EQ(BattleTime::battleSpeed(), 0);
  settings->Resume();
  Step();
  EXPECT_FLOAT_EQ(BattleTime::battleSpeed(), 3);
}

// The provider needs the manager even to read the speed: it reports 0 while the clock itself still
// runs at 1, and the request for 2 never reaches the clock.
TEST_F(BattleSettingsTest, WithoutABattleManagerTheSpeedReadsZeroAndNothingChanges) {
  engine::DestroyImmediate(manager->GetSceneObject());
  SingleBattleSettings::Create(false);
  Battle::IBattleSettings* settings = BattleSettingsHolder::Instance();
  EXPECT_FLOAT_EQ(settings->battleSpeed(), 0);
  EXPECT_FALSE(settings->Pause()) << "a speed of 0 counts as pausing already";
  settings->SetBattleSpeed(2);
  Step();
  EXPECT_FLOAT_EQ(BattleTime::battleSpeed(), 1);
}

TEST_F(BattleSettingsTest, TheSharedBattleProviderNeitherPausesNorChangesTheSpeed) {
  MultiBattleSettings::Create(false);
  Battle::IBattleSettings* settings = BattleSettingsHolder::Instance();
  EXPECT_FALSE(settings->Pause());
  settings->SetBattleSpeed(2);
  Step();
  EXPECT_FLOAT_EQ(settings->battleSpeed(), 1);
  // The clock is stopped directly, so Resume has a halted battle before it and still refuses.
  SetSpeed(0);
  EXPECT_FALSE(settings->Resume());
}

// With the round number at 2, rounds 1 and 2 are listed as Quit and the live state appears under
// 3.
TEST_F(BattleSettingsTest, TheStateOverlayListsFinishedRoundsAsQuitAndTheLiveStateUnderTheNextNumber) {
  EXPECT_EQ(Battle::ScneBattle_UI::Describe(*manager),
            "Battle Info\n"
            "==============================\n"
            "Round Count: 3\n"
            "==============================\n"
            "Battle State: Main\n"
            "  [1] Round State: Quit\n"
            "  [2] Round State: Quit\n"
            "  [3] Round State: Start\n");
}

TEST_F(BattleSettingsTest, TheOverlayWritesItsTextEachFrameInDevelopmentBuildsOnly) {
  auto* object = engine::SceneObject::Create("Overlay");
  auto* overlay = object->AddComponent<Battle::ScneBattle_UI>();
  overlay->text = engine::SceneObject::Create("Text")->AddComponent<engine::Text>();
  Step();
  EXPECT_NE(overlay->text->GetText().find("Battle State: Main"), std::string::npos);
  manager->battleState = "End";
  Step();
  EXPECT_NE(overlay->text->GetText().find("Battle State: End"), std::string::npos);

  battletest::ResourceFolder folder("battle_overlay_release");
  folder.WriteEnvironment(false);
  // The reset removes the first scene and the clock's timer with it, so the clock, the manager and
  // the overlay are all built again under the release environment.
  engine::World::Reset();
  BattleTime::Initialize();
  auto* releaseManager = engine::SceneObject::Create("BattleManager")->AddComponent<FakeManager>();
  app::ServiceSlot<Battle::IBattleManager>::Set(releaseManager, releaseManager);
  auto* releaseOverlay = engine::SceneObject::Create("Overlay")->AddComponent<Battle::ScneBattle_UI>();
  releaseOverlay->text = engine::SceneObject::Create("Text")->AddComponent<engine::Text>();
  Step();
  EXPECT_EQ(releaseOverlay->text->GetText(), "");
}

}  // namespace
