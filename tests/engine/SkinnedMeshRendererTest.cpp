/*
 * Checks what a SkinnedMeshRenderer holds after its object is copied or something it refers to is
 * destroyed, and which blend shape weights it accepts. Instantiate redirects bones inside the
 * copied hierarchy to their copies and leaves outside bones and the mesh on their original
 * targets. Destroyed bones and meshes read as null, so callers have to expect null entries.
 */
#include "engine/rendering/SkinnedMeshRenderer.h"

#include <gtest/gtest.h>

#include "engine/SceneObject.h"
#include "engine/Templates.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

class SkinnedMeshRendererTest : public testing::EngineTest {};

TEST_F(SkinnedMeshRendererTest, CopiesPointTheirBonesIntoTheCopy) {
  SceneObject* root = SceneObject::Create("chara");
  SceneObject* bone = SceneObject::Create("J_Head");
  bone->GetTransform()->SetParent(root->GetTransform());
  SceneObject* outside = SceneObject::Create("prop");
  auto* renderer = root->AddComponent<SkinnedMeshRenderer>();
  renderer->SetBones({bone->GetTransform(), outside->GetTransform()});

  SceneObject* copy = Instantiate(root);
  const std::vector<Transform*> bones = copy->GetComponent<SkinnedMeshRenderer>()->Bones();
  ASSERT_EQ(bones.size(), 2u);
  EXPECT_EQ(bones[0], copy->GetTransform()->GetChild(0));
  EXPECT_EQ(bones[1], outside->GetTransform());  // a bone outside the copied hierarchy stays
}

TEST_F(SkinnedMeshRendererTest, DestroyedBonesLeaveEmptySlots) {
  SceneObject* root = SceneObject::Create("chara");
  SceneObject* a = SceneObject::Create("a");
  SceneObject* b = SceneObject::Create("b");
  auto* renderer = root->AddComponent<SkinnedMeshRenderer>();
  renderer->SetBones({a->GetTransform(), b->GetTransform()});
  // The slot of a stays in place as null so that b keeps index 1; closing the gap would shift the
  // bones after it.
  DestroyImmediate(a);
  const std::vector<Transform*> bones = renderer->Bones();
  ASSERT_EQ(bones.size(), 2u);
  EXPECT_EQ(bones[0], nullptr);
  EXPECT_EQ(bones[1], b->GetTransform());
}

TEST_F(SkinnedMeshRendererTest, TheSharedMeshIsKeptByCopiesAndReadsNullOnceDestroyed) {
  auto mesh = std::make_unique<Mesh>("skin");
  mesh->SetVertices({Vector3(0, 1, 0), Vector3(1, 0, 0)});
  mesh->SetNormals({Vector3(0, 1, 0), Vector3(1, 0, 0)});
  EXPECT_EQ(mesh->VertexCount(), 2u);
  SceneObject* root = SceneObject::Create("chara");
  auto* renderer = root->AddComponent<SkinnedMeshRenderer>();
  renderer->SetSharedMesh(mesh.get());
  SceneObject* copy = Instantiate(root);
  EXPECT_EQ(copy->GetComponent<SkinnedMeshRenderer>()->SharedMesh(), mesh.get());  // shared, not copied
  // The unique_ptr is the mesh's owner and the renderer merely refers to it, so this destroys the
  // mesh while the renderer still has it set.
  mesh.reset();
  EXPECT_EQ(renderer->SharedMesh(), nullptr);
}


TEST_F(SkinnedMeshRendererTest, BlendShapesAreNamedByTheMeshAndWeightsStayWithin0To100) {
  Mesh mesh("face");
  mesh.AddBlendShape("smile");
  mesh.AddBlendShape("blink");
  EXPECT_EQ(mesh.BlendShapeCount(), 2);
  EXPECT_EQ(mesh.GetBlendShapeName(1), "blink");
  // With two shapes the valid indices are 0 and 1, so 2 yields an empty name. An unknown name
  // yields -1, since 0 is a real index, here that of "smile".
  EXPECT_EQ(mesh.GetBlendShapeName(2), "");
  EXPECT_EQ(mesh.GetBlendShapeIndex("smile"), 0);
  EXPECT_EQ(mesh.GetBlendShapeIndex("frown"), -1);

  auto* renderer = SceneObject::Create("face")->AddComponent<SkinnedMeshRenderer>();
  renderer->SetSharedMesh(&mesh);
  renderer->SetBlendShapeWeight(0, 37);
  // Values outside the range are clamped, not rejected: 140 is stored as 100, and -5 below
  // replaces that with 0.
  renderer->SetBlendShapeWeight(1, 140);
  EXPECT_FLOAT_EQ(renderer->GetBlendShapeWeight(0), 37);
  EXPECT_FLOAT_EQ(renderer->GetBlendShapeWeight(1), 100);
  renderer->SetBlendShapeWeight(1, -5);
  EXPECT_FLOAT_EQ(renderer->GetBlendShapeWeight(1), 0);
  renderer->SetBlendShapeWeight(2, 50);  // beyond the mesh's shapes
  // Writes to an index without a shape are dropped, so the reads below give 0 and not 50.
  renderer->SetBlendShapeWeight(-1, 50);
  EXPECT_FLOAT_EQ(renderer->GetBlendShapeWeight(2), 0);
  EXPECT_FLOAT_EQ(renderer->GetBlendShapeWeight(-1), 0);
}

}  // namespace
}  // namespace engine
