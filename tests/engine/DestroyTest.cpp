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

// Asks, as its memory goes at the end of a frame, for another object's destruction.
class AsksWhenFreed : public engine::Behaviour {
 public:
  Ref<SceneObject> other;
  ~AsksWhenFreed() override {
    if (other) engine::Destroy(other.Get());
  }
};

// What the freeing of the dead asks for goes at the next frame's end, that frame having nothing
// else to destroy; a frame after that with nothing to do destroys nothing more.
TEST_F(DestroyTest, ADestructionAskedForWhileTheDeadAreFreedGoesAtTheNextFramesEnd) {
  SceneObject* other = SceneObject::Create("other");
  other->AddComponent<Witness>()->tag = "other";
  SceneObject* bystander = SceneObject::Create("bystander");
  bystander->AddComponent<Witness>()->tag = "bystander";
  auto* asker = SceneObject::Create("asker")->AddComponent<AsksWhenFreed>();
  asker->other = other;
  const Ref<SceneObject> otherRef = other;
  engine::Destroy(asker->GetSceneObject());
  Step();
  EXPECT_TRUE(otherRef);
  EXPECT_TRUE(calls.empty());
  Step();
  EXPECT_FALSE(otherRef);
  EXPECT_EQ(calls, (std::vector<std::string>{"other.OnDisable", "other.OnDestroy"}));
  calls.clear();
  Step(3);
  EXPECT_TRUE(calls.empty());
  EXPECT_TRUE(Ref<SceneObject>(bystander));
}

// Notes when its memory goes, and then destroys another object at once.
class NotesWhenFreed : public engine::Behaviour {
 public:
  std::string tag;
  Ref<SceneObject> other;
  ~NotesWhenFreed() override {
    calls.push_back(tag + " freed");
    if (other) engine::DestroyImmediate(other.Get());
  }
};

// Destroys its target at once from its Update, in the middle of a frame.
class DestroysInUpdate : public engine::Behaviour {
 public:
  Ref<SceneObject> target;

 protected:
  void Update() override {
    if (target) engine::DestroyImmediate(target.Get());
  }
};

// What a destruction at once leaves goes at the end of the frame it happened in (or of the next
// one, between frames), though that frame defers no destruction; one destroyed at once while the
// dead are freed goes with them; a frame after that has nothing left to free.
TEST_F(DestroyTest, WhatIsDestroyedAtOnceIsFreedAtThatFramesEnd) {
  auto* first = SceneObject::Create("first")->AddComponent<NotesWhenFreed>();
  first->tag = "first";
  auto* second = SceneObject::Create("second")->AddComponent<NotesWhenFreed>();
  second->tag = "second";
  first->other = second->GetSceneObject();
  Step();
  EXPECT_TRUE(calls.empty());
  engine::DestroyImmediate(first->GetSceneObject());
  EXPECT_TRUE(calls.empty());
  Step();
  EXPECT_EQ(calls, (std::vector<std::string>{"first freed", "second freed"}));
  calls.clear();

  auto* third = SceneObject::Create("third")->AddComponent<NotesWhenFreed>();
  third->tag = "third";
  auto* destroyer = SceneObject::Create("destroyer")->AddComponent<DestroysInUpdate>();
  Step(2);
  EXPECT_TRUE(calls.empty());
  destroyer->target = third->GetSceneObject();
  Step();
  EXPECT_EQ(calls, (std::vector<std::string>{"third freed"}));
  calls.clear();
  Step(2);
  EXPECT_TRUE(calls.empty());
}

}  // namespace

namespace {

// A witness that, when it goes by itself, takes its whole object with it from its OnDestroy;
// and that may try to destroy a sibling of its object from its OnDisable.
class TakingWitness : public Witness {
 public:
  bool takesObject = false;
  Ref<Witness> sibling;

 protected:
  void OnDisable() override {
    Witness::OnDisable();
    if (sibling) engine::DestroyImmediate(sibling.Get());  // being destroyed with it already: nothing
  }
  void OnDestroy() override {
    Witness::OnDestroy();
    if (takesObject) engine::DestroyImmediate(GetSceneObject());
  }
};

// Whatever the number of components (a few, or more than fit the short path) and whether the
// object has a child, its destruction makes the same calls: OnDisable of each shown, enabled
// behaviour in component order, then OnDestroy of each woken one; a disabled one hears only
// OnDestroy; a component already going by itself is left to that destruction and heard once.
TEST_F(DestroyTest, AnObjectsDestructionCallsItsBehavioursInOrderHoweverManyAndWhateverIsBelow) {
  struct Course {
    int witnesses;
    bool child;
    int disabled;  // index of the disabled witness, or -1
    int goesFirst; // index of the witness destroyed by itself, which then takes the object, or -1
  };
  const Course courses[] = {{1, false, -1, -1}, {3, false, 1, -1}, {7, false, 6, -1}, {8, false, 0, -1},
                            {12, false, 5, -1}, {3, true, 2, -1},  {3, false, -1, 1}, {7, false, 2, 4},
                            {12, false, -1, 9}, {3, true, 0, 2},   {15, false, 14, -1}, {15, false, -1, 7},
                            {16, false, 3, -1}, {16, false, -1, 12}, {20, false, 19, 0}, {15, true, 4, -1}};
  for (const Course& course : courses) {
    calls.clear();
    SceneObject* o = SceneObject::Create("o");
    std::vector<TakingWitness*> made;
    for (int i = 0; i < course.witnesses; ++i) {
      auto* w = o->AddComponent<TakingWitness>();
      w->tag = std::to_string(i);
      made.push_back(w);
    }
    Ref<SceneObject> below;
    if (course.child) {
      SceneObject* child = SceneObject::Create("child");
      child->GetTransform()->SetParent(o->GetTransform(), false);
      child->AddComponent<Witness>()->tag = "child";
      below = child;
    }
    if (course.disabled >= 0) made[static_cast<size_t>(course.disabled)]->SetEnabled(false);
    // From here each tries to destroy the one after it from its OnDisable, but for the one that
    // goes first, whose own destruction would otherwise take that one too.
    for (int i = 0; i + 1 < course.witnesses; ++i)
      if (i != course.goesFirst) made[static_cast<size_t>(i)]->sibling = made[static_cast<size_t>(i) + 1];
    Ref<SceneObject> ref = o;
    std::vector<Ref<Witness>> refs(made.begin(), made.end());
    calls.clear();
    std::vector<std::string> expected;
    auto shown = [&](int i) { return i != course.disabled; };
    if (course.goesFirst >= 0) {
      TakingWitness* first = made[static_cast<size_t>(course.goesFirst)];
      first->takesObject = true;
      if (shown(course.goesFirst)) expected.push_back(first->tag + ".OnDisable");
      expected.push_back(first->tag + ".OnDestroy");
      engine::DestroyImmediate(first);
    } else {
      engine::DestroyImmediate(o);
    }
    for (int i = 0; i < course.witnesses; ++i)
      if (i != course.goesFirst && shown(i)) expected.push_back(std::to_string(i) + ".OnDisable");
    if (course.child) expected.push_back("child.OnDisable");
    for (int i = 0; i < course.witnesses; ++i)
      if (i != course.goesFirst) expected.push_back(std::to_string(i) + ".OnDestroy");
    if (course.child) expected.push_back("child.OnDestroy");
    const std::string name = std::to_string(course.witnesses) + (course.child ? " with a child" : "") +
                             ", disabled " + std::to_string(course.disabled) + ", first " +
                             std::to_string(course.goesFirst);
    EXPECT_EQ(calls, expected) << name;
    EXPECT_FALSE(ref) << name;
    EXPECT_FALSE(below) << name;
    for (const Ref<Witness>& w : refs) EXPECT_FALSE(w) << name;
    Step();
  }
}

}  // namespace
