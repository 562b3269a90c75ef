#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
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

// A plain name finds the first active match depth first, this object before its children and
// the roots in load order, and never one below an inactive parent; a path behaves the same.
TEST_F(HierarchyTest, FindByNameTakesTheFirstActiveMatchDepthFirst) {
  SceneObject* deep = Child("twin", a1);
  SceneObject* shallow = Child("twin", root);
  Child("hidden", b);
  SceneObject* other = SceneObject::Create("other");
  SceneObject* later = Child("twin", other);
  struct Case {
    const char* name;
    SceneObject* expected;
  };
  for (const Case& c : {Case{"twin", deep}, Case{"twin/", deep}, Case{"a1/twin", deep}, Case{"root", root},
                        Case{"hidden", nullptr}, Case{"b", nullptr}, Case{"other", other}, Case{"", nullptr}}) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(SceneObject::Find(c.name), c.expected);
  }
  a->SetActive(false);
  EXPECT_EQ(SceneObject::Find("twin"), shallow) << "the deeper match went with its inactive parent";
  shallow->SetActive(false);
  EXPECT_EQ(SceneObject::Find("twin"), later) << "the next root's match";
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

// Taking children out leaves holes that close later; taking out the last one drops the holes
// before it too. For each course of removals, moved away or destroyed at once, with no reading
// in between: the count, the lookups by name, the children appended after (to an emptied list as
// well) and every sibling index answer as if each child had gone at once.
TEST_F(HierarchyTest, RemovalsFromAnyPlaceThenAppendsKeepCountsAndSiblingIndices) {
  struct Case {
    const char* name;
    std::vector<int> removed;  // of six children, in this order
  };
  const Case cases[] = {{"first", {0}},
                        {"middle", {3}},
                        {"last", {5}},
                        {"middle, then the last past it", {4, 5}},
                        {"holes, then the last: the holes before it go too", {2, 3, 4, 5}},
                        {"from the front, past half", {0, 1, 2, 3}},
                        {"from the back", {5, 4, 3}},
                        {"every one from the front", {0, 1, 2, 3, 4, 5}},
                        {"every one from the back", {5, 4, 3, 2, 1, 0}},
                        {"every one, the last in the middle", {0, 5, 1, 4, 3, 2}}};
  for (bool destroyed : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << c.name << (destroyed ? ", destroyed" : ", moved away"));
      SceneObject* parent = SceneObject::Create("parent");
      engine::Transform* p = parent->GetTransform();
      engine::Transform* aside = SceneObject::Create("aside")->GetTransform();
      std::vector<SceneObject*> made;
      for (int i = 0; i < 6; ++i) made.push_back(Child(("c" + std::to_string(i)).c_str(), parent));
      std::vector<SceneObject*> kept = made;
      for (int i : c.removed) {
        SceneObject* gone = made[static_cast<size_t>(i)];
        if (destroyed) engine::DestroyImmediate(gone);
        else gone->GetTransform()->SetParent(aside, false);
        std::erase(kept, gone);
        ASSERT_EQ(p->ChildCount(), static_cast<int>(kept.size()));
      }
      for (int i = 0; i < 6; ++i) {
        const std::string name = "c" + std::to_string(i);
        const bool there = std::find(kept.begin(), kept.end(), made[static_cast<size_t>(i)]) != kept.end();
        EXPECT_EQ(p->Find(name), there ? made[static_cast<size_t>(i)]->GetTransform() : nullptr) << name;
      }
      // Two appended: one made under the parent, one moved back from aside when there is one.
      kept.push_back(Child("new", parent));
      EXPECT_EQ(kept.back()->GetTransform()->GetSiblingIndex(), static_cast<int>(kept.size()) - 1);
      if (!destroyed) {
        SceneObject* back = made[static_cast<size_t>(c.removed.front())];
        back->GetTransform()->SetParent(p, false);
        kept.push_back(back);
      }
      ASSERT_EQ(p->ChildCount(), static_cast<int>(kept.size()));
      for (size_t i = 0; i < kept.size(); ++i) {
        EXPECT_EQ(p->GetChild(static_cast<int>(i)), kept[i]->GetTransform()) << i;
        EXPECT_EQ(kept[i]->GetTransform()->GetSiblingIndex(), static_cast<int>(i)) << kept[i]->Name();
      }
      EXPECT_EQ(aside->ChildCount(), destroyed ? 0 : static_cast<int>(c.removed.size()) - 1);
      engine::DestroyImmediate(parent);
      engine::DestroyImmediate(aside->GetSceneObject());
    }
  }
  Step();
}

// Counting the children and finding one by name read past the holes of removals instead of
// closing them: across takings-out, destructions, returns and moves, with no other reading in
// between, both answer as a list kept by hand does, and so do the sibling indices afterwards.
TEST_F(HierarchyTest, ChildCountAndFindByNameAnswerAcrossUnclosedRemovals) {
  const char* names[] = {"x", "y", "z", "x"};
  std::vector<SceneObject*> kept;  // root's children as they should be, in order
  for (SceneObject* child : root->Children()) kept.push_back(child);
  for (int i = 0; i < 40; ++i) kept.push_back(Child(names[i % 4], root));
  uint32_t seed = 12;
  auto next = [&seed](size_t n) { return static_cast<size_t>((seed = seed * 1664525u + 1013904223u) >> 8) % n; };
  engine::Transform* r = root->GetTransform();
  engine::Transform* aside = SceneObject::Create("aside")->GetTransform();
  std::vector<SceneObject*> out;  // taken out, to come back last
  for (int step = 0; step < 300; ++step) {
    const size_t what = next(8);
    if (what < 4 && !kept.empty()) {  // out, mostly from the front
      const size_t at = what < 2 ? 0 : next(kept.size());
      kept[at]->GetTransform()->SetParent(aside, false);
      out.push_back(kept[at]);
      kept.erase(kept.begin() + static_cast<ptrdiff_t>(at));
    } else if (what < 6 && !out.empty()) {  // back, last
      const size_t at = next(out.size());
      out[at]->GetTransform()->SetParent(r, false);
      kept.push_back(out[at]);
      out.erase(out.begin() + static_cast<ptrdiff_t>(at));
    } else if (what == 6 && !kept.empty()) {  // destroyed at once
      const size_t at = next(kept.size());
      if (kept[at] == a || kept[at] == b) continue;
      engine::DestroyImmediate(kept[at]);
      kept.erase(kept.begin() + static_cast<ptrdiff_t>(at));
    } else {
      SceneObject* made = Child(names[next(4)], root);
      kept.push_back(made);
    }
    ASSERT_EQ(r->ChildCount(), static_cast<int>(kept.size())) << "step " << step;
    for (const char* name : {"x", "y", "z", "w", "a"}) {
      auto first = std::find_if(kept.begin(), kept.end(), [&](SceneObject* o) { return o->Name() == name; });
      engine::Transform* expected = first == kept.end() ? nullptr : (*first)->GetTransform();
      ASSERT_EQ(r->Find(name), expected) << "step " << step << ", " << name;
    }
    ASSERT_EQ(r->Find("a/a1"), std::find(kept.begin(), kept.end(), a) == kept.end() ? nullptr : a1->GetTransform());
  }
  ASSERT_EQ(r->ChildCount(), static_cast<int>(kept.size()));
  for (size_t i = 0; i < kept.size(); ++i) {
    EXPECT_EQ(r->GetChild(static_cast<int>(i)), kept[i]->GetTransform()) << i;
    EXPECT_EQ(kept[i]->GetTransform()->GetSiblingIndex(), static_cast<int>(i));
  }
  Step();
}

}  // namespace

namespace {

uint32_t Bits(float f) { return std::bit_cast<uint32_t>(f); }

// Keeping the world pose sets the local one as the public setters would, read before the move and
// set after it, to the bit: from the root or a turned, unevenly scaled chain, to the root, to
// another chain, to a parent with a zero scale axis, and to the parent it has.
TEST_F(HierarchyTest, AMoveKeepingTheWorldPoseSetsTheLocalPoseAsTheSettersWould) {
  auto place = [](SceneObject* o, Vector3 p, Vector3 euler, Vector3 s) {
    o->GetTransform()->SetLocalPosition(p);
    o->GetTransform()->SetLocalRotation(Quaternion::Euler(euler.x, euler.y, euler.z));
    o->GetTransform()->SetLocalScale(s);
  };
  // Two of everything: one moved by SetParent, its twin by the setters.
  struct Site {
    SceneObject* from;
    SceneObject* to;
  };
  auto chain = [&](const std::string& name, float turn, Vector3 scale) {
    SceneObject* top = SceneObject::Create(name);
    place(top, Vector3(3.25f, -1.5f, 7.0f), Vector3(10, turn, 5), scale);
    SceneObject* below = Child((name + "_below").c_str(), top);
    place(below, Vector3(-0.7f, 2.1f, 0.3f), Vector3(turn, 33, -12), Vector3(1.5f, 0.25f, 3.0f));
    return below;
  };
  struct Case {
    const char* name;
    bool fromChain;
    int to;  // 0 the root, 1 another chain, 2 a parent with a zero scale axis, 3 the parent it has
  };
  const Case cases[] = {{"root to chain", false, 1},       {"chain to root", true, 0},
                        {"chain to chain", true, 1},       {"chain to a flat parent", true, 2},
                        {"root to a flat parent", false, 2}, {"chain to its own parent", true, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Site sites[2];
    SceneObject* movers[2];
    for (int twin = 0; twin < 2; ++twin) {
      const std::string tag = std::to_string(twin);
      sites[twin].from = c.fromChain ? chain("from" + tag, 71, Vector3(2, -0.5f, 1.25f)) : nullptr;
      sites[twin].to = c.to == 0   ? nullptr
                       : c.to == 2 ? chain("flat" + tag, -40, Vector3(0, 2, 0.5f))
                       : c.to == 3 ? sites[twin].from
                                   : chain("to" + tag, 125, Vector3(0.75f, 1.5f, -2));
      movers[twin] = SceneObject::Create("mover" + tag);
      if (sites[twin].from) movers[twin]->GetTransform()->SetParent(sites[twin].from->GetTransform(), false);
      place(movers[twin], Vector3(1.1f, -4.2f, 0.9f), Vector3(-25, 200, 61), Vector3(0.3f, 1.7f, -1.1f));
    }
    engine::Transform* to0 = sites[0].to ? sites[0].to->GetTransform() : nullptr;
    movers[0]->GetTransform()->SetParent(to0, true);

    engine::Transform* twin = movers[1]->GetTransform();
    engine::Transform* to1 = sites[1].to ? sites[1].to->GetTransform() : nullptr;
    const Vector3 position = twin->Position();
    const Quaternion rotation = twin->Rotation();
    const Vector3 scale = twin->LossyScale();
    twin->SetParent(to1, false);
    twin->SetPosition(position);
    twin->SetRotation(rotation);
    const Vector3 parentScale = to1 ? to1->LossyScale() : Vector3::one;
    auto safeDiv = [](float a, float b) { return b != 0 ? a / b : 0.0f; };
    twin->SetLocalScale({safeDiv(scale.x, parentScale.x), safeDiv(scale.y, parentScale.y), safeDiv(scale.z, parentScale.z)});

    engine::Transform* moved = movers[0]->GetTransform();
    ASSERT_EQ(moved->Parent(), to0);
    const Vector3 p0 = moved->LocalPosition(), p1 = twin->LocalPosition();
    const Quaternion q0 = moved->LocalRotation(), q1 = twin->LocalRotation();
    const Vector3 s0 = moved->LocalScale(), s1 = twin->LocalScale();
    EXPECT_EQ((std::vector<uint32_t>{Bits(p0.x), Bits(p0.y), Bits(p0.z), Bits(q0.x), Bits(q0.y), Bits(q0.z),
                                     Bits(q0.w), Bits(s0.x), Bits(s0.y), Bits(s0.z)}),
              (std::vector<uint32_t>{Bits(p1.x), Bits(p1.y), Bits(p1.z), Bits(q1.x), Bits(q1.y), Bits(q1.z),
                                     Bits(q1.w), Bits(s1.x), Bits(s1.y), Bits(s1.z)}));
    // Not trivially so: the move changed the local pose (or, at the flat parent, zeroed a scale).
    if (c.to != 3) EXPECT_NE(Bits(p0.x), Bits(1.1f));
  }
  Step();
}

}  // namespace
