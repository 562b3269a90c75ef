/*
 * Checks how TransformRenamer rewrites the names of objects below a model. The tests share the
 * chain model, L_arm, L_hand from SetUp, pass start transforms and transforms to leave out, and
 * read the names back. The static Rename has done its work when it returns, while a component
 * added by hand waits for SetMember and then a Step or ManualStart.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/SceneObject.h"
#include "foundation/transform/TransformRenamer.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::Ref;
using engine::SceneObject;
using engine::Transform;
using Utility::TransformRenamer;

SceneObject* Child(SceneObject* parent, const char* name) {
  SceneObject* child = SceneObject::Create(name);
  child->GetTransform()->SetParent(parent->GetTransform(), false);
  return child;
}

// Counts how often its object is enabled, to see the rebinding toggle.
class Binder : public engine::Behaviour {
 public:
  int enables = 0;

 protected:
  void OnEnable() override { ++enables; }
};

class TransformRenamerTest : public engine::testing::EngineTest {
 protected:
  SceneObject* model = nullptr;
  SceneObject* arm = nullptr;
  SceneObject* hand = nullptr;
  void SetUp() override {
    EngineTest::SetUp();
    model = SceneObject::Create("model");
    arm = Child(model, "L_arm");
    hand = Child(arm, "L_hand");
  }
  // Lists the arm alone, so a renamed hand shows that the renamer walks down from a target to its
  // children.
  std::vector<Ref<Transform>> Targets() { return {arm->GetTransform()}; }
};

TEST_F(TransformRenamerTest, ReplacesTheOldTextThroughTheChain) {
  TransformRenamer::Rename(model, Targets(), {}, "L_", "R_", false);
  EXPECT_EQ(arm->Name(), "R_arm");
  EXPECT_EQ(hand->Name(), "R_hand");
  EXPECT_EQ(model->Name(), "model") << "only the targets' chains";
}

TEST_F(TransformRenamerTest, InsertHeadPutsTheNewTextInFront) {
  // The old text stays when the new one goes in front: L_arm turns into pc_L_arm, not pc_arm.
  TransformRenamer::Rename(model, Targets(), {}, "L_", "pc_", true);
  EXPECT_EQ(arm->Name(), "pc_L_arm");
  EXPECT_EQ(hand->Name(), "pc_L_hand");
}

TEST_F(TransformRenamerTest, ReplacesEveryOccurrenceAndAnEmptyOldTextChangesNothing) {
  hand->SetName("aXbXXc");
  TransformRenamer::Rename(model, {hand->GetTransform()}, {}, "X", "YY", false);
  EXPECT_EQ(hand->Name(), "aYYbYYYYc");
  // If an empty search text matched between characters, Z would turn up in the name here.
  TransformRenamer::Rename(model, {hand->GetTransform()}, {}, "", "Z", false);
  EXPECT_EQ(hand->Name(), "aYYbYYYYc");
}

TEST_F(TransformRenamerTest, KickedTransformsAreSkippedWithTheirSubtree) {
  SceneObject* finger = Child(hand, "L_finger");
  // The elbow is a sibling of the kicked hand, so it shows that only the hand's branch is cut off.
  SceneObject* elbow = Child(arm, "L_elbow");
  TransformRenamer::Rename(model, Targets(), {hand->GetTransform()}, "L_", "R_", false);
  EXPECT_EQ(arm->Name(), "R_arm");
  EXPECT_EQ(elbow->Name(), "R_elbow");
  EXPECT_EQ(hand->Name(), "L_hand");
  EXPECT_EQ(finger->Name(), "L_finger");
}

TEST_F(TransformRenamerTest, RebindsByTogglingTheParentAndRunsOnlyOnce) {
  auto* binder = hand->AddComponent<Binder>();
  // Adding the component to an active object enables it once, so one off and on of the model
  // brings the count to 2.
  ASSERT_EQ(binder->enables, 1);
  TransformRenamer* renamer = TransformRenamer::Rename(model, Targets(), {}, "L_", "R_", false);
  ASSERT_NE(renamer, nullptr);
  EXPECT_TRUE(renamer->called);
  EXPECT_EQ(binder->enables, 2);
  EXPECT_TRUE(model->ActiveSelf());

  // The called flag is already set, so neither this call nor the start during Step does the work
  // again.
  renamer->ManualStart(model);
  Step(2);  // its own start does not rename again
  EXPECT_EQ(binder->enables, 2);
  EXPECT_EQ(arm->Name(), "R_arm");

  // SetMember clears called and so allows one more run. The names begin with R_ by now, so that is
  // the text to look for.
  renamer->SetMember(Targets(), {}, "R_", "X_", false);
  EXPECT_FALSE(renamer->called);
  renamer->ManualStart(model);
  EXPECT_EQ(arm->Name(), "X_arm");
}

TEST_F(TransformRenamerTest, RenamerPlacedOnAModelRunsWhenItStarts) {
  auto* renamer = model->AddComponent<TransformRenamer>();
  renamer->SetMember(Targets(), {}, "L_", "R_", false);
  // SetMember stores the request without touching a name; the renaming waits for the component's
  // start.
  EXPECT_EQ(arm->Name(), "L_arm");
  Step();
  EXPECT_EQ(arm->Name(), "R_arm");
  EXPECT_TRUE(renamer->called);
}

TEST_F(TransformRenamerTest, RecipeSuppliesTheTexts) {
  Utility::TransformRenameRecipe recipe;
  recipe.oldName = "L_";
  recipe.newName = "pc_";
  recipe.isInsertHead = true;
  TransformRenamer::Rename(model, Targets(), {}, &recipe);
  EXPECT_EQ(hand->Name(), "pc_L_hand");
  EXPECT_EQ(TransformRenamer::Rename(model, Targets(), {}, nullptr), nullptr);
}

}  // namespace
