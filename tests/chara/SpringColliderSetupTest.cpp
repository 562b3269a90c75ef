/*
 * Checks that a character's colliders, marker nodes and helper components survive being written to
 * setup text and read back, and what the reader does with bad lines. BuildCollisionSetupString
 * writes the collider lines, an optional marker section and a components section.
 * SetupFromRecordText checks the text first, then removes the old colliders, rebuilds them on the
 * named objects and updates helper components in place. A text that fails the check changes
 * nothing, while a collider line with an unknown parent or kind is merely skipped. Reading also
 * empties the collider lists of spring bones, so their own setup has to be read afterwards.
 */
#include "chara/dynamics/SpringColliderSetup.h"

#include <gtest/gtest.h>

#include "chara/dynamics/DynamicsNull.h"
#include "chara/dynamics/ExpandingCollider.h"
#include "chara/dynamics/GamePaths.h"
#include "chara/dynamics/HighLeg.h"
#include "chara/dynamics/LookAt.h"
#include "chara/dynamics/MatchVectorToObjects.h"
#include "chara/dynamics/SpringBone.h"
#include "chara/dynamics/SpringCapsuleCollider.h"
#include "chara/dynamics/SpringPanelCollider.h"
#include "chara/dynamics/SpringSetupComponentDefiners.h"
#include "chara/dynamics/SpringSphereCollider.h"
#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/rendering/SkinnedMeshRenderer.h"
#include "tests/chara/RigFixture.h"
#include "tests/support/BundleFixtures.h"

namespace {

using chara_testing::Near;
using Corvel::SpringColliderSetup;
using engine::SceneObject;
using engine::Vector3;

// Heading the writer puts before the first collider line. The reader skips these lines, which lets
// written text be read back as it is.
const std::string kComments =
    "//ColliderName,ParentName,pos x,y,z,rot x,y,z,scale x,y,z,ColliderType: Sp\n"
    "//,,,,,,,,,,,Sp (Sphere),radius,linkedRenderer\n"
    "//,,,,,,,,,,,Cp (Capsule),radius,height,linkedRenderer\n"
    "//,,,,,,,,,,,Pa (Panel),width,height,linkedRenderer\n";

// chara > head > col_head (sphere), eye_target, look_node; chara > body (skinned renderer).
class SpringColliderSetupTest : public chara_testing::RigTest {
 protected:
  void SetUp() override {
    chara = Node("chara");
    head = Node("head", chara, Vector3(0, 1.5F, 0));
    colHead = Node("col_head", head, Vector3(0, 0.1F, 0));
    sphere = colHead->AddComponent<Corvel::SpringSphereCollider>();
    sphere->radius = 0.08F;
    eyeTarget = Node("eye_target", head);
    lookNode = Node("look_node", head);
    body = Node("body", chara)->AddComponent<engine::SkinnedMeshRenderer>();
  }

  template <class T>
  std::vector<T*> All() const {
    return chara->GetComponentsInChildren<T>(true);
  }

  SceneObject* chara = nullptr;
  SceneObject* head = nullptr;
  SceneObject* colHead = nullptr;
  SceneObject* eyeTarget = nullptr;
  SceneObject* lookNode = nullptr;
  Corvel::SpringSphereCollider* sphere = nullptr;
  engine::SkinnedMeshRenderer* body = nullptr;
};

TEST_F(SpringColliderSetupTest, WritesCollidersThenTheComponentsSection) {
  auto* lookAt = lookNode->AddComponent<Corvel::LookAt>();
  lookAt->lookAxis = Corvel::LookAt::LookAxis::Y;
  lookAt->target = eyeTarget->GetTransform();
  // The fields are name, parent, position, rotation, scale, kind and then the kind's own values.
  // The radius 0.08 is followed by a bare comma because no renderer is linked. In the components
  // line the target is written by name and its offset as three numbers.
  EXPECT_EQ(SpringColliderSetup::BuildCollisionSetupString(chara),
            kComments +
                "col_head,head,0,0.1,0,0,0,0,1,1,1,sp,0.08,\n"
                "\n[Components]\n"
                "look_node,Corvel.LookAt,Y,eye_target,0,0,0,,\n");
}

TEST_F(SpringColliderSetupTest, DynamicsNullsHaveASectionOnlyWhenOneExistsAndComponentsAlways) {
  const std::string bare = SpringColliderSetup::BuildCollisionSetupString(chara);
  EXPECT_EQ(bare.find("[DynamicsNulls]"), std::string::npos);
  EXPECT_NE(bare.find("\n[Components]\n"), std::string::npos);
  Node("aux", head, Vector3(1, 2, 3))->AddComponent<Corvel::DynamicsNull>();
  EXPECT_NE(SpringColliderSetup::BuildCollisionSetupString(chara).find("\n[DynamicsNulls]\naux,head,1,2,3,0,0,0,1,1,1,\n"),
            std::string::npos);
}

TEST_F(SpringColliderSetupTest, ReadingBackRebuildsEveryKindWithItsPlacementAndRenderer) {
  SceneObject* arm = Node("col_arm", head, Vector3(0.2F, 0, 0));
  arm->GetTransform()->SetLocalEulerAngles(Vector3(0, 0, 90));
  arm->GetTransform()->SetLocalScale(Vector3(2, 2, 2));
  auto* capsule = arm->AddComponent<Corvel::SpringCapsuleCollider>();
  capsule->radius = 0.05F;
  capsule->height = 0.3F;
  capsule->linkedRenderer = body;
  auto* panel = Node("col_skirt", chara)->AddComponent<Corvel::SpringPanelCollider>();
  panel->width = 0.5F;
  panel->height = 0.25F;
  Node("aux", head, Vector3(1, 2, 3))->AddComponent<Corvel::DynamicsNull>();
  auto* match = lookNode->AddComponent<Corvel::MatchVectorToObjects>();
  match->object1 = head->GetTransform();
  match->object2 = eyeTarget->GetTransform();
  auto* expanding = head->AddComponent<Corvel::ExpandingCollider>();
  expanding->upperEndPoint1 = colHead->GetTransform();
  expanding->upperEndPoint2 = lookNode->GetTransform();
  expanding->lowerSegments.push_back({eyeTarget->GetTransform(), lookNode->GetTransform()});
  expanding->minRadius = 0.1F;
  expanding->maxRadius = 0.2F;
  auto* highLeg = chara->AddComponent<Corvel::HighLeg>();
  highLeg->hipPivot = head->GetTransform();
  Corvel::HighLeg::TransformPair leg;
  leg.transform1 = colHead->GetTransform();
  leg.transform2 = eyeTarget->GetTransform();
  highLeg->legs.push_back(leg);

  // Taken before the changes below, so it is both the input to the read and the expected result of
  // writing again.
  const std::string written = SpringColliderSetup::BuildCollisionSetupString(chara);
  // Move a collider's object and clear a reference: reading puts both back.
  arm->GetTransform()->SetLocalPosition(Vector3(9, 9, 9));
  match->object1.Reset();
  SpringColliderSetup::SetupFromRecordText(chara, written);

  EXPECT_EQ(SpringColliderSetup::BuildCollisionSetupString(chara), written);
  // From here on capsule serves as an address to compare and must not be followed: the read
  // removed that component and made another in its place.
  ASSERT_EQ(All<Corvel::SpringCapsuleCollider>().size(), 1u);
  Corvel::SpringCapsuleCollider* rebuilt = All<Corvel::SpringCapsuleCollider>()[0];
  EXPECT_NE(rebuilt, capsule);
  EXPECT_EQ(rebuilt->GetSceneObject(), arm);  // the object stayed; only the collider was made again
  EXPECT_TRUE(Near(arm->GetTransform()->LocalPosition(), Vector3(0.2F, 0, 0)));
  EXPECT_EQ(rebuilt->linkedRenderer.Get(), body);
  EXPECT_EQ(All<Corvel::DynamicsNull>().size(), 1u);
  EXPECT_EQ(match->object1.Get(), head->GetTransform());  // updated in place
  EXPECT_EQ(lookNode->GetComponents<Corvel::MatchVectorToObjects>().size(), 1u);
}

TEST_F(SpringColliderSetupTest, ObjectsAreMadeUnderTheirParentWhenMissing) {
  // The result is true even though two of the four lines yield nothing: orphan has an unknown
  // parent and odd an unknown kind. Such lines are skipped singly, without refusing the text, and
  // no object is made for them.
  EXPECT_TRUE(SpringColliderSetup::SetupFromRecordText(chara, "new_col,head,1,0,0,0,0,0,1,1,1,Cp,0.1,0.5,BODY,\n"
                                                              "new_panel,head,0,0,0,0,0,0,1,1,1,pa,0.3,x,\n"
                                                              "orphan,nobody,0,0,0,0,0,0,1,1,1,sp,0.1,\n"
                                                              "odd,head,0,0,0,0,0,0,1,1,1,zz,0.1,\n"));
  EXPECT_TRUE(All<Corvel::SpringSphereCollider>().empty());  // col_head's collider is gone too
  engine::Transform* made = head->GetTransform()->Find("new_col");
  ASSERT_TRUE(made);
  auto* capsule = made->GetSceneObject()->GetComponent<Corvel::SpringCapsuleCollider>();
  ASSERT_TRUE(capsule);
  EXPECT_FLOAT_EQ(capsule->height, 0.5F);
  EXPECT_EQ(capsule->linkedRenderer.Get(), body);  // found anywhere in the character, case ignored
  auto* panel = head->GetTransform()->Find("new_panel")->GetSceneObject()->GetComponent<Corvel::SpringPanelCollider>();
  ASSERT_TRUE(panel);
  EXPECT_FLOAT_EQ(panel->width, 0.3F);
  EXPECT_FLOAT_EQ(panel->height, 0.25F);  // unparsed: the default stays
  EXPECT_FALSE(head->GetTransform()->Find("odd"));
  EXPECT_FALSE(SceneObject::Find("orphan"));
}

TEST_F(SpringColliderSetupTest, KindTokensIgnoreCase) {
  for (const char* token : {"SP", "Sp", "sp"}) {
    SCOPED_TRACE(token);
    SpringColliderSetup::SetupFromRecordText(chara, std::string("col_head,head,0,0.1,0,0,0,0,1,1,1,") + token + ",0.2,");
    ASSERT_EQ(All<Corvel::SpringSphereCollider>().size(), 1u);
    EXPECT_FLOAT_EQ(All<Corvel::SpringSphereCollider>()[0]->radius, 0.2F);
  }
}

TEST_F(SpringColliderSetupTest, AParentlessColliderAndCommentLikeNamesAreLost) {
  SceneObject* loose = Node("loose");
  loose->GetTransform()->SetParent(nullptr);
  // The empty parent does not count as an item, so twelve items remain and the first position
  // number, 0, stands where the parent is expected. No object has that name, so the line yields
  // nothing while the read as a whole succeeds. A name starting with # makes its whole line a
  // comment.
  const std::string text = "loose,,0,0,0,0,0,0,1,1,1,sp,0.1,\n#hash,head,0,0,0,0,0,0,1,1,1,sp,0.1,\n";
  EXPECT_TRUE(SpringColliderSetup::SetupFromRecordText(chara, text));
  EXPECT_TRUE(All<Corvel::SpringSphereCollider>().empty());
  EXPECT_FALSE(head->GetTransform()->Find("#hash"));
}

TEST_F(SpringColliderSetupTest, SkeletonBonesAreFoundButNeverMoved) {
  test_support::TempFolder project;
  const std::string previous = engine::Application::DataPath();
  // The reader finds the skeleton definition below the application's data path, so the test points
  // that path at a temporary project. The setting is shared by the whole process and is put back
  // right after the read.
  engine::Application::SetDataPath((project.Path() / "Assets").string());
  test_support::WriteText(project.Path() / "Assets" / std::string(Corvel::GamePaths::SkeletonConfigurationDirectory) /
                              "SkeletonDefinition.txt",
                          "Head head\n");
  SpringColliderSetup::SetupFromRecordText(chara, "head,chara,5,5,5,0,0,0,1,1,1,sp,0.3,\n");
  engine::Application::SetDataPath(previous);
  // The line asks for (5, 5, 5), but head is named in the skeleton definition, so its place is
  // kept while the collider is still added.
  EXPECT_TRUE(Near(head->GetTransform()->LocalPosition(), Vector3(0, 1.5F, 0)));
  EXPECT_TRUE(head->GetComponent<Corvel::SpringSphereCollider>());
}

TEST_F(SpringColliderSetupTest, DuplicateMarkersAreReducedOnlyWhenTheSectionIsPresent) {
  SceneObject* aux = Node("aux", head);
  aux->AddComponent<Corvel::DynamicsNull>();
  aux->AddComponent<Corvel::DynamicsNull>();
  // This text has no marker section, so both markers stay. The next one has it: aux is cut to one
  // marker and moved to x = 1, and the unknown name made becomes a new object under head.
  SpringColliderSetup::SetupFromRecordText(chara, "col_head,head,0,0,0,0,0,0,1,1,1,sp,0.1,\n");
  EXPECT_EQ(aux->GetComponents<Corvel::DynamicsNull>().size(), 2u);
  SpringColliderSetup::SetupFromRecordText(chara, "[DynamicsNulls]\naux,head,1,0,0,0,0,0,1,1,1,\nmade,head,0,0,0,0,0,0,1,1,1,\n");
  EXPECT_EQ(aux->GetComponents<Corvel::DynamicsNull>().size(), 1u);
  EXPECT_TRUE(Near(aux->GetTransform()->LocalPosition(), Vector3(1, 0, 0)));
  ASSERT_TRUE(head->GetTransform()->Find("made"));
  EXPECT_TRUE(head->GetTransform()->Find("made")->GetSceneObject()->GetComponent<Corvel::DynamicsNull>());
}

TEST_F(SpringColliderSetupTest, BonesLoseTheirCollidersUntilTheBoneFileIsRead) {
  auto* bone = Node("j_hair", head)->AddComponent<Corvel::SpringBone>();
  bone->sphereColliders = {sphere};
  auto* outsider = Node("j_other")->AddComponent<Corvel::SpringBone>();  // outside the collider root
  outsider->sphereColliders = {sphere};
  // The colliders are removed and made anew, so old references would point to removed components.
  // They are cleared on bones outside the character as well, and the rebuilt collider is not put
  // back into the lists.
  SpringColliderSetup::SetupFromRecordText(chara, SpringColliderSetup::BuildCollisionSetupString(chara));
  EXPECT_EQ(All<Corvel::SpringSphereCollider>().size(), 1u);
  EXPECT_TRUE(bone->sphereColliders.empty());
  EXPECT_TRUE(outsider->sphereColliders.empty());
}

// A text that cannot be read is refused before any collider is removed, and the log says why.
TEST_F(SpringColliderSetupTest, AnUnreadableTextLeavesTheCollidersAsTheyAre) {
  auto* bone = Node("j_hair", head)->AddComponent<Corvel::SpringBone>();
  bone->sphereColliders = {sphere};
  Node("aux", head)->AddComponent<Corvel::DynamicsNull>();
  const std::string before = SpringColliderSetup::BuildCollisionSetupString(chara);
  // A valid line placed ahead of the bad one. If the reader applied lines as it went, col_new
  // would already exist when the bad line was met.
  const std::string good = "col_new,head,0,0,0,0,0,0,1,1,1,sp,0.1,\n";
  struct Case {
    std::string text;
    const char* reason;
  };
  const Case cases[] = {
      {good + "[broken\n", "no closing ']'"},
      // One item short of the kind token.
      {good + "col_short,head,0,0,0,0,0,0,1,1,1,\n", "'col_short' has 11 items"},
      {good + "[DynamicsNulls]\nmade\n", "'made' names no parent"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    engine::Debug::ClearMessages();
    EXPECT_FALSE(SpringColliderSetup::SetupFromRecordText(chara, c.text));
    EXPECT_TRUE(engine::Debug::HasMessage(engine::LogType::Error, c.reason));
    // Comparing the pointer, not just the count, shows that the collider was not removed and
    // remade. The cases share one rig, which works because each refusal leaves it as it was.
    EXPECT_EQ(All<Corvel::SpringSphereCollider>(), std::vector<Corvel::SpringSphereCollider*>{sphere});
    ASSERT_EQ(bone->sphereColliders.size(), 1u);
    EXPECT_EQ(bone->sphereColliders[0].Get(), sphere);
    EXPECT_FALSE(head->GetTransform()->Find("col_new"));
    EXPECT_EQ(SpringColliderSetup::BuildCollisionSetupString(chara), before);
  }
}

// Lines without a parent are written one item short; the reader still takes such a text.
TEST_F(SpringColliderSetupTest, EveryTextTheWriterMakesIsReadable) {
  // A sphere line without its parent still holds twelve items: the name, nine numbers, the kind
  // and the radius. That is the fewest the reader takes. The panel coming back shows that such a
  // line does not cost the others.
  chara->AddComponent<Corvel::SpringSphereCollider>()->radius = 0.3F;
  chara->AddComponent<Corvel::DynamicsNull>();
  head->AddComponent<Corvel::SpringPanelCollider>();
  const std::string written = SpringColliderSetup::BuildCollisionSetupString(chara);
  EXPECT_TRUE(SpringColliderSetup::SetupFromRecordText(chara, written));
  EXPECT_EQ(All<Corvel::SpringPanelCollider>().size(), 1u);
}

// --- component definers ------------------------------------------------------------------------

class ComponentDefinersTest : public SpringColliderSetupTest {
 protected:
  void Read(const std::string& componentLines) {
    SpringColliderSetup::SetupFromRecordText(chara, "[Components]\n" + componentLines);
  }
};

TEST_F(ComponentDefinersTest, TheDefinersComeInTheirFixedOrder) {
  std::vector<std::string> tokens;
  for (const auto& definer : Corvel::SpringSetupComponentDefiners::GetComponentDefiners())
    tokens.push_back(definer->GetTypeToken());
  // The order is part of the text format: a line's definitions are tried in this order, so a
  // LookAt written after a MatchVectorToObjects is not read.
  EXPECT_EQ(tokens, (std::vector<std::string>{"Corvel.ExpandingCollider", "Corvel.HighLeg", "Corvel.LookAt",
                                              "Corvel.MatchVectorToObjects"}));
}

TEST_F(ComponentDefinersTest, OneLineCarriesALookAtAndAVectorMatch) {
  // The LookAt takes its axis, target and three offsets, which leaves the next type token in front
  // for the second definer. Names are matched without regard to case, as EYE_TARGET shows.
  Read("look_node,Corvel.LookAt,Z,eye_target,0,1,2,Corvel.MatchVectorToObjects,head,EYE_TARGET,,\n");
  auto* lookAt = lookNode->GetComponent<Corvel::LookAt>();
  ASSERT_TRUE(lookAt);
  EXPECT_EQ(lookAt->lookAxis, Corvel::LookAt::LookAxis::Z);
  EXPECT_EQ(lookAt->target.Get(), eyeTarget->GetTransform());
  EXPECT_TRUE(Near(lookAt->targetOffset, Vector3(0, 1, 2)));
  auto* match = lookNode->GetComponent<Corvel::MatchVectorToObjects>();
  ASSERT_TRUE(match);
  EXPECT_EQ(match->object2.Get(), eyeTarget->GetTransform());
}

TEST_F(ComponentDefinersTest, DefinitionsOutOfOrderOrBrokenAreDropped) {
  struct Case {
    const char* line;
    bool lookAt, match;
  };
  // In the first case LookAt has its turn while the vector match is still in front, and gets no
  // second one. In the third, 0 is taken as the target, and the offset then reads 0, 0 and a type
  // name, which is no number. An unknown target name, unlike a bad number, still makes the
  // component.
  const Case cases[] = {
      {"look_node,Corvel.MatchVectorToObjects,head,eye_target,Corvel.LookAt,Y,eye_target,0,0,0\n", false, true},
      {"look_node\n", false, false},
      // An unset target loses its item: the offset runs short and the rest of the line is lost.
      {"look_node,Corvel.LookAt,Y,,0,0,0,Corvel.MatchVectorToObjects,head,eye_target\n", false, false},
      {"look_node,Corvel.LookAt,Y,eye_target,0,x,0\n", false, false},
      {"look_node,Corvel.LookAt,Y,unknown_name,0,0,0\n", true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    // The cases expect some components to be absent, so leftovers must go first: the first case
    // leaves a vector match that the second would otherwise find.
    for (auto* old : lookNode->GetComponents<Corvel::LookAt>()) engine::DestroyImmediate(old);
    for (auto* old : lookNode->GetComponents<Corvel::MatchVectorToObjects>()) engine::DestroyImmediate(old);
    Read(c.line);
    EXPECT_EQ(lookNode->GetComponent<Corvel::LookAt>() != nullptr, c.lookAt);
    EXPECT_EQ(lookNode->GetComponent<Corvel::MatchVectorToObjects>() != nullptr, c.match);
  }
}

TEST_F(ComponentDefinersTest, AxisLettersAreExactAndAnExistingComponentIsUpdated) {
  // A lower-case y gives X instead of a failure, so the line read below still updates the
  // component, with X as its axis.
  EXPECT_EQ(Corvel::SpringSetupComponentDefiners::LookAtDefiner::GetLookAxis("y"), Corvel::LookAt::LookAxis::X);
  EXPECT_EQ(Corvel::SpringSetupComponentDefiners::LookAtDefiner::GetLookAxis("Y"), Corvel::LookAt::LookAxis::Y);
  auto* existing = lookNode->AddComponent<Corvel::LookAt>();
  Read("look_node,Corvel.LookAt,y,eye_target,0,0,0\n");
  ASSERT_EQ(lookNode->GetComponents<Corvel::LookAt>().size(), 1u);
  EXPECT_EQ(lookNode->GetComponent<Corvel::LookAt>(), existing);
  EXPECT_EQ(existing->lookAxis, Corvel::LookAt::LookAxis::X);
  EXPECT_EQ(existing->target.Get(), eyeTarget->GetTransform());
}

TEST_F(ComponentDefinersTest, PairListsReadTheirCountAndRefuseANegativeOne) {
  Read("chara,Corvel.HighLeg,head,2,col_head,eye_target,look_node,head\n");
  auto* highLeg = chara->GetComponent<Corvel::HighLeg>();
  ASSERT_TRUE(highLeg);
  ASSERT_EQ(highLeg->legs.size(), 2u);
  EXPECT_EQ(highLeg->legs[1].transform1.Get(), lookNode->GetTransform());
  Read("head,Corvel.ExpandingCollider,col_head,eye_target,-1,0.1,0.2,3,0.5\n");
  EXPECT_FALSE(head->GetComponent<Corvel::ExpandingCollider>());
  // With a count of 0 no pair is taken, so the next items are the radii 0.1 and 0.2, then 3 and
  // 0.5 for the last two fields. The count of -1 above made no component at all.
  Read("head,Corvel.ExpandingCollider,col_head,eye_target,0,0.1,0.2,3,0.5\n");
  auto* expanding = head->GetComponent<Corvel::ExpandingCollider>();
  ASSERT_TRUE(expanding);
  EXPECT_FLOAT_EQ(expanding->rampPower, 3);
  EXPECT_FLOAT_EQ(expanding->startDotProduct, 0.5F);
}

// Failed reads still use up items: the float takes x, and the vector takes 1 and 2 before it runs
// out. A caller therefore cannot try the same item again as another type.
TEST(StringQueueExtensions, FailuresAreMissingItemsOrBadNumbers) {
  using Corvel::StringQueueExtensions::StringQueue;
  using Q = Corvel::StringQueueExtensions::StringQueueEngineExtensions;
  StringQueue queue{"12", "x", "1", "2"};
  EXPECT_EQ(Q::DequeueInt(queue), 12);
  EXPECT_FALSE(Q::DequeueFloat(queue).has_value());  // "x" is consumed
  EXPECT_FALSE(Q::DequeueVector3(queue).has_value());  // only two left, both consumed
  EXPECT_TRUE(queue.empty());
  EXPECT_FALSE(Q::DequeueChild(queue, nullptr).has_value());
}

}  // namespace
