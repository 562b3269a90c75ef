/*
 * Builds small bone rigs in memory and checks the SpringBoneSetup calls that prepare a character
 * for spring simulation: creating, orienting, centring and destroying pivots, choosing bones,
 * linking neighbouring chains and filling a manager. Some calls take a single bone, others take a
 * root and search below it. Their results land in fields of the bones (pivotNode, angle limits,
 * lengthLimitTargets) or in the manager's list, so the tests read those fields back. Nodes are
 * given positions but no rotations, which lets a local offset double as a world direction in the
 * expected values.
 */
#include <gtest/gtest.h>

#include "chara/dynamics/SpringBone.h"
#include "chara/dynamics/SpringBonePivot.h"
#include "chara/dynamics/SpringBoneSetup.h"
#include "chara/dynamics/SpringManager.h"
#include "chara/dynamics/SpringPanelCollider.h"
#include "engine/rendering/Mesh.h"
#include "engine/rendering/MeshRenderer.h"
#include "engine/rendering/SkinnedMeshRenderer.h"
#include "tests/chara/RigFixture.h"

namespace {

using chara_testing::Near;
using Corvel::SpringBone;
using Corvel::SpringBoneSetup;
using engine::SceneObject;
using engine::Transform;
using engine::Vector3;

// Adds skinned meshes to the shared rig fixture, because the pivot code takes its directions from
// vertex normals and its list of protected bones from the renderers.
class SpringPivotNodesTest : public chara_testing::RigTest {
 protected:
  // A skinned mesh under `parent` with the given vertices and normals.
  engine::SkinnedMeshRenderer* Skin(SceneObject* parent, std::vector<Vector3> vertices, std::vector<Vector3> normals,
                                    std::vector<Transform*> bones = {}) {
    // Empty vertices or normals are accepted: some tests need a renderer only for its bone list,
    // or a mesh that has positions and no normals.
    auto mesh = std::make_unique<engine::Mesh>("skin");
    mesh->SetVertices(std::move(vertices));
    mesh->SetNormals(std::move(normals));
    auto* renderer = Node("body", parent)->AddComponent<engine::SkinnedMeshRenderer>();
    renderer->SetSharedMesh(mesh.get());
    renderer->SetBones(bones);
    // The renderer was handed a raw pointer, so ownership moves into the fixture; otherwise the
    // mesh would die when this helper returns. Moving the unique_ptr does not change the mesh's
    // address.
    meshes.push_back(std::move(mesh));
    return renderer;
  }

  // Owns the meshes whose raw pointers the renderers hold, for as long as the test object lives.
  std::vector<std::unique_ptr<engine::Mesh>> meshes;
};

// Limits count as unset when both ends lie strictly between -0.5 and 0.5. From -0.2..0.3 the Y
// range opens to -20..20 and the Z range to 0..20, while -0.5..0.5 and -30..10 stay as they are.
// In each case the limits also become active.
TEST_F(SpringPivotNodesTest, CreatingAPivotOpensNearZeroLimitsAndReplacesASafeOldPivot) {
  struct Case {
    float min, max;
    float yMin, yMax, zMin, zMax;
  };
  const Case cases[] = {
      {-0.2F, 0.3F, -20, 20, 0, 20},
      {-0.5F, 0.5F, -0.5F, 0.5F, -0.5F, 0.5F},  // the bounds are exclusive
      {-30, 10, -30, 10, -30, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.min);
    SceneObject* chara = Node("chara");
    SceneObject* parent = Node("hair", chara, Vector3(0, 1, 0));
    SceneObject* boneObject = Node("j_hair", parent, Vector3(0.2F, 0, 0));
    Node("j_hair_tip", boneObject, Vector3(0.1F, 0, 0));
    // The old pivot is a childless sibling of the bone with nothing but the marker on it, which is
    // what allows it to be replaced.
    SceneObject* old = Node("j_hair_OLD_PIVOT", parent);
    old->AddComponent<Corvel::SpringBonePivot>();  // one the set-up made before
    auto* bone = boneObject->AddComponent<SpringBone>();
    bone->pivotNode = old->GetTransform();
    bone->yAngleLimits = {false, c.min, c.max};
    bone->zAngleLimits = {false, c.min, c.max};

    // A Ref turns false once its object is destroyed, so the check below never has to touch the
    // dangling raw pointer.
    engine::Ref<SceneObject> oldRef(old);
    SceneObject* pivot = SpringBoneSetup::CreateSpringPivotNode(*bone);
    EXPECT_FALSE(oldRef);
    EXPECT_EQ(pivot->Name(), "j_hair_Pivot");
    EXPECT_EQ(pivot->GetTransform()->Parent(), parent->GetTransform());
    EXPECT_TRUE(pivot->GetComponent<Corvel::SpringBonePivot>());
    // The pivot is a sibling of the bone, not its child, yet sits at the same world position.
    EXPECT_TRUE(Near(pivot->GetTransform()->Position(), boneObject->GetTransform()->Position()));
    EXPECT_EQ(bone->pivotNode.Get(), pivot->GetTransform());
    EXPECT_TRUE(bone->yAngleLimits.active);
    EXPECT_TRUE(bone->zAngleLimits.active);
    EXPECT_FLOAT_EQ(bone->yAngleLimits.min, c.yMin);
    EXPECT_FLOAT_EQ(bone->yAngleLimits.max, c.yMax);
    EXPECT_FLOAT_EQ(bone->zAngleLimits.min, c.zMin);
    EXPECT_FLOAT_EQ(bone->zAngleLimits.max, c.zMax);
    // Each case reuses the same node names, so the whole hierarchy goes before the next one is
    // built.
    engine::DestroyImmediate(chara);
  }
}

// Only what the set-up made, by its marker, and nothing has been put on since.
TEST_F(SpringPivotNodesTest, OnlyLonelyBareMarkedNodesAreSafeToDestroy) {
  // The first node has the marker and nothing else. Each later one breaks the rule in its own way:
  // no marker, an added collider, a child, a renderer, or use as a skin bone. A name containing
  // "pivot" neither helps nor harms.
  SceneObject* chara = Node("chara");
  SceneObject* marked = Node("anything", chara);
  marked->AddComponent<Corvel::SpringBonePivot>();
  SceneObject* named = Node("Hair_PIVOT", chara);  // a pivot's name without the marker
  SceneObject* holding = Node("j_hair_Pivot", chara);
  holding->AddComponent<Corvel::SpringBonePivot>();
  holding->AddComponent<Corvel::SpringPanelCollider>();
  SceneObject* plain = Node("hair_node", chara);
  SceneObject* parent = Node("x_pivot", chara);
  parent->AddComponent<Corvel::SpringBonePivot>();
  Node("child", parent);
  SceneObject* drawn = Node("y_pivot", chara);
  drawn->AddComponent<Corvel::SpringBonePivot>();
  drawn->AddComponent<engine::MeshRenderer>();
  SceneObject* skinBone = Node("z_pivot", chara);
  skinBone->AddComponent<Corvel::SpringBonePivot>();
  // The skin bones are passed in by the caller; this node is bare and marked, and only its
  // presence in the list protects it.
  const std::vector<Transform*> skin{skinBone->GetTransform()};

  EXPECT_TRUE(SpringBoneSetup::IsPivotProbablySafeToDestroy(marked->GetTransform(), skin));
  EXPECT_FALSE(SpringBoneSetup::IsPivotProbablySafeToDestroy(named->GetTransform(), skin));
  EXPECT_FALSE(SpringBoneSetup::IsPivotProbablySafeToDestroy(holding->GetTransform(), skin));
  EXPECT_FALSE(SpringBoneSetup::IsPivotProbablySafeToDestroy(plain->GetTransform(), skin));
  EXPECT_FALSE(SpringBoneSetup::IsPivotProbablySafeToDestroy(parent->GetTransform(), skin));
  EXPECT_FALSE(SpringBoneSetup::IsPivotProbablySafeToDestroy(drawn->GetTransform(), skin));
  EXPECT_FALSE(SpringBoneSetup::IsPivotProbablySafeToDestroy(skinBone->GetTransform(), skin));
  // A bone without a pivot can be asked about too: null answers false.
  EXPECT_FALSE(SpringBoneSetup::IsPivotProbablySafeToDestroy(nullptr, skin));
}

// Two bones point to one pivot, so destruction has to cope with meeting the same object twice. The
// second pivot is just as bare and marked, but a renderer under the same root uses it as a bone,
// so it stays and its spring bone keeps the reference.
TEST_F(SpringPivotNodesTest, DestroyPivotObjectsRemovesSharedSafePivotsOnceAndKeepsSkinBones) {
  SceneObject* chara = Node("chara");
  SceneObject* shared = Node("shared_pivot", chara);
  shared->AddComponent<Corvel::SpringBonePivot>();
  SceneObject* skinPivot = Node("skin_pivot", chara);
  skinPivot->AddComponent<Corvel::SpringBonePivot>();
  Skin(chara, {}, {}, {skinPivot->GetTransform()});
  for (const char* name : {"j_a", "j_b"}) {
    auto* bone = Node(name, chara)->AddComponent<SpringBone>();
    bone->pivotNode = shared->GetTransform();
  }
  auto* skinned = Node("j_c", chara)->AddComponent<SpringBone>();
  skinned->pivotNode = skinPivot->GetTransform();
  engine::Ref<SceneObject> sharedRef(shared);

  // Only the root is passed, so the protected skin bones have to be gathered from the renderers
  // below it.
  SpringBoneSetup::DestroyPivotObjects(chara);
  EXPECT_FALSE(sharedRef);
  EXPECT_TRUE(engine::IsAlive(skinPivot));
  EXPECT_EQ(skinned->pivotNode.Get(), skinPivot->GetTransform());
}

// When the surface normal runs along the bone it cannot define a side, so the direction query
// returns false and the rotation uses a substitute: up for the horizontal bone, +Z for the
// vertical one.
TEST_F(SpringPivotNodesTest, PivotRotationFallsBackWhenTheSkinGivesNoSide) {
  // No meshes: the normal is straight up, parallel to a vertical bone.
  EXPECT_TRUE(Near(SpringBoneSetup::FindClosestMeshNormalToPoint(Node("empty"), Vector3::zero), Vector3(0, 1, 0)));

  struct Case {
    const char* what;
    Vector3 tipOffset;
    Vector3 meshNormal;
    Vector3 side;  // expected fall-back side direction
  };
  const Case cases[] = {
      {"normal along the bone, on the axis", Vector3(1, 0, 0), Vector3(1, 0, 0), Vector3(0, 1, 0)},
      {"vertical bone without a surface", Vector3(0, 1, 0), Vector3(0, 1, 0), Vector3(0, 0, 1)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SceneObject* chara = Node("chara");
    SceneObject* boneObject = Node("j_bone", chara, Vector3(0, 1, 0));
    Node("j_tip", boneObject, c.tipOffset);
    // The only vertex lies exactly on the bone, so its normal is sure to be the one picked.
    Skin(chara, {Vector3(0, 1, 0)}, {c.meshNormal});
    auto* bone = boneObject->AddComponent<SpringBone>();

    Vector3 side;
    EXPECT_FALSE(SpringBoneSetup::TryToGetPivotSideDirection(*bone, c.tipOffset, side));
    const engine::Quaternion rotation = SpringBoneSetup::GetPivotRotation(*bone);
    const Vector3 look = c.tipOffset;
    // For the first case, look (1,0,0) and side (0,1,0) give up (0,0,1). The pivot's axes are the
    // negatives of these three: its X points back from the tip, its Y along -up and its Z along
    // -side.
    const Vector3 up = Vector3::Cross(look, c.side);
    EXPECT_TRUE(Near(rotation * Vector3(1, 0, 0), -look));
    EXPECT_TRUE(Near(rotation * Vector3(0, 1, 0), -up));
    EXPECT_TRUE(Near(rotation * Vector3(0, 0, 1), -c.side));
    engine::DestroyImmediate(chara);
  }
}

// The two calls differ on purpose: TryToGetPivotSideDirection reports the raw side (-1,0,0), and
// GetPivotRotation turns it outwards to (1,0,0) for a bone at x = 1. Since the pivot's Z is minus
// the side, it ends up at (-1,0,0).
TEST_F(SpringPivotNodesTest, TheSkinNormalGivesTheSideAndPointsAwayFromTheAxis) {
  SceneObject* chara = Node("chara");
  SceneObject* boneObject = Node("j_bone", chara, Vector3(1, 1, 0));
  Node("j_tip", boneObject, Vector3(0, -1, 0));  // hanging down
  // The closest vertex faces -x (towards the axis): the side turns to point away from it.
  Skin(chara, {Vector3(5, 5, 5), Vector3(1, 1, 0.1F)}, {Vector3(0, 0, 1), Vector3(-1, 0, 0)});
  auto* bone = boneObject->AddComponent<SpringBone>();
  Vector3 side;
  ASSERT_TRUE(SpringBoneSetup::TryToGetPivotSideDirection(*bone, Vector3(0, -1, 0), side));
  EXPECT_TRUE(Near(side, Vector3(-1, 0, 0)));
  const engine::Quaternion rotation = SpringBoneSetup::GetPivotRotation(*bone);
  EXPECT_TRUE(Near(rotation * Vector3(0, 0, 1), Vector3(-1, 0, 0)));  // minus the flipped side (+x)
  EXPECT_TRUE(Near(rotation * Vector3(1, 0, 0), Vector3(0, 1, 0)));
}

// The search spans the meshes under the root and compares distances. From x = 2.9 the vertex at 3
// wins (0.1 against 0.9), from 2.2 the one at 2 wins (0.2 against 0.8), and from -1 the one at 0.
// The mesh without normals has a vertex exactly at 2.9 and must still not be chosen.
TEST_F(SpringPivotNodesTest, TheClosestVertexOfAllMeshesGivesTheNormal) {
  SceneObject* chara = Node("chara");
  Skin(chara, {Vector3(0, 0, 0), Vector3(2, 0, 0)}, {Vector3(1, 0, 0), Vector3(0, 0, 1)});
  Skin(chara, {Vector3(3, 0, 0)}, {Vector3(0, 1, 0)});
  Skin(chara, {Vector3(2.9F, 0, 0)}, {});  // no normals: skipped
  EXPECT_TRUE(Near(SpringBoneSetup::FindClosestMeshNormalToPoint(chara, Vector3(2.9F, 0, 0)), Vector3(0, 1, 0)));
  EXPECT_TRUE(Near(SpringBoneSetup::FindClosestMeshNormalToPoint(chara, Vector3(2.2F, 0, 0)), Vector3(0, 0, 1)));
  EXPECT_TRUE(Near(SpringBoneSetup::FindClosestMeshNormalToPoint(chara, Vector3(-1, 0, 0)), Vector3(1, 0, 0)));
}

TEST_F(SpringPivotNodesTest, FixingPivotPositionsCentresThemOnTheirBones) {
  SceneObject* chara = Node("chara");
  SceneObject* pivot = Node("p", chara);
  // Both bones share one pivot, so its new place is their mean: (1+3)/2 = 2 and (0+2)/2 = 1.
  for (const Vector3& at : {Vector3(1, 0, 0), Vector3(3, 2, 0)})
    Node("j", chara, at)->AddComponent<SpringBone>()->pivotNode = pivot->GetTransform();
  const auto map = SpringBoneSetup::GetPivotToSpringBoneMap(chara);
  ASSERT_EQ(map.size(), 1u);
  // The map groups by pivot: one entry that lists both bones, rather than one entry per bone.
  EXPECT_EQ(map[0].second.size(), 2u);
  SpringBoneSetup::FixAllPivotNodePositions(chara);
  EXPECT_TRUE(Near(pivot->GetTransform()->Position(), Vector3(2, 1, 0)));
}

// Two ways of choosing bones: GetProbableSpringBones yields only j_hair_01 from this tree, whereas
// the recursive assignment is not bound to such names and gives even the root a bone, as it has
// children.
TEST_F(SpringPivotNodesTest, ProbableSpringBonesAndRecursiveAssignment) {
  SceneObject* chara = Node("chara");
  SceneObject* hair = Node("j_hair_01", chara);
  SceneObject* hairEnd = Node("J_Hair_End", hair);
  Node("j_hair_pivot", chara);
  Node("j_1_katana", chara);
  Node("J_1_SAYA", chara);
  Node("bone_x", chara);
  const auto probable = SpringBoneSetup::GetProbableSpringBones(chara);
  ASSERT_EQ(probable.size(), 1u);
  EXPECT_EQ(probable[0], hair);

  SpringBoneSetup::AssignSpringBonesRecursively(chara->GetTransform());
  EXPECT_TRUE(chara->GetComponent<SpringBone>());
  EXPECT_TRUE(hair->GetComponent<SpringBone>());
  EXPECT_FALSE(hairEnd->GetComponent<SpringBone>());  // a leaf
  // A second run must not stack another component on nodes that already have one.
  SpringBoneSetup::AssignSpringBonesRecursively(chara->GetTransform());
  EXPECT_EQ(chara->GetComponents<SpringBone>().size(), 1u);
}

// A bone's targets are taken one level below its own: a root is linked to the middle nodes of its
// neighbours, and a middle bone to their tips. The order is fixed too, with the neighbour on the
// side vector's side first.
TEST_F(SpringPivotNodesTest, LengthLimitTargetsComeFromTheNearestChainsOnEachSide) {
  SceneObject* chara = Node("chara");
  // Three chains around the vertical axis (at 0, +45 and -45 degrees) and one on the axis.
  const auto chain = [&](const std::string& name, const Vector3& at) {
    SceneObject* root = Node(name, chara, at);
    SceneObject* mid = Node(name + "_mid", root, Vector3(0, -0.1F, 0));
    Node(name + "_tip", mid, Vector3(0, -0.1F, 0));
    root->AddComponent<SpringBone>();
    mid->AddComponent<SpringBone>();
    return root->GetComponent<SpringBone>();
  };
  SpringBone* front = chain("front", Vector3(0, 1, 1));
  SpringBone* left = chain("left", Vector3(0.7071F, 1, 0.7071F));
  SpringBone* right = chain("right", Vector3(-0.7071F, 1, 0.7071F));
  SpringBone* centre = chain("centre", Vector3(0, 1, 0));
  // Only the root bones are passed in; the middle bones get their targets because the call works
  // down the chains.
  SpringBoneSetup::AutoAssignLengthLimitTargets({front, left, right, centre});

  // front's side vector is (-1, 0) in x/z: right lies on that side, left on the other.
  ASSERT_EQ(front->lengthLimitTargets.size(), 2u);
  // Seen from front, right's x offset of -0.7071 times the side's -1 is positive, while left's
  // product is negative.
  EXPECT_EQ(front->lengthLimitTargets[0]->Name(), "right_mid");
  EXPECT_EQ(front->lengthLimitTargets[1]->Name(), "left_mid");
  SpringBone* frontMid = front->GetTransform()->GetChild(0)->GetSceneObject()->GetComponent<SpringBone>();
  ASSERT_EQ(frontMid->lengthLimitTargets.size(), 2u);
  EXPECT_EQ(frontMid->lengthLimitTargets[0]->Name(), "right_tip");
  // The chain on the axis has no neighbours and is nobody's.
  EXPECT_TRUE(centre->lengthLimitTargets.empty());
  for (const auto& target : left->lengthLimitTargets) EXPECT_EQ(target->Name().rfind("centre", 0), std::string::npos);
}

// The deep bone is created first, so a list in creation order would fail; parents' levels must
// come before deeper ones.
TEST_F(SpringPivotNodesTest, BonesAreHandedToTheManagerByDepth) {
  SceneObject* chara = Node("chara");
  SceneObject* deep = Node("a", Node("a0", Node("a00", chara)));
  SceneObject* shallow = Node("b", chara);
  SceneObject* hidden = Node("c", chara);
  auto* deepBone = deep->AddComponent<SpringBone>();
  auto* shallowBone = shallow->AddComponent<SpringBone>();
  hidden->AddComponent<SpringBone>();
  hidden->SetActive(false);
  auto* manager = chara->AddComponent<Corvel::SpringManager>();

  // The flag decides whether inactive objects count: false leaves out the hidden bone and gives
  // two, true below gives three.
  SpringBoneSetup::FindAndAssignSpringBones(manager, false);
  ASSERT_EQ(manager->springBones.size(), 2u);
  EXPECT_EQ(manager->springBones[0].Get(), shallowBone);
  EXPECT_EQ(manager->springBones[1].Get(), deepBone);
  const auto withDepth = SpringBoneSetup::GetSortedSpringBonesWithDepth(chara, true);
  ASSERT_EQ(withDepth.size(), 3u);
  // The root counts as depth 1, so its direct children are at 2 and the bone under a00 and a0 is
  // at 4.
  EXPECT_EQ(withDepth[0].depth, 2);
  EXPECT_EQ(withDepth[2].depth, 4);
}

}  // namespace
