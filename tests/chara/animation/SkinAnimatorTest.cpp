/*
 * Plays named clips through three kinds of skin animator, then tests the queue behind
 * sub-controllers. The legacy animator drives an engine Animation component with a sync source for
 * each layer, the state machine one drives an engine Animator on a single layer and keeps a clock
 * of its own, and the null one plays nothing but still hands out a source. Tests play by layer and
 * name, then compare what the sync source reports with the engine component's own state. Step
 * moves the engine and Update moves the state machine animator's clock, so a test that compares
 * the two must drive both.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "chara/animation/LegacySkinAnimator.h"
#include "chara/animation/NullSkinAnimator.h"
#include "chara/animation/StateMachineSkinAnimator.h"
#include "chara/animation/SubAnimControllerBase.h"
#include "engine/SceneObject.h"
#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "tests/support/EngineTest.h"

namespace Corvel {
namespace {

using engine::WrapMode;

// Sets up a part with a legacy Animation component and two clips of different length, so that a
// reading taken from the wrong clip shows.
class LegacySkinAnimatorTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    object_ = engine::SceneObject::Create("body");
    animation_ = object_->AddComponent<engine::Animation>();
    walk_.SetName("walk");
    walk_.SetLength(1.0F);
    wave_.SetName("wave");
    wave_.SetLength(0.5F);
    animation_->AddClip(&walk_);
    animation_->AddClip(&wave_);
  }
  engine::SceneObject* object_ = nullptr;
  engine::Animation* animation_ = nullptr;
  // The component is given the addresses of these clips, so they are members and not locals of
  // SetUp.
  engine::AnimationClip walk_, wave_;
};

TEST_F(LegacySkinAnimatorTest, MadeOnlyOverALegacyComponentWithItsLayers) {
  EXPECT_EQ(LegacySkinAnimator::Create(nullptr, 2), nullptr);
  EXPECT_EQ(LegacySkinAnimator::Create(engine::SceneObject::Create("bare"), 2), nullptr);
  // Zero layers is accepted and gives an animator without layers, whereas a missing object or
  // component gives null.
  EXPECT_EQ(LegacySkinAnimator::Create(object_, 0)->LayerCount(), 0);
  auto skin = LegacySkinAnimator::Create(object_, 2);
  ASSERT_NE(skin, nullptr);
  EXPECT_EQ(skin->LayerCount(), 2);
  // With two layers the valid indices are 0 and 1; either side of that range yields null.
  EXPECT_EQ(skin->GetSyncSource(2), nullptr);
  EXPECT_EQ(skin->GetSyncSource(-1), nullptr);
  EXPECT_EQ(skin->GetAnimationNames(), (std::vector<std::string>{"walk", "wave"}));
  EXPECT_EQ(skin->GetAnimationClips(), (std::vector<engine::AnimationClip*>{&walk_, &wave_}));
  // Clips can be removed by name or by pointer, and both ways are used to empty the list.
  skin->RemoveClip("wave");
  skin->RemoveClip(&walk_);
  EXPECT_TRUE(skin->GetAnimationNames().empty());
  skin->AddClip(&wave_);
  EXPECT_EQ(skin->GetAnimationNames(), std::vector<std::string>{"wave"});
}

TEST_F(LegacySkinAnimatorTest, EachLayerSourceReadsTheStateLastPlayedOnIt) {
  auto skin = LegacySkinAnimator::Create(object_, 2);
  // Taken before anything plays and kept through the test, so it must find the layer's current
  // state at each read instead of binding to one when it is made.
  std::shared_ptr<IAnimationSyncSource> source = skin->GetSyncSource(1);
  EXPECT_FALSE(source->Enabled());
  EXPECT_EQ(source->Name(), "");
  EXPECT_FLOAT_EQ(source->Length(), 0.0F);
  source->SetTime(3);  // no active state: ignored
  EXPECT_FLOAT_EQ(source->Time(), 0.0F);

  EXPECT_FALSE(skin->Play(2, "walk", WrapMode::Loop, 0));  // a layer equal to the count
  EXPECT_FALSE(skin->Play(1, "run", WrapMode::Loop, 0));
  ASSERT_TRUE(skin->Play(1, "walk", WrapMode::Loop, 0));
  // Playing moves the clip's state to the requested layer.
  EXPECT_EQ(animation_->GetState("walk")->Layer(), 1);
  // Six steps of 0.25 s give 1.5 s, past the 1 s length, which separates a raw time from a wrapped
  // one.
  Step(6, 0.25F);
  EXPECT_TRUE(source->Enabled());
  EXPECT_EQ(source->Name(), "walk");
  EXPECT_FLOAT_EQ(source->Time(), 1.5F);  // a looping state's time is not wrapped
  EXPECT_FLOAT_EQ(source->NormalizedTime(), 1.5F);
  EXPECT_FLOAT_EQ(source->Length(), 1.0F);
  EXPECT_EQ(source->WrapMode(), WrapMode::Loop);
  source->SetSpeed(2);
  EXPECT_FLOAT_EQ(animation_->GetState("walk")->Speed(), 2.0F);

  ASSERT_TRUE(skin->Play(0, "wave", WrapMode::Once, 0.1F));  // a cross-fade on layer 0
  // Read before any step, so the fade has only begun and the new state still has no weight.
  EXPECT_FLOAT_EQ(animation_->GetState("wave")->Weight(), 0.0F);
  EXPECT_TRUE(animation_->IsPlaying("walk"));  // another layer: left playing
  // 0.25 s is halfway through the 0.5 s wave; the second step below reaches its end.
  Step(1, 0.25F);
  std::shared_ptr<IAnimationSyncSource> layer0 = skin->GetSyncSource(0);
  EXPECT_TRUE(layer0->Enabled());
  Step(1, 0.25F);
  EXPECT_FALSE(layer0->Enabled());  // once: stopped at its end
  // The source still names the state last played on its layer after that state has stopped.
  EXPECT_EQ(layer0->Name(), "wave");

  // Removing the clip takes its state away, so the source must fall back to the values it gives
  // for an empty layer instead of reading the old state.
  skin->RemoveClip(&wave_);  // the source outlives the state it read
  EXPECT_FALSE(layer0->Enabled());
  EXPECT_FLOAT_EQ(layer0->Length(), 0.0F);
}

class StateMachineSkinAnimatorTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    using Clip = std::tuple<engine::AnimationClip*, const char*, float>;
    // Clip and state get the same name and length, because names are listed from the controller's
    // clips while the engine plays its states. Attack is added second, so it is state 1.
    for (const auto& [clip, name, length] : {Clip{&idle_, "Idle", 3.0F}, Clip{&attack_, "Attack", 1.0F}}) {
      clip->SetName(name);
      clip->SetLength(length);
      controller_.AddClip(clip);
      controller_.AddState({.name = name, .length = length, .loop = true});
    }
    object_ = engine::SceneObject::Create("body");
    animator_ = object_->AddComponent<engine::Animator>();
    // The controller and its clips are in place before the skin animator is made over the
    // component.
    animator_->SetRuntimeAnimatorController(&controller_);
    // Four layers are requested, yet the tests expect one, because this animator has a single
    // layer whatever is asked for.
    skin_ = StateMachineSkinAnimator::Create(object_, 4);
    // Kept with its concrete type so that tests can set normalizedPlaybackTime directly.
    source_ = skin_->syncSource;
  }
  // The engine's position in its current state, in state lengths, for comparison with the source's
  // clock.
  float EngineTime() const { return animator_->GetCurrentAnimatorStateInfo(0).normalizedTime; }

  engine::AnimationClip idle_, attack_;
  // Members are destroyed in reverse order, so the controller goes before the clips whose
  // addresses it was given.
  engine::RuntimeAnimatorController controller_{"Body"};
  engine::SceneObject* object_ = nullptr;
  engine::Animator* animator_ = nullptr;
  std::unique_ptr<StateMachineSkinAnimator> skin_;
  std::shared_ptr<StateMachineSkinAnimator::StateMachineAnimationSyncSource> source_;
};

TEST_F(StateMachineSkinAnimatorTest, OneLayerWhoseClipsAreTheControllers) {
  EXPECT_EQ(StateMachineSkinAnimator::Create(engine::SceneObject::Create("bare"), 1), nullptr);
  ASSERT_NE(skin_, nullptr);
  EXPECT_EQ(skin_->LayerCount(), 1);
  EXPECT_EQ(skin_->GetSyncSource(0), source_);
  EXPECT_EQ(skin_->GetSyncSource(1), nullptr);
  EXPECT_EQ(skin_->GetAnimationNames(), (std::vector<std::string>{"Idle", "Attack"}));
  EXPECT_FALSE(skin_->Play(1, "Idle", WrapMode::Loop, 0));
  EXPECT_FALSE(skin_->Play(0, "Run", WrapMode::Loop, 0));
  // Refused plays must leave the source without an active clip.
  EXPECT_FALSE(source_->Enabled());

  ASSERT_TRUE(skin_->Play(0, "Idle", WrapMode::Loop, 0));
  EXPECT_EQ(source_->Name(), "Idle");
  EXPECT_TRUE(source_->Enabled());
  EXPECT_FLOAT_EQ(source_->Length(), 3.0F);
  // The active clip again: true, and its wrap mode stays.
  EXPECT_TRUE(skin_->Play(0, "Idle", WrapMode::Once, 0.5F));
  EXPECT_EQ(source_->WrapMode(), WrapMode::Loop);
  // The speed goes to the whole Animator component, not to a single state.
  source_->SetSpeed(0.5F);
  EXPECT_FLOAT_EQ(animator_->Speed(), 0.5F);
}

TEST_F(StateMachineSkinAnimatorTest, CrossFadesTakeAShareOfTheClipPlayingCappedAt02) {
  // The duration is a share of the clip being left: 0.3 s of 3 s is 0.1, while 0.3 s of 1 s would
  // be 0.3 and is capped at 0.2.
  EXPECT_FLOAT_EQ(*StateMachineSkinAnimator::NormalizedCrossFadeDuration(0.3F, 3.0F), 0.1F);
  EXPECT_FLOAT_EQ(*StateMachineSkinAnimator::NormalizedCrossFadeDuration(0.3F, 1.0F), 0.2F);
  // An empty result means a switch without a blend. It covers a fade too short to matter and a
  // zero length, which could not be divided by.
  EXPECT_FALSE(StateMachineSkinAnimator::NormalizedCrossFadeDuration(0.0005F, 3.0F));
  EXPECT_FALSE(StateMachineSkinAnimator::NormalizedCrossFadeDuration(0.3F, 0.0F));

  ASSERT_TRUE(skin_->Play(0, "Idle", WrapMode::Loop, 0.3F));  // nothing played before: no blend
  // A zero-length step lets the Animator take up the request without advancing it.
  Step(1, 0.0F);
  EXPECT_FALSE(animator_->IsInTransition(0));
  ASSERT_TRUE(skin_->Play(0, "Attack", WrapMode::Once, 0.3F));  // 0.1 of Idle's 3 s: 0.3 s
  // 0.2 s into the 0.3 s fade both states are active; the next step passes its end at 0.4 s.
  Step(1, 0.2F);
  EXPECT_TRUE(animator_->IsInTransition(0));
  EXPECT_TRUE(animator_->GetNextAnimatorStateInfo(0).IsName("Attack"));
  Step(1, 0.2F);
  EXPECT_FALSE(animator_->IsInTransition(0));
  EXPECT_TRUE(animator_->GetCurrentAnimatorStateInfo(0).IsName("Attack"));
  ASSERT_TRUE(skin_->Play(0, "Idle", WrapMode::Loop, 0.0005F));  // too short to blend
  Step(1, 0.0F);
  EXPECT_FALSE(animator_->IsInTransition(0));
  EXPECT_TRUE(animator_->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
}

TEST_F(StateMachineSkinAnimatorTest, TheKitClockWrapsLoopsAndReplaysTheStateThere) {
  ASSERT_TRUE(skin_->Play(0, "Attack", WrapMode::Loop, 0));
  // 0.95 plus 0.2 gives 1.15, which a loop wraps to 0.15.
  source_->normalizedPlaybackTime = 0.95F;
  skin_->Update(0.2F);  // 0.2 of Attack's 1 s
  EXPECT_NEAR(source_->NormalizedTime(), 0.15F, 1e-6);
  // No time passes in this step, so the engine shows exactly the position at which the state was
  // replayed.
  Step(1, 0.0F);
  EXPECT_NEAR(EngineTime(), 0.15F, 1e-6);
  EXPECT_NEAR(source_->Time(), 0.15F, 1e-6);

  source_->SetWrapMode(WrapMode::Once);
  // The same sum under Once stays at 1.15, and the source remains enabled past the end.
  source_->normalizedPlaybackTime = 0.95F;
  skin_->Update(0.2F);
  EXPECT_NEAR(source_->NormalizedTime(), 1.15F, 1e-6);  // a time past the length
  EXPECT_TRUE(source_->Enabled());

  // SetTime takes seconds, here the same number as the normalized time because Attack lasts 1 s,
  // and it moves the engine as well as the source's clock.
  source_->SetTime(0.5F);
  EXPECT_FLOAT_EQ(source_->NormalizedTime(), 0.5F);
  Step(1, 0.0F);
  EXPECT_FLOAT_EQ(EngineTime(), 0.5F);
}

TEST_F(StateMachineSkinAnimatorTest, TheEngineIsRealignedWithTheKitClockEachLoop) {
  // The engine's state runs 1.5 times faster than the kit's clock; each loop pulls it back.
  controller_.MutableLayers()[0].states[1].speed = 1.5F;
  ASSERT_TRUE(skin_->Play(0, "Attack", WrapMode::Loop, 0));
  // A loop takes 20 frames, so 70 frames cover 3.5 loops. Ending half a loop from either wrap
  // keeps rounding from changing the count of 3.
  constexpr float dt = 0.05F;
  int loops = 0;
  float last = 0;
  for (int frame = 0; frame < 70; ++frame) {
    // Update comes before Step, so a replay is followed by one engine step of 1.5 x 0.05 = 0.075.
    // Without the replay the engine would gain half a length on the clock in every loop.
    skin_->Update(dt);
    Step(1, dt);
    // The clock falls only when it wraps, so a drop marks a new loop.
    if (source_->NormalizedTime() < last) {
      ++loops;
      // Replayed at the kit's time, then stepped once by the engine's own speed.
      EXPECT_NEAR(EngineTime(), source_->NormalizedTime() + 1.5F * dt, 1e-4) << frame;
    }
    last = source_->NormalizedTime();
  }
  EXPECT_EQ(loops, 3);
}

TEST(NullSkinAnimatorTest, NothingPlaysAndEveryLayerHasTheNullSource) {
  NullSkinAnimator skin;
  EXPECT_EQ(skin.LayerCount(), 0);
  // Layer 1 is beyond the count of 0, yet a source comes back, so callers can read it without
  // testing for null.
  std::shared_ptr<IAnimationSyncSource> source = skin.GetSyncSource(1);
  ASSERT_NE(source, nullptr);
  EXPECT_EQ(source, skin.GetSyncSource(0));
  EXPECT_FALSE(source->Enabled());
  EXPECT_EQ(source->Name(), "");
  EXPECT_FLOAT_EQ(source->Time(), 0);
  EXPECT_FLOAT_EQ(source->Length(), 0);
  EXPECT_FLOAT_EQ(source->Speed(), 0);
  EXPECT_EQ(source->WrapMode(), WrapMode::Default);
  EXPECT_FALSE(skin.Play(0, "Idle", WrapMode::Loop, 0));
  EXPECT_TRUE(skin.GetAnimationNames().empty());
}


// Plays kit animations it holds by name: play replaces the queue, play-queued appends.
class QueuePlayer : public SubAnimControllerBase {
 public:
  // Borrowed pointers: the animations must live as long as the player may use them.
  std::vector<AnimationBase*> known;
  using SubAnimControllerBase::AdvanceAnimationQueue;

 protected:
  // Stops before the name is looked up, so playing an unknown name returns false with the earlier
  // playback already ended.
  bool InternalPlay(std::string_view name, WrapMode mode, std::string_view sync) override {
    Stop();
    return InternalPlayQueued(name, mode, sync);
  }
  bool InternalPlayQueued(std::string_view name, WrapMode mode, std::string_view sync) override {
    for (AnimationBase* animation : known)
      if (animation->Name() == name) {
        // The wrap mode waits in the entry and is not set on the animation yet. The sync name is
        // copied because a view may not outlive the call.
        mAnimationQueue.push_back({animation, mode, std::string(sync)});
        return true;
      }
    return false;
  }
};

class SubAnimControllerTest : public engine::testing::EngineTest {};

TEST_F(SubAnimControllerTest, TheQueueKeepsItsHeadUntilItsTimeIsOverUnlessItLoops) {
  // Wave lasts 30 / 30 = 1 s and bow 60 / 30 = 2 s.
  AnimationBase wave, bow;
  wave.SetName("wave");
  wave.SetFrameCountAndRate(30, 30);
  bow.SetName("bow");
  bow.SetFrameCountAndRate(60, 30);
  auto* player = engine::SceneObject::Create("camera")->AddComponent<QueuePlayer>();
  player->known = {&wave, &bow};
  EXPECT_FALSE(player->IsPlaying());
  EXPECT_FLOAT_EQ(player->NormalizedTime(), 0);
  player->SetNormalizedTime(0.5F);  // an empty queue: the time stays 0
  EXPECT_FLOAT_EQ(player->AnimationTime(), 0);

  ASSERT_TRUE(player->Play("wave", WrapMode::Once));
  ASSERT_TRUE(player->PlayQueued("bow", WrapMode::ClampForever));
  EXPECT_FALSE(player->PlayQueued("nod"));
  player->SetNormalizedTime(0.5F);
  EXPECT_FLOAT_EQ(player->AnimationTime(), 0.5F);
  player->AdvanceAnimationQueue();  // not over yet
  EXPECT_FLOAT_EQ(player->NormalizedTime(), 0.5F);
  // Exactly the end of wave, which already counts as over: the head is dropped and bow starts from
  // 0.
  player->SetAnimationTime(1.0F);
  player->AdvanceAnimationQueue();
  EXPECT_FLOAT_EQ(player->AnimationTime(), 0);
  EXPECT_EQ(bow.wrapMode, WrapMode::ClampForever);  // the next entry takes its queued mode
  // Written to the animation itself, as the check on bow below shows.
  player->SetCurrentAnimationWrapMode(WrapMode::Loop);
  // Far past bow's 2 s, so only the loop mode can keep it at the head.
  player->SetAnimationTime(5.0F);
  player->AdvanceAnimationQueue();  // a looping head stays
  EXPECT_TRUE(player->IsPlaying());
  EXPECT_EQ(bow.wrapMode, WrapMode::Loop);
  player->Stop();
  EXPECT_FALSE(player->IsPlaying());
}

}  // namespace
}  // namespace Corvel
