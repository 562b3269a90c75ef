#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::SceneObject;
using engine::Time;

std::vector<std::string> order;

class PhaseProbe : public engine::Behaviour {
 protected:
  void FixedUpdate() override { order.push_back("fixed"); }
  void Update() override { order.push_back("update"); }
  void LateUpdate() override { order.push_back("late"); }
  void OnDestroy() override { order.push_back("destroyed"); }
};

engine::Routine Observe() {
  while (true) {
    co_await engine::WaitForNextFrame{};
    order.push_back("routine");
  }
}
engine::Routine ObserveEnd() {
  while (true) {
    co_await engine::WaitForEndOfFrame{};
    order.push_back("end");
  }
}

class FrameTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    order.clear();
  }
};

TEST_F(FrameTest, OneFrameRunsItsPhasesInOrder) {
  engine::SceneManager::RegisterScene("S", [](engine::Scene&) { order.push_back("scene"); });
  Time::SetFixedDeltaTime(1.0f / 60.0f);
  auto* p = SceneObject::Create("p")->AddComponent<PhaseProbe>();
  p->StartRoutine(Observe());
  p->StartRoutine(ObserveEnd());
  Step();  // p starts
  order.clear();
  engine::FrameDriver::InputPhase() += [] { order.push_back("input"); };
  engine::SceneManager::LoadSceneAsync("S", engine::LoadSceneMode::Additive);
  engine::Destroy(SceneObject::Create("q")->AddComponent<PhaseProbe>());
  order.clear();
  Step();
  EXPECT_EQ(order, (std::vector<std::string>{"input", "fixed", "fixed", "update", "update", "routine", "scene", "late",
                                             "late", "end", "destroyed"}));
}

TEST_F(FrameTest, FixedStepsFollowTheAccumulator) {
  Time::SetFixedDeltaTime(0.0333333f);
  auto* p = SceneObject::Create("p")->AddComponent<PhaseProbe>();
  (void)p;
  Step(60);
  long fixed = std::count(order.begin(), order.end(), "fixed");
  EXPECT_EQ(fixed, 30);
  order.clear();
  Time::SetTimeScale(0);
  Step(10);
  EXPECT_EQ(std::count(order.begin(), order.end(), "fixed"), 0);
  EXPECT_FLOAT_EQ(Time::DeltaTime(), 0);
  EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), kFrame);
}

TEST_F(FrameTest, ClockAdvancesScaledUnscaledAndClampsLongFrames) {
  Time::SetTimeScale(2);
  Step(3, 0.1f);
  EXPECT_EQ(Time::FrameCount(), 3);
  EXPECT_NEAR(Time::Now(), 0.6f, 1e-5);
  EXPECT_NEAR(Time::UnscaledTime(), 0.3f, 1e-5);
  EXPECT_NEAR(Time::RealtimeSinceStartup(), 0.3, 1e-5);
  Time::SetTimeScale(1);
  Time::SetMaximumDeltaTime(0.25f);
  Step(1, 2.0f);
  EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.25f);
  EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), 2.0f);
}

TEST_F(FrameTest, SharedRandomSourceIsSeedableAndInRange) {
  engine::Random::InitState(1234);
  std::vector<float> first;
  for (int i = 0; i < 5; ++i) first.push_back(engine::Random::Value());
  engine::Random::InitState(1234);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(engine::Random::Value(), first[static_cast<size_t>(i)]);
  for (int i = 0; i < 1000; ++i) {
    float v = engine::Random::Value();
    EXPECT_GE(v, 0.0f);
    EXPECT_LE(v, 1.0f);
    int r = engine::Random::Range(3, 6);
    EXPECT_GE(r, 3);
    EXPECT_LT(r, 6);
  }
  EXPECT_EQ(engine::Random::Range(5, 5), 5);
}

struct Registry {
  static int& Count() {
    static int count = 0;
    static engine::ResetHookRegistration reset([] { count = 0; });
    return count;
  }
};

TEST_F(FrameTest, WorldResetClearsRegisteredStaticsAndObjects) {
  Registry::Count() = 5;
  engine::Ref<SceneObject> o = SceneObject::Create("o");
  engine::World::Reset();
  EXPECT_EQ(Registry::Count(), 0);
  EXPECT_FALSE(o);
  EXPECT_EQ(Time::FrameCount(), 0);
}

}  // namespace
