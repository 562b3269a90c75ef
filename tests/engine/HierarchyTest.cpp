#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::Quaternion;
using engine::SceneObject;
using engine::Vector3;

class Marker : public engine::Behaviour {
 public:
  int id = 0;
};

class HierarchyTest : public engine::testing::EngineTest {
 protected:
  // root ─ a ─ a1
  //      └ b (inactive) ─ b1
  SceneObject *root, *a, *a1, *b, *b1;
  void SetUp() override {
    EngineTest::SetUp();
    root = SceneObject::Create("root");
    a = Child("a", root);
    a1 = Child("a1", a);
    b = Child("b", root);
    b1 = Child("b1", b);
    b->SetActive(false);
    int id = 0;
    for (SceneObject* o : {root, a, a1, b, b1}) o->AddComponent<Marker>()->id = ++id;
  }
  static SceneObject* Child(const char* name, SceneObject* parent) {
    SceneObject* o = SceneObject::Create(name);
    o->GetTransform()->SetParent(parent->GetTransform());
    return o;
  }
  static std::vector<int> Ids(const std::vector<Marker*>& markers) {
    std::vector<int> ids;
    for (Marker* m : markers) ids.push_back(m->id);
    return ids;
  }
};

TEST_F(HierarchyTest, ComponentsInChildrenDepthFirstWithOrWithoutInactive) {
  EXPECT_EQ(Ids(root->GetComponentsInChildren<Marker>()), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(Ids(root->GetComponentsInChildren<Marker>(true)), (std::vector<int>{1, 2, 3, 4, 5}));
  EXPECT_EQ(Ids(b1->GetComponentsInParent<Marker>(true)), (std::vector<int>{5, 4, 1}));
  EXPECT_EQ(b1->GetComponentInParent<Marker>()->id, 1) << "inactive b1 and b are passed over";
}

TEST_F(HierarchyTest, FindByNameSeesActiveObjectsOnlyButTransformFindSeesAll) {
  EXPECT_EQ(SceneObject::Find("a1"), a1);
  EXPECT_EQ(SceneObject::Find("b1"), nullptr);
  EXPECT_EQ(SceneObject::Find("/root/a/a1"), a1);
  EXPECT_EQ(SceneObject::Find("/a/a1"), nullptr) << "a leading slash starts at a root";
  EXPECT_EQ(root->GetTransform()->Find("b/b1"), b1->GetTransform());
  EXPECT_EQ(root->GetTransform()->Find("b/zz"), nullptr);
}

TEST_F(HierarchyTest, FindObjectOfTypeSkipsInactiveObjects) {
  root->SetActive(false);
  EXPECT_EQ(engine::FindObjectOfType<Marker>(), nullptr);
  EXPECT_NE(engine::FindObjectOfType<Marker>(true), nullptr);
  root->SetActive(true);
  EXPECT_EQ(engine::FindObjectOfType<Marker>()->id, 1);
}

TEST_F(HierarchyTest, ReparentingAppendsLastAndKeepsTheWorldPoseUnlessAsked) {
  a->GetTransform()->SetLocalPosition(Vector3(10, 0, 0));
  a->GetTransform()->SetLocalRotation(Quaternion::Euler(0, 90, 0));
  SceneObject* loose = SceneObject::Create("loose");
  loose->GetTransform()->SetPosition(Vector3(1, 2, 3));
  loose->GetTransform()->SetParent(a->GetTransform());
  EXPECT_EQ(a->GetTransform()->GetChild(1), loose->GetTransform());
  EXPECT_TRUE(loose->GetTransform()->Position() == Vector3(1, 2, 3));
  EXPECT_FALSE(loose->GetTransform()->LocalPosition() == Vector3(1, 2, 3));

  SceneObject* other = SceneObject::Create("other");
  other->GetTransform()->SetLocalPosition(Vector3(1, 2, 3));
  other->GetTransform()->SetParent(a->GetTransform(), false);
  EXPECT_TRUE(other->GetTransform()->LocalPosition() == Vector3(1, 2, 3));
}

TEST_F(HierarchyTest, ParentingUnderAnInactiveObjectDeactivatesInTheHierarchy) {
  SceneObject* loose = SceneObject::Create("loose");
  auto* m = loose->AddComponent<Marker>();
  loose->GetTransform()->SetParent(b->GetTransform());
  EXPECT_FALSE(loose->ActiveInHierarchy());
  EXPECT_FALSE(m->IsActiveAndEnabled());
}

TEST_F(HierarchyTest, RefusesToParentAnObjectUnderItsOwnDescendant) {
  root->GetTransform()->SetParent(a1->GetTransform());
  EXPECT_EQ(root->Parent(), nullptr);
}

TEST_F(HierarchyTest, ReparentingWithAResetSitsAtTheParentsOriginUnlessRefused) {
  a->GetTransform()->SetLocalPosition(Vector3(10, 0, 0));
  a->GetTransform()->SetLocalRotation(Quaternion::Euler(0, 90, 0));
  SceneObject* loose = SceneObject::Create("loose");
  loose->GetTransform()->SetLocalPosition(Vector3(1, 2, 3));
  loose->GetTransform()->SetLocalRotation(Quaternion::Euler(30, 0, 0));
  loose->GetTransform()->SetLocalScale(Vector3(2, 2, 2));
  loose->GetTransform()->SetParentAndResetPlacement(a->GetTransform());
  EXPECT_EQ(loose->Parent(), a);
  EXPECT_TRUE(loose->GetTransform()->LocalPosition() == Vector3::zero);
  EXPECT_TRUE(loose->GetTransform()->LocalRotation() == Quaternion::identity);
  EXPECT_TRUE(loose->GetTransform()->LocalScale() == Vector3::one);
  EXPECT_TRUE(loose->GetTransform()->Position() == Vector3(10, 0, 0));

  // A refused move (under its own child) leaves the placement alone.
  root->GetTransform()->SetLocalPosition(Vector3(5, 0, 0));
  root->GetTransform()->SetParentAndResetPlacement(a1->GetTransform());
  EXPECT_EQ(root->Parent(), nullptr);
  EXPECT_TRUE(root->GetTransform()->LocalPosition() == Vector3(5, 0, 0));
}

TEST_F(HierarchyTest, SiblingIndex) {
  SceneObject* c = Child("c", root);
  c->GetTransform()->SetAsFirstSibling();
  EXPECT_EQ(root->GetTransform()->GetChild(0), c->GetTransform());
  EXPECT_EQ(a->GetTransform()->GetSiblingIndex(), 1);
  c->GetTransform()->SetAsLastSibling();
  EXPECT_EQ(c->GetTransform()->GetSiblingIndex(), 2);
}

TEST(TransformMath, EulerAnglesUseZXYOrderAndReadBackIn0To360) {
  engine::World::Reset();
  auto* t = SceneObject::Create("t")->GetTransform();
  t->SetEulerAngles(Vector3(-90, 0, 0));
  Vector3 e = t->EulerAngles();
  EXPECT_NEAR(e.x, 270, 1e-3);
  // Z first, then X, then Y: (0,0,1) rolled by Z is unchanged, pitched by X=90 points down, yawed by Y=90 stays down.
  t->SetEulerAngles(Vector3(90, 90, 0));
  Vector3 f = t->Forward();
  EXPECT_NEAR(f.y, -1, 1e-5);
  t->SetEulerAngles(Vector3(0, 90, 0));
  EXPECT_NEAR(t->Forward().x, 1, 1e-5);
  EXPECT_NEAR(t->Right().z, -1, 1e-5);
}

TEST(TransformMath, PointsAndDirectionsThroughAScaledRotatedParent) {
  engine::World::Reset();
  auto* parent = SceneObject::Create("p")->GetTransform();
  parent->SetPosition(Vector3(5, 0, 0));
  parent->SetRotation(Quaternion::Euler(0, 90, 0));
  parent->SetLocalScale(Vector3(2, 2, 2));
  auto* child = SceneObject::Create("c")->GetTransform();
  child->SetParent(parent, false);
  child->SetLocalPosition(Vector3(0, 0, 1));
  Vector3 world = child->Position();
  EXPECT_NEAR(world.x, 7, 1e-4);
  EXPECT_NEAR(world.z, 0, 1e-4);
  Vector3 back = parent->InverseTransformPoint(world);
  EXPECT_NEAR(back.z, 1, 1e-4);
  EXPECT_NEAR(child->LossyScale().x, 2, 1e-6);
  EXPECT_NEAR(parent->TransformDirection(Vector3(0, 0, 1)).x, 1, 1e-5);
}

}  // namespace

namespace {

TEST_F(HierarchyTest, SubtreeVisitSurvivesDestroyingAndAddingDuringTheVisit) {
  SceneObject* c = Child("c", root);
  std::vector<std::string> seen;
  root->ForEachInSubtree([&](SceneObject& o) {
    seen.push_back(o.Name());
    if (&o == a) engine::DestroyImmediate(b);          // a later sibling goes
    if (&o == c) Child("c1", c);                         // a child of the node being visited
  });
  EXPECT_EQ(seen, (std::vector<std::string>{"root", "a", "a1", "c", "c1"}));
  Step();
}

TEST_F(HierarchyTest, SiblingIndicesFollowRemovalsAndMoves) {
  SceneObject* c = Child("c", root);
  SceneObject* d = Child("d", root);
  engine::DestroyImmediate(a);
  EXPECT_EQ(b->GetTransform()->GetSiblingIndex(), 0);
  EXPECT_EQ(c->GetTransform()->GetSiblingIndex(), 1);
  EXPECT_EQ(d->GetTransform()->GetSiblingIndex(), 2);
  d->GetTransform()->SetAsFirstSibling();
  std::vector<std::string> order;
  for (SceneObject* child : root->Children()) order.push_back(child->Name());
  EXPECT_EQ(order, (std::vector<std::string>{"d", "b", "c"}));
  for (int i = 0; i < 3; ++i) EXPECT_EQ(root->Children()[static_cast<size_t>(i)]->GetTransform()->GetSiblingIndex(), i);
  c->GetTransform()->SetParent(nullptr);
  EXPECT_EQ(c->GetTransform()->GetSiblingIndex(), static_cast<int>(engine::SceneManager::GetActiveScene()->RootCount()) - 1);
  Step();
}

}  // namespace

namespace {

// Destroying among many siblings leaves holes that close later: every reading of an index or
// of the list must see the order as if each had gone at once.
TEST_F(HierarchyTest, SiblingIndicesHoldAfterDestroyingAmongManyRoots) {
  engine::Scene* scene = engine::SceneManager::GetActiveScene();
  std::vector<SceneObject*> made;
  for (int i = 0; i < 60; ++i) made.push_back(SceneObject::Create("r" + std::to_string(i)));
  // The first ones, some in the middle and the very last, with no reading in between.
  for (int i : {0, 1, 2, 10, 11, 30, 59}) engine::DestroyImmediate(made[static_cast<size_t>(i)]);
  SceneObject* fresh = SceneObject::Create("fresh");
  EXPECT_EQ(fresh->GetTransform()->GetSiblingIndex(), static_cast<int>(scene->RootCount()) - 1);
  std::vector<SceneObject*> roots = scene->GetRootObjects();
  ASSERT_EQ(roots.size(), scene->RootCount());
  EXPECT_EQ(roots.front(), root);
  EXPECT_EQ(roots.back(), fresh);
  for (size_t i = 0; i < roots.size(); ++i) {
    ASSERT_TRUE(engine::IsAlive(roots[i]));
    EXPECT_EQ(roots[i]->GetTransform()->GetSiblingIndex(), static_cast<int>(i)) << roots[i]->Name();
  }
  // Moves and insertions count the places of the living only.
  made[20]->GetTransform()->SetSiblingIndex(1);
  engine::DestroyImmediate(made[3]);
  EXPECT_EQ(made[20]->GetTransform()->GetSiblingIndex(), 1);
  EXPECT_EQ(made[4]->GetTransform()->GetSiblingIndex(), 2);
  engine::DestroyImmediate(made[5]);
  made[6]->GetTransform()->SetAsLastSibling();
  roots = scene->GetRootObjects();
  EXPECT_EQ(roots.back(), made[6]);
  for (size_t i = 0; i < roots.size(); ++i) EXPECT_EQ(roots[i]->GetTransform()->GetSiblingIndex(), static_cast<int>(i));
  Step();
}

TEST_F(HierarchyTest, ChildrenReadAfterDestroyingAmongManyHaveNoGaps) {
  std::vector<SceneObject*> kids;
  for (int i = 0; i < 20; ++i) kids.push_back(Child("k", a));
  for (int i = 0; i < 20; i += 2) engine::DestroyImmediate(kids[static_cast<size_t>(i)]);
  // a1 first, then the odd ones.
  ASSERT_EQ(a->GetTransform()->ChildCount(), 11);
  EXPECT_EQ(a->GetTransform()->GetChild(0), a1->GetTransform());
  for (int i = 1; i < 11; ++i) {
    EXPECT_EQ(a->GetTransform()->GetChild(i), kids[static_cast<size_t>(2 * i - 1)]->GetTransform());
    EXPECT_EQ(kids[static_cast<size_t>(2 * i - 1)]->GetTransform()->GetSiblingIndex(), i);
  }
  int visited = 0;
  a->ForEachInSubtree([&](SceneObject&) { ++visited; });
  EXPECT_EQ(visited, 12);
  // A child moved to another parent leaves no gap either.
  kids[19]->GetTransform()->SetParent(b->GetTransform());
  kids[1]->GetTransform()->SetParent(b->GetTransform());
  EXPECT_EQ(a->GetTransform()->ChildCount(), 9);
  EXPECT_EQ(kids[3]->GetTransform()->GetSiblingIndex(), 1);
  EXPECT_EQ(kids[1]->GetTransform()->GetSiblingIndex(), 2);
  Step();
}

}  // namespace
