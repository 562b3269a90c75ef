// Which behaviours the frame calls per frame, and in which order.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "engine/SceneObject.h"
#include "engine/Templates.h"
#include "engine/UpdateHooks.h"
#include "engine/detail/UpdateLists.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::SceneObject;
using engine::detail::UpdateLists;

std::vector<std::string> calls;

class Quiet : public engine::Behaviour {};

// Overrides Update and calls its base's, which is the engine's empty default.
class CallsBase : public Quiet {
 public:
  int updates = 0;

 protected:
  void Update() override {
    Quiet::Update();
    ++updates;
  }
};

class Ticker : public engine::Behaviour {
 public:
  std::string tag;

 protected:
  void Update() override { calls.push_back(tag); }
};

// Inherits Ticker's Update without declaring one.
class InheritsTicker : public Ticker {};

class LateOnly : public engine::Behaviour {
 protected:
  void LateUpdate() override { calls.push_back("late"); }
};

// Late steps before and after the default priority, each also updating.
class EarlyLate : public engine::Behaviour {
 public:
  static constexpr int8_t kLateUpdatePriority = -1;
  std::string tag;

 protected:
  void Update() override { calls.push_back("update " + tag); }
  void LateUpdate() override { calls.push_back("late " + tag); }
};

class LastLate : public engine::Behaviour {
 public:
  static constexpr int8_t kLateUpdatePriority = 5;

 protected:
  void LateUpdate() override { calls.push_back("last"); }
};

class PrivateOverride : public engine::Behaviour {
  void FixedUpdate() override {}
};

class FinalTicker final : public engine::Behaviour {
 public:
  void Update() override { calls.push_back("final"); }
};

class UpdateListTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    calls.clear();
  }
  static size_t Updating() { return UpdateLists::Get().Count(UpdateLists::kUpdate); }
  static Ticker* Make(const char* tag) {
    auto* t = SceneObject::Create(tag)->AddComponent<Ticker>();
    t->tag = tag;
    return t;
  }
};

TEST_F(UpdateListTest, OverridesAreDecidedPerTypeAtCompileTime) {
  using engine::detail::HookMask;
  using engine::detail::kFixedUpdateHook;
  using engine::detail::kLateUpdateHook;
  using engine::detail::kUpdateHook;
  static_assert(HookMask<Quiet>() == 0);
  static_assert(HookMask<CallsBase>() == kUpdateHook);
  static_assert(HookMask<InheritsTicker>() == kUpdateHook);
  static_assert(HookMask<LateOnly>() == kLateUpdateHook);
  // Overrides that cannot be seen from outside count as overriding: a call too many, never one
  // too few.
  static_assert(HookMask<PrivateOverride>() & kFixedUpdateHook);
  static_assert(HookMask<FinalTicker>() & kUpdateHook);
}

TEST_F(UpdateListTest, AnUpdateThatCallsItsBaseKeepsBeingCalled) {
  auto* b = SceneObject::Create("b")->AddComponent<CallsBase>();
  Step(5);
  EXPECT_EQ(b->updates, 5);
}

TEST_F(UpdateListTest, OnlyStartedEnabledActiveOverridersAreListed) {
  Ticker* on = Make("on");
  SceneObject::Create("quiet")->AddComponent<Quiet>();
  Make("disabled")->SetEnabled(false);
  SceneObject* inactive = SceneObject::Create("inactive");
  inactive->SetActive(false);
  inactive->AddComponent<Ticker>();
  engine::Templates::Register("T", [](SceneObject& root) { root.AddComponent<Ticker>(); });
  engine::Templates::Get("T");
  EXPECT_EQ(Updating(), 0u) << "nothing is listed before it starts";
  Step();
  EXPECT_EQ(Updating(), 1u);
  on->SetEnabled(false);
  EXPECT_EQ(Updating(), 0u);
  on->SetEnabled(true);
  inactive->SetActive(true);
  Step();
  EXPECT_EQ(Updating(), 2u);
  engine::DestroyImmediate(inactive);
  EXPECT_EQ(Updating(), 1u);
}

TEST_F(UpdateListTest, CreationOrderHoldsAcrossDisableAndEnable) {
  Ticker* a = Make("a");
  Ticker* b = Make("b");
  Make("c");
  Step();
  a->SetEnabled(false);
  b->GetSceneObject()->SetActive(false);
  Step();
  b->GetSceneObject()->SetActive(true);
  a->SetEnabled(true);
  calls.clear();
  Step();
  EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "c"}));
}

// Disables or destroys another ticker from its Update.
class Saboteur : public engine::Behaviour {
 public:
  Ticker* victim = nullptr;
  bool destroy = false;

 protected:
  void Update() override {
    calls.push_back("saboteur");
    if (!engine::IsAlive(victim)) return;
    if (destroy)
      engine::DestroyImmediate(victim->GetSceneObject());
    else
      victim->SetEnabled(false);
  }
};

TEST_F(UpdateListTest, OneDisabledOrDestroyedLaterInThePassIsSkippedAtOnce) {
  for (bool destroy : {false, true}) {
    engine::World::Reset();
    calls.clear();
    auto* s = SceneObject::Create("s")->AddComponent<Saboteur>();
    s->victim = Make("victim");
    s->destroy = destroy;
    Make("after");
    Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"saboteur", "after"})) << (destroy ? "destroy" : "disable");
  }
}

// Enables its target from its Update.
class Enabler : public engine::Behaviour {
 public:
  Ticker* target = nullptr;

 protected:
  void Update() override {
    calls.push_back("enabler");
    if (target) std::exchange(target, nullptr)->SetEnabled(true);
  }
};

TEST_F(UpdateListTest, OneEnabledDuringThePassWaitsForTheNextFrame) {
  auto* enabler = SceneObject::Create("e")->AddComponent<Enabler>();
  Ticker* t = Make("t");
  Step();
  t->SetEnabled(false);
  enabler->target = t;
  calls.clear();
  Step();
  EXPECT_EQ(calls, (std::vector<std::string>{"enabler"}));
  calls.clear();
  Step();
  EXPECT_EQ(calls, (std::vector<std::string>{"enabler", "t"}));
}

// A newcomer that leaves again before its first run leaves its list with nothing to do; entering
// once more, it is called at the next run.
TEST_F(UpdateListTest, ANewcomerGoneBeforeItsFirstRunLeavesItsListIdle) {
  const UpdateLists& lists = UpdateLists::Get();
  Ticker* t = Make("t");
  Step();
  t->SetEnabled(false);
  Step();  // its place is closed up
  EXPECT_FALSE(lists.HasWork(UpdateLists::kUpdate));
  t->SetEnabled(true);
  EXPECT_TRUE(lists.HasWork(UpdateLists::kUpdate));
  t->SetEnabled(false);
  EXPECT_FALSE(lists.HasWork(UpdateLists::kUpdate));
  calls.clear();
  Step();
  EXPECT_TRUE(calls.empty());
  t->SetEnabled(true);
  Step();
  EXPECT_EQ(calls, (std::vector<std::string>{"t"}));
}

TEST_F(UpdateListTest, LateUpdateListIsSeparate) {
  SceneObject::Create("l")->AddComponent<LateOnly>();
  Step();
  EXPECT_EQ(UpdateLists::Get().Count(UpdateLists::kUpdate), 0u);
  EXPECT_EQ(UpdateLists::Get().Count(UpdateLists::kLateUpdate), 1u);
  EXPECT_EQ(calls, (std::vector<std::string>{"late"}));
}

class FixedTicker : public engine::Behaviour {
 public:
  std::string tag;

 protected:
  void FixedUpdate() override { calls.push_back(tag); }
};

// No fixed step runs while the time scale is 0, so the fixed-update list never runs to tidy up
// after the behaviours that enter and leave it meanwhile.
TEST_F(UpdateListTest, EnteringAndLeavingTheFixedListWhileTimeStandsStillStaysBounded) {
  engine::Time::SetFixedDeltaTime(kFrame);
  auto makeFixed = [](const char* tag) {
    auto* f = SceneObject::Create(tag)->AddComponent<FixedTicker>();
    f->tag = tag;
    return f;
  };
  FixedTicker* a = makeFixed("a");
  FixedTicker* b = makeFixed("b");
  Step();
  EXPECT_EQ(calls, (std::vector<std::string>{"a", "b"}));
  engine::Time::SetTimeScale(0);
  for (int i = 0; i < 10000; ++i) {
    // Two taking turns: each leaves a place behind the other's.
    a->SetEnabled(false);
    a->SetEnabled(true);
    b->SetEnabled(false);
    b->SetEnabled(true);
    // And one made and destroyed before any fixed step.
    FixedTicker* passing = makeFixed("passing");
    if (i % 100 == 0) Step();
    engine::DestroyImmediate(passing->GetSceneObject());
  }
  EXPECT_LE(UpdateLists::Get().Places(UpdateLists::kFixedUpdate), 8u);
  EXPECT_EQ(UpdateLists::Get().Count(UpdateLists::kFixedUpdate), 2u);
  engine::Time::SetTimeScale(1);
  calls.clear();
  Step();
  EXPECT_EQ(calls, (std::vector<std::string>{"a", "b"}));
}

// Most of a list destroyed, its places are closed up by the next frame, whether the survivors
// are called, suspended or none are left.
TEST_F(UpdateListTest, AListMostlyDestroyedIsClosedUpWhateverItsSurvivorsDo) {
  struct Case {
    const char* name;
    UpdateLists::Hook hook;
    size_t survivors;
    bool suspendSurvivors;
  };
  const Case cases[] = {
      {"survivors called", UpdateLists::kUpdate, 4, false},
      {"survivors suspended", UpdateLists::kUpdate, 4, true},
      {"none left", UpdateLists::kLateUpdate, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::World::Reset();
    std::vector<engine::Behaviour*> members;
    for (int i = 0; i < 40; ++i) {
      SceneObject* o = SceneObject::Create("m");
      members.push_back(c.hook == UpdateLists::kUpdate ? static_cast<engine::Behaviour*>(o->AddComponent<Ticker>())
                                                       : o->AddComponent<LateOnly>());
    }
    Step();
    ASSERT_EQ(UpdateLists::Get().Places(c.hook), 40u);
    for (size_t i = 0; i < members.size(); ++i) {
      if (i < c.survivors) {
        if (c.suspendSurvivors) engine::SuspendUpdateHook(*members[i], engine::UpdateHook::Update);
      } else {
        engine::DestroyImmediate(members[i]->GetSceneObject());
      }
    }
    Step();
    EXPECT_EQ(UpdateLists::Get().Places(c.hook), c.survivors);
    EXPECT_EQ(UpdateLists::Get().Count(c.hook), c.survivors);
  }
}

}  // namespace

namespace {

// The holes destroyed behaviours leave stay for a while: the order must hold across them,
// for those made since and for one enabled again into its old place.
TEST_F(UpdateListTest, CreationOrderHoldsWhileObjectsComeAndGoAmongMany) {
  std::vector<Ticker*> kept;
  for (int i = 0; i < 40; ++i) kept.push_back(Make("kept"));
  Ticker* sleeper = Make("sleeper");
  Make("last");
  Step();
  sleeper->SetEnabled(false);
  std::vector<std::string> expected;
  for (int frame = 0; frame < 30; ++frame) {
    // A passing one each frame, and now and then one of the first ones destroyed.
    Ticker* passing = Make("passing");
    if (frame % 3 == 0) engine::DestroyImmediate(kept[static_cast<size_t>(frame)]->GetSceneObject());
    calls.clear();
    Step();
    expected.assign(40 - (frame / 3 + 1), "kept");
    expected.push_back("last");
    expected.push_back("passing");
    EXPECT_EQ(calls, expected) << "frame " << frame;
    engine::DestroyImmediate(passing->GetSceneObject());
  }
  sleeper->SetEnabled(true);
  Make("new");
  calls.clear();
  Step();
  expected.assign(30, "kept");
  expected.insert(expected.end(), {"sleeper", "last", "new"});
  EXPECT_EQ(calls, expected);
  EXPECT_EQ(Updating(), 33u);
}

// Behaviours enabled again in any mix, some made anew alongside, each take their place by
// creation among those that stayed, and answer as members from then on: suspended, resumed or
// disabled by their place. Seeded rounds over one list.
TEST_F(UpdateListTest, ManyEnabledAgainAtOnceTakeTheirPlacesByCreationAmongTheRest) {
  std::vector<Ticker*> tickers;
  for (int i = 0; i < 24; ++i) tickers.push_back(Make(("t" + std::to_string(i)).c_str()));
  std::vector<bool> enabled(tickers.size(), true);
  std::vector<bool> suspended(tickers.size(), false);
  std::mt19937 random(54);
  auto expectCalls = [&](const char* when) {
    std::vector<std::string> expected;
    size_t listed = 0;
    for (size_t i = 0; i < tickers.size(); ++i) {
      listed += enabled[i] ? 1 : 0;
      if (enabled[i] && !suspended[i]) expected.push_back(tickers[i]->tag);
    }
    calls.clear();
    Step();
    EXPECT_EQ(calls, expected) << when;
    EXPECT_EQ(Updating(), listed) << when;
  };
  Step();
  for (int round = 0; round < 60; ++round) {
    SCOPED_TRACE(round);
    // Off for a frame, then back in one go with the one that comes in new this round.
    for (size_t i = 0; i < tickers.size(); ++i)
      if (enabled[i] && random() % 3 == 0) {
        tickers[i]->SetEnabled(false);
        enabled[i] = false;
        suspended[i] = false;  // leaving the list ends it
      }
    expectCalls("after the disables");
    for (size_t i = 0; i < tickers.size(); ++i)
      if (!enabled[i] && random() % 2 == 0) {
        tickers[i]->SetEnabled(true);
        enabled[i] = true;
      }
    if (random() % 3 == 0) {
      tickers.push_back(Make(("t" + std::to_string(tickers.size())).c_str()));
      enabled.push_back(true);
      suspended.push_back(false);
    }
    expectCalls("after the enables");
    // Every listed one answers by its place now, whether it stayed or came back.
    for (size_t i = 0; i < tickers.size(); ++i) {
      if (!enabled[i] || random() % 4 != 0) continue;
      if (suspended[i])
        engine::ResumeUpdateHook(*tickers[i], engine::UpdateHook::Update);
      else
        engine::SuspendUpdateHook(*tickers[i], engine::UpdateHook::Update);
      suspended[i] = !suspended[i];
    }
    expectCalls("after the suspensions");
  }
}

// Behaviours enabled again and then disabled or destroyed before the list next runs leave gaps
// among those coming back: the run calls only those still in, by creation among the rest.
TEST_F(UpdateListTest, OnesBackAndGoneAgainBeforeTheNextRunAreNotCalled) {
  struct Case {
    const char* name;
    std::vector<int> goneAgain;  // of the five back in
    bool destroy;
  };
  const Case cases[] = {
      {"none", {}, false},
      {"one", {2}, false},
      {"the first and the last", {0, 4}, false},
      {"two side by side, destroyed", {1, 2}, true},
      {"more than half", {0, 1, 3}, false},
      {"all, destroyed", {0, 1, 2, 3, 4}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::World::Reset();
    std::vector<Ticker*> tickers;
    for (int i = 0; i < 6; ++i) tickers.push_back(Make(("t" + std::to_string(i)).c_str()));
    Step();
    for (int i = 0; i < 5; ++i) tickers[i]->SetEnabled(false);  // the last stays in
    Step();
    for (int i = 0; i < 5; ++i) tickers[i]->SetEnabled(true);
    std::vector<bool> in(tickers.size(), true);
    for (int i : c.goneAgain) {
      if (c.destroy)
        engine::DestroyImmediate(tickers[i]->GetSceneObject());
      else
        tickers[i]->SetEnabled(false);
      in[i] = false;
    }
    std::vector<std::string> expected;
    for (size_t i = 0; i < tickers.size(); ++i)
      if (in[i]) expected.push_back("t" + std::to_string(i));
    calls.clear();
    Step();
    EXPECT_EQ(calls, expected);
    EXPECT_EQ(Updating(), expected.size());
  }
}

TEST_F(UpdateListTest, LateUpdateRunsByTypePriorityThenCreationOrder) {
  SceneObject::Create("last")->AddComponent<LastLate>();
  SceneObject::Create("plain")->AddComponent<LateOnly>();
  auto* early = SceneObject::Create("early")->AddComponent<EarlyLate>();
  early->tag = "a";
  Step();
  EXPECT_EQ(calls, (std::vector<std::string>{"update a", "late a", "late", "last"}));
  // Back in after a disable, and a second early one created later: still by priority, then
  // creation, and Update keeps plain creation order.
  early->SetEnabled(false);
  auto* later = SceneObject::Create("early2")->AddComponent<EarlyLate>();
  later->tag = "b";
  Step();
  early->SetEnabled(true);
  calls.clear();
  Step();
  EXPECT_EQ(calls, (std::vector<std::string>{"update a", "update b", "late a", "late b", "late", "last"}));
}

}  // namespace
