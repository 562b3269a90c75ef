/*
 * Checks the path from a playing voice to the mouth meshes, first the loudness analysis alone and
 * then the whole syncher on a small character. The analyser cuts a window out of the clip at the
 * play position, measures it and turns the measure into an index through thresholds. The syncher
 * takes that index at a fixed interval, picks the animation set named like the clip on layer 0,
 * and cross-fades the set's animation on layer 2, or fades that layer out at index 0. The
 * fixture's clips and sets are shared by the syncher tests, which steer it through the voice, the
 * body animation and the frame time.
 */
#include "chara/animation/BlendShapeLipSyncher.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "chara/animation/AudioClipMagnitudeToIndex.h"
#include "engine/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "tests/chara/animation/BlendShapeFixture.h"
#include "tests/support/EngineTest.h"

namespace Corvel {
namespace {

using testing::BlendShapeFixture;
using testing::ConstantClip;

// A clip whose values are `peak` in the given frames and silent elsewhere.
std::unique_ptr<engine::AudioClip> PeakClip(int frames, int channels, int frequency, float peak, int from = 0,
                                            int to = -1) {
  auto clip = engine::AudioClip::Create("voice", frames, channels, frequency);
  std::vector<float> data(static_cast<size_t>(frames) * static_cast<size_t>(channels), 0.0F);
  if (to < 0) to = frames;
  // Just the first channel of each frame is written, so in a stereo clip the second value of each
  // pair stays 0. The range is half open, and a negative end stands for the clip's length.
  for (int f = from; f < to; ++f) data[static_cast<size_t>(f) * static_cast<size_t>(channels)] = f % 2 ? -peak : peak;
  clip->SetData(data, 0);
  return clip;
}

TEST(AudioClipMagnitudeToIndexTest, PeaksPickTheIndexByTheThresholds) {
  // These two tests use no fixture, so they clear the world themselves before and after; otherwise
  // their objects would stay behind for later tests.
  engine::World::Reset();
  auto* analyser = engine::SceneObject::Create("a")->AddComponent<AudioClipMagnitudeToIndex>();
  struct Case {
    float peak;
    int index;
  };
  // The cases sit close to the steps: 0.06 still counts as silence, and the change from index 1 to
  // 2 falls between 0.84 and 0.85.
  for (Case c : {Case{0.0F, 0}, Case{0.06F, 0}, Case{0.5F, 1}, Case{0.84F, 1}, Case{0.85F, 2}, Case{1.0F, 2}}) {
    auto clip = PeakClip(4410, 1, 44100, c.peak);
    // 2646 is 0.06 s at 44100 Hz, well inside the 4410 samples of the clip, so the window is not
    // cut short.
    EXPECT_EQ(analyser->GetTargetIndexFromAudioClip(clip.get(), 0, false, 2646), c.index) << c.peak;
  }
  // 0.0424 is the square root of 0.0036 / 2: the -0.02 adds nothing to the sum but still counts in
  // the divisor.
  EXPECT_NEAR(AudioClipMagnitudeToIndex::ComputeRootMeanSquareMagnitude(std::vector<float>{0.06F, -0.02F}), 0.0424F, 1e-4);
  EXPECT_EQ(AudioClipMagnitudeToIndex::ComputeRootMeanSquareMagnitude({}), 0);
  // Signs are dropped before averaging: (0.5 + 0.25) / 2 is 0.375. The maximum below likewise
  // comes from the negative value.
  EXPECT_FLOAT_EQ(AudioClipMagnitudeToIndex::ComputeAverageMagnitude(std::vector<float>{0.5F, -0.25F}), 0.375F);
  EXPECT_FLOAT_EQ(AudioClipMagnitudeToIndex::ComputeMaxMagnitude(std::vector<float>{0.5F, -0.75F}), 0.75F);
  const std::vector<float> three{0.1F, 0.2F, 0.3F};
  // The index is the number of thresholds strictly below the value. 0.2 passes just 0.1 and gives
  // 1; 0.31 passes all three and gives 3, one more than the last valid position in the list.
  EXPECT_EQ(AudioClipMagnitudeToIndex::MagnitudeToIndex(0.2F, three), 1) << "a value equal to a threshold stays below it";
  EXPECT_EQ(AudioClipMagnitudeToIndex::MagnitudeToIndex(0.31F, three), 3);
  // Nothing to read: no clip, no window.
  auto loud = PeakClip(100, 1, 44100, 1);
  EXPECT_EQ(analyser->GetTargetIndexFromAudioClip(nullptr, 0, false, 10), 0);
  EXPECT_EQ(analyser->GetTargetIndexFromAudioClip(loud.get(), 0, false, 0), 0);
  auto empty = engine::AudioClip::Create("empty", 0, 1, 44100);
  EXPECT_EQ(analyser->GetTargetIndexFromAudioClip(empty.get(), 0, false, 10), 0);
  engine::World::Reset();
}

TEST(AudioClipMagnitudeToIndexTest, WindowsAndPositionsFollowTheClipShape) {
  engine::World::Reset();
  auto second = engine::AudioClip::Create("s", 44100, 1, 44100);
  EXPECT_EQ(AudioClipMagnitudeToIndex::TimeToSamples(second.get(), 0.06F), 2646);
  auto ten = engine::AudioClip::Create("t", 10, 1, 10);
  // 0.25 s at 10 Hz is 2.5 samples and rounds to 2, while 0.75 s is 7.5 and rounds to 8, so both
  // halves go to the even neighbour.
  EXPECT_EQ(AudioClipMagnitudeToIndex::TimeToSamples(ten.get(), 0.25F), 2) << "halves to even";
  EXPECT_EQ(AudioClipMagnitudeToIndex::TimeToSamples(ten.get(), 0.75F), 8);
  auto blip = engine::AudioClip::Create("b", 1, 1, 44100);  // 0.00002 s
  // The same 0.06 s gives 2646 on the one-second clip at this rate, but a clip of a single sample
  // yields no window.
  EXPECT_EQ(AudioClipMagnitudeToIndex::TimeToSamples(blip.get(), 0.06F), 0);
  EXPECT_EQ(AudioClipMagnitudeToIndex::TimeToSamples(nullptr, 0.06F), 0);

  // Stereo: values are interleaved, so a window covers half the frames; it ends where the last
  // frame begins.
  auto stereo = PeakClip(10, 2, 10, 0.5F);
  EXPECT_EQ(AudioClipMagnitudeToIndex::GetSamplesAtRange(stereo.get(), 0, 6).size(), 6U);
  // The start is counted in frames and the size in values. From 8 the window would run to 14, but
  // it ends at 9, where the last frame begins, which leaves one value.
  EXPECT_EQ(AudioClipMagnitudeToIndex::GetSamplesAtRange(stereo.get(), 8, 6).size(), 1U);
  // A negative start still gives the full 4 values, and a start past the end gives an empty result
  // instead of a negative size.
  EXPECT_EQ(AudioClipMagnitudeToIndex::GetSamplesAtRange(stereo.get(), -3, 4).size(), 4U);
  EXPECT_EQ(AudioClipMagnitudeToIndex::GetSamplesAtRange(stereo.get(), 12, 4).size(), 0U);
  EXPECT_EQ(AudioClipMagnitudeToIndex::GetSamplesAtRange(stereo.get(), 0, 2147483647).size(), 9U) << "no overflow";
  const std::vector<float> head = AudioClipMagnitudeToIndex::GetSamplesAtRange(stereo.get(), 1, 4);
  // Start 1 skips one whole frame, that is two values. The four read are frame 1 (-0.5, 0) and
  // frame 2 (0.5, 0).
  EXPECT_EQ(head, (std::vector<float>{-0.5F, 0, 0.5F, 0}));

  // Loud only in its first 100 frames: a position past the end wraps back into them when the
  // clip does not loop, and is clamped to the end (nothing to read) when it does.
  engine::SceneObject* object = engine::SceneObject::Create("a");
  auto* analyser = object->AddComponent<AudioClipMagnitudeToIndex>();
  auto front = PeakClip(1000, 1, 1000, 1, 0, 100);
  // 1010 wraps to 10 in a clip of 1000 samples, so the window of 50 lies wholly in the loud part.
  EXPECT_EQ(analyser->GetTargetIndexFromAudioClip(front.get(), 1010, false, 50), 2);
  EXPECT_EQ(analyser->GetTargetIndexFromAudioClip(front.get(), 1010, true, 50), 0);
  EXPECT_EQ(analyser->GetTargetIndexFromAudioClip(front.get(), 500, true, 50), 0);
  engine::World::Reset();
}

// A character with a mouth mesh and an eye mesh, a facial clip on layer 0 and a voice.
class LipSyncTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    chara = std::make_unique<BlendShapeFixture>(
        std::vector<BlendShapeFixture::MeshSpec>{{"Face_Mth", {"a", "o"}}, {"Face_Eye", {"blink"}}});
    open = ConstantClip({{"Face_Mth", {{"a", 1}}}});
    open->SetName("open");
    wide = ConstantClip({{"Face_Mth", {{"o", 1}}}});
    wide->SetName("wide");
    joy = ConstantClip({{"Face_Eye", {{"blink", 0.5F}}}});
    joy->SetName("Joy");
    sad = ConstantClip({{"Face_Eye", {{"blink", 1}}}});
    sad->SetName("Sad");
    source = chara->root->AddComponent<engine::AudioSource>();
    syncher = chara->root->AddComponent<BlendShapeLipSyncher>();
    BlendShapeLipSyncher::LipSyncAnimationSet other{"Other", {}};
    other.lipSyncAnimations.emplace_back(wide.get());
    BlendShapeLipSyncher::LipSyncAnimationSet joySet{"Joy", {}};
    joySet.lipSyncAnimations.emplace_back(open.get());
    joySet.lipSyncAnimations.emplace_back(wide.get());
    // "Joy" stands second on purpose: a result of 1 proves that the set was found by name, since
    // falling back to the first set would give 0.
    syncher->lipSyncAnimationSets = {other, joySet};
  }

  MorphAnimationLayer& Mouth() { return *chara->animator->GetLayer(2); }
  // The clip is kept in a member because the source is handed a plain pointer and reads it in
  // later frames.
  void Voice(float peak, bool loop = false) {
    clip = PeakClip(44100, 1, 44100, peak);
    source->SetClip(clip.get());
    source->SetLoop(loop);
    source->Play();
  }

  std::unique_ptr<BlendShapeFixture> chara;
  std::unique_ptr<MorphAnimation> open, wide, joy, sad;
  std::unique_ptr<engine::AudioClip> clip;
  engine::AudioSource* source = nullptr;
  BlendShapeLipSyncher* syncher = nullptr;
};

TEST_F(LipSyncTest, StartUpFindsItsPartsAndWeighsOnlyTheMouthMeshes) {
  Step(1);
  EXPECT_EQ(syncher->blendShapeAnimator.Get(), chara->animator);
  EXPECT_EQ(syncher->synchedAudioSource.Get(), source);
  EXPECT_NE(syncher->audioClipAnalyzer.Get(), nullptr) << "the analyser is added when missing";
  // Layer weights start at 1, so the 0 for the eye mesh shows that start-up clears the layer and
  // then raises the meshes whose names match the mouth pattern.
  EXPECT_EQ(Mouth().objectWeights, (std::vector<float>{1, 0}));
  EXPECT_EQ(syncher->lastAnimationIndex, 0);
}

TEST_F(LipSyncTest, AnInvalidMouthPatternSelectsNoMesh) {
  // The group is never closed, so this is no valid expression. The clearing still happens, which
  // leaves both meshes at 0 instead of at their initial 1.
  syncher->mouthPartPattern = "(*_Mth";
  Step(1);
  EXPECT_EQ(Mouth().objectWeights, (std::vector<float>{0, 0}));
}

TEST_F(LipSyncTest, LoudnessOpensTheMouthOfTheSetNamedLikeTheBodyAnimation) {
  chara->animator->PlayAnimation(0, joy.get(), 0, true, nullptr);
  Voice(0.5F);
  Step(1);
  EXPECT_EQ(syncher->GetBaseAnimationName(), "Joy");
  EXPECT_EQ(syncher->GetAnimationSetIndex(), 1);
  EXPECT_EQ(syncher->lastAnimationIndex, 1);
  EXPECT_EQ(Mouth().GetActiveAnimation(), open.get());
  EXPECT_GT(Mouth().fadeTimeRemaining, 0.25F - 2.0F / 60) << "a 0.25 s cross-fade, begun this frame";
  EXPECT_LE(Mouth().fadeTimeRemaining, 0.25F);
  EXPECT_TRUE(Mouth().GetAnimationTrack(Mouth().mainTrackIndex)->isLooping);
  EXPECT_TRUE(Mouth().isOverridingAnimationTime);
  EXPECT_FLOAT_EQ(Mouth().overriddenAnimationTime, source->Time());

  // Silence closes the mouth over 0.5 s; the reported time stays at the voice's last one.
  source->Stop();
  const float last = Mouth().overriddenAnimationTime;
  // Four frames of 1/60 s are just over the 0.06 s between analyses, so one of them notices the
  // silence. Fewer than three could end before the next analysis.
  Step(4);
  EXPECT_EQ(syncher->lastAnimationIndex, 0);
  EXPECT_TRUE(Mouth().tracks[0].isFadingOut && Mouth().tracks[1].isFadingOut);
  EXPECT_GT(Mouth().fadeTimeRemaining, 0.5F - 4.0F / 60);
  EXPECT_FLOAT_EQ(Mouth().overriddenAnimationTime, last);
}

TEST_F(LipSyncTest, AnUnmatchedBodyAnimationUsesTheDefaultSet) {
  chara->animator->PlayAnimation(0, sad.get(), 0, true, nullptr);
  // "Sad" names neither set, so the default decides. Set 0 holds one animation, and loudness index
  // 1 picks it.
  syncher->defaultSet = 0;
  Voice(0.5F);
  Step(1);
  EXPECT_EQ(syncher->GetAnimationSetIndex(), 0);
  EXPECT_EQ(Mouth().GetActiveAnimation(), wide.get());
  // Without sets there is nothing to choose: the analysis stops before reading the voice.
  syncher->lipSyncAnimationSets.clear();
  EXPECT_EQ(syncher->GetAnimationSetIndex(), -1);
}

TEST_F(LipSyncTest, AnIndexBeyondTheSetPlaysNothingButIsRecorded) {
  chara->animator->PlayAnimation(0, sad.get(), 0, true, nullptr);  // the one-animation set
  Voice(1.0F);
  Step(1);
  // Index 2 needs a second animation, which this set lacks. Recording it anyway makes the next
  // analysis see an unchanged index.
  EXPECT_EQ(syncher->lastAnimationIndex, 2);
  EXPECT_EQ(Mouth().GetActiveAnimation(), nullptr);
  // The same loudness later plays nothing new either.
  Step(8);
  EXPECT_EQ(Mouth().GetActiveAnimation(), nullptr);
  // The set index is checked here too: 7 plays nothing, yet the animation index 1 is stored.
  syncher->SetLipSyncAnimation(7, 1);  // a set outside the sets
  EXPECT_EQ(Mouth().GetActiveAnimation(), nullptr);
  EXPECT_EQ(syncher->lastAnimationIndex, 1);
}

TEST_F(LipSyncTest, AnalysesRunEveryIntervalAndAtMostOnceAFrame) {
  Voice(0.5F);
  Step(1, 0.02F);  // the first frame analyses
  // The first analysis is due at once: 0 - 0.02 + 0.06 leaves 0.04. The next frame just subtracts
  // 0.02.
  EXPECT_NEAR(syncher->timeToNextAnalyze, 0.04F, 1e-6);
  Step(1, 0.02F);
  EXPECT_NEAR(syncher->timeToNextAnalyze, 0.02F, 1e-6);
  // Frames longer than the interval analyse every frame and the debt grows.
  for (int frame = 1; frame <= 3; ++frame) {
    Step(1, 0.1F);
    // Each frame takes off 0.1 and adds back one interval of 0.06, a net -0.04: from 0.02 to
    // -0.02, -0.06 and -0.10. Repeating the analysis until the timer was positive would break
    // these values.
    EXPECT_NEAR(syncher->timeToNextAnalyze, 0.02F - 0.04F * static_cast<float>(frame) - 0.0F, 1e-5) << frame;
  }
}

TEST_F(LipSyncTest, ADisabledSyncherAnalysesNothing) {
  syncher->SetEnabled(false);
  chara->animator->PlayAnimation(0, joy.get(), 0, true, nullptr);
  Voice(1.0F);
  // Three frames are enough, since an enabled syncher analyses in its first frame.
  Step(3);
  EXPECT_EQ(Mouth().GetActiveAnimation(), nullptr);
}

}  // namespace
}  // namespace Corvel
