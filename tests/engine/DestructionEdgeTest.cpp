#include <gtest/gtest.h>

#include <csignal>
#include <unistd.h>

#include "engine/Debug.h"
#include "engine/Scene.h"
#include "engine/Templates.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::Ref;
using engine::SceneObject;

class Counter : public engine::Behaviour {
 public:
  int updates = 0;
  int destroys = 0;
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
  EXPECT_EQ(counter->updates, 2);
}

TEST_F(DestructionEdgeTest, CopiesPlacedUnderADyingObjectGoToTheSceneInstead) {
  engine::Templates::Register("T", [](SceneObject& root) { root.AddComponent<Counter>(); });
  SceneObject* dying = SceneObject::Create("dying");
  SceneObject* made = nullptr;
  dying->AddComponent<OnDestroyAction>()->action = [&made](OnDestroyAction& self) {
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
  alarm(0);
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
  SceneObject* copy = engine::Instantiate(original, engine::Vector3(5, 0, 0), engine::Quaternion::identity);
  EXPECT_FLOAT_EQ(copy->GetComponent<PoseProbe>()->seenInAwake.x, 5);
}

TEST_F(DestructionEdgeTest, ComponentsAnswerWithTheirObjectsName) {
  SceneObject* o = SceneObject::Create("first");
  Counter* c = o->AddComponent<Counter>();
  o->SetName("renamed");
  EXPECT_EQ(c->Name(), "renamed");
  EXPECT_EQ(o->GetTransform()->Name(), "renamed");
  c->SetName("again");
  EXPECT_EQ(o->Name(), "again");
}

TEST_F(DestructionEdgeTest, MalformedTemplateJsonGivesNullAndALog) {
  for (const char* text : {R"({"name": 5})", R"({"name": "x", "active": "yes"})",
                           R"({"name": "x", "components": [{"type": 3}]})", R"([1, 2])"}) {
    EXPECT_EQ(engine::Templates::FromJson(nlohmann::json::parse(text), "test"), nullptr) << text;
  }
  EXPECT_TRUE(engine::Debug::HasMessage(engine::LogType::Error, "test"));
}

}  // namespace
