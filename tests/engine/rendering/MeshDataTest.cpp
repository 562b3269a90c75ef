#include <gtest/gtest.h>

#include <memory>

#include "engine/SceneObject.h"
#include "engine/math/Quaternion.h"
#include "engine/rendering/Mesh.h"
#include "engine/rendering/SkinnedMeshRenderer.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

class MeshDataTest : public testing::EngineTest {};

TEST_F(MeshDataTest, SubMeshesKeepTheirIndicesAndRefuseBadOnes) {
  Mesh mesh("m");
  mesh.SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}});
  mesh.SetSubMeshCount(2);
  EXPECT_TRUE(mesh.SetTriangles({0, 1, 2}, 0));
  EXPECT_TRUE(mesh.SetTriangles({1, 3, 2}, 1));
  EXPECT_FALSE(mesh.SetTriangles({0, 1}, 1));       // not whole triangles
  EXPECT_FALSE(mesh.SetTriangles({0, 1, 4}, 1));    // past the vertices
  EXPECT_FALSE(mesh.SetTriangles({0, 1, 2}, 2));    // no such sub-mesh
  EXPECT_EQ(mesh.GetTriangles(1), (std::vector<std::int32_t>{1, 3, 2}));
  EXPECT_EQ(mesh.Triangles(), (std::vector<std::int32_t>{0, 1, 2, 1, 3, 2}));
  EXPECT_TRUE(mesh.GetTriangles(5).empty());
}

TEST_F(MeshDataTest, IndicesPast65535VerticesStayExactWith32BitIndices) {
  Mesh mesh("big");
  mesh.SetIndexFormat(IndexFormat::UInt32);
  mesh.SetVertices(std::vector<Vector3>(70000, Vector3::zero));
  mesh.SetSubMeshCount(1);
  ASSERT_TRUE(mesh.SetTriangles({69999, 65536, 0}, 0));
  EXPECT_EQ(mesh.GetTriangles(0)[0], 69999);
}

TEST_F(MeshDataTest, RecalculatedNormalsWeighFacesByAreaAndBoundsWrapTheVertices) {
  Mesh mesh("m");
  // A large triangle facing -z and a small one facing +y share vertex 0.
  mesh.SetVertices({{0, 0, 0}, {0, 4, 0}, {4, 0, 0}, {0, 0, 1}, {1, 0, 0}, {5, 5, 5}});
  mesh.SetSubMeshCount(2);
  mesh.SetTriangles({0, 1, 2}, 0);
  mesh.SetTriangles({0, 3, 4}, 1);
  mesh.RecalculateNormals();
  ASSERT_EQ(mesh.Normals().size(), 6u);
  EXPECT_EQ(mesh.Normals()[1], Vector3(0, 0, -1));
  EXPECT_EQ(mesh.Normals()[3], Vector3(0, 1, 0));
  EXPECT_EQ(mesh.Normals()[0], Vector3(0, 1, -16).Normalized());
  EXPECT_EQ(mesh.Normals()[5], Vector3::zero);  // in no triangle
  mesh.RecalculateBounds();
  EXPECT_EQ(mesh.GetBounds().Min(), Vector3(0, 0, 0));
  EXPECT_EQ(mesh.GetBounds().Max(), Vector3(5, 5, 5));
}

TEST_F(MeshDataTest, UploadCanDropTheReadableCopy) {
  Mesh mesh("m");
  mesh.UploadMeshData(false);
  EXPECT_TRUE(mesh.IsReadable());
  mesh.UploadMeshData(true);
  EXPECT_FALSE(mesh.IsReadable());
  EXPECT_EQ(mesh.UploadCount(), 2);
}

TEST_F(MeshDataTest, DestroyImmediateOfACodeMadeMeshEmptiesTheRenderersSlot) {
  auto mesh = std::make_unique<Mesh>("m");
  auto* renderer = SceneObject::Create("part")->AddComponent<SkinnedMeshRenderer>();
  renderer->SetSharedMesh(mesh.get());
  DestroyImmediate(mesh.get());
  EXPECT_EQ(renderer->SharedMesh(), nullptr);
}

// Two bones, a vertex on each and one shared half and half; the second bone is then moved.
struct BakeRig {
  std::unique_ptr<Mesh> mesh = std::make_unique<Mesh>("skin");
  SceneObject* part = SceneObject::Create("part");
  SceneObject* boneA = SceneObject::Create("A");
  SceneObject* boneB = SceneObject::Create("B");
  SkinnedMeshRenderer* renderer = part->AddComponent<SkinnedMeshRenderer>();

  BakeRig() {
    boneB->GetTransform()->SetPosition({0, 1, 0});
    mesh->SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 1, 0}});
    mesh->SetNormals({{1, 0, 0}, {1, 0, 0}, {1, 0, 0}});
    mesh->SetTangents({{0, 0, 1, -1}, {0, 0, 1, -1}, {0, 0, 1, -1}});
    mesh->SetUv({{0, 0}, {0, 1}, {1, 1}});
    BoneWeight a;
    a.weight0 = 1;
    BoneWeight b;
    b.weight0 = 1;
    b.boneIndex0 = 1;
    BoneWeight half;
    half.weight0 = 0.5F;
    half.weight1 = 0.5F;
    half.boneIndex1 = 1;
    mesh->SetBoneWeights({a, b, half});
    mesh->SetBindposes({boneA->GetTransform()->WorldToLocalMatrix(), boneB->GetTransform()->WorldToLocalMatrix()});
    mesh->SetSubMeshCount(1);
    mesh->SetTriangles({0, 1, 2}, 0);
    renderer->SetSharedMesh(mesh.get());
    renderer->SetBones({boneA->GetTransform(), boneB->GetTransform()});
  }
};

TEST_F(MeshDataTest, BakeBlendsTheBonesCurrentPlacementAgainstTheBindPoses) {
  BakeRig rig;
  rig.boneB->GetTransform()->SetPosition({0, 3, 0});
  rig.boneB->GetTransform()->SetRotation(Quaternion::Euler(0, 90, 0));
  Mesh baked;
  rig.renderer->BakeMesh(baked);
  ASSERT_EQ(baked.VertexCount(), 3u);
  EXPECT_EQ(baked.Vertices()[0], Vector3(0, 0, 0));
  EXPECT_EQ(baked.Vertices()[1], Vector3(0, 3, 0));
  // Half of (1, 0, 0) at bone A, half of it turned 90 degrees about y at bone B: (0, 0, -1) + (0, 3, 0).
  EXPECT_EQ(baked.Vertices()[2], Vector3(0.5F, 2.0F, -0.5F));
  EXPECT_EQ(baked.Normals()[1], Vector3(0, 0, -1));
  EXPECT_EQ(baked.Tangents()[1], Vector4(1, 0, 0, -1));
  EXPECT_EQ(baked.Uv(), rig.mesh->Uv());
  EXPECT_EQ(baked.GetTriangles(0), rig.mesh->GetTriangles(0));

  // The narrow bake skins the same positions and tangents and writes nothing else.
  Mesh narrow;
  rig.renderer->BakeMesh(narrow, SkinnedMeshRenderer::BakeStreams::PositionsAndTangents);
  EXPECT_EQ(narrow.Vertices(), baked.Vertices());
  EXPECT_EQ(narrow.Tangents(), baked.Tangents());
  EXPECT_TRUE(narrow.Normals().empty());
  EXPECT_TRUE(narrow.Uv().empty());
  EXPECT_EQ(narrow.SubMeshCount(), 0);
}

TEST_F(MeshDataTest, BakeIsInTheRenderersAxesWithItsWorldScaleKept) {
  BakeRig rig;
  rig.part->GetTransform()->SetPosition({10, 0, 0});
  rig.part->GetTransform()->SetLocalScale({2, 2, 2});
  Mesh baked;
  rig.renderer->BakeMesh(baked);
  // The bones did not move, so the vertices lie where the bind poses put them in world space;
  // seen from the part (offset 10, scale kept) they move by -10 in x.
  EXPECT_EQ(baked.Vertices()[1], Vector3(-10, 1, 0));

  rig.mesh->SetBoneWeights({});  // unskinned: the mesh rides on the part
  rig.renderer->BakeMesh(baked);
  EXPECT_EQ(baked.Vertices()[2], Vector3(2, 2, 0));
}

TEST_F(MeshDataTest, BakeLeavesOutInfluencesOfMissingBones) {
  BakeRig rig;
  rig.boneA->GetTransform()->SetPosition({0, 5, 0});
  DestroyImmediate(rig.boneB);
  Mesh baked;
  rig.renderer->BakeMesh(baked);
  EXPECT_EQ(baked.Vertices()[0], Vector3(0, 5, 0));
  EXPECT_EQ(baked.Vertices()[1], Vector3(0, 1, 0));  // its only bone is gone: it stays on the part
  EXPECT_EQ(baked.Vertices()[2], Vector3(1, 6, 0));  // only bone A's half remains, taken as the whole
}

}  // namespace
}  // namespace engine
