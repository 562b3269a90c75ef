#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Debug.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "platform/reactive/FrameClock.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/ReactiveProperty.h"
#include "tests/support/EngineTest.h"

namespace {

using platform::reactive::ObserveEveryValueChanged;
using platform::reactive::ReactiveProperty;

class Holder : public engine::Behaviour {
 public:
  int value = 0;
};

class ReactiveTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    holder = engine::SceneObject::Create("Holder")->AddComponent<Holder>();
  }
  Holder* holder = nullptr;
  std::vector<int> seen;
};

TEST_F(ReactiveTest, AWatchDeliversTheCurrentValueAtOnceThenEachChangeOncePerFrame) {
  ObserveEveryValueChanged(holder, [h = holder] { return h->value; }).Subscribe([this](int v) { seen.push_back(v); });
  EXPECT_EQ(seen, (std::vector<int>{0}));
  holder->value = 1;
  holder->value = 2;  // only the value at the sample counts
  Step();
  Step();
  holder->value = 3;
  Step();
  EXPECT_EQ(seen, (std::vector<int>{0, 2, 3}));
}

TEST_F(ReactiveTest, ASubscriptionEndsWithTheObjectItIsTiedTo) {
  auto* other = engine::SceneObject::Create("Subscriber")->AddComponent<Holder>();
  auto sub = ObserveEveryValueChanged(holder, [h = holder] { return h->value; })
                 .Subscribe([this](int v) { seen.push_back(v); });
  sub.AddTo(other);
  engine::DestroyImmediate(other->GetSceneObject());
  holder->value = 5;
  Step(2);
  EXPECT_EQ(seen, (std::vector<int>{0}));
  EXPECT_TRUE(sub.IsDisposed());
}

TEST_F(ReactiveTest, TheWatchStopsWhenTheWatchedObjectGoes) {
  engine::Ref<Holder> ref = holder;
  ObserveEveryValueChanged(holder, [ref] { return ref ? ref->value : -1; }).Subscribe([this](int v) {
    seen.push_back(v);
  });
  engine::Destroy(holder->GetSceneObject());
  Step(3);
  EXPECT_EQ(seen, (std::vector<int>{0}));
}

TEST_F(ReactiveTest, FiltersMapsAndDelaysOnTheScaledClock) {
  std::vector<std::string> out;
  ObserveEveryValueChanged(holder, [h = holder] { return h->value; })
      .Where([](int v) { return v > 0; })
      .Select([](int v) { return "v" + std::to_string(v); })
      .Delay(0.5F)
      .Subscribe([&](const std::string& s) { out.push_back(s); });
  holder->value = 4;
  Step();  // sampled here; due 0.5 s later
  engine::Time::SetTimeScale(0.5F);
  Step(59);
  EXPECT_TRUE(out.empty());
  Step(1);
  EXPECT_EQ(out, (std::vector<std::string>{"v4"}));
}

TEST_F(ReactiveTest, DisposingDropsDelayedValues) {
  auto sub = ObserveEveryValueChanged(holder, [h = holder] { return h->value; })
                 .Delay(0.1F, true)
                 .Subscribe([this](int v) { seen.push_back(v); });
  sub.Dispose();
  Step(20);
  EXPECT_TRUE(seen.empty());
}

TEST_F(ReactiveTest, APropertyTellsItsValueAtOnceAndEachChange) {
  ReactiveProperty<int> p(7);
  auto sub = p.Subscribe([this](int v) { seen.push_back(v); });
  p.SetValue(7);
  p.SetValue(8);
  sub.Dispose();
  p.SetValue(9);
  EXPECT_EQ(seen, (std::vector<int>{7, 8}));
}

// A change is told to those subscribed when it began, in order, each with the value as it stands
// when told; one ended meanwhile is not told, one added meanwhile only from the next change on.
TEST_F(ReactiveTest, AChangeIsToldToThoseSubscribedWhenItBeganUnlessTheyEndedMeanwhile) {
  ReactiveProperty<int> p(0);
  std::vector<std::string> told;
  platform::reactive::Subscription second;
  platform::reactive::Subscription late;
  auto first = p.Subscribe([&](int v) {
    told.push_back("first " + std::to_string(v));
    if (v == 1) {
      second.Dispose();
      late = p.Subscribe([&](int w) { told.push_back("late " + std::to_string(w)); });
    }
    if (v == 3) p.SetValue(4);  // a change told while another is
  });
  second = p.Subscribe([&](int v) { told.push_back("second " + std::to_string(v)); });
  auto third = p.Subscribe([&](int v) { told.push_back("third " + std::to_string(v)); });
  told.clear();

  p.SetValue(1);
  EXPECT_EQ(told, (std::vector<std::string>{"first 1", "late 1", "third 1"}));
  told.clear();
  p.SetValue(2);
  EXPECT_EQ(told, (std::vector<std::string>{"first 2", "third 2", "late 2"}));
  told.clear();
  p.SetValue(3);
  EXPECT_EQ(told, (std::vector<std::string>{"first 3", "first 4", "third 4", "late 4", "third 4", "late 4"}));
  told.clear();
  third.Dispose();
  p.SetValueAndForceNotify(4);
  EXPECT_EQ(told, (std::vector<std::string>{"first 4", "late 4"}));
}

TEST_F(ReactiveTest, AFreshWorldForgetsEverySubscription) {
  ObserveEveryValueChanged(holder, [] { return 1; }).Subscribe([this](int v) { seen.push_back(v); });
  engine::World::Reset();
  Step(2);
  EXPECT_EQ(seen, (std::vector<int>{1}));
  EXPECT_EQ(platform::reactive::FrameClock::PendingCount(), 0u);
}

// A sampler or timer that throws ends its own call, logged; the others due in that frame run,
// and the frame goes on.
TEST_F(ReactiveTest, ASamplerOrTimerThatThrowsEndsOnlyItsOwnCall) {
  using platform::reactive::FrameClock;
  engine::Debug::ClearMessages();
  std::vector<std::string> ran;
  FrameClock::AddSampler([&] {
    ran.push_back("first sampler");
    throw std::runtime_error("sampler failure");
    return true;
  });
  FrameClock::AddSampler([&] {
    ran.push_back("second sampler");
    return true;
  });
  FrameClock::AddTimer(0, false, [&] {
    ran.push_back("first timer");
    throw std::runtime_error("timer failure");
  });
  FrameClock::AddTimer(0, false, [&] { ran.push_back("second timer"); });
  Step();
  EXPECT_EQ(ran, (std::vector<std::string>{"first sampler", "second sampler", "first timer", "second timer"}));
  EXPECT_TRUE(engine::Debug::HasMessage(engine::LogType::Exception, "sampler failure"));
  EXPECT_TRUE(engine::Debug::HasMessage(engine::LogType::Exception, "timer failure"));
  ran.clear();
  Step();
  EXPECT_EQ(ran, (std::vector<std::string>{"second sampler"})) << "the sampler that threw is not kept";
}

}  // namespace
