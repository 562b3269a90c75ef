/*
 * Checks that an IK pass carries goals and weights from listener components to its own getters and
 * starts empty each time. AnimatorIK::Of gives the pass of an animator, Step runs it for layer 0,
 * and RunPass runs it directly for a chosen layer. Reacher, on the same object, is called back
 * during the pass and writes its requests into it.
 */
#include "engine/animation/AnimatorIK.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/SceneObject.h"
#include "engine/animation/Animator.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::AnimatorIK;
using engine::AvatarIKGoal;
using engine::SceneObject;
using engine::Vector3;

// Asks for a goal in every pass and remembers the layers it was called for.
class Reacher : public engine::Behaviour, public engine::IAnimatorIKListener {
 public:
  void OnAnimatorIK(int layerIndex) override {
    layers.push_back(layerIndex);
    // The pass is a component of the listener's own object, so the test must have obtained it with
    // AnimatorIK::Of before a call arrives here.
    AnimatorIK* pass = GetSceneObject()->GetComponent<AnimatorIK>();
    if (reach) {
      pass->SetIKPositionWeight(AvatarIKGoal::LeftFoot, 2);
      pass->SetIKPosition(AvatarIKGoal::LeftFoot, {1, 0, 0});
      // Both ends of the clamp are covered: the foot weight 2 is read back as 1, and this body
      // weight of -1 as 0.
      pass->SetLookAtWeight(0.5f, -1);
    }
  }
  // When false, the layer is still recorded but nothing is requested, so any weight left after the
  // pass would come from the one before.
  bool reach = true;
  std::vector<int> layers;
};

class AnimatorIKTest : public engine::testing::EngineTest {};

TEST_F(AnimatorIKTest, PassRecordsWhatItsListenersAskForAndForgetsItNextPass) {
  SceneObject* chara = SceneObject::Create("chara");
  auto* animator = chara->AddComponent<engine::Animator>();
  auto* reacher = chara->AddComponent<Reacher>();
  AnimatorIK* pass = AnimatorIK::Of(animator);
  EXPECT_EQ(AnimatorIK::Of(animator), pass) << "one pass per animator";
  Step();
  EXPECT_EQ(reacher->layers, std::vector<int>{0});
  EXPECT_FLOAT_EQ(pass->GetIKPositionWeight(AvatarIKGoal::LeftFoot), 1) << "weights clamp to 1";
  EXPECT_TRUE(pass->GetIKPosition(AvatarIKGoal::LeftFoot) == Vector3(1, 0, 0));
  EXPECT_FLOAT_EQ(pass->GetLookAtWeights().weight, 0.5f);
  EXPECT_FLOAT_EQ(pass->GetLookAtWeights().bodyWeight, 0);

  reacher->reach = false;
  pass->RunPass(1);
  EXPECT_EQ(reacher->layers, (std::vector<int>{0, 1}));
  EXPECT_FLOAT_EQ(pass->GetIKPositionWeight(AvatarIKGoal::LeftFoot), 0);
  EXPECT_FLOAT_EQ(pass->GetLookAtWeights().weight, 0);
  EXPECT_EQ(pass->PassCount(), 2);
}

TEST_F(AnimatorIKTest, NoPassWhileTheAnimatorOrTheListenerIsDisabled) {
  SceneObject* chara = SceneObject::Create("chara");
  auto* animator = chara->AddComponent<engine::Animator>();
  auto* reacher = chara->AddComponent<Reacher>();
  AnimatorIK* pass = AnimatorIK::Of(animator);
  animator->SetEnabled(false);
  Step();
  EXPECT_EQ(pass->PassCount(), 0);
  animator->SetEnabled(true);
  reacher->SetEnabled(false);
  Step();
  // The pass counts even though its only listener is disabled and gets no call.
  EXPECT_EQ(pass->PassCount(), 1);
  EXPECT_TRUE(reacher->layers.empty());
  EXPECT_EQ(AnimatorIK::Of(nullptr), nullptr);
}

}  // namespace
