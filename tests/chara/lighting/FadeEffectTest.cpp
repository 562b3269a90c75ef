/*
 * Drives a fade component on one scene object frame by frame and checks its colour, the renderer's
 * visibility and the completion callback. The fixture builds the object, ties a counter to the
 * callback and runs one frame, so a test begins after Start with no fade running. The tests then
 * begin a fade or set a colour, step time forward and read back the colour and the count.
 */
#include "chara/lighting/FadeEffect.h"

#include <gtest/gtest.h>

#include "engine/SceneObject.h"
#include "engine/rendering/MeshRenderer.h"
#include "tests/support/EngineTest.h"

namespace {

using Corvel::FadeEffect;
using engine::Color;

class FadeEffectTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::SceneObject* object = engine::SceneObject::Create("icon");
    renderer_ = object->AddComponent<engine::MeshRenderer>();
    // The coloured material is in place before the first frame, because Start takes the initial
    // colour from it. It is a fixture member, so the pointer given here stays good through the
    // test body.
    renderer_->SetSharedMaterial(&material_);
    material_.SetMainColor(Color(1, 0.5F, 0.25F, 1));
    fade_ = object->AddComponent<FadeEffect>();
    fade_->onFadeComplete = [this] { ++completions_; };
    Step();  // Start
  }

  engine::Material material_;
  engine::MeshRenderer* renderer_ = nullptr;
  FadeEffect* fade_ = nullptr;
  int completions_ = 0;
};

TEST_F(FadeEffectTest, StartTakesTheMaterialsColourOnTheRenderersOwnCopy) {
  EXPECT_EQ(fade_->Color(), Color(1, 0.5F, 0.25F, 1));
  EXPECT_EQ(fade_->mTargetColor, Color(1, 0.5F, 0.25F, 1));
  EXPECT_TRUE(fade_->IsFadeComplete());
  EXPECT_EQ(renderer_->InstanceCount(), 1u);  // the shared material is left alone
}

TEST_F(FadeEffectTest, AFadeRunsForItsTimeAndCallsBackOnceAtTheEnd) {
  fade_->FadeToColor(Color(0, 0.5F, 0.25F, 1), 0.5F);
  // Red falls from 1 to 0 in 0.5 s, so 15 frames of 1/60 s leave it at 0.5. The 20 frames after
  // that bring the total to about 0.58 s, past the end.
  Step(15);  // a quarter second
  EXPECT_NEAR(fade_->Color().r, 0.5F, 1e-4F);
  EXPECT_EQ(completions_, 0);
  Step(20);
  EXPECT_EQ(fade_->Color(), Color(0, 0.5F, 0.25F, 1));
  EXPECT_EQ(completions_, 1);
  EXPECT_TRUE(fade_->IsFadeComplete());
}

TEST_F(FadeEffectTest, ImmediateFadesDifferInTheirCallback) {
  struct Case {
    const char* name;
    void (*fade)(FadeEffect&);
    Color expected;
    int completions;
  };
  const Case cases[] = {
      {"FadeToAlpha to the current alpha over 2 s ends at once", [](FadeEffect& f) { f.FadeToAlpha(1, 2); },
       Color(1, 0.5F, 0.25F, 1), 1},
      {"FadeToColor over 0 s sets without a callback", [](FadeEffect& f) { f.FadeToColor(Color(0, 0, 1, 1), 0); },
       Color(0, 0, 1, 1), 0},
      {"FadeToAlpha over 0 s sets and calls back", [](FadeEffect& f) { f.FadeToAlpha(0.5F, 0); },
       Color(1, 0.5F, 0.25F, 0.5F), 1},
      {"SetColor neither fades nor calls back", [](FadeEffect& f) { f.SetColor(Color(0, 1, 0, 1)); }, Color(0, 1, 0, 1), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one component, so colour and count are put back first. The first case
    // depends on it: its fade ends at once because the alpha is already 1.
    fade_->SetColor(Color(1, 0.5F, 0.25F, 1));
    completions_ = 0;
    c.fade(*fade_);
    EXPECT_EQ(fade_->Color(), c.expected);
    EXPECT_TRUE(fade_->IsFadeComplete());
    // Reading the count three frames later also catches a late or repeated callback.
    Step(3);
    EXPECT_EQ(completions_, c.completions);
  }
}

TEST_F(FadeEffectTest, FadingOutHidesTheRendererAndTheNextFadeInShowsItInItsFirstFrame) {
  fade_->FadeToAlpha(0, 0.1F);
  // 0.1 s is six frames, so ten run past the end.
  Step(10);
  EXPECT_EQ(fade_->Color().a, 0.0F);  // exactly the target
  EXPECT_FALSE(renderer_->Enabled());
  fade_->FadeToAlpha(1, 1);
  Step();
  EXPECT_TRUE(renderer_->Enabled());
  EXPECT_GT(fade_->Alpha(), 0.0F);
}

TEST_F(FadeEffectTest, EndFadeImmediatelyJumpsToTheTargetAndCallsBack) {
  fade_->FadeToColor(Color(0, 0, 0, 1), 5);
  fade_->EndFadeImmediately();
  EXPECT_EQ(fade_->Color(), Color(0, 0, 0, 1));
  EXPECT_EQ(completions_, 1);
  Step(2);
  EXPECT_EQ(completions_, 1);
}

TEST_F(FadeEffectTest, WithoutARendererNothingHappens) {
  auto* lone = engine::SceneObject::Create("lone")->AddComponent<FadeEffect>();
  Step();
  lone->FadeToColor(Color::red, 1);
  Step(3);
  EXPECT_EQ(lone->Color(), Color::clear);
}

}  // namespace
