/*
 * Steps an Animation component through frames of chosen length and checks what its clips and
 * states report. The fixture makes an object with a 0.5 s fadeout and a 0.25 s fadein, which the
 * tests play, fade, disable or extend; the template test builds its own from JSON instead. A
 * state's expected time is the sum of the steps, multiplied by the time scale and by the state's
 * speed. Playing a clip stops the one before it, while a cross-fade keeps both running until the
 * weights have moved over.
 */
#include "engine/animation/Animation.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/SceneObject.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

class AnimationTest : public testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    animation_ = SceneObject::Create("sheet")->AddComponent<Animation>();
    animation_->AddClip("fadeout", 0.5F);
    animation_->AddClip("fadein", 0.25F);
  }
  void TearDown() override {
    // The time scale is static, and a failed ASSERT leaves a test early, so it is put back here
    // and not at the end of the test that halves it.
    Time::SetTimeScale(1);
    EngineTest::TearDown();
  }
  Animation* animation_ = nullptr;
};

TEST_F(AnimationTest, AClipPlaysForItsLengthOfScaledTimeAndAnotherReplacesIt) {
  EXPECT_FALSE(animation_->Play("missing"));
  EXPECT_FALSE(animation_->isPlaying());

  Time::SetTimeScale(0.5F);
  ASSERT_TRUE(animation_->Play("fadein"));
  EXPECT_TRUE(animation_->IsPlaying("fadein"));
  EXPECT_FALSE(animation_->IsPlaying("fadeout"));
  Step(4, 0.1F);  // 0.2 s of scaled time
  EXPECT_TRUE(animation_->IsPlaying("fadein"));
  // Six steps at half scale make 0.3 s, past the 0.25 s of fadein.
  Step(2, 0.1F);
  EXPECT_FALSE(animation_->isPlaying());

  Time::SetTimeScale(1);
  animation_->Play("fadein");
  Step(1, 0.2F);
  ASSERT_TRUE(animation_->Play("fadeout"));  // from its own start
  // fadein was left at 0.2 s. Had fadeout taken over that time, it would now stand at its 0.5 s
  // end; from its own start it is at 0.3 s, and the next 0.25 s end it.
  Step(1, 0.3F);
  EXPECT_TRUE(animation_->IsPlaying("fadeout"));
  EXPECT_FALSE(animation_->IsPlaying("fadein"));
  Step(1, 0.25F);
  EXPECT_FALSE(animation_->isPlaying());
}

TEST_F(AnimationTest, ClipsComeFromTheTemplateAndCopyWithTheObject) {
  SceneObject* root = Templates::FromJson(nlohmann::json::parse(R"({
    "name": "Sheet",
    "components": [{"type": "engine.Animation", "fields": {"clips": [
      {"name": "fadeout", "length": 0.5}, {"name": "fadein", "length": 0.3}]}}]
  })"),
                                          "test");
  ASSERT_NE(root, nullptr);
  SceneObject* clone = Instantiate(root);
  auto* animation = clone->GetComponent<Animation>();
  ASSERT_NE(animation, nullptr);
  // The lengths are read from the clone, so the clip list must have come along with the copy.
  // fadein is 0.3 s here, unlike the fixture's 0.25 s.
  EXPECT_EQ(animation->ClipLength("fadein"), 0.3F);
  EXPECT_EQ(animation->ClipLength("fadeout"), 0.5F);
  EXPECT_EQ(animation->ClipLength("idle"), std::nullopt);
  // Adding under a name already taken replaces that clip, so the count stays at two.
  animation->AddClip("fadein", 0.1F);
  EXPECT_EQ(animation->ClipLength("fadein"), 0.1F);
  EXPECT_EQ(animation->clips().size(), 2u);
}


TEST_F(AnimationTest, StatesKeepTimeSpeedAndWrapModeAndOnlyOnceStatesStopAtTheirEnd) {
  struct Case {
    // Each mode is played past the clip's end; Default is expected to end just as Once does,
    // disabled and rewound to 0.
    WrapMode mode;
    bool playingAfter;
    float timeAfter;
  };
  // fadeout lasts 0.5 s; 0.75 s are played.
  const Case cases[] = {
      {WrapMode::Default, false, 0.0F}, {WrapMode::Once, false, 0.0F},          {WrapMode::Loop, true, 0.75F},
      {WrapMode::PingPong, true, 0.75F}, {WrapMode::ClampForever, true, 0.75F},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    // The looping modes leave the state playing at 0.75 s, and Play does not rewind a playing
    // state, so without this the next case would start from there.
    animation_->Stop();
    AnimationState* state = animation_->GetState("fadeout");
    ASSERT_NE(state, nullptr);
    state->SetWrapMode(c.mode);
    ASSERT_TRUE(animation_->Play("fadeout"));
    Step(3, 0.25F);
    EXPECT_EQ(state->Enabled(), c.playingAfter);
    EXPECT_FLOAT_EQ(state->Time(), c.timeAfter);
    if (c.playingAfter) EXPECT_FLOAT_EQ(state->NormalizedTime(), 1.5F);  // a looping time is not wrapped
  }

  AnimationState* fadein = animation_->GetState("fadein");
  fadein->SetSpeed(0.5F);
  animation_->Play("fadein");
  // 0.25 s at speed 0.5 moves the state by 0.125 s.
  Step(1, 0.25F);
  EXPECT_FLOAT_EQ(fadein->Time(), 0.125F);
  animation_->Play("fadein");  // already playing: not rewound
  EXPECT_FLOAT_EQ(fadein->Time(), 0.125F);
  EXPECT_FALSE(animation_->IsPlaying("fadeout"));  // stopped: same layer
  EXPECT_FLOAT_EQ(animation_->GetState("fadeout")->Time(), 0.0F);
}

TEST_F(AnimationTest, StatesAdvanceAfterUpdateAndBeforeLateUpdate) {
  // Notes the state's time in both callbacks of a frame, which shows on which side of them the
  // animation advances. Its state must be set before the first step, as both callbacks dereference
  // it.
  class Probe : public Behaviour {
   public:
    AnimationState* state = nullptr;
    float atUpdate = -1, atLateUpdate = -1;

   protected:
    void Update() override { atUpdate = state->Time(); }
    void LateUpdate() override { atLateUpdate = state->Time(); }
  };
  animation_->GetState("fadeout")->SetWrapMode(WrapMode::Loop);
  animation_->Play("fadeout");
  auto* probe = SceneObject::Create("probe")->AddComponent<Probe>();
  probe->state = animation_->GetState("fadeout");
  Step(1, 0.1F);
  EXPECT_FLOAT_EQ(probe->atUpdate, 0.0F);
  EXPECT_FLOAT_EQ(probe->atLateUpdate, 0.1F);
  animation_->SetEnabled(false);  // a disabled component does not advance
  Step(1, 0.1F);
  EXPECT_FLOAT_EQ(probe->atLateUpdate, 0.1F);
}

TEST_F(AnimationTest, CrossFadeMovesTheWeightsAndStopsTheStatesFadedOut) {
  // Set on the component, yet it holds for its states: without looping, the 0.25 s fadein would
  // end before the 0.4 s fade does.
  animation_->SetWrapMode(WrapMode::Loop);
  animation_->Play("fadeout");
  Step(1, 0.1F);
  ASSERT_TRUE(animation_->CrossFade("fadein", 0.4F));
  AnimationState* in = animation_->GetState("fadein");
  AnimationState* out = animation_->GetState("fadeout");
  EXPECT_FLOAT_EQ(in->Weight(), 0.0F);
  Step(1, 0.1F);
  // 0.1 s of a 0.4 s fade moves a quarter of the weight, and the two weights add up to 1.
  EXPECT_FLOAT_EQ(in->Weight(), 0.25F);
  EXPECT_FLOAT_EQ(out->Weight(), 0.75F);
  EXPECT_FLOAT_EQ(in->Time(), 0.1F);
  // The fade is complete after 0.4 s, and the state faded out is then disabled, not just left at
  // no weight.
  Step(3, 0.1F);
  EXPECT_FLOAT_EQ(in->Weight(), 1.0F);
  EXPECT_FALSE(out->Enabled());
  EXPECT_TRUE(in->Enabled());
  EXPECT_FALSE(animation_->CrossFade("missing", 0.2F));
}

TEST_F(AnimationTest, ClipsAddedAsAssetsAndRemovedByNameOrAsset) {
  AnimationClip walk;
  walk.SetName("walk");
  walk.SetLength(1.5F);
  animation_->AddClip(&walk);
  animation_->AddClip(&walk, "walk_copy");
  ASSERT_EQ(animation_->GetClipCount(), 4);
  EXPECT_EQ(animation_->GetState("walk")->Clip(), &walk);
  EXPECT_FLOAT_EQ(animation_->GetState("walk_copy")->Length(), 1.5F);
  std::weak_ptr<AnimationState> held = animation_->WeakState("walk");
  // Removing by asset takes out every entry made from it, walk and walk_copy alike, which brings
  // four clips down to two. The states go too, as the expired weak pointer shows, so a raw
  // AnimationState pointer must not be kept across a removal.
  animation_->RemoveClip(&walk);
  EXPECT_EQ(animation_->GetClipCount(), 2);
  EXPECT_TRUE(held.expired());
  animation_->RemoveClip("fadein");
  std::vector<std::string> names;
  for (AnimationState* state : animation_->States()) names.push_back(state->Name());
  EXPECT_EQ(names, std::vector<std::string>{"fadeout"});
  EXPECT_EQ(animation_->ClipLength("fadein"), std::nullopt);
}

}  // namespace
}  // namespace engine
