/*
 * Checks the merging of several skinned parts into one skinned mesh on the rig's root: which parts
 * take part, how vertices, sub-meshes and bones are ordered, and what remains after a refusal. A
 * test builds bones, materials and parts through CombinerRig, may alter them, and then calls
 * Execute, which takes the pose as it is at that moment. A successful merge disables the source
 * parts and happens once; a refused one leaves the rig untouched. The last test calls the bone
 * index remapping directly, without a rig.
 */
#include "chara/lighting/SkinnedMeshCombiner.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>

#include "engine/math/Quaternion.h"
#include "tests/chara/lighting/CombinerFixture.h"
#include "tests/support/EngineTest.h"
#include "tests/support/GoldenFile.h"

namespace {

using chara_lighting_testing::CombinerRig;
using engine::Vector3;

class SkinnedMeshCombinerTest : public engine::testing::EngineTest {
 protected:
  // body and face share one material; the costume has two, the first one new.
  struct ThreeParts {
    // The order of these members matters: initialisers run from top to bottom, so the rig must
    // come before the bones and materials, and those before the parts that use them.
    CombinerRig rig;
    engine::Transform* hips = rig.Bone("joint_Hips", {0, 1, 0});
    engine::Transform* head = rig.Bone("joint_Head", {0, 2, 0}, hips);
    engine::Transform* arm = rig.Bone("joint_Arm", {1, 1.5F, 0}, hips);
    engine::Material* skin = rig.Material("skin");
    engine::Material* cloth = rig.Material("cloth");
    engine::SkinnedMeshRenderer* body = rig.Part("body", 3, {skin}, {hips, arm});
    // The face lists head first and hips second, while the body lists hips first. Local bone index
    // 0 therefore means a different bone in each part, so the weights cannot be copied without
    // remapping.
    engine::SkinnedMeshRenderer* face = rig.Part("face", 3, {skin}, {head, hips}, {0, 2, 0});
    // The costume names its materials in the opposite order to the merged mesh, where skin comes
    // first because the body brought it in first.
    engine::SkinnedMeshRenderer* costume = rig.Part("costume", 4, {cloth, skin}, {arm}, {1, 1, 0});
  };
};

// Writes the merged mesh as text with fixed decimals, so tiny rounding differences mostly vanish
// and a changed line shows what moved. It needs a renderer with a mesh, one material per sub-mesh
// and one bind pose per bone, because it indexes these lists side by side.
std::string Dump(const engine::SkinnedMeshRenderer& renderer) {
  const engine::Mesh& mesh = *renderer.SharedMesh();
  std::ostringstream out;
  // snprintf cuts a line that does not fit instead of writing past the buffer, so a very long bone
  // name would lose the end of its line.
  char line[200];
  out << "mesh " << mesh.Name() << " vertices " << mesh.VertexCount() << " submeshes " << mesh.SubMeshCount() << "\n";
  for (std::size_t i = 0; i < mesh.VertexCount(); ++i) {
    const Vector3& p = mesh.Vertices()[i];
    const Vector3& n = mesh.Normals()[i];
    const engine::BoneWeight& w = mesh.BoneWeights()[i];
    // Only the first bone and its weight are printed. A change in the other three influences would
    // not show in the recorded text.
    std::snprintf(line, sizeof line, "v%zu p(%.4f %.4f %.4f) n(%.4f %.4f %.4f) uv(%.2f %.2f) bone %d w %.2f\n", i,
                  static_cast<double>(p.x), static_cast<double>(p.y), static_cast<double>(p.z), static_cast<double>(n.x),
                  static_cast<double>(n.y), static_cast<double>(n.z), static_cast<double>(mesh.Uv()[i].x),
                  static_cast<double>(mesh.Uv()[i].y), w.boneIndex0, static_cast<double>(w.weight0));
    out << line;
  }
  for (int s = 0; s < mesh.SubMeshCount(); ++s) {
    out << "submesh " << s << " material " << renderer.SharedMaterials()[static_cast<std::size_t>(s)]->Name() << ":";
    for (const std::int32_t index : mesh.GetTriangles(s)) out << " " << index;
    out << "\n";
  }
  const std::vector<engine::Transform*> bones = renderer.Bones();
  for (std::size_t b = 0; b < bones.size(); ++b) {
    // The fourth column of the matrix holds the translation. The rotation part is left out, so the
    // record does not cover it.
    const engine::Matrix4x4& m = mesh.Bindposes()[b];
    std::snprintf(line, sizeof line, "bone %zu %s bind translation (%.4f %.4f %.4f)\n", b,
                  bones[b]->GetSceneObject()->Name().c_str(), static_cast<double>(m.m03), static_cast<double>(m.m13),
                  static_cast<double>(m.m23));
    out << line;
  }
  return out.str();
}

TEST_F(SkinnedMeshCombinerTest, ThreePartsMergeIntoTheRecordedMesh) {
  ThreeParts parts;
  parts.arm->SetLocalRotation(engine::Quaternion::Euler(0, 0, 90));  // the current pose, not the bind pose
  // With the root at the origin, a merge that ignored the root's transform would look the same as
  // a correct one; moving it brings that transform into play.
  parts.rig.root->GetTransform()->SetPosition({0, 0, 5});
  // Posing and moving must come before this call, since the merge reads the current transforms and
  // does not follow later changes.
  parts.rig.Combiner()->Execute();
  engine::testing::ExpectGoldenFile(Dump(*parts.rig.Combiner()->objRenderer.Get()),
                                    std::string(GAME_SOURCE_DIR) + "/tests/chara/data/combined_three_parts.golden.txt");
}

TEST_F(SkinnedMeshCombinerTest, OneSubMeshPerMaterialWithAPartOfTwoMaterialsInBoth) {
  ThreeParts parts;
  auto* combiner = parts.rig.Combiner();
  combiner->Execute();
  ASSERT_TRUE(combiner->objRenderer);
  engine::SkinnedMeshRenderer* merged = combiner->objRenderer.Get();
  const engine::Mesh* mesh = merged->SharedMesh();
  EXPECT_EQ(mesh->Name(), "Combined Mesh");
  // The index format is 32 bits wide even for this small mesh, so it does not depend on the vertex
  // count.
  EXPECT_EQ(mesh->GetIndexFormat(), engine::IndexFormat::UInt32);
  EXPECT_EQ(mesh->SubMeshCount(), 2);
  // A part goes in whole once for each of its materials, unused vertices included: 3 + 3 + 4 + 4 =
  // 14.
  EXPECT_EQ(mesh->VertexCount(), 3u + 3u + 4u + 4u);  // the costume twice
  EXPECT_EQ(mesh->BoneWeights().size(), mesh->VertexCount());
  EXPECT_EQ(merged->SharedMaterials(), (std::vector<engine::Material*>{parts.skin, parts.cloth}));
  // skin: body (0-2), face (3-5), the costume's second sub-mesh (6-9); cloth: its first (10-13).
  EXPECT_EQ(mesh->GetTriangles(0), (std::vector<std::int32_t>{0, 1, 2, 3, 4, 5, 6, 8, 9}));
  // The costume's second copy starts at vertex 10, so its local triangle 0 1 2 becomes 10 11 12.
  // In the skin sub-mesh its local triangle 0 2 3, shifted by 6, became 6 8 9.
  EXPECT_EQ(mesh->GetTriangles(1), (std::vector<std::int32_t>{10, 11, 12}));
  EXPECT_TRUE(merged->Enabled());
  EXPECT_EQ(merged->GetSceneObject(), parts.rig.root);
  // The parts must be switched off, or they would be drawn a second time on top of the merged
  // mesh.
  for (auto* part : {parts.body, parts.face, parts.costume}) EXPECT_FALSE(part->Enabled()) << part->Name();
  EXPECT_TRUE(combiner->merged);
}

TEST_F(SkinnedMeshCombinerTest, ASharedBoneAppearsOnceAndBothPartsWeightsPointAtIt) {
  ThreeParts parts;
  parts.rig.Combiner()->Execute();
  const engine::SkinnedMeshRenderer* merged = parts.rig.Combiner()->objRenderer.Get();
  // Bones are listed in the order they are first met: the body brings hips and arm, the face adds
  // only head as number 2, and the costume's arm is already there.
  EXPECT_EQ(merged->Bones(), (std::vector<engine::Transform*>{parts.hips, parts.arm, parts.head}));
  const engine::Mesh* mesh = merged->SharedMesh();
  ASSERT_EQ(mesh->Bindposes().size(), 3u);
  // A bind pose takes a vertex from the root's space to the world and from there into the bone's
  // space, because the merged vertices are stored relative to the root and not to their former
  // part.
  EXPECT_EQ(mesh->Bindposes()[2], parts.head->WorldToLocalMatrix() * parts.rig.root->GetTransform()->LocalToWorldMatrix());
  // body vertex 0 is bound to its bone 0 (hips); face vertex 1 to its bone 1 (hips as well).
  EXPECT_EQ(mesh->BoneWeights()[0].boneIndex0, 0);
  // Three body vertices come first, so merged vertex 4 is face vertex 1. Its local bone 1 must
  // become 0, the shared place of the hips.
  EXPECT_EQ(mesh->BoneWeights()[4].boneIndex0, 0);
  EXPECT_EQ(mesh->BoneWeights()[3].boneIndex0, 2);  // face vertex 0: head
}

TEST_F(SkinnedMeshCombinerTest, PartsThatDoNotQualifyAreLeftOutAndShowNothing) {
  CombinerRig rig;
  engine::Transform* bone = rig.Bone("joint", {0, 0, 0});
  engine::Material* m = rig.Material("m");
  // The parts have 3, 5, 7 and 9 vertices, so a wrong total hints at what slipped in: 8, for
  // example, would mean the disabled one was merged too.
  auto* good = rig.Part("good", 3, {m}, {bone});
  auto* disabled = rig.Part("disabled", 5, {m}, {bone});
  disabled->SetEnabled(false);
  auto* inactive = rig.Part("inactive", 7, {m}, {bone});
  inactive->GetSceneObject()->SetActive(false);
  auto* meshless = rig.Part("meshless", 9, {m}, {bone});
  meshless->SetSharedMesh(nullptr);
  rig.Combiner()->Execute();
  ASSERT_NE(rig.Merged(), nullptr);
  EXPECT_EQ(rig.Merged()->VertexCount(), 3u);
  EXPECT_FALSE(good->Enabled());
  EXPECT_FALSE(disabled->Enabled());
  EXPECT_FALSE(meshless->Enabled());
  // The inactive part is checked through its object, which must stay inactive; nothing is said
  // about its renderer's own enabled flag.
  EXPECT_FALSE(inactive->GetSceneObject()->ActiveInHierarchy());
}

TEST_F(SkinnedMeshCombinerTest, WithoutAnyPartTheRootStillGetsAnEmptyEnabledMesh) {
  CombinerRig rig;
  rig.Combiner()->Execute();
  // An empty merge still yields a mesh and a renderer, so a null renderer cannot be used to
  // recognise that there was nothing to merge.
  ASSERT_NE(rig.Merged(), nullptr);
  EXPECT_EQ(rig.Merged()->VertexCount(), 0u);
  EXPECT_EQ(rig.Merged()->SubMeshCount(), 0);
  EXPECT_TRUE(rig.Combiner()->objRenderer->Enabled());
  EXPECT_TRUE(rig.Combiner()->objRenderer->Bones().empty());
}

TEST_F(SkinnedMeshCombinerTest, ASecondExecuteAndTheStartChangeNothing) {
  ThreeParts parts;
  auto* combiner = parts.rig.Combiner();
  combiner->Execute();
  const engine::Mesh* first = parts.rig.Merged();
  // The body is switched on by hand. If a later call merged again, it would be disabled once more
  // and the last check would notice.
  parts.body->SetEnabled(true);
  combiner->Execute();
  Step();  // Start runs Execute once more
  EXPECT_EQ(parts.rig.Merged(), first);
  // Execute is reached three times, twice from here and once from Start, but only the call that
  // did the work is counted.
  EXPECT_EQ(combiner->executeCount, 1);
  EXPECT_TRUE(parts.body->Enabled());
}

TEST_F(SkinnedMeshCombinerTest, AnAddedRendererTakesTheFlagsAndAnExistingOneIsReusedAsItIs) {
  {
    // The inner scope ends this rig's life before the world is reset for the second half.
    CombinerRig rig;
    auto* combiner = rig.Combiner();
    combiner->castShadows = false;
    combiner->receiveShadows = true;
    combiner->useLightProbes = true;
    combiner->skinnedMotionVectors = true;
    combiner->Execute();
    const engine::SkinnedMeshRenderer* added = combiner->objRenderer.Get();
    EXPECT_TRUE(added->UpdateWhenOffscreen());
    EXPECT_TRUE(added->SkinnedMotionVectors());
    EXPECT_EQ(added->GetLightProbeUsage(), engine::LightProbeUsage::BlendProbes);
    EXPECT_EQ(added->GetReflectionProbeUsage(), engine::ReflectionProbeUsage::Off);
    EXPECT_EQ(added->ShadowCasting(), engine::ShadowCastingMode::Off);
    EXPECT_TRUE(added->ReceiveShadows());
    // The renderer is told to produce no motion vectors even though skinnedMotionVectors was
    // requested; the two settings are independent.
    EXPECT_EQ(added->GetMotionVectorGenerationMode(), engine::MotionVectorGenerationMode::ForceNoMotion);
  }
  engine::World::Reset();
  CombinerRig rig;
  auto* own = rig.root->AddComponent<engine::SkinnedMeshRenderer>();
  own->SetEnabled(false);
  rig.Combiner()->castShadows = false;
  rig.Combiner()->Execute();
  EXPECT_EQ(rig.Combiner()->objRenderer.Get(), own);
  EXPECT_TRUE(own->Enabled());
  // A renderer that was already on the root is only enabled and given the mesh. The combiner's
  // flags do not reach it, so castShadows = false leaves its casting mode On.
  EXPECT_FALSE(own->UpdateWhenOffscreen());
  EXPECT_EQ(own->ShadowCasting(), engine::ShadowCastingMode::On);
}

TEST_F(SkinnedMeshCombinerTest, APartAtUniformScaleTwoKeepsItsSnapshotPositions) {
  CombinerRig rig;
  engine::Transform* bone = rig.Bone("joint", {0, 0, 0});
  auto* part = rig.Part("scaled", 3, {rig.Material("m")}, {bone}, {1, 2, 3});
  // A scale other than 1 reveals a merge that applies it twice or takes it out, which a scale of 1
  // would hide.
  part->GetSceneObject()->GetTransform()->SetLocalScale({2, 2, 2});
  engine::Mesh snapshot;
  // The snapshot is baked before Execute, so it shows the part as the merge finds it. The
  // comparison is exact, with no tolerance.
  part->BakeMesh(snapshot);
  rig.Combiner()->Execute();
  EXPECT_EQ(rig.Merged()->Vertices(), snapshot.Vertices());
}

TEST_F(SkinnedMeshCombinerTest, IndicesPast65535VerticesPointAtTheirVertices) {
  CombinerRig rig;
  engine::Transform* bone = rig.Bone("joint", {0, 0, 0});
  engine::Material* m = rig.Material("m");
  rig.Part("small", 10, {m}, {bone});
  auto* big = rig.Part("big", 70000, {m}, {bone});
  // The small part comes first with 10 vertices, so 69997 becomes 70007. Kept in 16 bits, that
  // index would wrap to 70007 - 65536 = 4471 and point at a different vertex.
  big->SharedMesh()->SetTriangles({69997, 69998, 69999}, 0);
  rig.Combiner()->Execute();
  ASSERT_NE(rig.Merged(), nullptr);
  EXPECT_EQ(rig.Merged()->GetTriangles(0), (std::vector<std::int32_t>{0, 1, 2, 70007, 70008, 70009}));
  // A vertex's x equals its number within the part, so 69999 at place 70009 confirms that vertices
  // and indices were shifted by the same 10.
  EXPECT_EQ(rig.Merged()->Vertices()[70009], Vector3(69999, 0.5F, 0));
}

// Either fault stops the merge before anything is applied.
TEST_F(SkinnedMeshCombinerTest, ADuplicateBoneNameOrAWeightOutsideThePartsBonesMergesNothing) {
  struct Case {
    const char* name;
    bool duplicateName;
  };
  for (const Case c : {Case{"duplicate bone name", true}, Case{"weight past the bones", false}}) {
    SCOPED_TRACE(c.name);
    // Both cases run within one test, so the objects of the first must be gone before the second
    // builds its rig.
    engine::World::Reset();
    CombinerRig rig;
    engine::Transform* a = rig.Bone("joint", {0, 0, 0});
    // Bones are matched by name when weights are remapped, so two different bones called "joint"
    // cannot be told apart and the merge has to be refused.
    engine::Transform* b = rig.Bone(c.duplicateName ? "joint" : "other", {0, 1, 0});
    engine::Material* m = rig.Material("m");
    auto* first = rig.Part("first", 3, {m}, {a});
    auto* second = rig.Part("second", 3, {m}, {b});
    if (!c.duplicateName) {
      // This is a copy of the weights, so the change takes effect only once it is set back on the
      // mesh.
      std::vector<engine::BoneWeight> weights = second->SharedMesh()->BoneWeights();
      // The part has a single bone, which makes 0 the only valid index. The stray 5 sits in the
      // third slot, so checking just the first influence would miss it.
      weights[1].boneIndex2 = 5;
      second->SharedMesh()->SetBoneWeights(weights);
    }
    auto* combiner = rig.Combiner();
    combiner->Execute();
    EXPECT_FALSE(combiner->objRenderer);
    EXPECT_FALSE(combiner->merged);
    EXPECT_FALSE(combiner->LastFailure().empty());
    // No renderer may be left on the root. Together with the parts still being enabled, this shows
    // that the character keeps its former look after a refusal.
    EXPECT_EQ(rig.root->GetComponent<engine::SkinnedMeshRenderer>(), nullptr);
    EXPECT_TRUE(first->Enabled());
    EXPECT_TRUE(second->Enabled());
  }
}

TEST_F(SkinnedMeshCombinerTest, DestroyingTheComponentDestroysTheMergedMesh) {
  ThreeParts parts;
  auto* combiner = parts.rig.Combiner();
  combiner->Execute();
  // The reference turns false when the mesh is destroyed, so it can be tested afterwards, where a
  // plain pointer would dangle.
  engine::Ref<engine::Mesh> mesh = parts.rig.Merged();
  ASSERT_TRUE(mesh);
  engine::DestroyImmediate(combiner);
  EXPECT_FALSE(mesh);
}

}  // namespace

namespace {

// This test has no fixture, so it resets the world itself before creating objects and again at the
// end.
TEST(SkinnedMeshCombinerIndexesTest, AllFourIndicesAreRemappedByBoneNameAndAStrayOneRefused) {
  engine::World::Reset();
  engine::SceneObject* a = engine::SceneObject::Create("a");
  engine::SceneObject* b = engine::SceneObject::Create("b");
  // The target places 7 and 3 differ from the list positions 0 and 1, so an index passed through
  // unchanged cannot look right. Local index 0 leads to "a" and then 7, and local index 1 to "b"
  // and then 3.
  const Chara::Lighting::SkinnedMeshCombiner::BoneTable table{{"a", 7}, {"b", 3}};
  engine::BoneWeight w;
  w.weight0 = 0.75F;
  w.weight1 = 0.25F;
  w.boneIndex1 = 1;  // indices 2 and 3 are 0 with zero weight: remapped all the same
  const auto remapped = Chara::Lighting::SkinnedMeshCombiner::recalculateIndexes(
      w, table, {a->GetTransform(), b->GetTransform()});
  ASSERT_TRUE(remapped);
  EXPECT_EQ(remapped->boneIndex0, 7);
  EXPECT_EQ(remapped->boneIndex1, 3);
  EXPECT_EQ(remapped->boneIndex2, 7);
  EXPECT_EQ(remapped->weight0, 0.75F);
  // With two bones, 2 is the first index out of range. It is refused even though this influence
  // has zero weight, so unused slots must hold valid indices too.
  w.boneIndex3 = 2;
  EXPECT_FALSE(Chara::Lighting::SkinnedMeshCombiner::recalculateIndexes(w, table, {a->GetTransform(), b->GetTransform()}));
  engine::World::Reset();
}

}  // namespace
