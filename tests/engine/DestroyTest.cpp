#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/DelayedDestroy.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::Ref;
using engine::SceneObject;

std::vector<std::string> calls;

class Witness : public engine::Behaviour {
 public:
  std::string tag;

 protected:
  void OnDisable() override { calls.push_back(tag + ".OnDisable"); }
  void OnDestroy() override { calls.push_back(tag + ".OnDestroy"); }
};

// Destroys another object at once from its own OnDestroy.
class ChainedWitness : public Witness {
 public:
  Ref<SceneObject> other;

 protected:
  void OnDestroy() override {
    Witness::OnDestroy();
    if (other) engine::DestroyImmediate(other.Get());
  }
};

class DestroyTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    calls.clear();
  }
};

TEST_F(DestroyTest, RefTestsFalseOnceDestroyedWhileStillHeld) {
  SceneObject* o = SceneObject::Create("o");
  Ref<SceneObject> a = o;
  Ref<SceneObject> b = a;
  engine::DestroyImmediate(o);
  EXPECT_FALSE(a);
  EXPECT_FALSE(b);
  EXPECT_EQ(a.Get(), nullptr);
  EXPECT_TRUE(a == nullptr);
  EXPECT_THROW((void)a->Name(), std::logic_error);
  Step();  // the memory goes; the refs stay valid to test
  EXPECT_FALSE(b);
}

TEST_F(DestroyTest, DestroyIsDeferredToTheEndOfTheFrame) {
  SceneObject* o = SceneObject::Create("o");
  Witness* w = o->AddComponent<Witness>();
  w->tag = "w";
  Ref<SceneObject> ref = o;
  engine::Destroy(o);
  EXPECT_TRUE(ref) << "still answers until the end of the frame";
  EXPECT_EQ(o->Name(), "o");
  EXPECT_TRUE(calls.empty());
  Step();
  EXPECT_FALSE(ref);
  EXPECT_EQ(calls, (std::vector<std::string>{"w.OnDisable", "w.OnDestroy"}));
}

TEST_F(DestroyTest, DestroyingAnObjectDestroysChildrenAndComponents) {
  SceneObject* root = SceneObject::Create("root");
  SceneObject* child = SceneObject::Create("child");
  child->GetTransform()->SetParent(root->GetTransform());
  SceneObject* inactiveGrandchild = SceneObject::Create("grand");
  inactiveGrandchild->GetTransform()->SetParent(child->GetTransform());
  inactiveGrandchild->SetActive(false);
  Witness* rootW = root->AddComponent<Witness>();
  rootW->tag = "root";
  Witness* childW = child->AddComponent<Witness>();
  childW->tag = "child";
  Ref<Witness> refs[] = {rootW, childW};
  Ref<SceneObject> grand = inactiveGrandchild;
  Ref<engine::Transform> childTransform = child->GetTransform();

  engine::DestroyImmediate(root);
  for (auto& r : refs) EXPECT_FALSE(r);
  EXPECT_FALSE(grand);
  EXPECT_FALSE(childTransform);
  // Every OnDisable before any OnDestroy.
  EXPECT_EQ(calls, (std::vector<std::string>{"root.OnDisable", "child.OnDisable", "root.OnDestroy", "child.OnDestroy"}));
}

TEST_F(DestroyTest, DestroyingAComponentLeavesItsObject) {
  SceneObject* o = SceneObject::Create("o");
  Witness* w = o->AddComponent<Witness>();
  Ref<Witness> ref = w;
  engine::DestroyImmediate(w);
  EXPECT_FALSE(ref);
  EXPECT_EQ(o->GetComponent<Witness>(), nullptr);
  EXPECT_TRUE(engine::IsAlive(o));
}

TEST_F(DestroyTest, DestroyingTwiceIsHarmless) {
  SceneObject* o = SceneObject::Create("o");
  o->AddComponent<Witness>()->tag = "w";
  engine::Destroy(o);
  engine::Destroy(o);
  Step();
  EXPECT_EQ(calls.size(), 2u);
}

class SelfDestroyer : public engine::Behaviour {
 protected:
  void Update() override { engine::DestroyImmediate(GetSceneObject()); }
};

TEST_F(DestroyTest, ObjectMayDestroyItselfImmediatelyDuringUpdate) {
  Ref<SceneObject> o = SceneObject::Create("o");
  o->AddComponent<SelfDestroyer>();
  SceneObject::Create("other")->AddComponent<Witness>();
  Step();
  EXPECT_FALSE(o);
  Step();
}

// The delay runs on the scaled clock: a slowed clock keeps the object longer, and it goes at the
// end of the first frame past the delay, with the usual calls.
TEST_F(DestroyTest, ATimedDestroyWaitsForScaledSecondsAndDropsWhatWentMeanwhile) {
  SceneObject* o = SceneObject::Create("o");
  Witness* w = o->AddComponent<Witness>();
  w->tag = "w";
  Ref<SceneObject> timed = o;
  SceneObject* early = SceneObject::Create("early");
  Ref<SceneObject> earlyRef = early;
  engine::Destroy(o, 1.0f);
  engine::Destroy(early, 1.0f);
  engine::Destroy(early);  // gone on its own first: the timed entry has nothing left to do
  engine::Time::SetTimeScale(0.5f);
  Step(59, 1.0f / 30);  // 59 frames at half speed: 0.983 scaled seconds
  EXPECT_TRUE(timed);
  EXPECT_FALSE(earlyRef);
  EXPECT_TRUE(calls.empty());
  Step(2, 1.0f / 30);  // past the second
  EXPECT_FALSE(timed);
  EXPECT_EQ(calls, (std::vector<std::string>{"w.OnDisable", "w.OnDestroy"}));
}

TEST_F(DestroyTest, ATimedDestroyOfZeroIsThePlainDeferredOne) {
  SceneObject* o = SceneObject::Create("o");
  Ref<SceneObject> ref = o;
  engine::Destroy(o, 0.0f);
  EXPECT_TRUE(ref);
  Step();
  EXPECT_FALSE(ref);
}

// A destruction started inside another one's OnDestroy keeps its own lists: the outer one
// still takes every part it gathered, in order, however deep the chain, and again after.
TEST_F(DestroyTest, ADestructionInsideAnOnDestroyLeavesTheOuterOneWhole) {
  // outer (a chains to inner, b); inner (c chains to innermost, d); innermost (e).
  auto chain = [] {
    std::vector<Ref<SceneObject>> made;
    for (const char* name : {"outer", "inner", "innermost"}) made.emplace_back(SceneObject::Create(name));
    for (size_t i = 0; i < 2; ++i) {
      auto* chained = made[i]->AddComponent<ChainedWitness>();
      chained->tag = std::string(1, static_cast<char>('a' + 2 * i));
      chained->other = made[i + 1];
      made[i]->AddComponent<Witness>()->tag = std::string(1, static_cast<char>('b' + 2 * i));
    }
    made[2]->AddComponent<Witness>()->tag = "e";
    return made;
  };
  for (int round = 0; round < 2; ++round) {
    calls.clear();
    const std::vector<Ref<SceneObject>> made = chain();
    engine::DestroyImmediate(made[0].Get());
    EXPECT_EQ(calls, (std::vector<std::string>{"a.OnDisable", "b.OnDisable", "a.OnDestroy", "c.OnDisable",
                                               "d.OnDisable", "c.OnDestroy", "e.OnDisable", "e.OnDestroy",
                                               "d.OnDestroy", "b.OnDestroy"}))
        << "round " << round;
    for (const Ref<SceneObject>& ref : made) EXPECT_FALSE(ref) << "round " << round;
  }
}

// Records what its object says of its destruction at each of its calls.
class DestructionProbe : public engine::Behaviour {
 public:
  std::string tag;

 protected:
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }

 private:
  void Note(const char* call) {
    calls.push_back(tag + "." + call + (GetSceneObject()->IsBeingDestroyed() ? " dying" : " staying"));
  }
};

// From the first call of its destruction an object and everything below it say they are being
// destroyed; deactivating, losing a component, or waiting for the deferred end of frame does not.
TEST_F(DestroyTest, AnObjectSaysItIsBeingDestroyedOnlyOnceItsDestructionRuns) {
  SceneObject* parent = SceneObject::Create("parent");
  SceneObject* child = SceneObject::Create("child");
  child->GetTransform()->SetParent(parent->GetTransform(), false);
  parent->AddComponent<DestructionProbe>()->tag = "p";
  child->AddComponent<DestructionProbe>()->tag = "c";
  auto* alone = child->AddComponent<DestructionProbe>();
  alone->tag = "alone";
  Step();

  parent->SetActive(false);
  parent->SetActive(true);
  engine::DestroyImmediate(alone);
  EXPECT_EQ(calls, (std::vector<std::string>{"p.OnDisable staying", "c.OnDisable staying", "alone.OnDisable staying",
                                             "alone.OnDisable staying", "alone.OnDestroy staying"}));

  calls.clear();
  engine::Destroy(child);
  EXPECT_FALSE(child->IsBeingDestroyed());  // still a full member until the end of the frame
  engine::Destroy(parent);
  Step();
  EXPECT_EQ(calls, (std::vector<std::string>{"c.OnDisable dying", "c.OnDestroy dying", "p.OnDisable dying",
                                             "p.OnDestroy dying"}));
}

// Defers the destruction of another object from its own OnDestroy.
class DeferringWitness : public Witness {
 public:
  Ref<SceneObject> other;

 protected:
  void OnDestroy() override {
    Witness::OnDestroy();
    if (other) engine::Destroy(other.Get());
  }
};

// Deferred destructions asked for while the deferred ones run still go this frame, in the order
// asked, frame after frame; timed ones come due in the order they were given, the rest waiting.
TEST_F(DestroyTest, DestructionsDeferredDuringTheDeferredRunAndTimedOnesGoInOrderEveryFrame) {
  for (int round = 0; round < 3; ++round) {
    calls.clear();
    std::vector<Ref<SceneObject>> chain;
    for (int i = 0; i < 3; ++i) chain.emplace_back(SceneObject::Create("link"));
    for (int i = 0; i < 3; ++i) {
      auto* w = chain[i]->AddComponent<DeferringWitness>();
      w->tag = std::string(1, static_cast<char>('a' + i));
      if (i < 2) w->other = chain[i + 1];
    }
    SceneObject* late = SceneObject::Create("late");
    late->AddComponent<Witness>()->tag = "late";
    SceneObject* soon = SceneObject::Create("soon");
    soon->AddComponent<Witness>()->tag = "soon";
    SceneObject* sooner = SceneObject::Create("sooner");
    sooner->AddComponent<Witness>()->tag = "sooner";
    engine::Destroy(late, 0.5f);
    engine::Destroy(soon, 0.01f);
    engine::Destroy(sooner, 0.005f);
    engine::Destroy(chain[0].Get());
    Step();
    // The timed ones join the queue behind what was already there; b and c are asked for later.
    EXPECT_EQ(calls, (std::vector<std::string>{"a.OnDisable", "a.OnDestroy", "soon.OnDisable", "soon.OnDestroy",
                                               "sooner.OnDisable", "sooner.OnDestroy", "b.OnDisable", "b.OnDestroy",
                                               "c.OnDisable", "c.OnDestroy"}))
        << "round " << round;
    for (const Ref<SceneObject>& ref : chain) EXPECT_FALSE(ref) << "round " << round;
    calls.clear();
    Step(30);
    EXPECT_EQ(calls, (std::vector<std::string>{"late.OnDisable", "late.OnDestroy"})) << "round " << round;
  }
}

}  // namespace
