/*
 * Checks how animation layers become blend-shape weights on the meshes of a character. Names in a
 * clip are resolved to mesh and target indices, then the layers are applied in ascending order,
 * each one mixed over the result so far by its layer weight and its weight for that mesh. Clips
 * hold values from 0 to 1, and the meshes receive them times 100. The tests play clips, step the
 * world and read the renderers' weights, so the layers' fades and clocks run through the
 * animator's own update.
 */
#include "chara/animation/MultiBlendShapeAnimator.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "engine/Resources.h"
#include "engine/rendering/MeshRenderer.h"
#include "tests/chara/animation/BlendShapeFixture.h"
#include "tests/support/EngineTest.h"
#include "tests/support/GoldenFile.h"

namespace Corvel {
namespace {

using testing::BlendShapeFixture;
using testing::ConstantClip;

class MultiBlendShapeAnimatorTest : public engine::testing::EngineTest {};

TEST_F(MultiBlendShapeAnimatorTest, NamesResolveExactlyOrWithoutNamespaceAndCase) {
  BlendShapeFixture chara;
  BlendShapeSet& set = chara.animator->BlendShapes();
  EXPECT_EQ(set.BaseObjectCount(), 2);
  EXPECT_EQ(set.GetTargetCount(0), 3);
  // The fixture's default character has mesh 0, face, with smile, blink and mouth_a, and mesh 1,
  // brow, with brow_up and brow_down. Mesh 2 does not exist and counts no targets.
  EXPECT_EQ(set.GetTargetCount(2), 0);
  EXPECT_EQ(set.GetBaseObjectIndex("brow"), 1);
  EXPECT_EQ(set.GetBaseObjectIndex("Chara:BROW"), 1);
  // Everything up to the last colon is dropped, however many prefixes there are, and case is
  // ignored.
  EXPECT_EQ(set.GetBaseObjectIndex("a:b:Face"), 0);
  EXPECT_EQ(set.GetBaseObjectIndex("nose"), -1);
  EXPECT_EQ(set.GetRenderer("FACE"), chara.renderers[0]);
  EXPECT_EQ(set.GetRenderer(5), nullptr);
  // Target indices count within the target's own mesh: mouth_a is third on the face, and brow_down
  // is 1 on the brow, not 4 overall.
  EXPECT_EQ(set.GetTargetIndex("mouth_a"), 2);
  EXPECT_EQ(set.GetTargetIndex(7, "Expr:Brow_Down"), 1);  // the mesh index is not used
  EXPECT_EQ(set.GetTargetIndex("frown"), -1);

  auto found = set.FindRendererAndIndexFromTargetName("brow_down");
  ASSERT_TRUE(found);
  EXPECT_EQ(found->rendererComponent, chara.renderers[1]);
  EXPECT_EQ(found->targetIndex, 1);
  EXPECT_EQ(found->targetCount, 2);
  EXPECT_FALSE(set.FindRendererAndIndexFromTargetName("BROW_DOWN"));  // found, but not exactly in the map
  EXPECT_FALSE(set.FindRendererAndIndexFromTargetName("frown"));

  // This returns the first prefix with its colon, so the inner "a:" is left alone. The removal
  // below treats dots as separators and keeps the part after the last one.
  EXPECT_EQ(BlendShapeSet::GetNamespacePrefix("ns:a:b"), "ns:");
  EXPECT_EQ(BlendShapeSet::GetNamespacePrefix("plain"), "");
  EXPECT_EQ(BlendShapeSet::RemoveNamespacesFromTargetName("face.blend.smile"), "smile");

  // Meshes named like targets are hidden; others named on purpose are disabled.
  engine::SceneObject* target = engine::SceneObject::Create("Sculpt:Smile");
  // The search runs through the objects below the given root, so the sculpt mesh has to be
  // parented there to be found. The face stays enabled, since no target bears its name.
  target->GetTransform()->SetParent(chara.root->GetTransform());
  auto* sculpt = target->AddComponent<engine::MeshRenderer>();
  set.HideTargetRenderers(chara.root);
  EXPECT_FALSE(sculpt->Enabled());
  EXPECT_TRUE(chara.renderers[0]->Enabled());
  BlendShapeSet::DisableRenderersByName(chara.root, {"X:FACE"});
  EXPECT_FALSE(chara.renderers[0]->Enabled());

  chara.renderers[1]->SetBlendShapeWeight(1, 40);
  set.ResetAllTargets();
  EXPECT_FLOAT_EQ(chara.Weight(1, 1), 0);
}

TEST_F(MultiBlendShapeAnimatorTest, LaterLayersOverrideEarlierOnesByTheirWeight) {
  BlendShapeFixture chara;
  auto expression = ConstantClip({{"face", {{"smile", 0.8F}, {"blink", 0.6F}}}});
  auto mouth = ConstantClip({{"face", {{"smile", 0.2F}}}});
  ASSERT_TRUE(chara.animator->PlayAnimation(0, expression.get(), 0, true, nullptr));
  ASSERT_TRUE(chara.animator->PlayAnimation(2, mouth.get(), 0, true, nullptr));
  Step();
  // At full weight layer 2 replaces the 0.8 of layer 0 by its own 0.2. Blink is missing from the
  // layer 2 clip, so it keeps the 60 from layer 0.
  EXPECT_FLOAT_EQ(chara.Weight(0, 0), 20);
  EXPECT_FLOAT_EQ(chara.Weight(0, 1), 60);
  EXPECT_FLOAT_EQ(chara.Weight(0, 2), 0);  // held at 0 while no layer animates it
  chara.animator->GetLayer(2)->weight = 0.5F;
  Step();
  // Half of each: 0.8 * 0.5 + 0.2 * 0.5 is 0.5, written as 50.
  EXPECT_FLOAT_EQ(chara.Weight(0, 0), 50);
  chara.animator->GetLayer(2)->weight = 0.001F;  // too little to count
  Step();
  // Exactly 80 means that the layer was skipped; mixing it in at 0.001 would give 79.94.
  EXPECT_FLOAT_EQ(chara.Weight(0, 0), 80);

  // Paused layers keep their weights; a disabled player writes nothing.
  chara.animator->StopAnimation(0, 0.5F);
  chara.animator->SetAnimationPaused(true);
  EXPECT_TRUE(chara.animator->IsAnimationPaused(0));
  Step(5);
  EXPECT_FLOAT_EQ(chara.Weight(0, 0), 80);
  chara.animator->SetAnimationPaused(false);
  chara.animator->enableAnimation = false;
  // One second is twice the length of the fade begun above, so the unchanged 80 proves that the
  // fade stood still.
  Step(60);
  EXPECT_FLOAT_EQ(chara.Weight(0, 0), 80);
  chara.animator->enableAnimation = true;
  Step(15);  // the fade runs on only while the player runs
  // 15 frames are 0.25 s, half of the 0.5 s fade, so 80 has dropped to 40. The 16 frames after it
  // finish the fade with one to spare, and the animation is released.
  EXPECT_NEAR(chara.Weight(0, 0), 40, 1e-3);
  Step(16);
  EXPECT_EQ(chara.animator->GetActiveAnimation(0), nullptr);
  EXPECT_FLOAT_EQ(chara.Weight(0, 0), 0);
}

TEST_F(MultiBlendShapeAnimatorTest, AnUnknownMeshOrTargetEndsTheLayersBlendForTheFrame) {
  BlendShapeFixture chara;
  // The order inside the clip matters: smile is applied, frown stops the layer, and neither blink
  // nor the whole brow entry behind it is reached.
  auto unknownTarget = ConstantClip({{"face", {{"smile", 1}, {"frown", 1}, {"blink", 1}}}, {"brow", {{"brow_up", 1}}}});
  // The brow entry comes before the unknown nose and is applied; the face entry comes after it and
  // is not.
  auto unknownMesh = ConstantClip({{"brow", {{"brow_down", 0.5F}}}, {"nose", {{"smile", 1}}}, {"face", {{"mouth_a", 1}}}});
  chara.animator->PlayAnimation(0, unknownTarget.get(), 0, true, nullptr);
  chara.animator->PlayAnimation(1, unknownMesh.get(), 0, true, nullptr);
  Step();
  EXPECT_FLOAT_EQ(chara.Weight(0, 0), 100);  // blended before the unknown target
  EXPECT_FLOAT_EQ(chara.Weight(0, 1), 0);
  EXPECT_FLOAT_EQ(chara.Weight(1, 0), 0);
  EXPECT_FLOAT_EQ(chara.Weight(1, 1), 50);  // the next layer still blends up to its own fault
  EXPECT_FLOAT_EQ(chara.Weight(0, 2), 0);
}

TEST_F(MultiBlendShapeAnimatorTest, LayerIndicesOutOfRangeDoNothingAndLayerCountsRenew) {
  BlendShapeFixture chara;
  auto clip = ConstantClip({{"face", {{"smile", 0.37F}}}});
  EXPECT_FALSE(chara.animator->PlayAnimation(5, clip.get(), 0, true, nullptr));
  EXPECT_FALSE(chara.animator->PlayAnimation(-1, clip.get(), 0, true, nullptr));
  EXPECT_FLOAT_EQ(chara.animator->GetAnimationTime(-1), 0);
  EXPECT_FALSE(chara.animator->IsAnimationPaused(3));
  chara.animator->SetAnimationTime(9, 1);
  chara.animator->OverrideAnimationTime(9, 1);
  EXPECT_EQ(chara.animator->GetActiveAnimation(3), nullptr);

  chara.animator->PlayAnimation(1, clip.get(), 0, true, nullptr);
  // Setting the count the animator already has leaves the layers and their animations alone. A
  // different count builds new layers, so the clip on layer 1 is gone after the change to 4.
  chara.animator->SetLayerCount(3);
  EXPECT_EQ(chara.animator->GetActiveAnimation(1), clip.get());
  Step();
  EXPECT_FLOAT_EQ(chara.Weight(0, 0), 37);  // 0.37 is written as 37
  chara.animator->SetLayerCount(4);
  EXPECT_EQ(chara.animator->LayerCount(), 4);
  EXPECT_EQ(chara.animator->GetActiveAnimation(1), nullptr);
  // A new layer gets one weight per mesh of the character, here two.
  EXPECT_EQ(chara.animator->GetLayer(3)->objectWeights.size(), 2u);
}

TEST_F(MultiBlendShapeAnimatorTest, ObjectWeightsByPatternLimitALayerToTheMeshesNamed) {
  BlendShapeFixture chara;
  auto clip = ConstantClip({{"face", {{"smile", 1}}}, {"brow", {{"brow_up", 1}}}});
  chara.animator->PlayAnimation(2, clip.get(), 0, true, nullptr);
  // The pattern call changes just the meshes it matches, so the others have to be set to 0 first;
  // otherwise brow would keep its initial weight of 1.
  chara.animator->SetAllLayerObjectWeights(2, 0);
  chara.animator->SetLayerObjectWeightsByRegularExpression(2, 1, "^FA", platform::text::RegexOptions::IgnoreCase);
  Step();
  EXPECT_FLOAT_EQ(chara.Weight(0, 0), 100);
  EXPECT_FLOAT_EQ(chara.Weight(1, 0), 0);
  // Case counts without the option; an invalid pattern matches nothing.
  chara.animator->SetLayerObjectWeightsByRegularExpression(2, 1, "^BROW", platform::text::RegexOptions::None);
  chara.animator->SetLayerObjectWeightsByRegularExpression(2, 1, "(brow", platform::text::RegexOptions::None);
  chara.animator->SetLayerObjectWeightsByRegularExpression(2, 1, std::string(300, 'b'), platform::text::RegexOptions::None);
  Step();
  EXPECT_FLOAT_EQ(chara.Weight(1, 0), 0);
  // The pattern may match anywhere in the name: "ro" is found inside brow. Its weight of 0.5
  // scales the clip's 1 down to 50.
  chara.animator->SetLayerObjectWeightsByRegularExpression(2, 0.5F, "ro", platform::text::RegexOptions::None);
  Step();
  EXPECT_FLOAT_EQ(chara.Weight(1, 0), 50);
}

TEST_F(MultiBlendShapeAnimatorTest, ATimeOverrideIsReportedWhileTheTracksKeepTheirClocks) {
  BlendShapeFixture chara;
  auto clip = ConstantClip({{"face", {{"smile", 1}}}}, 2);
  chara.animator->PlayAnimation(0, clip.get(), 0, true, nullptr);
  Step(3, 0.1F);
  EXPECT_NEAR(chara.animator->GetAnimationTime(0), 0.3F, 1e-6);
  chara.animator->OverrideAnimationTime(0, 1.25F);
  Step(1, 0.1F);
  EXPECT_FLOAT_EQ(chara.animator->GetAnimationTime(0), 1.25F);
  MorphAnimationLayer* layer = chara.animator->GetLayer(0);
  // The track went on from 0.3 to 0.4 s during the overridden frame, so ending the override
  // returns to a time that has not lost that frame.
  EXPECT_NEAR(layer->GetAnimationTrack(layer->mainTrackIndex)->currentTime, 0.4F, 1e-6);
  chara.animator->StopOverridingAnimationTime(0);
  EXPECT_NEAR(chara.animator->GetAnimationTime(0), 0.4F, 1e-6);
  chara.animator->SetAnimationTime(0, 1.5F);
  EXPECT_FLOAT_EQ(chara.animator->GetAnimationTime(0), 1.5F);
}

// The facial clip, a data asset, on layer 0 over a 0.1 s fade, at 30 frames a second for
// 40 frames (past its loop at 1 s): every weight of every mesh, frame by frame.
TEST_F(MultiBlendShapeAnimatorTest, AFacialClipOnLayer0GivesItsGoldenWeights) {
  const std::string savedRoot = engine::Resources::Root();
  engine::Resources::SetRoot(std::string(GAME_SOURCE_DIR) + "/tests/chara/data");
  engine::Ref<MorphAnimation> clip = engine::Resources::Load<MorphAnimation>("facial_smile");
  // The resource root is shared by the whole program. It is put back before the first assertion,
  // because a failing ASSERT leaves the test at once and would pass the changed root on to later
  // tests.
  engine::Resources::SetRoot(savedRoot);
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->Name(), "facial_smile");
  ASSERT_EQ(clip->morphObjectAnimations.size(), 2u);

  BlendShapeFixture chara;
  // The 0.1 s fade takes the first three frames of 1/30 s, so the early rows of the table hold
  // weights below those of the clip.
  ASSERT_TRUE(chara.animator->PlayAnimation(0, clip.Get(), 0.1F, true, nullptr));
  std::string table = "frame time smile blink mouth_a brow_up brow_down\n";
  for (int frame = 1; frame <= 40; ++frame) {
    Step(1, 1.0F / 30);
    char line[128];
    // The columns follow the header: three targets of the face, then two of the brow. A change in
    // the order or the format alters each row of the golden file.
    std::snprintf(line, sizeof line, "%2d %.4f %6.2f %6.2f %6.2f %6.2f %6.2f\n", frame, chara.animator->GetAnimationTime(0),
                  chara.Weight(0, 0), chara.Weight(0, 1), chara.Weight(0, 2), chara.Weight(1, 0), chara.Weight(1, 1));
    table += line;
  }
  engine::testing::ExpectGoldenFile(table, std::string(GAME_SOURCE_DIR) + "/tests/chara/data/facial_smile.golden.txt");
}

}  // namespace
}  // namespace Corvel
