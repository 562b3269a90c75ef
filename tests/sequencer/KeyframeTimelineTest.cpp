/*
 * Checks which keyframe a timeline gives for a query time, how transitions blend their two ends,
 * which calls a track node makes as time moves, and how adaptive values approach a target. Queries
 * go to one object in turn, so their order matters: an earlier time after a later one is a rewind.
 * Adaptive values take time steps through Update instead, after Initialize and SetTarget.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sequencer/AdaptiveValue.h"
#include "sequencer/Keyframes.h"
#include "sequencer/Tracks.h"

namespace sequencer {
namespace {

using engine::Vector3;

// Leaves useCurve at its default, so the value jumps at the midpoint instead of blending: Step(1,
// 0, 3, 10) gives 0 at 1.9 and 10 from 2.0 on.
FloatKeyframeTransition Step(float t0, float v0, float t1, float v1) {
  FloatKeyframeTransition transition;
  transition.from = FloatKeyframe(t0, v0);
  transition.to = FloatKeyframe(t1, v1);
  return transition;
}

TEST(KeyframeTimelineTest, NoKeyframesGiveTimeZeroAndTheDefault) {
  FloatKeyframeTimeline timeline(7.0F);
  for (float t : {0.0F, 3.0F, 1.0F}) {
    const FloatKeyframe key = timeline.GetKeyFrame(t);
    EXPECT_EQ(key.time, 0);
    EXPECT_EQ(key.value, 7);
  }
}

TEST(KeyframeTimelineTest, AKeyframeHoldsUntilTheNextAndARewindSearchesAgain) {
  StringKeyframeTimeline timeline;
  timeline.defaultValue = "none";
  // Stored out of order: the search sorts by time.
  timeline.keyframes = {StringKeyframe(2, "b"), StringKeyframe(1, "a"), StringKeyframe(3, "c")};
  const std::vector<std::pair<float, std::string>> queries{
      {0.5F, "none"}, {1, "a"}, {1.9F, "a"}, {2, "b"}, {5, "c"}, {0.5F, "none"}, {2.5F, "b"}};
  for (const auto& [t, value] : queries) {
    const StringKeyframe key = timeline.GetKeyFrame(t);
    EXPECT_EQ(key.value, value) << t;
    // The returned key carries the query time, not the stored one: at 1.9 the value comes from the
    // keyframe at 1, yet time is 1.9.
    if (value != "none") EXPECT_EQ(key.time, t);
  }

  FloatKeyframeTimeline rewound;
  FloatKeyframeTimeline fresh;
  for (auto* line : {&rewound, &fresh}) line->keyframes = {FloatKeyframe(0, 1), FloatKeyframe(0.75F, 2)};
  // Moves this timeline past the keyframe at 0.75, so the next query goes back and has to match a
  // timeline never asked before.
  rewound.GetKeyFrame(1.0F);
  EXPECT_EQ(rewound.GetKeyFrame(0.5F).value, fresh.GetKeyFrame(0.5F).value);
  EXPECT_EQ(rewound.GetKeyFrame(0.5F).value, 1);
}

TEST(KeyframeTimelineTest, AStepTransitionSwitchesAtItsMiddleAndKeepsItsEndAfterward) {
  FloatKeyframeTransitionTimeline timeline;
  timeline.transitions.push_back(Step(1, 0, 3, 10));
  EXPECT_EQ(timeline.GetKeyFrame(1.0F).value, 0);
  EXPECT_EQ(timeline.GetKeyFrame(1.9F).value, 0);
  EXPECT_EQ(timeline.GetKeyFrame(2.0F).value, 10);
  EXPECT_EQ(timeline.GetKeyFrame(9.0F).value, 10) << "the last element reached goes on";

  // A keyframe at the time of the end takes over there; keyframes sort before transitions.
  timeline.keyframes.push_back(FloatKeyframe(3, 4));
  timeline.keyframes.push_back(FloatKeyframe(1, -1));
  timeline.Reset();
  EXPECT_EQ(timeline.GetKeyFrame(1.0F).value, 0) << "the transition at 1 comes after the keyframe at 1";
  // Start times decide: the keyframe at 3 is later than the transition, which starts at 1, so 4
  // replaces the end value 10.
  EXPECT_EQ(timeline.GetKeyFrame(3.5F).value, 4);

  const FloatKeyframeTransition sameTime = Step(2, 1, 2, 5);
  EXPECT_EQ(sameTime.Evaluate(2), 5);
}

TEST(KeyframeTimelineTest, CurvedTransitionsInterpolateByKind) {
  FloatKeyframeTransition linear = Step(0, 0, 2, 10);
  linear.useCurve = true;
  linear.curve = engine::AnimationCurve::Linear(0, 0, 1, 1);
  EXPECT_FLOAT_EQ(linear.Evaluate(0.5F), 2.5F);
  EXPECT_FLOAT_EQ(linear.Evaluate(5), 10) << "floats clamp t";

  IntTransition ints(0, 3);
  ints.useCurve = true;
  EXPECT_EQ(ints.Evaluate(0.5F), 2) << "1.5 rounds to even";
  // 1.5 going to 2 would also fit rounding half up; 2.5 going to 2 rules that out.
  IntTransition five(0, 5);
  five.useCurve = true;
  EXPECT_EQ(five.Evaluate(0.5F), 2) << "2.5 rounds to even";
  EXPECT_EQ(ValueKind<int32_t>::TransitionLerp(0, 10, 2), 20) << "ints do not clamp t";
  EXPECT_EQ(ValueKind<int32_t>::AdaptiveLerp(0, 10, 2), 10);
  EXPECT_EQ(ValueKind<int32_t>::TransitionLerp(2147483647, 2147483647, 3), 2147483647) << "clamped, no overflow";

  Vector3Transition vectors(Vector3(0, 0, 0), Vector3(2, 4, 6));
  vectors.useCurve = true;
  EXPECT_EQ(vectors.Evaluate(0.5F), Vector3(1, 2, 3));
  EXPECT_EQ(Vector3Transition(Vector3(1, 1, 1)).Evaluate(0.7F), Vector3(0, 0, 0)) << "one value: to is zero";
}

TEST(KeyframeTimelineTest, TransformAndCameraTimelinesAppendOnlyEnabledValuesInTheirOrder) {
  TransformTimeline transform;
  // Enabled in the reverse of the expected order, which shows that the timeline fixes the order of
  // its events. With no keyframes the defaults come out.
  transform.scale.enabled = true;
  transform.position.enabled = true;
  CutSceneEvents events;
  transform.GetEvents(1, events);
  EXPECT_EQ(events, (CutSceneEvents{{TransformEventType::Position, Vector3(0, 0, 0)},
                                    {TransformEventType::Scale, Vector3(1, 1, 1)}}));

  CameraTimeline camera;
  camera.constraints.enabled = true;
  camera.constraints.defaultValue = BodyConstraints::FreezeAll;
  camera.lookAtTarget.enabled = true;
  camera.lookAtTarget.defaultValue = "self";
  camera.fieldOfView.enabled = true;
  camera.rotateSpeed.enabled = true;
  events.clear();
  camera.GetEvents(0, events);
  EXPECT_EQ(events, (CutSceneEvents{{CameraEventType::FieldOfView, 60.0F},
                                    {CameraEventType::LookAtTarget, std::string("self")},
                                    {CameraEventType::RotateSpeed, 1.0F},
                                    {CameraEventType::Constraints, BodyConstraints::FreezeAll}}));
}

// Records what a node asks of its track.
class ProbeTrack : public Track {
 public:
  // Not owned; it has to be set before the first query, because the callbacks write through it.
  std::vector<std::string>* log = nullptr;
  void OnEnter(CutSceneEvents&) override { log->push_back("enter"); }
  void OnUpdate(float t, CutSceneEvents&) override { log->push_back("update " + std::to_string(t).substr(0, 4)); }
  void OnExit(CutSceneEvents&) override { log->push_back("exit"); }
};

TEST(TrackNodeTest, ANodeEntersUpdatesExitsAndEntersAgainOnARewind) {
  struct Case {
    float duration;
    std::vector<float> queries;
    std::vector<std::string> calls;
  };
  // Each node starts at 1, and updates get the elapsed share of the duration: with duration 2, a
  // query at 2 gives (2 - 1) / 2 = 0.50. The update that follows an enter gets 0 whatever the
  // query, as with 1.5 after the rewind or 5 past the end.
  const std::vector<Case> cases{
      {2, {0.5F, 1, 2, 3, 3.5F, 1.5F}, {"enter", "update 0.00", "update 0.50", "update 1.00", "exit", "enter", "update 0.00"}},
      {0, {1, 1, 1.5F, 2}, {"enter", "update 0.00", "update 1.00", "exit", "exit"}},
      {1, {5, 6}, {"enter", "update 0.00", "exit"}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> log;
    TrackNode<ProbeTrack> node;
    node.time = 1;
    node.data.duration = c.duration;
    node.data.log = &log;
    CutSceneEvents events;
    for (float q : c.queries) node.GetEvents(q, events);
    EXPECT_EQ(log, c.calls) << "duration " << c.duration;
    log.clear();
    node.Reset();
    // In the first case 1.5 left the node entered, so without the reset a query at 11.5 would log
    // an exit first.
    node.GetEvents(c.queries.back() + 10, events);
    EXPECT_EQ(log.front(), "enter") << "a reset node enters again";
  }
}

TEST(AdaptiveValueTest, AFloatReachesItsTargetNoFasterThanMaxDeltaAtAnyFrameRate) {
  // Ten units at 2 a second take five seconds, one in the first loop and four in the second; the
  // tolerance absorbs rounding from summing many small steps.
  for (int framesPerSecond : {1, 30, 60, 144}) {
    FloatAdaptiveValue value;
    value.initialValue = 10;
    value.Initialize();
    value.SetMaxDelta(2);
    value.SetTarget(20);
    const float dt = 1.0F / static_cast<float>(framesPerSecond);
    for (int i = 0; i < framesPerSecond; ++i) value.Update(dt);
    EXPECT_NEAR(value.Current(), 12, 1e-3) << framesPerSecond;
    for (int i = 0; i < 4 * framesPerSecond; ++i) value.Update(dt);
    EXPECT_NEAR(value.Current(), 20, 1e-3) << framesPerSecond;
  }

  FloatAdaptiveValue falling;
  falling.initialValue = 10;
  falling.Initialize();
  falling.SetMaxDelta(2);
  falling.SetTarget(0);
  // A limit on falling too would leave about 9.97 after this one frame.
  falling.Update(1.0F / 60);
  EXPECT_EQ(falling.Current(), 0) << "only an increase is limited";
  EXPECT_FALSE(falling.IsMoving());
}

TEST(AdaptiveValueTest, TheSameTargetDoesNotRestartAndKindsDiffer) {
  FloatAdaptiveValue value;
  value.Initialize();
  value.curve = engine::AnimationCurve::Linear(0, 0, 2, 1);
  value.SetTarget(10);
  value.Update(1);
  EXPECT_FLOAT_EQ(value.Current(), 5);
  // The curve takes two seconds. A restart here would begin again at 5 and reach only 7.5 after
  // the next second.
  value.SetTarget(10);
  value.Update(1);
  EXPECT_FLOAT_EQ(value.Current(), 10) << "time since the target went on";
  value.SetFieldOfView(1.5F);
  EXPECT_FLOAT_EQ(value.Target(), 15);

  IntAdaptiveValue ints;
  ints.initialValue = 3;
  ints.Initialize();
  ints.SetMaxDelta(3);
  ints.SetTarget(10);
  ints.Update(0.5F);
  EXPECT_EQ(ints.Current(), 4) << "floor(3 * 0.5) = 1 at most";
  // 3.5 is cut to 3, whereas the transitions' rounding to even would give 4.
  EXPECT_EQ(ints.SetRate(7, 0.5F), 3);

  Vector3AdaptiveValue vectors;
  vectors.Initialize();
  vectors.SetMaxDelta(Vector3(0, 3, 4));  // 5 units a second
  // Only the length of the limit counts, as the move runs along x, where the limit is 0.
  vectors.SetTarget(Vector3(-20, 0, 0));
  vectors.Update(1);
  EXPECT_NEAR(vectors.Current().x, -5, 1e-4) << "a vector is limited in every direction";
  vectors.Update(10);
  EXPECT_EQ(vectors.Current(), Vector3(-20, 0, 0));
  EXPECT_FALSE(vectors.IsMoving());
}

}  // namespace
}  // namespace sequencer
