/*
 * Drives destruction, scene loading and copying through calls made at awkward moments, mostly from
 * inside an object's own OnDestroy. Small behaviours carry the probes: some count or record what
 * the engine calls on them, others run an action or a removal from a callback. A test typically
 * builds objects, triggers one destruction or copy, and steps frames where the result needs them.
 * It then checks which objects are alive, where they sit and how often they were called. Raw
 * pointers to destroyed components are read only before the next Step, since their memory goes at
 * the end of a frame.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <memory>
#include <unistd.h>
#include <vector>

#include "engine/Debug.h"
#include "engine/Scene.h"
#include "engine/Templates.h"
#include "engine/TextAsset.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::Ref;
using engine::SceneObject;

class Counter : public engine::Behaviour {
 public:
  int updates = 0;
  int destroys = 0;
  // Points at a count owned by the test, which can therefore still be read after the component is
  // destroyed; null means no outside count is kept.
  int* destroyTotal = nullptr;

 protected:
  void Update() override { ++updates; }
  void OnDestroy() override {
    ++destroys;
    if (destroyTotal) ++*destroyTotal;
  }
};

// Runs one action from its OnDestroy.
class OnDestroyAction : public engine::Behaviour {
 public:
  // Receives the dying component itself, so an action can reach its object and transform without
  // capturing them. An empty action is skipped.
  std::function<void(OnDestroyAction&)> action;

 protected:
  void OnDestroy() override {
    if (action) action(*this);
  }
};

class DestructionEdgeTest : public engine::testing::EngineTest {};

TEST_F(DestructionEdgeTest, ObjectBeingDestroyedTakesNoNewChildren) {
  SceneObject* live = SceneObject::Create("live");
  Counter* counter = live->AddComponent<Counter>();
  SceneObject* dying = SceneObject::Create("dying");
  dying->AddComponent<OnDestroyAction>()->action = [live](OnDestroyAction& self) {
    live->GetTransform()->SetParent(self.GetTransform());
    self.GetSceneObject()->AddComponent<Counter>();
  };
  engine::DestroyImmediate(dying);
  Step(2);
  EXPECT_TRUE(engine::IsAlive(live));
  EXPECT_EQ(live->Parent(), nullptr);
  // Two frames give two updates: the refused parenting left the object active in the scene rather
  // than taking it down with the dying one.
  EXPECT_EQ(counter->updates, 2);
}

TEST_F(DestructionEdgeTest, CopiesPlacedUnderADyingObjectGoToTheSceneInstead) {
  engine::Templates::Register("T", [](SceneObject& root) { root.AddComponent<Counter>(); });
  SceneObject* dying = SceneObject::Create("dying");
  SceneObject* made = nullptr;
  dying->AddComponent<OnDestroyAction>()->action = [&made](OnDestroyAction& self) {
    // The parent passed here is already being destroyed, so the copy has to end up as a root. Its
    // two updates below show that it lives on as a normal object.
    made = engine::Instantiate(engine::Templates::Get("T"), self.GetTransform());
  };
  engine::DestroyImmediate(dying);
  Step(2);
  ASSERT_TRUE(engine::IsAlive(made));
  EXPECT_EQ(made->Parent(), nullptr);
  EXPECT_EQ(made->GetComponent<Counter>()->updates, 2);
}

TEST_F(DestructionEdgeTest, OnDestroyRunsOnceWhenAChildDestroysItsParent) {
  SceneObject* parent = SceneObject::Create("parent");
  SceneObject* child = SceneObject::Create("child");
  child->GetTransform()->SetParent(parent->GetTransform());
  // Added before the Counter, so this action runs while the Counter's own OnDestroy is still to
  // come. If the nested call started a second pass over the parent, the total would reach 2.
  child->AddComponent<OnDestroyAction>()->action = [parent](OnDestroyAction&) { engine::DestroyImmediate(parent); };
  int total = 0;
  child->AddComponent<Counter>()->destroyTotal = &total;
  engine::DestroyImmediate(parent);
  EXPECT_EQ(total, 1);
  Step();
}

TEST_F(DestructionEdgeTest, SceneLoadFromOnDestroyWaitsForTheDestructionInsteadOfHanging) {
  engine::SceneManager::RegisterScene("A", [](engine::Scene&) {
    SceneObject::Create("a-root")->AddComponent<OnDestroyAction>()->action = [](OnDestroyAction&) {
      engine::SceneManager::LoadScene("B");
    };
  });
  engine::SceneManager::RegisterScene("B", [](engine::Scene&) { SceneObject::Create("b-root"); });
  engine::SceneManager::LoadScene("A");
  alarm(10);  // a hang fails the test instead of the whole run
  engine::DestroyImmediate(SceneObject::Find("a-root"));
  // Cancels the pending alarm; left set, its signal would end the process during a later test.
  alarm(0);
  // No Step comes in between: the load requested in OnDestroy has already happened by the time
  // DestroyImmediate returns.
  EXPECT_NE(SceneObject::Find("b-root"), nullptr);
  EXPECT_EQ(engine::SceneManager::GetActiveScene()->Name(), "B");
  Step();
}

TEST_F(DestructionEdgeTest, UnloadingASceneFromOneOfItsOwnObjects) {
  engine::SceneManager::RegisterScene("A", [](engine::Scene&) {
    for (int i = 0; i < 3; ++i)
      SceneObject::Create("a")->AddComponent<OnDestroyAction>()->action = [](OnDestroyAction&) {
        engine::SceneManager::UnloadSceneAsync("A");
      };
  });
  engine::SceneManager::LoadScene("A");
  // Additive, so two scenes named A are loaded together, with three objects each. As a scene's
  // objects go, each asks for A to be unloaded again by name, yet one scene must remain after two
  // frames.
  engine::SceneManager::LoadScene("A", engine::LoadSceneMode::Additive);
  engine::SceneManager::UnloadSceneAsync("A");
  Step(2);
  EXPECT_EQ(engine::SceneManager::SceneCount(), 1);
}

class PoseProbe : public engine::Behaviour {
 public:
  engine::Vector3 seenInAwake;

 protected:
  void Awake() override { seenInAwake = GetTransform()->Position(); }
};

TEST_F(DestructionEdgeTest, InstantiateAtAPoseIsPlacedBeforeAwake) {
  SceneObject* original = SceneObject::Create("o");
  original->SetActive(false);
  original->AddComponent<PoseProbe>();
  original->SetActive(true);
  // If the pose were applied after Awake, the probe would have recorded the position taken over
  // from the original instead of x = 5.
  SceneObject* copy = engine::Instantiate(original, engine::Vector3(5, 0, 0), engine::Quaternion::identity);
  EXPECT_FLOAT_EQ(copy->GetComponent<PoseProbe>()->seenInAwake.x, 5);
}

TEST_F(DestructionEdgeTest, ComponentsAnswerWithTheirObjectsName) {
  SceneObject* o = SceneObject::Create("first");
  Counter* c = o->AddComponent<Counter>();
  o->SetName("renamed");
  EXPECT_EQ(c->Name(), "renamed");
  EXPECT_EQ(o->GetTransform()->Name(), "renamed");
  // Setting the name through the component renames the object, so the two share a single name in
  // both directions.
  c->SetName("again");
  EXPECT_EQ(o->Name(), "again");
}

TEST_F(DestructionEdgeTest, MalformedTemplateJsonGivesNullAndALog) {
  // All four texts parse as JSON; what is wrong is the shape: a number as name, a string as active
  // flag, a number as component type, and an array in place of the object.
  for (const char* text : {R"({"name": 5})", R"({"name": "x", "active": "yes"})",
                           R"({"name": "x", "components": [{"type": 3}]})", R"([1, 2])"}) {
    EXPECT_EQ(engine::Templates::FromJson(nlohmann::json::parse(text), "test"), nullptr) << text;
  }
  EXPECT_TRUE(engine::Debug::HasMessage(engine::LogType::Error, "test"));
}

}  // namespace

namespace {

// Tries to start a routine from its OnDisable and OnDestroy.
class LateStarter : public engine::Behaviour {
 public:
  std::vector<bool> started;

 protected:
  // Never finishes by itself, so a routine that did start would still show up in the running
  // count.
  static engine::Routine Forever() {
    while (true) co_await engine::WaitForNextFrame{};
  }
  // A refused start returns a handle that tests false. One entry is recorded here and one in
  // OnDestroy, hence the two false values expected.
  void OnDisable() override { started.push_back(static_cast<bool>(StartRoutine(Forever()))); }
  void OnDestroy() override { started.push_back(static_cast<bool>(StartRoutine(Forever()))); }
};

// Object and component destruction run one sequence: no routine starts on a dying behaviour.
TEST_F(DestructionEdgeTest, NoRoutineStartsDuringEitherDestructionPath) {
  for (bool wholeObject : {true, false}) {
    SceneObject* o = SceneObject::Create("o");
    LateStarter* s = o->AddComponent<LateStarter>();
    Ref<LateStarter> ref = s;
    if (wholeObject)
      engine::DestroyImmediate(o);
    else
      engine::DestroyImmediate(s);
    // Its memory stays until the end of the frame.
    EXPECT_EQ(s->started, (std::vector<bool>{false, false})) << (wholeObject ? "object" : "component");
    EXPECT_EQ(s->RunningRoutineCount(), 0u);
    EXPECT_FALSE(ref);
    Step();
  }
}

TEST_F(DestructionEdgeTest, MalformedTemplateLeavesOtherTemplatesAlone) {
  engine::Templates::Register("Kept", [](SceneObject& root) { root.AddComponent<Counter>(); });
  Ref<SceneObject> kept = engine::Templates::Get("Kept");
  ASSERT_TRUE(kept);
  // The second text has a well-formed root and fails only in its child, so the whole template is
  // refused because of a nested error.
  for (const char* text : {R"({"name": 5})", R"({"name": "x", "children": [{"name": 5}]})"})
    EXPECT_EQ(engine::Templates::FromJson(nlohmann::json::parse(text), "test"), nullptr) << text;
  EXPECT_TRUE(kept);
  EXPECT_NE(engine::Instantiate(kept.Get()), nullptr);
}

TEST_F(DestructionEdgeTest, DestroyImmediateKillsAnAssetMadeByCode) {
  // The unique_ptr keeps ownership: DestroyImmediate makes refs test false, but the memory is
  // released when the pointer leaves scope.
  auto asset = std::make_unique<engine::TextAsset>("made", "text");
  Ref<engine::TextAsset> ref = asset.get();
  engine::DestroyImmediate(asset.get());
  EXPECT_FALSE(ref);
}

// Removes the first Counter of a copied object when it wakes.
class RemovesCounter : public engine::Behaviour {
 protected:
  void Awake() override {
    // The suffix marks copies, so the original keeps both of its Counters.
    if (Name().ends_with("(Clone)"))
      if (auto* c = GetComponent<Counter>()) engine::DestroyImmediate(c);
  }
};

TEST_F(DestructionEdgeTest, InstantiateOfAComponentReturnsItsOwnCopy) {
  SceneObject* original = SceneObject::Create("o");
  original->AddComponent<RemovesCounter>();
  Counter* first = original->AddComponent<Counter>();
  Counter* second = original->AddComponent<Counter>();
  // Copies the whole object and returns the counterpart of the component passed in. The
  // counterpart must be matched before Awake runs: once the copy of the first Counter is gone, the
  // second has moved from index 1 to index 0 among the Counters.
  Counter* copy = engine::Instantiate(second);
  ASSERT_NE(copy, nullptr);
  // The copy's Awake destroyed the copy of `first`; what is left is the copy of `second`.
  EXPECT_NE(copy->GetSceneObject(), original);
  EXPECT_EQ(copy->GetSceneObject()->GetComponents<Counter>(), (std::vector<Counter*>{copy}));
  EXPECT_EQ(engine::Instantiate(first), nullptr) << "its copy was destroyed by Awake";
}

}  // namespace
