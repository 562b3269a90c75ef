/*
 * Builds meshes of one or two vertices under a root, averages normals where different meshes share
 * a position, and reads the outcome from the same meshes, which are changed in place. Name
 * patterns choose which meshes take part and which only receive a copy. Positions are compared in
 * mesh space, while normals are averaged in world space and turned back for each mesh. A component
 * can store a result and write it back at start, and the last test holds the fast position search
 * to the answer of a plain full scan.
 */
#include "chara/lighting/AverageEdgeNormals.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/SceneObject.h"
#include "engine/math/Quaternion.h"
#include "engine/rendering/MeshFilter.h"
#include "engine/rendering/SkinnedMeshRenderer.h"
#include "tests/support/EngineTest.h"

namespace {

using Corvel::AverageEdgeNormals;
using engine::Vector3;

class AverageEdgeNormalsTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    root_ = engine::SceneObject::Create("Chara");
  }

  engine::SceneObject* root_ = nullptr;
  // Owned one by one on the heap, so pointers returned by Add stay valid when the vector grows.
  std::vector<std::unique_ptr<engine::Mesh>> meshes_;

  // The name goes to both object and mesh; patterns and TransformOf find the part by its object
  // name.
  engine::Mesh* Add(const std::string& name, std::vector<Vector3> vertices, std::vector<Vector3> normals,
                    bool skinned = true) {
    engine::SceneObject* object = engine::SceneObject::Create(name);
    object->GetTransform()->SetParent(root_->GetTransform(), false);
    meshes_.push_back(std::make_unique<engine::Mesh>(name));
    engine::Mesh* mesh = meshes_.back().get();
    mesh->SetVertices(std::move(vertices));
    mesh->SetNormals(std::move(normals));
    // A part holds its mesh in one of two components, and the pattern search has to find either.
    if (skinned)
      object->AddComponent<engine::SkinnedMeshRenderer>()->SetSharedMesh(mesh);
    else
      object->AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
    return mesh;
  }
  engine::Transform* TransformOf(const std::string& name) { return root_->GetTransform()->Find(name); }
};

TEST_F(AverageEdgeNormalsTest, NormalsOfTwoMeshesAtOnePositionAverage) {
  engine::Mesh* head = Add("head", {{0, 1, 0}}, {{1, 0, 0}});
  engine::Mesh* neck = Add("neck", {{0, 1, 0}}, {{0, 1, 0}}, false);
  // One pattern is a regular expression and may match several parts.
  const auto result = AverageEdgeNormals::AverageEdgeVertexNormals(root_, {"head|neck"}, {}, 0.0001F);
  ASSERT_EQ(result.size(), 2u);  // an empty copy list adds nothing
  // (1, 0, 0) + (0, 1, 0) has length 1.4142, so normalizing gives 0.7071 on each axis.
  EXPECT_EQ(head->Normals()[0], Vector3(0.7071068F, 0.7071068F, 0));
  EXPECT_EQ(neck->Normals()[0], Vector3(0.7071068F, 0.7071068F, 0));
  EXPECT_GE(head->UploadCount(), 1);
  EXPECT_TRUE(head->IsReadable());
}

TEST_F(AverageEdgeNormalsTest, NormalsAreAveragedInWorldSpaceAndWrittenBackInEachMeshsOwn) {
  engine::Mesh* head = Add("head", {{0, 1, 0}}, {{1, 0, 0}});
  engine::Mesh* neck = Add("neck", {{0, 1, 0}}, {{1, 0, 0}});
  // The turn also takes the vertex to (-1, 0, 0) in the world, so the two are matched by their
  // positions in mesh space.
  TransformOf("neck")->SetRotation(engine::Quaternion::Euler(0, 0, 90));  // its +x is world +y
  AverageEdgeNormals::AverageEdgeVertexNormals(root_, {"head", "neck"}, {}, 0.0001F);
  EXPECT_EQ(head->Normals()[0], Vector3(0.7071068F, 0.7071068F, 0));
  // The world average (0.707, 0.707, 0) turned back by 90 degrees about z.
  EXPECT_EQ(neck->Normals()[0], Vector3(0.7071068F, -0.7071068F, 0));
}

TEST_F(AverageEdgeNormalsTest, OnlyPositionsSharedBetweenMeshesWithinTheThresholdChange) {
  struct Case {
    const char* name;
    Vector3 otherPosition;
    Vector3 otherNormal;
    // When false, both vertices go into one mesh, which must not count as shared.
    bool otherMeshSeparate;
    Vector3 expected;
  };
  const Case cases[] = {
      {"0.00009 apart is shared", {0.00009F, 0, 0}, {0, 1, 0}, true, Vector3(0.7071068F, 0.7071068F, 0)},
      {"0.00011 apart is not", {0.00011F, 0, 0}, {0, 1, 0}, true, {1, 0, 0}},
      {"opposite normals cancel to zero", {0, 0, 0}, {-1, 0, 0}, true, Vector3::zero},
      {"one mesh alone at a position is left", {0, 0, 0}, {0, 1, 0}, false, {1, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears the previous case's objects. The old root goes with them, so a new one is made before
    // any part is added.
    engine::World::Reset();
    root_ = engine::SceneObject::Create("Chara");
    engine::Mesh* a = c.otherMeshSeparate ? Add("a", {{0, 0, 0}}, {{1, 0, 0}})
                                          : Add("a", {{0, 0, 0}, c.otherPosition}, {{1, 0, 0}, c.otherNormal});
    if (c.otherMeshSeparate) Add("b", {c.otherPosition}, {c.otherNormal});
    AverageEdgeNormals::AverageEdgeVertexNormals(root_, {"^[ab]$"}, {}, 0.0001F);
    // Vertex 0 starts as (1, 0, 0), so that value means it was left alone. Opposite normals sum to
    // zero and must stay zero, not become a division by zero.
    EXPECT_EQ(a->Normals()[0], c.expected);
  }
}

TEST_F(AverageEdgeNormalsTest, CopyTargetsTakeTheAveragedNormalsWhereTheyMatchAndKeepTheirOwnElsewhere) {
  Add("head", {{0, 1, 0}, {5, 5, 5}}, {{1, 0, 0}, {0, 0, 1}});
  Add("neck", {{0, 1, 0}}, {{0, 1, 0}});
  // The second vertex matches no averaged position. The first has a normal that points to world
  // -x, so counting it would cancel the head's +x and leave (0, 1, 0).
  engine::Mesh* outline = Add("Outline", {{0, 1, 0}, {9, 9, 9}}, {{0, 0, -1}, {0, 0, -1}});
  TransformOf("Outline")->SetRotation(engine::Quaternion::Euler(0, 90, 0));
  const auto result = AverageEdgeNormals::AverageEdgeVertexNormals(root_, {"head", "neck"}, {"outline"}, 0.0001F);
  ASSERT_EQ(result.size(), 3u);
  // Copy targets follow the averaged meshes in the result.
  EXPECT_EQ(result[2].mesh.Get(), outline);
  // (0.707, 0.707, 0) in world space, seen from an object turned 90 degrees about y.
  EXPECT_EQ(outline->Normals()[0], Vector3(0, 0.7071068F, 0.7071068F));
  EXPECT_EQ(outline->Normals()[1], Vector3(0, 0, -1));
}

TEST_F(AverageEdgeNormalsTest, TheStoredBakeIsWrittenBackAtStart) {
  engine::Mesh* head = Add("head", {{0, 1, 0}}, {{1, 0, 0}});
  Add("neck", {{0, 1, 0}}, {{0, 1, 0}});
  auto* component = root_->AddComponent<AverageEdgeNormals>();
  component->objectsToAverage = {"head", "neck"};
  // Averages now and stores the result in the component for the next start.
  component->AverageEdgeVertexNormals();
  ASSERT_EQ(component->averagedMeshNormals.size(), 2u);
  head->SetNormals({{0, 0, 1}});  // as if the mesh were loaded afresh
  // The first step runs the component's start, which has to replace the normals just set.
  Step();
  EXPECT_EQ(head->Normals()[0], Vector3(0.7071068F, 0.7071068F, 0));
}

TEST_F(AverageEdgeNormalsTest, StartWithoutAStoredResultChangesNothing) {
  engine::Mesh* head = Add("head", {{0, 1, 0}}, {{1, 0, 0}});
  Add("neck", {{0, 1, 0}}, {{0, 1, 0}});
  // Names alone are not enough: without a stored result, start must not compute one.
  root_->AddComponent<AverageEdgeNormals>()->objectsToAverage = {"head", "neck"};
  Step();
  EXPECT_EQ(head->Normals()[0], Vector3(1, 0, 0));
}

TEST_F(AverageEdgeNormalsTest, PatternsFindSkinnedPartsFirstThenPlainOnesInactiveIncluded) {
  // Added before the skinned part, so the expected order comes from the kind of part and not from
  // the hierarchy.
  Add("body_plain", {{0, 0, 0}}, {{1, 0, 0}}, false);
  Add("body_skin", {{0, 0, 0}}, {{1, 0, 0}});
  TransformOf("body_skin")->GetSceneObject()->SetActive(false);
  Add("hair", {{0, 0, 0}}, {{1, 0, 0}});
  // Upper case against lower-case names: matching ignores case.
  const auto found = AverageEdgeNormals::GetMeshesByPattern(root_, "BODY");
  ASSERT_EQ(found.size(), 2u);
  EXPECT_EQ(found[0].transform->GetSceneObject()->Name(), "body_skin");
  EXPECT_EQ(found[1].transform->GetSceneObject()->Name(), "body_plain");
  EXPECT_TRUE(AverageEdgeNormals::GetMeshesByPattern(root_, "(").empty());  // an invalid expression finds nothing
}

// The shared-position search narrows by sorted x; it must find what the full scan finds.
TEST_F(AverageEdgeNormalsTest, TheSharedPositionSearchFindsWhatTheFullScanFinds) {
  std::vector<AverageEdgeNormals::MeshInfo> infos(3);
  // A fixed seed and wrapping unsigned arithmetic give the same points on every run.
  unsigned seed = 7;
  auto next = [&seed] {
    seed = seed * 1103515245U + 12345U;
    return static_cast<float>((seed >> 16) % 64) * 0.00005F;  // a coarse grid: many near neighbours
  };
  // Values run from 0 to 0.00315 in x, while y is a hundred times smaller, so x mostly decides who
  // is a neighbour.
  for (auto& info : infos)
    for (int i = 0; i < 300; ++i) info.vertices.push_back({next(), next() * 0.01F, 0});
  // NaN compares false with everything, which can upset a sort by x, so the search has to cope
  // with it.
  infos[1].vertices.push_back({std::nanf(""), 0, 0});
  // 0.0001 is two grid steps and 0.00005 one, so many pairs lie right at the limit. Zero and
  // negative thresholds must agree with the scan too, and still find groups.
  for (const float threshold : {0.0001F, 0.00005F, -0.0001F, 0.0F}) {
    SCOPED_TRACE(threshold);
    std::vector<AverageEdgeNormals::VertexInfo> expected;
    for (const auto& info : infos)
      for (const Vector3& p : info.vertices) {
        // One group is formed for each vertex, so a shared position appears once for every vertex
        // there. The search must return the same repeats in the same order.
        auto group = AverageEdgeNormals::FindVerticesWithPosition(infos, p, threshold);
        if (AverageEdgeNormals::IsVertexSharedByMultipleMeshes(group)) expected.push_back(group);
      }
    const auto found = AverageEdgeNormals::GetSharedPositionVertexInfo(infos, threshold);
    // Sizes are asserted because the loops below index both lists together.
    ASSERT_EQ(found.size(), expected.size());
    EXPECT_FALSE(found.empty());
    for (std::size_t g = 0; g < found.size(); ++g) {
      ASSERT_EQ(found[g].meshVertexInfo.size(), expected[g].meshVertexInfo.size()) << g;
      for (std::size_t e = 0; e < found[g].meshVertexInfo.size(); ++e) {
        EXPECT_EQ(found[g].meshVertexInfo[e].meshIndex, expected[g].meshVertexInfo[e].meshIndex);
        EXPECT_EQ(found[g].meshVertexInfo[e].vertexIndex, expected[g].meshVertexInfo[e].vertexIndex);
      }
    }
  }
}

}  // namespace
