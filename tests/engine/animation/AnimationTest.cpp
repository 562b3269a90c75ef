#include "engine/animation/Animation.h"

#include <gtest/gtest.h>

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
  Step(2, 0.1F);
  EXPECT_FALSE(animation_->isPlaying());

  Time::SetTimeScale(1);
  animation_->Play("fadein");
  Step(1, 0.2F);
  ASSERT_TRUE(animation_->Play("fadeout"));  // from its own start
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
  EXPECT_EQ(animation->ClipLength("fadein"), 0.3F);
  EXPECT_EQ(animation->ClipLength("fadeout"), 0.5F);
  EXPECT_EQ(animation->ClipLength("idle"), std::nullopt);
  animation->AddClip("fadein", 0.1F);
  EXPECT_EQ(animation->ClipLength("fadein"), 0.1F);
  EXPECT_EQ(animation->clips().size(), 2u);
}

}  // namespace
}  // namespace engine
