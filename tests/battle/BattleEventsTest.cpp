/*
 * Checks the static accessors that lead to the events held by the one registered BattleEvents
 * component. The component registers itself when added, the accessors answer null while none is
 * registered, and destroying its object ends their validity. With an instance in place, each
 * accessor must lead to a separate event inside it, and listeners must hear raises in the order
 * they were added until their token is removed.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "battle/flow/BattleEvents.h"
#include "engine/SceneObject.h"
#include "tests/support/EngineTest.h"

namespace {

using Battle::BattleEvents;

using BattleEventsTest = engine::testing::EngineTest;

// The accessors do not create an instance on demand, so code that may run outside the battle scene
// has to expect null.
TEST_F(BattleEventsTest, WithoutAnInstanceThereAreNoEvents) {
  EXPECT_EQ(BattleEvents::onBattleStart(), nullptr);
  EXPECT_EQ(BattleEvents::onRoundEnd(), nullptr);
  EXPECT_EQ(BattleEvents::onActorDead(), nullptr);
  EXPECT_EQ(BattleEvents::onFinishedContinue(), nullptr);
}

TEST_F(BattleEventsTest, WakingRegistersTheSceneInstanceWithItsEvents) {
  auto* object = engine::SceneObject::Create("BattleEvents");
  // No frame is stepped before the next check, so registration must happen within AddComponent.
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
  // The destroyed object is gone only after a frame. The second component is still alive at this
  // point, yet it does not take over.
  Step();
  EXPECT_EQ(BattleEvents::onBattleStart(), nullptr) << "the events go with the scene";
}

// Each accessor reaches an event of its own, held by the instance: a raise through one is heard
// by none of the listeners added through another.
TEST_F(BattleEventsTest, EachAccessorReachesItsOwnEventOfTheInstance) {
  auto* events = engine::SceneObject::Create("BattleEvents")->AddComponent<BattleEvents>();
  // The events take different arguments, so their addresses are kept as plain pointers to be
  // compared with one another.
  const void* reached[] = {
      BattleEvents::onBattleStart(), BattleEvents::onBattleEnd(),
      BattleEvents::onRoundStart(),  BattleEvents::onRoundEnd(),
      BattleEvents::onActorAlive(),  BattleEvents::onActorDead(),
      BattleEvents::onFinishedAllBurstCharge(), BattleEvents::onFinishedContinue(),
  };
  const auto* begin = reinterpret_cast<const unsigned char*>(events);
  for (size_t i = 0; i < std::size(reached); ++i) {
    SCOPED_TRACE(i);
    const auto* at = static_cast<const unsigned char*>(reached[i]);
    // An address inside the bytes of the component proves that the event is a member and not a
    // separate or shared object.
    EXPECT_TRUE(at >= begin && at < begin + sizeof(BattleEvents)) << "not an event of the instance";
    // Comparing with earlier entries only covers each pair once.
    for (size_t j = 0; j < i; ++j) EXPECT_NE(reached[i], reached[j]);
  }
  std::vector<std::string> heard;
  BattleEvents::onBattleStart()->Add([&] { heard.push_back("start"); });
  BattleEvents::onRoundStart()->Add([&](int) { heard.push_back("round start"); });
  BattleEvents::onActorAlive()->Add([&](Battle::Actor*) { heard.push_back("alive"); });
  // Only the opposite event of each pair is raised first. Both take the same arguments, so a
  // mixed-up accessor would compile and show up only as an unexpected entry in heard.
  BattleEvents::onBattleEnd()->Invoke();
  BattleEvents::onRoundEnd()->Invoke(1);
  BattleEvents::onActorDead()->Invoke(nullptr);
  EXPECT_TRUE(heard.empty());
  BattleEvents::onBattleStart()->Invoke();
  BattleEvents::onRoundStart()->Invoke(1);
  BattleEvents::onActorAlive()->Invoke(nullptr);
  EXPECT_EQ(heard, (std::vector<std::string>{"start", "round start", "alive"}));
}

TEST_F(BattleEventsTest, ListenersHearInTheOrderTheyWereAdded) {
  engine::SceneObject::Create("BattleEvents")->AddComponent<BattleEvents>();
  std::vector<std::string> heard;
  BattleEvents::onRoundStart()->Add([&heard](int round) { heard.push_back("sequence " + std::to_string(round)); });
  auto token = BattleEvents::onRoundStart()->Add([&heard](int round) { heard.push_back("skill " + std::to_string(round)); });
  BattleEvents::onRoundStart()->Invoke(2);
  // The token takes off the second listener alone, so round 3 is heard only by the first.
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
  // The pointer starts as null and is passed null, so only this count proves that the listener
  // ran.
  EXPECT_EQ(deaths, 1);
  EXPECT_EQ(dead, nullptr);
}

}  // namespace
