#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "battle/flow/BattleEvents.h"
#include "battle/skill/ActorSkillEffectTrigger.h"
#include "battle/skill/triggers/EventLink.h"
#include "battle/skill/triggers/OnAttack.h"
#include "battle/skill/triggers/OnBattle.h"
#include "battle/skill/triggers/OnRound.h"
#include "battle/skill/triggers/OnTurnCount.h"
#include "battle/skill/triggers/TriggerSources.h"
#include "engine/Event.h"
#include "engine/SceneObject.h"
#include "tests/battle/skill/TriggerFixture.h"
#include "tests/support/AllocationProbe.h"

namespace Battle::Skill {
namespace {

class TriggerLinksTest : public testing::TriggerFixture {};

// Lives made and dropped in a scripted order ("+a" makes a, "-a" drops it). After each step
// every stamp taken so far must read alive exactly while the life it was taken from lives,
// also once its place serves a later life.
TEST(TriggerLifeTest, AStampReadsAliveExactlyWhileItsLifeLives) {
  const std::vector<std::vector<std::string>> scripts = {
      {"+a", "-a"},
      {"+a", "+b", "+c", "-b", "+d", "-a", "+e", "-d", "-c", "-e"},
      {"+a", "-a", "+b", "-b", "+c", "-c"},
      {"+a", "+b", "-a", "-b", "+c", "+d", "+e", "-e", "-c", "-d"},
  };
  for (const auto& script : scripts) {
    std::vector<std::optional<TriggerLife>> lives(26);
    std::vector<std::pair<int, TriggerLife::Stamp>> stamps;
    for (const std::string& step : script) {
      const int who = step[1] - 'a';
      if (step[0] == '+') {
        lives[who].emplace();
        stamps.emplace_back(who, lives[who]->stamp());
      } else {
        lives[who].reset();
      }
      for (size_t i = 0; i < stamps.size(); ++i) {
        // A stamp belongs to the newest life of its name only if no later stamp has that name.
        bool newest = true;
        for (size_t j = i + 1; j < stamps.size(); ++j) newest = newest && stamps[j].first != stamps[i].first;
        EXPECT_EQ(stamps[i].second.alive(), newest && lives[stamps[i].first].has_value())
            << "stamp " << i << " after " << step;
      }
    }
  }
}

// The first listener drops the trigger while the raise goes on: its handler, still in the
// raise's copy of the list, must do nothing (the sanitizer build sees a touched dead trigger).
TEST_F(TriggerLinksTest, ATriggerDroppedDuringARaiseIsNotCalledByThatRaise) {
  std::shared_ptr<Triggers::OnBattle> dropped;
  BattleEvents::onBattleStart()->Add([&] { dropped.reset(); });
  dropped = Armed(std::make_shared<Triggers::OnBattle>());
  BattleEvents::onBattleStart()->Invoke();
  EXPECT_EQ(fired, 0);
  EXPECT_EQ(BattleEvents::onBattleStart()->Count(), 1u) << "the trigger left the event";
}

// A link whose source is an engine object leaves the source while it lives and touches it no
// more once it is destroyed.
TEST_F(TriggerLinksTest, ALinkLeavesItsSourceOnlyWhileTheSourceLives) {
  for (const bool destroyFirst : {false, true}) {
    ActorEvents* holder = Enemy()->events();
    engine::Event<> event;
    int heard = 0;
    {
      Triggers::EventLink<engine::Event<>> link;
      link.Link(event, [&] { ++heard; }, Triggers::AliveWhile(holder));
      event.Invoke();
      EXPECT_EQ(heard, 1);
      if (destroyFirst) engine::DestroyImmediate(holder->GetSceneObject());
      link.Unlink();
      EXPECT_FALSE(link.linked());
    }
    EXPECT_EQ(event.Count(), destroyFirst ? 1u : 0u) << "a gone source is left as it is";
    if (!destroyFirst) engine::DestroyImmediate(holder->GetSceneObject());
  }
  engine::Event<> event;
  Triggers::EventLink<engine::Event<>> none;
  none.Link(event, [] {}, Triggers::AliveWhile<ActorEvents>(nullptr));
  none.Unlink();
  EXPECT_EQ(event.Count(), 1u) << "no source counts as gone";
}

// What an event takes for itself to hold one small listener and let it go again, once warm
// (an event may keep its listeners in blocks of its own, which the sanitizer build takes from
// the heap).
template <class E>
size_t OwnBytesOf(E& event) {
  int holder = 0;
  const auto once = [&] {
    if constexpr (Triggers::HeldListeners<E>) {
      event.Remove(event.AddHeld(&holder, typename E::Handler([](const auto&...) {})));
    } else {
      event.Remove(event.Add(typename E::Handler([](const auto&...) {})));
    }
  };
  once();
  engine::testing::AllocationProbe probe;
  once();
  return probe.Allocated();
}

// Switching triggers off and on again, as schedules do every turn, takes no heap block beyond
// what their event takes for any listener.
TEST_F(TriggerLinksTest, RelinkingATriggerTakesNoMoreThanItsEventDoes) {
  if (!engine::testing::AllocationProbe::Available()) GTEST_SKIP() << "needs the sanitizer allocator";
  auto attack = Armed(std::make_shared<Triggers::OnAttack>(true));
  auto count = Armed(std::make_shared<Triggers::OnTurnCount>(2));
  auto round = Armed(std::make_shared<Triggers::OnRound>([](const int32_t&) { return true; }));
  const std::vector<std::tuple<const char*, ActorSkillEffectTrigger*, size_t>> triggers = {
      {"attack", attack.get(), OwnBytesOf(hero->events()->onStartDamageStep())},
      {"turn count", count.get(), OwnBytesOf(turns->onNextTurn())},
      {"round", round.get(), OwnBytesOf(*BattleEvents::onRoundStart())}};
  for (auto [name, t, own] : triggers) {
    t->SetEnabled(false);
    t->SetEnabled(true);
    engine::testing::AllocationProbe probe;
    t->SetEnabled(false);
    t->SetEnabled(true);
    EXPECT_EQ(probe.Allocated(), own) << name;
  }
  AttackInfo own;
  own.attacker = hero;
  hero->events()->onStartDamageStep().Invoke(own);
  BattleEvents::onRoundStart()->Invoke(1);
  EXPECT_EQ(fired, 2) << "the relinked triggers still hear their events";
}

}  // namespace
}  // namespace Battle::Skill
