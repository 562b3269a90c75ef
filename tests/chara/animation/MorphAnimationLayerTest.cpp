/*
 * Tests how one layer blends its morph animations, along with the sets, the loader and the single
 * instances around it. A layer has two tracks: a new animation fades in on the free one while the
 * old one fades out, and each Update moves weights and times by the current frame time. The layer
 * is no component, so these tests call Step to set the frame time and then Update by hand.
 * Instances differ in that they advance by a fixed 1/60 s per Update, whatever the frame time is.
 */
#include "chara/animation/MorphAnimationLayer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "chara/animation/MorphAnimationInstance.h"
#include "chara/animation/MorphAnimationLoader.h"
#include "chara/animation/MorphAnimationSet.h"
#include "chara/animation/NullSkinAnimator.h"
#include "engine/TextAsset.h"
#include "tests/support/EngineTest.h"

namespace Corvel {
namespace {

std::unique_ptr<MorphAnimation> Clip(std::string name, float seconds) {
  auto clip = std::make_unique<MorphAnimation>();
  clip->SetName(std::move(name));
  // The clip carries a name and a length but no mesh data, which is enough for timing and weights.
  // The frame count is cut to a whole number, so use seconds that are multiples of 1/30.
  clip->SetFrameCountAndRate(static_cast<int>(seconds * 30), 30);
  return clip;
}

// Stands in for an external clock: time, length and wrap mode are plain fields, so a test can put
// the time past the length.
class FixedSource : public NullSkinAnimator::NullAnimationSyncSource {
 public:
  float time = 0, length = 0;
  engine::WrapMode mode = engine::WrapMode::Default;
  float Time() const override { return time; }
  float Length() const override { return length; }
  engine::WrapMode WrapMode() const override { return mode; }
};

class MorphAnimationLayerTest : public engine::testing::EngineTest {
 protected:
  std::unique_ptr<MorphAnimation> smile_ = Clip("smile", 2);
  std::unique_ptr<MorphAnimation> blink_ = Clip("blink", 1);
  // The clips are declared before the layer and are therefore destroyed after it, so the layer's
  // pointers stay valid for its whole life.
  MorphAnimationLayer layer_{3};
};

TEST_F(MorphAnimationLayerTest, ACrossFadeMovesBothWeightsAtOneRateAndFreesTheOldTrack) {
  EXPECT_EQ(layer_.objectWeights, (std::vector<float>{1, 1, 1}));
  layer_.PlayAnimation(smile_.get(), true, nullptr);
  EXPECT_EQ(layer_.GetActiveAnimation(), smile_.get());
  EXPECT_FLOAT_EQ(layer_.GetAnimationWeight(0), 1);

  layer_.CrossFadeAnimation(blink_.get(), 0.25F, true, nullptr);
  EXPECT_EQ(layer_.mainTrackIndex, 1);
  EXPECT_FALSE(layer_.IsAnimationPlaying(smile_.get()));  // still visible, but fading out
  EXPECT_TRUE(layer_.IsAnimationPlaying(blink_.get()));
  // The rate is 1 / 0.25 = 4 a second, so the frame of 0.125 s below moves each weight by 0.5, one
  // up and the other down.
  EXPECT_FLOAT_EQ(layer_.fadeWeightPerSecond, 4);
  Step(1, 0.125F);
  layer_.Update();
  EXPECT_FLOAT_EQ(layer_.GetAnimationWeight(1), 0.5F);
  EXPECT_FLOAT_EQ(layer_.GetAnimationWeight(0), 0.5F);
  EXPECT_FLOAT_EQ(layer_.GetAnimationTime(), 0.125F);
  // No Step is needed in between: the frame time is still 0.125 s, so this call uses up the second
  // half of the fade.
  layer_.Update();  // the frame in which the fade runs out still fades
  EXPECT_FLOAT_EQ(layer_.GetAnimationWeight(1), 1);
  EXPECT_EQ(layer_.GetAnimation(0), nullptr);  // freed at 0
  EXPECT_EQ(layer_.GetAnimation(7), nullptr);

  // A fade of 0 completes in the first update.
  layer_.CrossFadeAnimation(smile_.get(), 0, false, nullptr);
  layer_.Update();
  EXPECT_FLOAT_EQ(layer_.GetAnimationWeight(0), 1);
  EXPECT_EQ(layer_.GetAnimation(1), nullptr);
  layer_.CrossFadeAnimation(blink_.get(), 0.00005F, false, nullptr);
  // The fade time has a floor of 0.0001 s, which limits the rate to 10000; 0.00005 s taken as
  // given would yield 20000. The floor also keeps a fade of 0 from dividing by zero.
  EXPECT_FLOAT_EQ(layer_.fadeWeightPerSecond, 10000);
  // Cross-fading to nothing only fades out.
  layer_.CrossFadeAnimation(nullptr, 0.1F, false, nullptr);
  EXPECT_EQ(layer_.GetActiveAnimation(), nullptr);
}

TEST_F(MorphAnimationLayerTest, PauseAndShortFramesFreezeTheLayerButTheTimeCanStillBeSet) {
  layer_.CrossFadeAnimation(smile_.get(), 0.5F, true, nullptr);
  Step(1, 0.1F);
  layer_.Update();
  // After 0.1 s of a 0.5 s fade the weight is 0.2. It is read on track 1 because the first
  // cross-fade leaves the initial track 0.
  const float weight = layer_.GetAnimationWeight(1);
  layer_.isPaused = true;
  layer_.Update();
  EXPECT_FLOAT_EQ(layer_.GetAnimationWeight(1), weight);
  EXPECT_FLOAT_EQ(layer_.GetAnimationTime(), 0.1F);
  layer_.SetAnimationTime(1.5F);
  EXPECT_FLOAT_EQ(layer_.GetAnimationTime(), 1.5F);
  layer_.isPaused = false;
  // A frame of 5 microseconds is too short to count, so neither weight nor time moves, though the
  // layer is no longer paused.
  Step(1, 0.000005F);
  layer_.Update();
  EXPECT_FLOAT_EQ(layer_.GetAnimationWeight(1), weight);
  EXPECT_FLOAT_EQ(layer_.GetAnimationTime(), 1.5F);

  layer_.isOverridingAnimationTime = true;
  layer_.overriddenAnimationTime = 0.7F;
  EXPECT_FLOAT_EQ(layer_.GetAnimationTime(), 0.7F);
  // While the time is overridden, setting it changes both the reported time and the track's own
  // clock.
  layer_.SetAnimationTime(0.9F);
  EXPECT_FLOAT_EQ(layer_.GetAnimationTime(), 0.9F);
  EXPECT_FLOAT_EQ(layer_.GetAnimationTrack(1)->currentTime, 0.9F);
}

TEST_F(MorphAnimationLayerTest, AFadeOutFreesBothTracksAndAStopRefillsTrack1Next) {
  layer_.PlayAnimation(smile_.get(), false, nullptr);
  layer_.FadeOutAnimation(0.2F);
  Step(1, 0.1F);
  layer_.Update();
  // Fading from 1 over 0.2 s is a rate of 5 a second, so 0.1 s leaves 0.5.
  EXPECT_FLOAT_EQ(layer_.GetAnimationWeight(0), 0.5F);
  layer_.Update();
  layer_.Update();  // the fade ran out: the track is freed
  EXPECT_EQ(layer_.GetAnimation(0), nullptr);

  // The layer weight and the weights per mesh are settings of the layer, not of the animation, so
  // a stop must leave them as they are.
  layer_.weight = 0.5F;
  layer_.objectWeights[1] = 0;
  layer_.StopAnimation();
  EXPECT_EQ(layer_.GetActiveAnimation(), nullptr);
  EXPECT_FLOAT_EQ(layer_.weight, 0.5F);  // kept
  EXPECT_FLOAT_EQ(layer_.objectWeights[1], 0);
  layer_.CrossFadeAnimation(blink_.get(), 0.1F, false, nullptr);
  EXPECT_EQ(layer_.mainTrackIndex, 1);
}

TEST_F(MorphAnimationLayerTest, ASynchedTrackTakesItsTimeFromTheSource) {
  auto source = std::make_shared<FixedSource>();
  source->time = 2.5F;
  // 2.5 s into a looping source of 2 s is 0.5 s. The 9 written to the track below would show up in
  // the result if the track still ran on its own clock.
  source->length = 2.0F;
  layer_.CrossFadeAnimation(smile_.get(), 0.2F, true, source);
  layer_.GetAnimationTrack(1)->currentTime = 9;  // not reset: the source gives the time
  Step(1, 0.1F);
  layer_.Update();
  EXPECT_FLOAT_EQ(layer_.GetAnimationTime(), 0.5F);
}

TEST(MorphAnimationSetTest, NamesFindTheLaterOfTwoAndIndicesOutOfRangeFindNothing) {
  auto a = Clip("smile", 1);
  auto b = Clip("blink", 1);
  auto c = Clip("smile", 2);
  // The set is built from plain pointers, so the three clips must live as long as it does. Both
  // "smile" entries keep their positions and their names in the list; a lookup by name returns the
  // later one.
  MorphAnimationSet set({a.get(), b.get(), c.get()});
  EXPECT_EQ(set["smile"], c.get());
  EXPECT_EQ(set["blink"], b.get());
  EXPECT_EQ(set["frown"], nullptr);
  EXPECT_EQ(set[5], nullptr);
  EXPECT_EQ(set[-1], nullptr);
  EXPECT_EQ(set[1], b.get());
  EXPECT_EQ(set.GetAnimationNames(), (std::vector<std::string>{"smile", "blink", "smile"}));
}

TEST(MorphAnimationLoaderTest, JsonDocumentsAndLegacyTextsGoToTheirReaders) {
  EXPECT_TRUE(MorphAnimationLoader::IsJsonDocument(R"({"id": "ZV_AnimData", "version": 3})"));
  EXPECT_FALSE(MorphAnimationLoader::IsJsonDocument("QRV_AnimData\nname \"smile\""));
  // A hundred thousand unclosed brackets must be refused without exhausting the stack, which a
  // reader that recurses per bracket without a limit would do.
  EXPECT_FALSE(MorphAnimationLoader::IsJsonDocument(std::string(100000, '[')));
  EXPECT_EQ(MorphAnimationLoader::LoadFromTextDefinition("smile", R"({"id": "ZV_AnimData"})"), nullptr);
  EXPECT_EQ(MorphAnimationLoader::LoadFromTextDefinition("smile", "QRV_AnimData"), nullptr);
  engine::TextAsset text("smile", "QRV_AnimData");
  // A null entry and a text that cannot be read are both skipped, so the result is an empty set
  // and not null.
  auto set = MorphAnimationSet::CreateFromTextAssets(nullptr, {&text, nullptr});
  ASSERT_NE(set, nullptr);
  EXPECT_EQ(set->Count(), 0);
}

class MorphAnimationInstanceTest : public engine::testing::EngineTest {};

TEST_F(MorphAnimationInstanceTest, BlendsCountUpdatesOfOneSixtiethOfASecond) {
  auto clip = Clip("smile", 1);
  // The constructor takes its blend in updates, but FadeOut takes seconds. 30 updates and 0.5 s
  // are the same length here.
  MorphAnimationInstance instance(clip.get(), 30, false, nullptr);  // 30 frames: 0.5 s
  EXPECT_FLOAT_EQ(instance.weight, 0);
  EXPECT_FLOAT_EQ(instance.timeScale, 1);
  for (int i = 0; i < 15; ++i) instance.Update();
  EXPECT_NEAR(instance.weight, 0.5F, 1e-5);
  for (int i = 0; i < 15; ++i) instance.Update();
  EXPECT_NEAR(instance.weight, 1.0F, 1e-5);
  EXPECT_NEAR(instance.curTime, 0.5F, 1e-5);  // whatever the frame time
  EXPECT_TRUE(instance.IsPlaying());
  instance.FadeOut(0.5F);  // seconds
  EXPECT_FALSE(instance.IsPlaying());
  for (int i = 0; i < 30; ++i) instance.Update();
  EXPECT_NEAR(instance.weight, 0.0F, 1e-5);
  // 60 updates have run already, so the clip is at its end of 1 s; another 60 would reach 2 s
  // without the clamp.
  for (int i = 0; i < 60; ++i) instance.Update();
  EXPECT_FLOAT_EQ(instance.curTime, 1.0F);  // clamped to the length
  instance.SetNormalizedTime(0.25F);
  EXPECT_FLOAT_EQ(instance.NormalizedTime(), 0.25F);

  MorphAnimationInstance instant(clip.get(), 0, true, nullptr);
  EXPECT_FLOAT_EQ(instant.weight, 1);
  // 75 updates are 1.25 s, which wraps to 0.25 s in a looping clip of 1 s.
  for (int i = 0; i < 75; ++i) instant.Update();
  EXPECT_NEAR(instant.curTime, 0.25F, 1e-4);  // looped
  instant.FadeOut(0);
  EXPECT_FLOAT_EQ(instant.weight, 0);

  MorphAnimationInstance copy;
  copy.Copy(instance);
  EXPECT_EQ(copy.Animation(), clip.get());
  copy.Clear();
  EXPECT_FALSE(copy.HasAnimation());
  // Without an animation there is no length to divide by or scale with: the normalized time reads
  // 0, and setting it changes nothing.
  EXPECT_FLOAT_EQ(copy.NormalizedTime(), 0);
  copy.SetNormalizedTime(0.5F);
  EXPECT_FLOAT_EQ(copy.curTime, 0);
}

TEST_F(MorphAnimationInstanceTest, ASourcesTimeIsWrappedOrClampedByItsWrapMode) {
  auto clip = Clip("smile", 1);
  auto source = std::make_shared<FixedSource>();
  source->time = 2.5F;
  source->length = 2.0F;
  struct Case {
    bool looping;
    engine::WrapMode mode;
    float time;
  };
  // Either the instance's looping flag or the source's Loop mode wraps 2.5 to 0.5. ClampForever
  // stops at the length of 2.0, and Once passes the time through unchanged.
  const Case cases[] = {{true, engine::WrapMode::Default, 0.5F},
                        {false, engine::WrapMode::Loop, 0.5F},
                        {false, engine::WrapMode::ClampForever, 2.0F},
                        {false, engine::WrapMode::Once, 2.5F}};
  for (const Case& c : cases) {
    source->mode = c.mode;
    MorphAnimationInstance instance(clip.get(), 0, c.looping, source);
    instance.Update();
    EXPECT_FLOAT_EQ(instance.curTime, c.time) << static_cast<int>(c.mode);
  }
}

}  // namespace
}  // namespace Corvel
