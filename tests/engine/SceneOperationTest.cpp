// Scene loads and unloads asked for while another scene operation or a destruction runs.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::LoadSceneMode;
using engine::Scene;
using engine::SceneManager;
using engine::SceneObject;

// Runs an action from one of its life-cycle calls.
class Hook : public engine::Behaviour {
 public:
  // Static, so one pair of actions serves every Hook, and an action left set would reach the next
  // test; SetUp and TearDown both clear them.
  static inline std::function<void()> onAwake, onDestroy;

 protected:
  void Awake() override {
    // The slot is emptied before the action runs, so the action fires once even if it leads to
    // another Hook waking up. An empty slot does nothing.
    if (auto action = std::exchange(onAwake, nullptr)) action();
  }
  void OnDestroy() override {
    // Unlike onAwake, this action stays set and runs for each Hook destroyed until it is cleared.
    if (onDestroy) onDestroy();
  }
};

std::vector<std::string> NonPersistentScenes() {
  std::vector<std::string> names;
  for (Scene* s : SceneManager::LoadedScenes())
    if (!s->IsPersistent()) names.push_back(s->Name());
  return names;
}

class SceneOperationTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Hook::onAwake = nullptr;
    Hook::onDestroy = nullptr;
    // The lambda keeps only the pointer, which is enough because string literals live as long as
    // the program.
    for (const char* name : {"B", "C"})
      SceneManager::RegisterScene(name, [name](Scene&) { SceneObject::Create(std::string(name) + "-root"); });
  }
  void TearDown() override {
    // Cleared before the base teardown, so a Hook destroyed from here on has no scene load to ask
    // for.
    Hook::onAwake = nullptr;
    Hook::onDestroy = nullptr;
    EngineTest::TearDown();
  }
};

// Each way a single load can be asked for from inside another scene's load: the inner load
// waits, so the outer scene is never freed while it is still being built or announced.
TEST_F(SceneOperationTest, SingleLoadAskedForDuringALoadWaitsForIt) {
  struct Case {
    const char* from;
    std::function<void()> arm;
  };
  std::vector<std::string> announced;
  const std::vector<Case> cases = {
      {"builder", [] {}},
      {"Awake", [] { Hook::onAwake = [] { SceneManager::LoadScene("B"); }; }},
      {"SceneLoaded", [&] {
         // Only this case fills announced, which is why the check on it below is skipped when it
         // is empty. The name test stops the announcement of B from asking for B again.
         SceneManager::SceneLoaded() += [&](Scene& s, LoadSceneMode) {
           announced.push_back(s.Name());
           if (s.Name() == "A") SceneManager::LoadScene("B");
         };
       }},
  };
  for (const Case& c : cases) {
    engine::World::Reset();
    announced.clear();
    // Each case needs a new world with B and C registered again. SetUp also clears the hooks, so
    // it has to come before arm().
    SetUp();
    const bool fromBuilder = std::string(c.from) == "builder";
    SceneManager::RegisterScene("A", [fromBuilder](Scene&) {
      SceneObject::Create("a-root")->AddComponent<Hook>();
      if (fromBuilder) SceneManager::LoadScene("B");
      SceneObject::Create("a-second");  // the builder goes on in a scene that still exists
    });
    c.arm();
    // The call reports success for A although A is already gone when it returns: A is finished
    // with both its objects, then the waiting single load of B replaces it.
    EXPECT_TRUE(SceneManager::LoadScene("A")) << c.from;
    EXPECT_EQ(NonPersistentScenes(), (std::vector<std::string>{"B"})) << c.from;
    EXPECT_NE(SceneObject::Find("B-root"), nullptr) << c.from;
    EXPECT_EQ(SceneObject::Find("a-second"), nullptr) << c.from;
    if (!announced.empty()) EXPECT_EQ(announced, (std::vector<std::string>{"A", "B"}));
    Step();
  }
}

TEST_F(SceneOperationTest, LoadAskedForByAnOnDestroyDuringASingleLoadRunsAfterIt) {
  SceneManager::RegisterScene("A", [](Scene&) { SceneObject::Create("a-root")->AddComponent<Hook>(); });
  SceneManager::LoadScene("A");
  // Set after A is loaded, so it fires when the load of C destroys a-root. B then waits for C to
  // finish and replaces it, which leaves B alone.
  Hook::onDestroy = [] { SceneManager::LoadScene("B"); };
  SceneManager::LoadScene("C");
  EXPECT_EQ(NonPersistentScenes(), (std::vector<std::string>{"B"})) << "exactly one scene after single loads";
  EXPECT_EQ(SceneManager::GetActiveScene()->Name(), "B");
}

TEST_F(SceneOperationTest, AdditiveLoadFromOnDestroyKeepsBothScenes) {
  SceneManager::RegisterScene("A", [](Scene&) { SceneObject::Create("a-root")->AddComponent<Hook>(); });
  SceneManager::LoadScene("A");
  // Same path as the test above, but the waiting load is additive: B is added after C, and C stays
  // active.
  Hook::onDestroy = [] { SceneManager::LoadScene("B", LoadSceneMode::Additive); };
  SceneManager::LoadScene("C");
  EXPECT_EQ(NonPersistentScenes(), (std::vector<std::string>{"C", "B"}));
  EXPECT_EQ(SceneManager::GetActiveScene()->Name(), "C");
}

TEST_F(SceneOperationTest, UnloadAskedForDuringALoadWaitsAndSkipsAGoneScene) {
  SceneManager::LoadScene("B");
  Scene* b = SceneManager::GetSceneByName("B");
  std::vector<std::string> unloaded;
  SceneManager::SceneUnloaded() += [&](Scene& s) { unloaded.push_back(s.Name()); };
  SceneManager::RegisterScene("A", [b](Scene&) {
    SceneManager::UnloadSceneAsync(b);
    SceneObject::Create("a-root");
  });
  SceneManager::LoadScene("A");  // single: unloads B itself first, so the queued unload finds nothing
  // A single entry shows that B was announced as unloaded once, not a second time for the queued
  // request.
  EXPECT_EQ(unloaded, (std::vector<std::string>{"B"}));
  EXPECT_EQ(NonPersistentScenes(), (std::vector<std::string>{"A"}));
  Step(2);
}

TEST_F(SceneOperationTest, PersistentSceneComesFirstInLoadOrder) {
  SceneManager::LoadScene("B");
  // The persistent scene is listed first even though B was loaded before anything was moved into
  // it.
  engine::DontDestroyOnLoad(SceneObject::Create("kept"));
  SceneManager::LoadScene("C", LoadSceneMode::Additive);
  std::vector<std::string> names;
  for (Scene* s : SceneManager::LoadedScenes()) names.push_back(s->Name());
  EXPECT_EQ(names, (std::vector<std::string>{"DontDestroyOnLoad", "B", "C"}));
}

TEST_F(SceneOperationTest, HandlesAndInstanceIdsStartAfreshInEveryWorld) {
  auto firsts = [] {
    // Registered inside the lambda because the second call runs in a fresh world, after the reset.
    SceneManager::RegisterScene("B", [](Scene&) { SceneObject::Create("b"); });
    SceneManager::LoadScene("B");
    return std::pair{SceneManager::GetActiveScene()->Handle(), SceneObject::Find("b")->GetInstanceID()};
  };
  auto before = firsts();
  // Uses up one more instance ID, so the second pair could not match by merely carrying on from
  // the first.
  SceneObject::Create("more");
  engine::World::Reset();
  EXPECT_EQ(firsts(), before);
}

}  // namespace
