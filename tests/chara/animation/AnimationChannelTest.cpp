/*
 * Pins down the arithmetic that turns a time or a frame into an animated value. The channel tests
 * build short key lists and query them at chosen frames, so the rules of each kind of lookup on
 * wrapping, early frames and empty input can be compared. The frame-set tests do the same for time
 * and value pairs. The track tests run on the engine fixture, because a free track advances by the
 * engine's frame time, which Step sets before Update is called.
 */
#include "chara/animation/AnimationChannel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "chara/animation/AnimationBase.h"
#include "chara/animation/AnimationFrameSet.h"
#include "chara/animation/AnimationTrack.h"
#include "chara/animation/NullSkinAnimator.h"
#include "tests/support/EngineTest.h"

namespace Corvel {
namespace {

using engine::WrapMode;

TEST(AnimationBaseTest, FramesRoundDownAndNamesLoseTheirPrefixAndSuffix) {
  AnimationBase animation;
  animation.SetFrameCountAndRate(60, 30);
  EXPECT_FLOAT_EQ(animation.length, 2.0F);
  // The product of time and rate is floored, not rounded to the nearest frame: 0.999 of a frame is
  // still frame 0. The floor also holds below zero, where -0.01 s is -0.3 frames and gives -1; a
  // plain cast to int would give 0.
  EXPECT_EQ(animation.RoundTimeToFrame(0.999F / 30), 0);
  EXPECT_EQ(animation.RoundTimeToFrame(1.5F), 45);
  EXPECT_EQ(animation.RoundTimeToFrame(-0.01F), -1);
  // Converting NaN or a number beyond the int range to int is undefined in C++, so both have fixed
  // answers: 0 for NaN, and the largest int for 1e30.
  EXPECT_EQ(animation.RoundTimeToFrame(std::numeric_limits<float>::quiet_NaN()), 0);
  EXPECT_EQ(animation.RoundTimeToFrame(1e30F), std::numeric_limits<int>::max());
  animation.SetFrameCountAndRate(60, 0);  // no rate: no length rather than an infinite one
  EXPECT_FLOAT_EQ(animation.length, 0.0F);

  // The name kept is the piece after the first @ and before the next, so a@b@c gives b. The suffix
  // is cut whether or not there was a prefix, and a name that ends at its @ gives an empty string.
  EXPECT_EQ(AnimationBase::GetFixedName("chara01@smile_P", "_P"), "smile");
  EXPECT_EQ(AnimationBase::GetFixedName("a@b@c", "_P"), "b");
  EXPECT_EQ(AnimationBase::GetFixedName("smile", "_P"), "smile");
  EXPECT_EQ(AnimationBase::GetFixedName("smile_P", "_P"), "smile");
  EXPECT_EQ(AnimationBase::GetFixedName("x@", "_P"), "");
}

// Fixes the element type to float, so that the tests can write nested braces without spelling out
// the vector; the int and vector channels below spell theirs out.
std::vector<KeyFrame<float>> Keys(std::initializer_list<KeyFrame<float>> keys) { return keys; }

// A typed channel holds a key's value until the next key's frame, so frame 9 still reads the key
// at 5. A frame before the first key reads the first key; the default of -1 comes back from the
// channel that has no keys.
TEST(AnimationChannelTest, TypedLookupsAtAFrameGiveTheFirstKeyBeforeItAndWrapOnlyWhenLooping) {
  const auto keys = Keys({{5, 1.0F}, {10, 2.0F}, {20, 3.0F}});
  const AnimationChannelFloat channel(keys);
  ASSERT_EQ(channel.KeyFrameCount(), 3);
  struct Case {
    int frame;
    WrapMode mode;
    float value;
  };
  // Frame 40 separates the modes: Loop takes it to 10, exactly on the second key, and reads 2.0,
  // while ClampForever leaves it past the key at 20 and reads 3.0.
  const Case cases[] = {
      {0, WrapMode::Default, 1.0F},  {5, WrapMode::Default, 1.0F},       {9, WrapMode::Default, 1.0F},
      {10, WrapMode::Default, 2.0F}, {35, WrapMode::Default, 3.0F},      {35, WrapMode::Loop, 1.0F},  // 35 of 30 is 5
      {40, WrapMode::Loop, 2.0F},    {40, WrapMode::ClampForever, 3.0F},  // typed: loop only
  };
  for (const Case& c : cases)
    EXPECT_FLOAT_EQ(channel.GetValueAtFrame(c.frame, 30, c.mode, -1.0F), c.value) << c.frame;
  EXPECT_FLOAT_EQ(AnimationChannelFloat().GetValueAtFrame(3, 30, WrapMode::Default, -1.0F), -1.0F);
  // A count of 0 cannot serve as a modulus, so frame 35 is looked up as it stands and lands on the
  // last key, index 2.
  EXPECT_EQ(channel.GetPrecedingKeyFrameIndex(35, 0, WrapMode::Loop), 2);  // no frames: no wrap

  const AnimationChannelInt ints(std::vector<KeyFrame<int>>{{0, 4}, {2, 7}});
  // Values at a frame are held and not blended: frame 1 lies midway between the keys 4 and 7 and
  // reads 4.
  EXPECT_EQ(ints.GetValueAtFrame(1, 30, WrapMode::Default, 0), 4);
  EXPECT_EQ(ints.GetValueAtFrame(3, 30, WrapMode::Default, 0), 7);
}

TEST(AnimationChannelTest, UnsplitLookupsGiveTheDefaultBeforeTheFirstKeyAndClampOrLoop) {
  // The plain template differs from AnimationChannelFloat before the first key: frame 0 gives the
  // default of -1 here, where the typed channel gives its first value.
  const AnimationChannel<float> channel(Keys({{5, 1.0F}, {10, 2.0F}, {30, 3.0F}}));
  struct Case {
    int frame;
    WrapMode mode;
    float value;
  };
  // Frame 29 is under the clamp limit of 30 and still reads the key at 10, so clamping must not
  // pull earlier frames onto the key at 30.
  const Case cases[] = {
      {0, WrapMode::Default, -1.0F}, {7, WrapMode::Default, 1.0F},       {35, WrapMode::Loop, 1.0F},
      {40, WrapMode::Default, 3.0F}, {40, WrapMode::ClampForever, 3.0F}, {29, WrapMode::ClampForever, 2.0F},
  };
  for (const Case& c : cases) EXPECT_FLOAT_EQ(channel.GetValueAtFrame(c.frame, 30, c.mode, -1.0F), c.value) << c.frame;
  // Clamp-forever takes frame 40 to 30, which reaches the key at 30 (and not beyond).
  const AnimationChannel<float> late(Keys({{30, 3.0F}, {31, 4.0F}}));
  EXPECT_FLOAT_EQ(late.GetValueAtFrame(40, 30, WrapMode::ClampForever, -1.0F), 3.0F);
  EXPECT_FLOAT_EQ(late.GetValueAtFrame(40, 0, WrapMode::Loop, -1.0F), 4.0F);  // no frames: no wrap
}

TEST(AnimationChannelTest, SnappedLookupsWrapAtTheFrameCountWhateverTheWrapMode) {
  const AnimationChannelFloat channel(Keys({{0, 1.0F}, {10, 2.0F}}));
  // The arguments are the time in seconds, the frame count, the frames per second and the default.
  // The time is floored to a frame, so 9.9 frames still reads the key at 0. The extra 0.001 s on
  // the next line keeps float rounding from turning frame 10 into 9.
  EXPECT_FLOAT_EQ(channel.GetSnappedValueAtTime(9.9F / 30, 30, 30, -1), 1.0F);
  EXPECT_FLOAT_EQ(channel.GetSnappedValueAtTime(10.0F / 30 + 0.001F, 30, 30, -1), 2.0F);
  EXPECT_FLOAT_EQ(channel.GetSnappedValueAtTime(31.0F / 30, 30, 30, -1), 1.0F);  // frame 31 of 30 samples 1
  const AnimationChannelFloat single(Keys({{10, 5.0F}}));
  // With a single key, a frame before it gives the default; the two-key channel below gives its
  // first key's value instead.
  EXPECT_FLOAT_EQ(single.GetSnappedValueAtTime(5.0F / 30, 30, 30, -1), -1.0F);
  EXPECT_FLOAT_EQ(single.GetSnappedValueAtTime(11.0F / 30, 30, 30, -1), 5.0F);
  const AnimationChannelFloat late(Keys({{5, 1.0F}, {10, 2.0F}}));
  EXPECT_FLOAT_EQ(late.GetSnappedValueAtTime(0, 30, 30, -1), 1.0F);  // before the first key: the first
  // Without frames, a lookup gives the default and divides by nothing.
  EXPECT_FLOAT_EQ(channel.GetSnappedValueAtTime(1, 0, 30, -1), -1.0F);
  // A negative frame count is treated like a count of zero.
  EXPECT_FLOAT_EQ(channel.GetSnappedValueAtTime(1, -4, 30, -1), -1.0F);
  // An infinite time must still end on a key's value, and not on the default.
  EXPECT_FLOAT_EQ(channel.GetSnappedValueAtTime(std::numeric_limits<float>::infinity(), 30, 30, -1), 1.0F);
}

TEST(AnimationChannelTest, InterpolatedLookupsRampBetweenKeysAndHoldTheLast) {
  const AnimationChannelFloat channel(Keys({{0, 0.0F}, {10, 1.0F}}));
  // 0.1 s at 30 frames a second is frame 3, three tenths of the way from the key at 0 to the key
  // at 10.
  EXPECT_NEAR(channel.GetInterpedValueAtTime(0.1F, 30, 30, -1), 0.3F, 1e-6);
  EXPECT_FLOAT_EQ(channel.GetInterpedValueAtTime(0.5F, 30, 30, -1), 1.0F);  // held after frame 10
  const AnimationChannelFloat single(Keys({{10, 1.0F}}));
  // A lone key is reached by a ramp that starts at frame 0: frame 5 of 10 gives half of 1.0. From
  // the key's frame on, its value is held.
  EXPECT_NEAR(single.GetInterpedValueAtTime(5.0F / 30, 30, 30, 0), 0.5F, 1e-6);
  EXPECT_FLOAT_EQ(single.GetInterpedValueAtTime(0.5F, 30, 30, 0), 1.0F);
  const AnimationChannelFloat atZero(Keys({{0, 2.0F}}));
  // With the key at frame 0 the ramp has no length to divide by, and a time before it gives 0.
  EXPECT_FLOAT_EQ(atZero.GetInterpedValueAtTime(-0.1F, 30, 30, 0), 0.0F);  // a ramp of no frames
  // Two keys on one frame: from it on the second applies; the span stays a frame.
  const AnimationChannelFloat shared(Keys({{0, 0.0F}, {5, 1.0F}, {5, 3.0F}, {6, 4.0F}}));
  EXPECT_FLOAT_EQ(shared.GetInterpedValueAtTime(5, 30, 1, -1), 3.0F);  // one frame a second: exact frames
  // Past frame 5 the blend starts from the second key there: halfway from 3.0 to 4.0 is 3.5.
  // Before it the blend heads for the first one: 2.5 of 5 frames towards 1.0 gives 0.5.
  EXPECT_FLOAT_EQ(shared.GetInterpedValueAtTime(5.5F, 30, 1, -1), 3.5F);
  EXPECT_FLOAT_EQ(shared.GetInterpedValueAtTime(2.5F, 30, 1, -1), 0.5F);
  const AnimationChannelFloat late(Keys({{5, 1.0F}, {10, 2.0F}}));
  EXPECT_FLOAT_EQ(late.GetInterpedValueAtTime(0, 30, 30, -1), 1.0F);  // clamped before the first key
  EXPECT_FLOAT_EQ(channel.GetInterpedValueAtTime(0.1F, 0, 30, -1), -1.0F);

  const AnimationChannelVector3 vectors(std::vector<KeyFrame<engine::Vector3>>{{0, {0, 0, 0}}, {10, {10, 20, 30}}});
  // Halfway between the keys is (5, 10, 15). The default is one, so a lookup that fell back to it
  // would be noticed.
  const engine::Vector3 v = vectors.GetInterpedValueAtTime(5.0F / 30, 30, 30, engine::Vector3::one);
  EXPECT_NEAR(v.x, 5, 1e-4);
  EXPECT_NEAR(v.z, 15, 1e-4);
  EXPECT_EQ(AnimationChannelVector3().GetValueAtFrame(3, 30, WrapMode::Default), engine::Vector3::zero);
}

TEST(AnimationChannelTest, ChannelsFromFlatArraysNeedEnoughValues) {
  const std::vector<int> frames = {0, 4};
  const std::vector<float> three = {1, 2, 3, 4, 5, 6};
  // The array names give the values per key, not the array's size: a vector takes three floats a
  // key, so two frames need six. Too few values, or a null array, give a null result instead of a
  // shorter channel.
  auto vectors = AnimationChannelVector3::CreateFrom(&frames, &three);
  ASSERT_TRUE(vectors);
  EXPECT_EQ(vectors->keyValues[1], engine::Vector3(4, 5, 6));
  EXPECT_FALSE(AnimationChannelVector3::CreateFrom(&frames, nullptr));
  // A rotation takes six floats a key, twelve for two frames, so six values are not enough.
  EXPECT_FALSE(AnimationChannelQuaternion::CreateFrom(&frames, &three));
  // Each rotation is a forward direction followed by an up direction. Key 0 holds (0, 0, 1) and
  // (0, 1, 0), which is the identity with w = 1; key 1 faces along x, so turning forward by it
  // must give x = 1.
  const std::vector<float> six = {0, 0, 1, 0, 1, 0, 1, 0, 0, 0, 1, 0};
  auto rotations = AnimationChannelQuaternion::CreateFrom(&frames, &six);
  ASSERT_TRUE(rotations);
  const engine::Vector3 forward = rotations->keyValues[1] * engine::Vector3::forward;
  EXPECT_NEAR(forward.x, 1, 1e-5);
  EXPECT_NEAR(rotations->keyValues[0].w, 1, 1e-5);
  EXPECT_EQ(AnimationChannelQuaternion().GetValueAtFrame(0, 30, WrapMode::Default), engine::Quaternion::identity);
}

TEST(AnimationFrameSetTest, PairsInterpolateAndFewerThanTwoBecomeAConstant) {
  const AnimationFrameSet set({{0, 0}, {1, 1}, {3, 0}});
  EXPECT_FLOAT_EQ(set.GetValueAt(-1), 0);
  EXPECT_FLOAT_EQ(set.GetValueAt(0.25F), 0.25F);
  EXPECT_FLOAT_EQ(set.GetValueAt(2), 0.5F);
  EXPECT_FLOAT_EQ(set.GetValueAt(5), 0);
  // Each pair stores the inverse of the time to the next one: 1 / (3 - 1) = 0.5 here. The last
  // pair has no next one and stores 1.
  EXPECT_FLOAT_EQ(set.frameValues[1].inverseFrameInterval, 0.5F);
  EXPECT_FLOAT_EQ(set.frameValues[2].inverseFrameInterval, 1);

  const AnimationFrameSet one({{2, 0.7F}});
  // A lone pair is filled up to two frame values, so that a lookup has an interval to work on and
  // gives 0.7 on both sides of it.
  ASSERT_EQ(one.frameValues.size(), 2u);
  for (float t : {-1.0F, 0.0F, 0.5F, 2.0F, 9.0F}) EXPECT_FLOAT_EQ(one.GetValueAt(t), 0.7F);
  const AnimationFrameSet none;
  for (float t : {-1.0F, 0.5F, 9.0F}) EXPECT_FLOAT_EQ(none.GetValueAt(t), 0);
}

TEST(AnimationFrameSetTest, PairsSharingATimeStepToTheLaterValueAndStayFinite) {
  const AnimationFrameSet set({{0, 0}, {1, 0.2F}, {1, 0.8F}, {2, 1}});
  EXPECT_FLOAT_EQ(set.frameValues[1].inverseFrameInterval, 0);  // never infinite
  EXPECT_FLOAT_EQ(set.GetValueAt(0.5F), 0.1F);
  EXPECT_FLOAT_EQ(set.GetValueAt(1), 0.8F);
  EXPECT_FLOAT_EQ(set.GetValueAt(1.5F), 0.9F);
  // An eighth is exact in binary, so the sweep lands exactly on the shared time 1 and on the end
  // at 2.
  for (float t = 0; t <= 2.0F; t += 0.125F) EXPECT_TRUE(std::isfinite(set.GetValueAt(t))) << t;
  // A tiny interval whose inverse overflows still interpolates.
  const AnimationFrameSet tiny({{0, 0}, {1e-44F, 1}, {1, 1}});
  // 5e-45 lies about halfway to 1e-44, and 1 / 1e-44 is beyond the largest float. Multiplying by
  // such an inverse would give infinity, so the interval must be handled without it.
  EXPECT_TRUE(std::isfinite(tiny.GetValueAt(5e-45F)));
  EXPECT_GT(tiny.GetValueAt(5e-45F), 0.0F);
  // The third pair lies earlier than the second, which makes an interval negative. The test asks
  // for a finite result there, not for a particular value.
  const AnimationFrameSet unordered({{0, 0}, {2, 1}, {1, 5}, {3, 2}});
  EXPECT_TRUE(std::isfinite(unordered.GetValueAt(2.5F)));
}

class AnimationTrackTest : public engine::testing::EngineTest {
 protected:
  AnimationBase animation_;
  void SetUp() override {
    // An override replaces the base SetUp, so the engine's own preparation has to be called by
    // hand.
    EngineTest::SetUp();
    animation_.SetFrameCountAndRate(60, 30);  // 2 s
  }
};

// A source whose time and length the test sets.
class FixedSource : public NullSkinAnimator::NullAnimationSyncSource {
 public:
  float time = 0, length = 0;
  float Time() const override { return time; }
  float Length() const override { return length; }
};

TEST_F(AnimationTrackTest, AFreeTrackStopsAtTheLengthOrWrapsIntoItWhenLooping) {
  AnimationTrack track;
  // One engine frame of 0.25 s. No other Step follows in this test, so each free update below adds
  // this same 0.25 s: 1.8 would become 2.05 and is held at 2.0.
  Step(1, 0.25F);
  track.currentTime = 1.8F;
  track.Update(&animation_);
  EXPECT_FLOAT_EQ(track.currentTime, 2.0F);  // not looping: held at the length
  track.Update(nullptr);
  EXPECT_FLOAT_EQ(track.currentTime, 2.0F);

  track.isLooping = true;
  struct Case {
    float before, after;
  };
  // Wrapping takes off whole lengths but leaves an exact multiple at the length instead of 0: 9.75
  // becomes 10.0, five lengths of 2, and ends at 2.0.
  for (const Case c : {Case{4.25F, 0.5F}, Case{3.75F, 2.0F}, Case{1.0F, 1.25F}, Case{9.75F, 2.0F}}) {
    track.currentTime = c.before;
    track.Update(&animation_);
    EXPECT_FLOAT_EQ(track.currentTime, c.after) << c.before;  // 4.5 to 0.5, 4.0 stays 2.0
  }
  AnimationBase empty;  // no length: a looping track stays at 0, and never hangs
  track.currentTime = 3;
  track.Update(&empty);
  EXPECT_FLOAT_EQ(track.currentTime, 0.0F);
  // Taking the length off step by step would never end for infinity, nor for 1e30, where
  // subtracting 2 leaves a float unchanged. Both must give the length.
  EXPECT_FLOAT_EQ(AnimationTrack::WrapTime(std::numeric_limits<float>::infinity(), 2), 2.0F);
  EXPECT_FLOAT_EQ(AnimationTrack::WrapTime(1e30F, 2), 2.0F);
}

TEST_F(AnimationTrackTest, ASynchedTrackFollowsItsSourceEvenPastTheLength) {
  auto source = std::make_shared<FixedSource>();
  source->time = 3.0F;
  source->length = 1.0F;
  AnimationTrack track;
  track.SyncToAnimation(source);
  EXPECT_TRUE(track.isSynching);
  Step(1, 0.1F);
  track.Update(&animation_);
  EXPECT_FLOAT_EQ(track.currentTime, 3.0F);  // past both lengths
  track.isLooping = true;
  source->time = 2.25F;
  track.Update(&animation_);
  EXPECT_FLOAT_EQ(track.currentTime, 0.25F);  // wrapped by the source's length
  source->length = 0;
  track.Update(&animation_);
  EXPECT_FLOAT_EQ(track.currentTime, 0.0F);

  track.SyncToAnimation(nullptr);  // free again, the time kept
  EXPECT_FALSE(track.isSynching);
  track.isLooping = false;
  track.currentTime = 1;
  track.Update(&animation_);
  // The 0.1 s of the Step above is still the frame time, so the freed track goes from 1 to 1.1 and
  // no longer reads the source.
  EXPECT_FLOAT_EQ(track.currentTime, 1.1F);
  track.Restart();
  EXPECT_FLOAT_EQ(track.currentTime, 0.0F);
}

}  // namespace
}  // namespace Corvel
