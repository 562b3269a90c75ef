// The transform pusher: push tracks played against the script time on the actor.
#include "battle/presentation/TransformPusher.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "app/ServiceSlot.h"
#include "battle/actors/Actor.h"
#include "battle/actors/ActorEvents.h"
#include "battle/presentation/BattlePresentation.h"
#include "battle/presentation/IActorMotionServices.h"
#include "battle/presentation/PlayScriptInfo.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "tests/support/EngineTest.h"

namespace Battle::Pusher {
namespace {

TransformPushTrack Track(TransformVectorKind kind, engine::Vector3 offset, float start, float duration) {
  TransformPushTrack t;
  t._kind = kind;
  t._offset = offset;
  t._startTime = start;
  t._duration = duration;
  return t;
}

void ExpectNear(const engine::Vector3& actual, const engine::Vector3& expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class TransformPusherTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    object = engine::SceneObject::Create("actor");
    events = object->AddComponent<ActorEvents>();
    actor = object->AddComponent<Actor>();
    pusher = object->AddComponent<TransformPusher>();
  }
  engine::Transform* T() const { return object->GetTransform(); }
  // Drives the script time through every value.
  void Run(std::initializer_list<float> times) {
    for (float t : times) time.SetValue(t);
  }

  engine::SceneObject* object = nullptr;
  ActorEvents* events = nullptr;
  Actor* actor = nullptr;
  TransformPusher* pusher = nullptr;
  platform::reactive::ReactiveProperty<float> time{0.0f};
  engine::RecordList<TransformPushTrack> tracks;
};

TEST_F(TransformPusherTest, ALateTrackMovesOnlyWhileTheScriptIsInsideIt) {
  tracks.push_back(Track(TransformVectorKind::Position, {0, 0, 2}, 1.0f, 0.5f));
  pusher->Activate(tracks, time);
  Run({0.4f, 0.9f, 1.0f});
  EXPECT_EQ(T()->LocalPosition(), engine::Vector3());
  Run({1.25f});
  ExpectNear(T()->LocalPosition(), {0, 0, 1});
  Run({1.6f});
  ExpectNear(T()->LocalPosition(), {0, 0, 2});
  Run({2.0f, 3.0f});
  ExpectNear(T()->LocalPosition(), {0, 0, 2});
}

// The property of the pusher: however the frames fall, a track adds up to its offset times the
// rise of its curve, here with one linear and one eased track together.
TEST_F(TransformPusherTest, AnyPartitionOfTheScriptTimeAddsUpToEveryTracksWholeOffset) {
  TransformPushTrack eased = Track(TransformVectorKind::Position, {0, 1.5f, -3}, 0.2f, 0.7f);
  eased._useCurve = true;
  eased._curve = engine::AnimationCurve::EaseInOut(0, 0.25f, 1, 0.75f);
  tracks.push_back(Track(TransformVectorKind::Position, {2, 0, 0}, 0.5f, 1.0f));
  tracks.push_back(eased);
  const engine::Vector3 expected = engine::Vector3(2, 0, 0) + engine::Vector3(0, 1.5f, -3) * 0.5f;

  std::mt19937 random(76);
  std::uniform_real_distribution<float> cut(0.0f, 2.0f);
  std::uniform_int_distribution<int> count(1, 40);
  for (int round = 0; round < 200; ++round) {
    std::vector<float> times(static_cast<size_t>(count(random)));
    for (float& t : times) t = cut(random);
    std::sort(times.begin(), times.end());
    times.push_back(2.5f);  // past every track's end

    T()->SetLocalPosition({});
    time.SetValue(0.0f);
    pusher->Activate(tracks, time);
    for (float t : times) time.SetValue(t);
    ExpectNear(T()->LocalPosition(), expected, 1e-3f);
    pusher->RemoveCallbacks(nullptr);
  }
}

TEST_F(TransformPusherTest, ATrackWithoutDurationPushesItsWholeOffsetOnce) {
  tracks.push_back(Track(TransformVectorKind::Position, {1, 0, 0}, 0.5f, 0.0f));
  pusher->Activate(tracks, time);
  Run({0.3f});
  EXPECT_EQ(T()->LocalPosition(), engine::Vector3());
  Run({0.55f, 0.8f, 1.2f});
  ExpectNear(T()->LocalPosition(), {1, 0, 0});
}

// Position pushes go along the actor's own axes as it stood at activation; rotation pushes add
// to its Euler angles whatever that orientation.
TEST_F(TransformPusherTest, PositionFollowsTheBaseOrientationRotationAddsToTheAngles) {
  T()->SetLocalRotation(engine::Quaternion::Euler(0, 90, 0));
  tracks.push_back(Track(TransformVectorKind::Position, {0, 0, 2}, 0.0f, 1.0f));
  tracks.push_back(Track(TransformVectorKind::Rotation, {0, 30, 0}, 0.0f, 1.0f));
  pusher->Activate(tracks, time);
  Run({0.5f});
  ExpectNear(T()->LocalPosition(), {1, 0, 0});
  EXPECT_NEAR(T()->LocalEulerAngles().y, 105.0f, 1e-3f);
  Run({1.0f});
  // The actor has turned meanwhile, but the second half still goes along the base forward.
  ExpectNear(T()->LocalPosition(), {2, 0, 0});
  EXPECT_NEAR(T()->LocalEulerAngles().y, 120.0f, 1e-3f);
}

// Rotation pushes add to the angles the transform reads back before every step, whatever the
// start: across 0 and 360, over the pole (where the reading folds the pitch back, so a pitch push
// stalls there) and onto it. The pusher's kept angles must give the same turns.
TEST_F(TransformPusherTest, RotationStepsTurnAsReadingTheAnglesBackEveryStepWould) {
  struct Case {
    const char* name;
    engine::Vector3 start;
    engine::Vector3 offset;
  };
  const Case cases[] = {
      {"yaw across 0", {0, 10, 0}, {0, -40, 0}},
      {"all axes across 360", {20, 350, 355}, {15, 30, 12}},
      {"pitch over the pole", {80, 30, 10}, {25, 5, -5}},
      {"pitch onto the pole", {60, 0, 0}, {30, 0, 0}},
      {"down over the other pole", {300, 200, 40}, {-50, 10, 0}},
  };
  std::mt19937 random(7);
  std::uniform_real_distribution<float> cut(0.0f, 1.2f);
  for (const Case& c : cases) {
    for (int round = 0; round < 20; ++round) {
      tracks.clear();
      tracks.push_back(Track(TransformVectorKind::Rotation, c.offset, 0.1f, 0.8f));
      tracks.push_back(Track(TransformVectorKind::Rotation, c.offset * 0.5f, 0.3f, 0.5f));
      std::vector<float> times(30);
      for (float& t : times) t = cut(random);
      std::sort(times.begin(), times.end());
      T()->SetLocalEulerAngles(c.start);
      time.SetValue(0.0f);
      pusher->Activate(tracks, time);
      engine::Transform* reference = engine::SceneObject::Create("reference")->GetTransform();
      reference->SetLocalEulerAngles(c.start);
      float last = 0.0f;
      for (float t : times) {
        time.SetValue(t);
        engine::Vector3 sum;
        for (const TransformPushTrack& track : tracks) sum += track.CalcPushPower(last, t);
        if (t != last) reference->SetLocalEulerAngles(reference->LocalEulerAngles() + sum);
        last = t;
      }
      EXPECT_LT(engine::Quaternion::Angle(T()->LocalRotation(), reference->LocalRotation()), 0.05f)
          << c.name << ", round " << round;
      pusher->RemoveCallbacks(nullptr);
      engine::DestroyImmediate(reference->GetSceneObject());
    }
  }
}

// Something else turning the actor between two steps is kept: the next step adds to that.
TEST_F(TransformPusherTest, ATurnFromElsewhereBetweenStepsIsAddedTo) {
  tracks.push_back(Track(TransformVectorKind::Rotation, {0, 40, 0}, 0.0f, 1.0f));
  pusher->Activate(tracks, time);
  Run({0.5f});
  EXPECT_NEAR(T()->LocalEulerAngles().y, 20.0f, 1e-3f);
  for (float turned : {90.0f, 100.01f}) {
    T()->SetLocalEulerAngles({0, turned, 0});
    Run({time.Value() + 0.25f});
    EXPECT_NEAR(T()->LocalEulerAngles().y, turned + 10.0f, 1e-3f) << turned;
  }
}

TEST_F(TransformPusherTest, NoTracksLeavesThePusherIdle) {
  time.SetValue(0.5f);
  pusher->Activate(tracks, time);
  EXPECT_FALSE(pusher->IsActive());
  EXPECT_TRUE(events->onFinishScript().Empty());
  EXPECT_TRUE(events->onCancelScript().Empty());
}

TEST_F(TransformPusherTest, TheScriptsEndOrCancelStopsThePushes) {
  tracks.push_back(Track(TransformVectorKind::Position, {4, 0, 0}, 0.0f, 1.0f));
  for (bool cancel : {false, true}) {
    T()->SetLocalPosition({});
    time.SetValue(0.0f);
    pusher->Activate(tracks, time);
    pusher->Activate(tracks, time);  // a second activation does not double the listeners
    Run({0.25f});
    ExpectNear(T()->LocalPosition(), {1, 0, 0});
    (cancel ? events->onCancelScript() : events->onFinishScript()).Invoke(nullptr);
    EXPECT_FALSE(pusher->IsActive());
    EXPECT_TRUE(events->onFinishScript().Empty());
    EXPECT_TRUE(events->onCancelScript().Empty());
    Run({0.75f});
    ExpectNear(T()->LocalPosition(), {1, 0, 0});
  }
}

// The presentation starts the actor's pusher at the end of the pre-action, and the assist sets
// its base rotation through the motion services.
TEST_F(TransformPusherTest, ThePresentationObjectRunsThePusherOfTheScriptsActor) {
  engine::DestroyImmediate(pusher);
  auto* presentation = engine::SceneObject::Create("Presentation")->AddComponent<Presentation::BattlePresentation>();
  auto* services = app::ServiceSlot<IActorMotionServices>::Get();
  ASSERT_NE(services, nullptr);
  services->SetPusherBaseRotation(*actor, engine::Quaternion::Euler(0, 90, 0));
  auto* added = object->GetComponent<TransformPusher>();
  ASSERT_NE(added, nullptr);
  ExpectNear(added->baseRotation() * engine::Vector3(0, 0, 1), {1, 0, 0});

  tracks.push_back(Track(TransformVectorKind::Position, {0, 0, 1}, 0.0f, 1.0f));
  PlayScriptInfo info;
  presentation->ActivatePusher(*actor, tracks, info);
  info.SetTime(1.0f);
  ExpectNear(T()->LocalPosition(), {0, 0, 1});  // the actor's own rotation was the identity
  EXPECT_EQ(object->GetComponent<TransformPusher>(), added);

  engine::DestroyImmediate(presentation->GetSceneObject());
  EXPECT_EQ(app::ServiceSlot<IActorMotionServices>::Get(), nullptr);
}

}  // namespace
}  // namespace Battle::Pusher
