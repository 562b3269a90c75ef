#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/flow/BattleEvents.h"
#include "engine/SceneObject.h"
#include "tests/support/EngineTest.h"

namespace {

using Battle::BattleEvents;

using BattleEventsTest = engine::testing::EngineTest;

TEST_F(BattleEventsTest, WithoutAnInstanceThereAreNoEvents) {
  EXPECT_EQ(BattleEvents::onBattleStart(), nullptr);
  EXPECT_EQ(BattleEvents::onRoundEnd(), nullptr);
  EXPECT_EQ(BattleEvents::onActorDead(), nullptr);
  EXPECT_EQ(BattleEvents::onFinishedContinue(), nullptr);
}

TEST_F(BattleEventsTest, WakingRegistersTheSceneInstanceWithItsEvents) {
  auto* object = engine::SceneObject::Create("BattleEvents");
  auto* events = object->AddComponent<BattleEvents>();
  EXPECT_EQ(BattleEvents::Instance(), events);
  for (auto* e : {BattleEvents::onBattleStart(), BattleEvents::onBattleEnd()}) EXPECT_NE(e, nullptr);
  for (auto* e : {BattleEvents::onRoundStart(), BattleEvents::onRoundEnd()}) EXPECT_NE(e, nullptr);
  for (auto* e : {BattleEvents::onActorAlive(), BattleEvents::onActorDead()}) EXPECT_NE(e, nullptr);
  EXPECT_NE(BattleEvents::onFinishedAllBurstCharge(), nullptr);

  auto* second = engine::SceneObject::Create("Again")->AddComponent<BattleEvents>();
  EXPECT_EQ(BattleEvents::Instance(), events) << "the first instance stays";
  EXPECT_NE(second, events);

  engine::Destroy(object);
  Step();
  EXPECT_EQ(BattleEvents::onBattleStart(), nullptr) << "the events go with the scene";
}

TEST_F(BattleEventsTest, ListenersHearInTheOrderTheyWereAdded) {
  engine::SceneObject::Create("BattleEvents")->AddComponent<BattleEvents>();
  std::vector<std::string> heard;
  BattleEvents::onRoundStart()->Add([&heard](int round) { heard.push_back("sequence " + std::to_string(round)); });
  auto token = BattleEvents::onRoundStart()->Add([&heard](int round) { heard.push_back("skill " + std::to_string(round)); });
  BattleEvents::onRoundStart()->Invoke(2);
  BattleEvents::onRoundStart()->Remove(token);
  BattleEvents::onRoundStart()->Invoke(3);
  EXPECT_EQ(heard, (std::vector<std::string>{"sequence 2", "skill 2", "sequence 3"}));

  Battle::Actor* dead = nullptr;
  int deaths = 0;
  BattleEvents::onActorDead()->Add([&](Battle::Actor* actor) {
    dead = actor;
    ++deaths;
  });
  BattleEvents::onActorDead()->Invoke(nullptr);
  EXPECT_EQ(deaths, 1);
  EXPECT_EQ(dead, nullptr);
}

}  // namespace
