/*
 * Writes the spring bones of a small scene as comma-separated text, reads such text back and
 * checks that both directions agree. A readable text first takes down the old bones, their
 * generated pivots and the manager, then builds new ones, looking up bones, pivots and colliders
 * by name. Component pointers taken before a successful read are therefore stale after it, and the
 * tests fetch them again. Older layouts are told apart by the version record and by the shape of
 * the fields. Auto-save puts the same text in a file named after the manager's object, below the
 * process-wide persistent data path.
 */
#include "chara/dynamics/SpringBoneSetup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>

#include "chara/dynamics/SpringBone.h"
#include "chara/dynamics/SpringBonePivot.h"
#include "chara/dynamics/SpringCapsuleCollider.h"
#include "chara/dynamics/SpringColliderSetup.h"
#include "chara/dynamics/SpringManager.h"
#include "chara/dynamics/SpringPanelCollider.h"
#include "chara/dynamics/SpringSphereCollider.h"
#include "engine/Application.h"
#include "engine/Debug.h"
#include "tests/chara/RigFixture.h"
#include "tests/support/BundleFixtures.h"

namespace {

using Corvel::SpringBone;
using Corvel::SpringBoneSetup;
using Corvel::SpringManager;
using engine::SceneObject;
using engine::Vector3;

// What a written text starts with; the version picks the field layout used when it is read.
const std::string kHeader = std::string("version,3\n") + std::string(SpringBoneSetup::kColumnComment) + "\n";

// chara > head > bone_a > bone_b > bone_c, with a sphere collider col_head under head.
class SpringBoneSetupTest : public chara_testing::RigTest {
 protected:
  // Creation order fixes the child order: bone_a is head's first child and col_head its second.
  // Tests that count head's children or fetch one by index rely on this.
  void SetUp() override {
    chara = Node("chara");
    head = Node("head", chara, Vector3(0, 1, 0));
    boneA = Node("bone_a", head, Vector3(0.1F, 0, 0));
    boneB = Node("bone_b", boneA, Vector3(0.1F, 0, 0));
    boneC = Node("bone_c", boneB, Vector3(0.1F, 0, 0));
    colHead = Node("col_head", head);
    sphere = colHead->AddComponent<Corvel::SpringSphereCollider>();
  }

  // Looks the bone up anew on each call, which matters because a read replaces the component on
  // the same object.
  SpringBone* BoneOn(SceneObject* object) const { return object->GetComponent<SpringBone>(); }
  std::vector<SpringBone*> AllBones() const { return chara->GetComponentsInChildren<SpringBone>(true); }

  // The worked example: one bone with a generated pivot, both limits, a target and a collider.
  SpringBone* ExampleBone() {
    // The pivot sits under head, the parent of bone_a. Its SpringBonePivot component marks it as
    // made by the set-up, which allows a read to remove it and make it again.
    SceneObject* pivot = Node("bone_a_Pivot", head);
    pivot->AddComponent<Corvel::SpringBonePivot>();
    pivot->GetTransform()->SetLocalEulerAngles(Vector3(0, 90, 0));
    auto* bone = boneA->AddComponent<SpringBone>();
    bone->radius = 0.05F;
    bone->stiffnessForce = 0.2F;
    bone->dragForce = 0.1F;
    bone->springForce = Vector3(0, -0.01F, 0);
    bone->windInfluence = 1;
    bone->pivotNode = pivot->GetTransform();
    bone->yAngleLimits = {true, -20, 20};
    bone->zAngleLimits = {true, 0, 20};
    bone->angularStiffness = 100;
    bone->lengthLimitTargets = {boneB->GetTransform()};
    bone->maxDistanceRatio = 1.01F;
    bone->sphereColliders = {sphere};
    return bone;
  }

  SceneObject* chara = nullptr;
  SceneObject* head = nullptr;
  SceneObject* boneA = nullptr;
  SceneObject* boneB = nullptr;
  SceneObject* boneC = nullptr;
  SceneObject* colHead = nullptr;
  Corvel::SpringSphereCollider* sphere = nullptr;
};

TEST_F(SpringBoneSetupTest, WritesTheBoneLineAndThePivotSection) {
  ExampleBone();
  // In order: name, radius, stiffness, drag, three force parts, wind, pivot, then a flag, minimum
  // and maximum for the y and z limits, and angular stiffness. After these come the target count
  // 1, the pair bone_b and 1.01, and the collider names. The trailing comma is part of the format
  // and must survive reading.
  EXPECT_EQ(SpringBoneSetup::BuildSpringBoneSetupString(chara),
            kHeader +
                "bone_a,0.05,0.2,0.1,0,-0.01,0,1,bone_a_Pivot,True,-20,20,True,0,20,100,1,bone_b,1.01,col_head,\n"
                "\n[Pivots]\n//PivotName,ParentName,rot x,y,z\nbone_a_Pivot,head,0,90,0,\n");
}

TEST_F(SpringBoneSetupTest, AParentPivotAndEmptyTargetListsWriteNoPivotAndACountOfZero) {
  auto* bone = boneB->AddComponent<SpringBone>();
  // bone_a is the parent of bone_b. A parent used as pivot is written as an empty name, which a
  // read turns back into the parent, so no pivot record is needed.
  bone->pivotNode = boneA->GetTransform();
  bone->lengthLimitTargets = {engine::Ref<engine::Transform>()};  // only empty entries
  const std::string text = SpringBoneSetup::BuildSpringBoneSetupString(chara);
  EXPECT_EQ(text, kHeader + "bone_b,0.05,0.01,0.4,0,-0.0001,0,1,,False,0,0,False,0,0,100,0,\n");
  EXPECT_EQ(text.find("[Pivots]"), std::string::npos);
}

TEST_F(SpringBoneSetupTest, ReadingBackRebuildsTheSameRigAndKeepsTheManagersSettings) {
  ExampleBone();
  auto* second = boneB->AddComponent<SpringBone>();
  second->capsuleColliders = {Node("col_arm", head)->AddComponent<Corvel::SpringCapsuleCollider>()};
  second->panelColliders = {Node("col_skirt", head)->AddComponent<Corvel::SpringPanelCollider>()};
  // The bone lines have no columns for these settings, so the new manager can get them only from
  // the one it replaces.
  auto* manager = chara->AddComponent<SpringManager>();
  manager->automaticUpdates = true;
  manager->simulationFrameRate = 60;
  manager->dynamicRatio = 0.75F;
  manager->gravity = Vector3(0, -5, 0);
  manager->collideWithGround = false;
  manager->groundHeight = 0.25F;

  const std::string written = SpringBoneSetup::BuildSpringBoneSetupString(chara);
  SpringBoneSetup::SetupFromRecordText(chara, chara, written);

  EXPECT_EQ(SpringBoneSetup::BuildSpringBoneSetupString(chara), written);
  ASSERT_EQ(AllBones().size(), 2u);
  auto managers = chara->GetComponentsInChildren<SpringManager>(true);
  ASSERT_EQ(managers.size(), 1u);
  // The old pointer is compared by address alone and must not be followed, as that manager has
  // been replaced.
  EXPECT_NE(managers[0], manager);
  EXPECT_TRUE(managers[0]->automaticUpdates);
  EXPECT_EQ(managers[0]->simulationFrameRate, 60);
  EXPECT_FLOAT_EQ(managers[0]->dynamicRatio, 0.75F);
  EXPECT_FLOAT_EQ(managers[0]->gravity.y, -5);
  EXPECT_FALSE(managers[0]->collideWithGround);
  EXPECT_FLOAT_EQ(managers[0]->groundHeight, 0.25F);
  // The generated pivot was removed and made again, and the bones are handed over by depth.
  ASSERT_EQ(managers[0]->springBones.size(), 2u);
  EXPECT_EQ(managers[0]->springBones[0].Get(), BoneOn(boneA));
  EXPECT_EQ(managers[0]->springBones[1].Get(), BoneOn(boneB));
  EXPECT_EQ(BoneOn(boneA)->pivotNode->Name(), "bone_a_Pivot");
  EXPECT_TRUE(BoneOn(boneA)->pivotNode->GetSceneObject()->GetComponent<Corvel::SpringBonePivot>());
  // A read that made the new pivot without removing the old one would leave six children.
  EXPECT_EQ(head->GetTransform()->ChildCount(), 5);  // bone_a, col_head, col_arm, col_skirt, the pivot
}

// Reading the files back keeps a bone's pivot that the set-up did not make, even one named
// like a generated pivot: a panel collider the bone uses as its pivot, or an unmarked node.
TEST_F(SpringBoneSetupTest, ReadingBackKeepsPivotsTheSetupDidNotMake) {
  struct Case {
    const char* what;
    bool panel;
  };
  const Case cases[] = {{"a panel collider", true}, {"an unmarked node", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Held through a Ref so that the test can ask after the reads whether the node still exists; a
    // raw pointer could not tell.
    const engine::Ref<SceneObject> pivot(Node("bone_a_Pivot", head));
    pivot->GetTransform()->SetLocalEulerAngles(Vector3(0, 90, 0));
    auto* bone = boneA->AddComponent<SpringBone>();
    bone->pivotNode = pivot->GetTransform();
    if (c.panel) bone->panelColliders = {pivot->AddComponent<Corvel::SpringPanelCollider>()};
    const std::string colliderFile = Corvel::SpringColliderSetup::BuildCollisionSetupString(chara);
    const std::string boneFile = SpringBoneSetup::BuildSpringBoneSetupString(chara);
    // Comparing child counts catches a second bone_a_Pivot made beside the kept one, which a
    // lookup by name might hide.
    const int children = head->GetTransform()->ChildCount();

    // Colliders are read before bones because the bone lines refer to them by name. In the other
    // order, the bones would be tied to panel components that the collider read then replaces.
    EXPECT_TRUE(Corvel::SpringColliderSetup::SetupFromRecordText(chara, colliderFile));
    EXPECT_TRUE(SpringBoneSetup::SetupFromRecordText(chara, chara, boneFile));
    ASSERT_TRUE(pivot);
    ASSERT_TRUE(BoneOn(boneA));
    EXPECT_EQ(BoneOn(boneA)->pivotNode.Get(), pivot->GetTransform());
    EXPECT_EQ(BoneOn(boneA)->panelColliders.size(), c.panel ? 1u : 0u);
    EXPECT_EQ(head->GetTransform()->ChildCount(), children);
    EXPECT_EQ(Corvel::SpringColliderSetup::BuildCollisionSetupString(chara), colliderFile);
    EXPECT_EQ(SpringBoneSetup::BuildSpringBoneSetupString(chara), boneFile);
    // Both cases use the same objects and names, so the bone and pivot must go before the next
    // round adds them again.
    engine::DestroyImmediate(BoneOn(boneA));
    engine::DestroyImmediate(pivot.Get());
  }
}

TEST_F(SpringBoneSetupTest, NothingHappensWithoutRootsOrText) {
  ExampleBone();
  const std::string before = SpringBoneSetup::BuildSpringBoneSetupString(chara);
  // Empty text is refused up front; it does not count as a set-up with no bones, which would clear
  // the rig.
  SpringBoneSetup::SetupFromRecordText(chara, chara, "");
  SpringBoneSetup::SetupFromRecordText(nullptr, chara, before);
  SpringBoneSetup::SetupFromRecordText(chara, nullptr, before);
  EXPECT_EQ(SpringBoneSetup::BuildSpringBoneSetupString(chara), before);
}

TEST_F(SpringBoneSetupTest, UnknownRecordsAreSkippedButTheOldSetupIsGone) {
  ExampleBone();
  // This text can be read, so the call succeeds and the old rig is taken down. One record names a
  // bone that is not in the scene and the other has a blank name, so the new manager ends up with
  // no bones.
  EXPECT_TRUE(SpringBoneSetup::SetupFromRecordText(chara, chara, "version,3\nno_such_bone,0.1\n,0.2\n"));
  EXPECT_TRUE(AllBones().empty());
  auto managers = chara->GetComponentsInChildren<SpringManager>(true);
  ASSERT_EQ(managers.size(), 1u);
  EXPECT_TRUE(managers[0]->springBones.empty());
}

// A text that cannot be read is refused before anything is taken down: the bones, their
// pivot and the manager stay, and the log says why.
TEST_F(SpringBoneSetupTest, AnUnreadableTextLeavesTheRigAsItIs) {
  ExampleBone();
  auto* manager = chara->AddComponent<SpringManager>();
  const std::string before = SpringBoneSetup::BuildSpringBoneSetupString(chara);
  // Watches the pivot node itself: a pivot removed and rebuilt would give the same written text
  // but leave this Ref empty.
  const engine::Ref<engine::Transform> pivot(BoneOn(boneA)->pivotNode.Get());
  // A good record for a bone that has no component yet. If any part of a refused text were
  // applied, it would show up on bone_b.
  const std::string lineB = "bone_b,0.05,0.2,0.1,0,0,0,1,,False,0,0,False,0,0,100,0\n";
  struct Case {
    std::string text;
    const char* reason;
  };
  // In the last text the first pivot record is fine and the second lacks one angle: a name, a
  // parent and two angles make 4 items where 5 are needed. One short record refuses the whole
  // text, the good bone line included.
  const Case cases[] = {
      {kHeader + lineB + "[Pivots\nbone_b_Pivot,head,0,0,0\n", "'[Pivots' has no closing ']'"},
      {kHeader + lineB + "[\n", "'[' has no closing ']'"},
      {kHeader + lineB + "\n[Pivots]\nbone_a_Pivot,head,0,90,0\nbone_b_Pivot,head,0,90\n", "'bone_b_Pivot' has 4 items"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // Otherwise a message logged for an earlier case could satisfy the check below.
    engine::Debug::ClearMessages();
    EXPECT_FALSE(SpringBoneSetup::SetupFromRecordText(chara, chara, c.text));
    EXPECT_TRUE(engine::Debug::HasMessage(engine::LogType::Error, c.reason));
    EXPECT_EQ(SpringBoneSetup::BuildSpringBoneSetupString(chara), before);
    // The same pointer shows that the manager was never replaced, which equal text alone would not
    // prove.
    EXPECT_EQ(chara->GetComponent<SpringManager>(), manager);
    EXPECT_TRUE(pivot);
    EXPECT_FALSE(BoneOn(boneB));
  }
}

TEST_F(SpringBoneSetupTest, VersionIsFoundAnywhereAndDefaultsToLegacy) {
  using Records = SpringBoneSetup::SpringBoneRecords;
  const auto parse = [](std::string_view text) {
    return Records::ParseRecords(Corvel::TextRecordParsing::ParseTextRecordsFromText(text, "\t,", "//"));
  };
  const Records none = parse("bone_a,1\n[Pivots]\np,head,0,0,0\n");
  EXPECT_EQ(none.Version(), 1);
  ASSERT_EQ(none.BoneRecords().size(), 1u);
  ASSERT_EQ(none.PivotRecords().size(), 1u);

  // Both the section name and the version key match with case ignored, and the version record is
  // found even inside the pivot section.
  const Records late = parse("bone_a,1\n[pivots]\nVERSION,2\np,head,0,0,0\n[Other]\nq,head,0,0,0\n");
  EXPECT_EQ(late.Version(), 2);
  EXPECT_EQ(late.BoneRecords().size(), 1u);
  ASSERT_EQ(late.PivotRecords().size(), 1u);  // the version record and the next section are left out
  EXPECT_EQ(late.PivotRecords()[0].GetString(0), "p");

  // A version that is not a number falls back to 1, yet its line is still not taken for a bone.
  EXPECT_EQ(parse("version,x\nbone_a,1\n").Version(), 1);
  EXPECT_EQ(parse("version,x\nbone_a,1\n").BoneRecords().size(), 1u);
}

TEST_F(SpringBoneSetupTest, LegacyFieldIndicesFollowTheWindAndCountColumns) {
  struct Case {
    const char* line;
    int angle, lengthStart, lengthCount, colliderStart;
  };
  // Fields count from 0, and the angle index points at the pivot name with the limits right after
  // it. In the first line that is 8, the count sits at 15, targets start at 16 and two pairs take
  // four fields, so colliders start at 20. The layout has to be told from the values: a number in
  // field 7 is the wind, a name there is the pivot, and a whole number after the limits is the
  // count.
  const Case cases[] = {
      // wind column, count 2
      {"b,1,2,3,4,5,6,0.5,piv,True,1,2,True,3,4,2,t1,1.2,t2,1.3,col", 8, 16, 2, 20},
      // no wind column: everything one place left; a count
      {"b,1,2,3,4,5,6,piv,True,1,2,True,3,4,1,t1,1.2,col", 7, 15, 1, 17},
      // no count: exactly one pair, colliders after it
      {"b,1,2,3,4,5,6,0.5,piv,True,1,2,True,3,4,t1,1.2,col", 8, 15, 1, 17},
      {"b,1,2,3,4,5,6,piv,True,1,2,True,3,4,t1,1.2,col", 7, 14, 1, 16},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const auto records = Corvel::TextRecordParsing::ParseTextRecordsFromText(c.line, "\t,", "//");
    ASSERT_EQ(records.size(), 1u);
    const auto indices = SpringBoneSetup::FindFieldIndices(1, records[0]);
    EXPECT_EQ(indices.angleLimitStart, c.angle);
    EXPECT_EQ(indices.lengthLimitStart, c.lengthStart);
    EXPECT_EQ(indices.lengthLimitCount, c.lengthCount);
    EXPECT_EQ(indices.colliderStart, c.colliderStart);
  }
}

TEST_F(SpringBoneSetupTest, LegacyTextWithoutWindReadsThePivotAtColumnSevenAndWindOne) {
  // The text has no pivot section, so the node has to exist beforehand to be found by name.
  Node("bone_a_Pivot", head);
  SpringBoneSetup::SetupFromRecordText(
      chara, chara, "bone_a,0.07,0.2,0.1,0,-0.01,0,bone_a_Pivot,True,-10,10,False,0,5,bone_c,1.5,col_head\n");
  SpringBone* bone = BoneOn(boneA);
  ASSERT_TRUE(bone);
  EXPECT_FLOAT_EQ(bone->radius, 0.07F);
  EXPECT_FLOAT_EQ(bone->windInfluence, 1);
  EXPECT_EQ(bone->pivotNode->Name(), "bone_a_Pivot");
  EXPECT_TRUE(bone->yAngleLimits.active);
  EXPECT_FLOAT_EQ(bone->yAngleLimits.min, -10);
  EXPECT_FALSE(bone->zAngleLimits.active);
  // The limit is switched off, but its numbers are read and kept all the same.
  EXPECT_FLOAT_EQ(bone->zAngleLimits.max, 5);
  ASSERT_EQ(bone->lengthLimitTargets.size(), 1u);
  EXPECT_EQ(bone->lengthLimitTargets[0]->Name(), "bone_c");
  EXPECT_FLOAT_EQ(bone->maxDistanceRatio, 1.5F);
  ASSERT_EQ(bone->sphereColliders.size(), 1u);
  EXPECT_EQ(bone->sphereColliders[0].Get(), sphere);
}

TEST_F(SpringBoneSetupTest, AngularStiffnessIsReadFromVersionThreeOnly) {
  const std::string line = "bone_a,0.05,0.2,0.1,0,0,0,0.5,,True,-5,5,True,0,5,";
  // The same fields are read under both versions. Version 2 has no stiffness column, so the 55
  // must not reach the bone.
  SpringBoneSetup::SetupFromRecordText(chara, chara, "version,2\n" + line + "55,0,\n");
  EXPECT_FLOAT_EQ(BoneOn(boneA)->angularStiffness, 100);  // the component's default
  EXPECT_FLOAT_EQ(BoneOn(boneA)->windInfluence, 0.5F);
  SpringBoneSetup::SetupFromRecordText(chara, chara, "version,3\n" + line + "55,0,\n");
  EXPECT_FLOAT_EQ(BoneOn(boneA)->angularStiffness, 55);
  // A value that is neither the default nor in the text, so the 100 below shows that a blank field
  // gives the default and that nothing carries over from the old bone.
  BoneOn(boneA)->angularStiffness = 7;
  SpringBoneSetup::SetupFromRecordText(chara, chara, "version,3\n" + line + ",0,\n");
  EXPECT_FLOAT_EQ(BoneOn(boneA)->angularStiffness, 100);
  // An empty or unknown pivot is the bone's parent.
  EXPECT_EQ(BoneOn(boneA)->pivotNode.Get(), head->GetTransform());
}

TEST_F(SpringBoneSetupTest, OnlyTheFirstParsedRatioCountsAndUnknownTargetsAreDropped) {
  // The unknown target still uses up its pair: with pairs starting at field 17, three of them end
  // at 22 and col_head is found at 23. Its ratio x does not parse, so 1.3 is the first that does,
  // and 1.7 is ignored.
  SpringBoneSetup::SetupFromRecordText(chara, chara,
                                       "version,3\nbone_a,0.05,0.2,0.1,0,0,0,1,,False,0,0,False,0,0,100,"
                                       "3,missing,x,bone_b,1.3,bone_c,1.7,col_head\n");
  SpringBone* bone = BoneOn(boneA);
  ASSERT_EQ(bone->lengthLimitTargets.size(), 2u);
  EXPECT_EQ(bone->lengthLimitTargets[0]->Name(), "bone_b");
  EXPECT_EQ(bone->lengthLimitTargets[1]->Name(), "bone_c");
  EXPECT_FLOAT_EQ(bone->maxDistanceRatio, 1.3F);
  EXPECT_EQ(bone->sphereColliders.size(), 1u);
}

TEST_F(SpringBoneSetupTest, ASphereNameWinsOverACapsuleOfTheSameName) {
  // Puts a capsule under the same name as the fixture's sphere, on another object.
  Node("col_head", chara)->AddComponent<Corvel::SpringCapsuleCollider>();
  auto* panel = Node("col_panel", chara)->AddComponent<Corvel::SpringPanelCollider>();
  // The names are given without a kind, so the collider found decides which list it joins. The
  // unknown name is dropped and the bone is still made.
  SpringBoneSetup::SetupFromRecordText(
      chara, chara, "version,3\nbone_a,0.05,0.2,0.1,0,0,0,1,,False,0,0,False,0,0,100,0,col_panel,col_head,nope\n");
  SpringBone* bone = BoneOn(boneA);
  ASSERT_EQ(bone->sphereColliders.size(), 1u);
  EXPECT_EQ(bone->sphereColliders[0].Get(), sphere);
  EXPECT_TRUE(bone->capsuleColliders.empty());
  ASSERT_EQ(bone->panelColliders.size(), 1u);
  EXPECT_EQ(bone->panelColliders[0].Get(), panel);
}

TEST_F(SpringBoneSetupTest, WindowsLineEndsAndTrailingCommasReadLikePlainLines) {
  const std::string plain =
      "version,3\nbone_a,0.05,0.2,0.1,0,0,0,1,bone_a_Pivot,True,-20,20,True,0,20,90,1,bone_b,1.01,col_head\n"
      "\n[Pivots]\nbone_a_Pivot,head,0,90,0\n";
  // The commas go on every line, so the section header and the empty line get them too. The header
  // must still open its section, and a line of nothing but commas must not become a record.
  std::string windows;
  for (char c : plain) {
    if (c == '\n') windows += ",,\r\n";
    else windows += c;
  }
  SpringBoneSetup::SetupFromRecordText(chara, chara, plain);
  const std::string fromPlain = SpringBoneSetup::BuildSpringBoneSetupString(chara);
  SpringBoneSetup::SetupFromRecordText(chara, chara, windows);
  EXPECT_EQ(SpringBoneSetup::BuildSpringBoneSetupString(chara), fromPlain);
  // If both reads lost the pivot, the two texts would still agree; this makes sure that it is
  // there.
  EXPECT_NE(fromPlain.find("bone_a_Pivot,head,0,90,0,"), std::string::npos);
}

TEST_F(SpringBoneSetupTest, ADuplicateNameResolvesToTheLastInDepthFirstOrder) {
  SceneObject* other = Node("bone_b", chara);  // after head's sub-tree in pre-order
  SpringBoneSetup::SetupFromRecordText(chara, chara,
                                       "version,3\nbone_b,0.05,0.2,0.1,0,0,0,1,,False,0,0,False,0,0,100,0\n"
                                       "bone_a,0.05,0.2,0.1,0,0,0,1,,False,0,0,False,0,0,100,1,bone_b,1\n");
  EXPECT_TRUE(BoneOn(other));
  EXPECT_FALSE(BoneOn(boneB));
  // A target goes through the same lookup as the record's own name, so both meet the later bone_b.
  EXPECT_EQ(BoneOn(boneA)->lengthLimitTargets[0].Get(), other->GetTransform());
}

TEST_F(SpringBoneSetupTest, RequiredBonesNarrowTheRecordsAndAddMissingOnes) {
  SpringBoneSetup::SetupFromRecordText(chara, chara,
                                       "version,3\nbone_a,0.3,0.2,0.1,0,0,0,1,,False,0,0,False,0,0,100,0\n"
                                       "bone_b,0.3,0.2,0.1,0,0,0,1,,False,0,0,False,0,0,100,0\n",
                                       std::vector<std::string>{"bone_a", "BONE_C"});
  ASSERT_TRUE(BoneOn(boneA));
  // 0.3 comes from the record, while an added bone has the default 0.05, so the radius tells which
  // way a bone was made.
  EXPECT_FLOAT_EQ(BoneOn(boneA)->radius, 0.3F);
  EXPECT_FALSE(BoneOn(boneB));  // not required
  // BONE_C has no record: a default bone (found with case ignored) with a generated pivot.
  SpringBone* added = BoneOn(boneC);
  ASSERT_TRUE(added);
  EXPECT_FLOAT_EQ(added->radius, 0.05F);
  ASSERT_TRUE(added->pivotNode);
  EXPECT_EQ(added->pivotNode->Name(), "bone_c_Pivot");
  // The pivot hangs beside the bone, not below it, so it does not turn with the bone it serves as
  // a reference for.
  EXPECT_EQ(added->pivotNode->Parent(), boneB->GetTransform());
}

// A record too short for its angles makes the text unreadable (above); these ones are skipped.
TEST_F(SpringBoneSetupTest, PivotRecordsNeedAKnownParentAndThreeAngles) {
  // p_bad has all five items, so the text counts as readable and the angle x costs just this one
  // record. p_orphan is dropped because its parent is not in the scene.
  EXPECT_TRUE(SpringBoneSetup::SetupFromRecordText(chara, chara,
                                                   "version,3\n[Pivots]\np_ok,head,10,0,0\n"
                                                   "p_bad,head,1,x,2\np_orphan,nobody,0,0,0\n"));
  ASSERT_EQ(head->GetTransform()->ChildCount(), 3);  // bone_a, col_head, p_ok
  // New nodes are added after bone_a and col_head, which puts the one accepted pivot at index 2.
  engine::Transform* pivot = head->GetTransform()->GetChild(2);
  EXPECT_EQ(pivot->Name(), "p_ok");
  EXPECT_TRUE(pivot->GetSceneObject()->GetComponent<Corvel::SpringBonePivot>());
  EXPECT_NEAR(pivot->LocalEulerAngles().x, 10, 1e-3);
}

TEST_F(SpringBoneSetupTest, OutlandishCountsReadAsNoTargets) {
  // The first count does not fit a 32-bit int. The second does, but two fields per target would
  // take the collider index past the range. The bone is still made in each case.
  for (const char* count : {"99999999999", "2000000000", "-3", "x"}) {
    SCOPED_TRACE(count);
    SpringBoneSetup::SetupFromRecordText(
        chara, chara,
        std::string("version,3\nbone_a,0.05,0.2,0.1,0,0,0,1,,False,0,0,False,0,0,100,") + count + ",bone_b,1\n");
    ASSERT_TRUE(BoneOn(boneA));
    EXPECT_TRUE(BoneOn(boneA)->sphereColliders.empty());
  }
}

TEST_F(SpringBoneSetupTest, AutoSaveWritesAFilePerManagerAndAutoLoadReadsIt) {
  test_support::TempFolder folder;
  const std::string previous = engine::Application::PersistentDataPath();
  engine::Application::SetPersistentDataPath(folder.Path().string());
  ExampleBone();
  auto* manager = chara->AddComponent<SpringManager>();
  EXPECT_TRUE(SpringBoneSetup::AutoSave(manager));
  const std::optional<std::string> path = SpringBoneSetup::GetAutoSavePath("chara");
  // The path comes from the object's name, and a directory is part of it that the save has to
  // create, since the scratch folder starts empty.
  ASSERT_TRUE(path);
  EXPECT_EQ(std::filesystem::path(*path), folder.Path() / "Dynamics/AutoSave/chara_springBoneAutoSave.csv");
  ASSERT_TRUE(std::filesystem::exists(*path));

  const std::string written = SpringBoneSetup::BuildSpringBoneSetupString(chara);
  // With the bone gone, the load has to rebuild it from the file for the texts to match.
  engine::DestroyImmediate(BoneOn(boneA));
  SpringBoneSetup::AutoLoad(chara->GetComponent<SpringManager>());
  EXPECT_EQ(SpringBoneSetup::BuildSpringBoneSetupString(chara), written);

  // No file for another name: nothing happens.
  SceneObject* other = Node("other");
  auto* lonely = other->AddComponent<SpringManager>();
  SpringBoneSetup::AutoLoad(lonely);
  // The very same manager is still there, so a load without a file replaces nothing.
  EXPECT_EQ(other->GetComponent<SpringManager>(), lonely);
  engine::Application::SetPersistentDataPath(previous);
}

// A manager's name that reads as a path still gives one file of the auto-save folder, for the
// bone file and the collider file alike, and an ordinary name keeps the file it always had.
TEST_F(SpringBoneSetupTest, AutoSaveNamesStayOneFileInTheFolder) {
  test_support::TempFolder folder;
  const std::string previous = engine::Application::PersistentDataPath();
  engine::Application::SetPersistentDataPath(folder.Path().string());
  const std::filesystem::path autoSave = folder.Path() / "Dynamics/AutoSave";
  // Rooted inside the scratch folder, so a write that escapes stays where the test can see it.
  const std::string rooted = (folder.Path() / "rooted").string();
  // The expected name is worked out here because the scratch folder's path is not known
  // beforehand; each slash turns into one underscore.
  std::string rootedFile = rooted;
  std::replace(rootedFile.begin(), rootedFile.end(), '/', '_');
  struct Case {
    std::string name;
    std::string file;
  };
  // A '..' between separators is replaced character by character along with them, so '../../'
  // becomes six underscores, while the dots inside a..b stay. The zero byte is replaced as well,
  // and that name needs an explicit length because a plain literal would end at the zero.
  const Case cases[] = {
      {"chara", "chara"},
      {"ns:chara (1)", "ns:chara (1)"},
      {"a..b", "a..b"},
      {"../../evil", "______evil"},
      {"..\\..\\evil", "______evil"},
      {"sub/../../up", "sub_______up"},
      {rooted, rootedFile},
      {std::string("nul\0end", 7), "nul_end"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* manager = Node(c.name)->AddComponent<SpringManager>();
    const std::filesystem::path boneFile = autoSave / (c.file + std::string(SpringBoneSetup::kAutoSaveSuffix));
    const std::filesystem::path colliderFile =
        autoSave / (c.file + std::string(Corvel::SpringColliderSetup::kAutoSaveSuffix));
    EXPECT_EQ(SpringBoneSetup::GetAutoSavePath(c.name), std::optional<std::string>(boneFile.string()));
    EXPECT_EQ(Corvel::SpringColliderSetup::GetAutoSavePath(c.name), std::optional<std::string>(colliderFile.string()));
    // Saving for real matters as much as the path check: a name could give the expected path and
    // still fail to be written.
    EXPECT_TRUE(SpringBoneSetup::AutoSave(manager));
    EXPECT_TRUE(Corvel::SpringColliderSetup::AutoSave(manager));
    EXPECT_TRUE(std::filesystem::is_regular_file(boneFile));
    EXPECT_TRUE(std::filesystem::is_regular_file(colliderFile));
  }
  // Walks the whole scratch folder, since the checks above look only where the files are expected
  // and would miss a stray one elsewhere.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.Path()))
    if (entry.is_regular_file()) EXPECT_EQ(entry.path().parent_path(), autoSave) << entry.path();
  engine::Application::SetPersistentDataPath(previous);
}

TEST(SpringBoneSetupPredicates, FloatAndIntegerShapes) {
  // Digits may be missing before the point but not after it: +.5 passes while 1. does not. An
  // exponent needs digits on both sides, so e5 and 1e fail, and a leading blank is not skipped.
  for (const char* text : {"1", "-1.5", "+.5", "1e-05", "2.5E+3", "0.0"})
    EXPECT_TRUE(SpringBoneSetup::StringIsProbablyAFloat(text)) << text;
  for (const char* text : {"", "1.", ".", "e5", "1e", "1.5.2", "abc", " 1", "--1"})
    EXPECT_FALSE(SpringBoneSetup::StringIsProbablyAFloat(text)) << text;
  EXPECT_TRUE(SpringBoneSetup::StringIsProbablyAnInt("0123"));
  // Takes digits alone, so even a minus sign rules a text out; leading zeros are fine.
  EXPECT_FALSE(SpringBoneSetup::StringIsProbablyAnInt("-1"));
  EXPECT_FALSE(SpringBoneSetup::StringIsProbablyAnInt(""));
  // Very small values use an exponent of two digits, and 1.01 comes out without the rounding tail
  // of a float. The exact-text comparisons of written set-ups depend on this form.
  EXPECT_EQ(SpringBoneSetup::FormatNumber(0.00001F), "1E-05");
  EXPECT_EQ(SpringBoneSetup::FormatNumber(1.01F), "1.01");
  EXPECT_EQ(SpringBoneSetup::FormatNumber(-20), "-20");
}

}  // namespace
