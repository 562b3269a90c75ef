// Re-entrant and ordering edges of the life cycle, the owner lists and scene operations.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/HierarchyVersion.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/Templates.h"
#include "engine/detail/UpdateLists.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::SceneObject;
using engine::Scene;
using engine::SceneManager;
using engine::detail::UpdateLists;

std::vector<std::string> log;

class Probe : public engine::Behaviour {
 public:
  std::string tag;
  std::function<void()> onStart, onDestroy, onDisable;
  int starts = 0, destroys = 0, updates = 0, enables = 0, disables = 0;

 protected:
  void OnEnable() override { ++enables; }
  void Start() override {
    ++starts;
    log.push_back("start " + tag);
    if (onStart) onStart();
  }
  void Update() override { ++updates; }
  void OnDisable() override {
    ++disables;
    if (onDisable) onDisable();
  }
  void OnDestroy() override {
    ++destroys;
    log.push_back("destroy " + tag);
    if (onDestroy) onDestroy();
  }
  void OnApplicationPause(bool) override { log.push_back("pause " + tag); }
};

Probe* Make(const char* name, SceneObject* parent = nullptr) {
  SceneObject* o = SceneObject::Create(name);
  if (parent) o->GetTransform()->SetParent(parent->GetTransform());
  auto* p = o->AddComponent<Probe>();
  p->tag = name;
  return p;
}

class LifecycleEdgeTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    log.clear();
  }
};

// A Start that destroys a behaviour queued later in the same start batch.
TEST_F(LifecycleEdgeTest, StartDestroyingALaterQueuedBehaviour) {
  Probe* a = Make("a");
  Probe* b = Make("b");
  a->onStart = [b] { engine::DestroyImmediate(b->GetSceneObject()); };
  Step();
  EXPECT_EQ(log, (std::vector<std::string>{"start a", "destroy b"}));
}

// The common boot pattern: a Start that loads the next scene while others wait to start.
TEST_F(LifecycleEdgeTest, StartLoadingASingleScene) {
  SceneManager::RegisterScene("Next", [](Scene&) { Make("next"); });
  Probe* boot = Make("boot");
  Make("other");
  boot->onStart = [] { SceneManager::LoadScene("Next"); };
  Step();
  Step();
  EXPECT_NE(SceneObject::Find("next"), nullptr);
}

// The silent form: the stale slot nulls a behaviour queued by this very Start.
TEST_F(LifecycleEdgeTest, StartDestroyingALaterQueuedBehaviourDropsANewStart) {
  Probe* a = Make("a");
  Probe* b = Make("b");
  Probe* c1 = nullptr;
  a->onStart = [&] {
    Make("c0");
    c1 = Make("c1");  // queued where b stood in the batch being run
    engine::DestroyImmediate(b->GetSceneObject());
  };
  Step();
  Step(3);
  ASSERT_NE(c1, nullptr);
  EXPECT_EQ(c1->starts, 1);
  EXPECT_GT(c1->updates, 0);
}

// An OnDestroy that destroys an ancestor: each behaviour hears OnDestroy once.
TEST_F(LifecycleEdgeTest, OnDestroyDestroyingTheParentCallsOnDestroyOnce) {
  Probe* parent = Make("parent");
  Probe* child = Make("child", parent->GetSceneObject());
  child->onDestroy = [parent] { engine::DestroyImmediate(parent->GetSceneObject()); };
  engine::DestroyImmediate(child->GetSceneObject());
  EXPECT_EQ(child->destroys, 1);
  EXPECT_EQ(parent->destroys, 1);
}

// Same with a single component whose OnDestroy destroys its own object.
TEST_F(LifecycleEdgeTest, ComponentOnDestroyDestroyingItsObjectCallsOnDestroyOnce) {
  Probe* p = Make("p");
  p->onDestroy = [p] { engine::DestroyImmediate(p->GetSceneObject()); };
  engine::DestroyImmediate(p);
  EXPECT_EQ(p->destroys, 1);
}

// Pause and quit reach behaviours in creation order, wherever they sit.
TEST_F(LifecycleEdgeTest, PauseReachesBehavioursInCreationOrder) {
  Probe* first = Make("first");
  Make("second");
  first->GetTransform()->SetAsLastSibling();
  Step();
  log.clear();
  engine::Application::Pause(true);
  EXPECT_EQ(log, (std::vector<std::string>{"pause first", "pause second"}));
}

// DetachChildren from an OnDestroy (or on any object being destroyed) never returns.
TEST_F(LifecycleEdgeTest, DetachChildrenInOnDestroyReturns) {
  Probe* parent = Make("parent");
  Make("child", parent->GetSceneObject());
  parent->onDestroy = [parent] { parent->GetTransform()->DetachChildren(); };
  engine::DestroyImmediate(parent->GetSceneObject());
  SUCCEED();
}

}  // namespace

namespace {
bool IndicesHold(std::string& why) {
  auto check = [&](const std::vector<SceneObject*>& list, const std::string& where) {
    for (size_t i = 0; i < list.size(); ++i)
      if (list[i]->GetTransform()->GetSiblingIndex() != static_cast<int>(i)) {
        why = where + " " + list[i]->Name() + " at " + std::to_string(i) + " says " +
              std::to_string(list[i]->GetTransform()->GetSiblingIndex());
        return false;
      }
    return true;
  };
  std::function<bool(SceneObject*)> walk = [&](SceneObject* o) {
    if (!check(o->Children().Snapshot(), o->Name())) return false;
    for (SceneObject* c : o->Children()) if (!walk(c)) return false;
    return true;
  };
  for (Scene* s : SceneManager::LoadedScenes()) {
    auto roots = s->GetRootObjects();
    if (!check(roots, s->Name())) return false;
    for (SceneObject* r : roots) if (!walk(r)) return false;
  }
  return true;
}
}  // namespace

TEST_F(LifecycleEdgeTest, SiblingIndicesUnderRandomMoves) {
  SceneManager::RegisterScene("S", [](Scene&) { for (int i = 0; i < 4; ++i) SceneObject::Create("s" + std::to_string(i)); });
  SceneManager::LoadScene("S", engine::LoadSceneMode::Additive);
  std::vector<engine::Ref<SceneObject>> all;
  for (int i = 0; i < 12; ++i) all.emplace_back(SceneObject::Create("o" + std::to_string(i)));
  unsigned seed = 12345;
  auto rnd = [&](unsigned n) { seed = seed * 1103515245 + 12345; return (seed >> 8) % n; };
  for (int step = 0; step < 3000; ++step) {
    std::erase_if(all, [](auto& r) { return !r; });
    if (all.size() < 4) for (int i = 0; i < 4; ++i) all.emplace_back(SceneObject::Create("n" + std::to_string(step)));
    SceneObject* a = all[rnd(all.size())].Get();
    SceneObject* b = all[rnd(all.size())].Get();
    std::string op;
    switch (rnd(9)) {
      case 0: op = "parent"; a->GetTransform()->SetParent(b->GetTransform()); break;
      case 1: op = "unparent"; a->GetTransform()->SetParent(nullptr); break;
      case 2: op = "index"; a->GetTransform()->SetSiblingIndex(static_cast<int>(rnd(6)) - 1); break;
      case 3: op = "inst"; all.emplace_back(engine::Instantiate(a, b->GetTransform(), rnd(2) == 0)); break;
      case 4: op = "ddol"; engine::DontDestroyOnLoad(a); break;
      case 5: op = "destroyNow"; if (rnd(3) == 0) engine::DestroyImmediate(a); break;
      case 6: op = "destroy"; if (rnd(3) == 0) engine::Destroy(a); break;
      case 7: op = "step"; Step(); break;
      default:
        op = "unload";
        if (rnd(10) == 0) {
          if (Scene* s = SceneManager::GetSceneByName("S")) SceneManager::UnloadSceneAsync(s);
          else SceneManager::LoadScene("S", engine::LoadSceneMode::Additive);
        }
    }
    std::string why;
    ASSERT_TRUE(IndicesHold(why)) << "step " << step << " op " << op << ": " << why;
  }
}

TEST_F(LifecycleEdgeTest, SingleLoadFromOnDisableDuringDeactivation) {
  SceneManager::RegisterScene("Next", [](Scene&) { Make("next"); });
  Probe* root = Make("root");
  Probe* c1 = Make("c1", root->GetSceneObject());
  Make("c2", root->GetSceneObject());
  Step();
  c1->onDisable = [] { SceneManager::LoadScene("Next"); };
  root->GetSceneObject()->SetActive(false);
  Step(2);
  EXPECT_NE(SceneObject::Find("next"), nullptr);
}

// The first behaviour's OnDisable shows its object again: the calls still to come read the
// object as it is by then, so nothing else is disabled, and the first comes back on.
TEST_F(LifecycleEdgeTest, OnDisableShowingItsObjectAgainKeepsTheRestOfTheWalkEnabled) {
  Probe* first = Make("first");
  SceneObject* object = first->GetSceneObject();
  auto* second = object->AddComponent<Probe>();
  Probe* child = Make("child", object);
  Step();
  first->onDisable = [object] { object->SetActive(true); };
  object->SetActive(false);
  EXPECT_TRUE(object->ActiveInHierarchy());
  EXPECT_TRUE(child->GetSceneObject()->ActiveInHierarchy());
  EXPECT_EQ(first->disables, 1);
  EXPECT_EQ(first->enables, 2);
  EXPECT_TRUE(first->IsActiveAndEnabled());
  for (Probe* kept : {second, child}) {
    EXPECT_EQ(kept->disables, 0);
    EXPECT_EQ(kept->enables, 1);
    EXPECT_TRUE(kept->IsActiveAndEnabled());
  }
  Step();
  EXPECT_EQ(second->updates, 2);
  EXPECT_EQ(child->updates, 2);
}

TEST_F(LifecycleEdgeTest, UnloadByNameWhileItIsBeingUnloadedSaysSo) {
  SceneManager::RegisterScene("S", [](Scene&) { Make("s"); });
  SceneManager::LoadScene("S", engine::LoadSceneMode::Additive);
  std::shared_ptr<engine::AsyncOperation> again;
  SceneObject::Find("s")->GetComponent<Probe>()->onDestroy = [&] { again = SceneManager::UnloadSceneAsync("S"); };
  SceneManager::UnloadSceneAsync("S");
  Step(2);
  ASSERT_TRUE(again && again->IsDone());
  EXPECT_TRUE(again->Error().has_value()) << "nothing was unloaded for this request";
}

TEST_F(LifecycleEdgeTest, ResetInsideAnOperationKeepsQueueing) {
  SceneManager::RegisterScene("R", [](Scene&) {
    engine::World::Reset();  // e.g. "back to the title" from a load
  });
  SceneManager::LoadScene("R");
  // A new world: a load asked for during another load must wait again.
  std::vector<std::string> order;
  SceneManager::RegisterScene("B", [&](Scene&) { order.push_back("B built"); });
  SceneManager::RegisterScene("A", [&](Scene&) {
    SceneManager::LoadScene("B", engine::LoadSceneMode::Additive);
    order.push_back("A built");
  });
  SceneManager::LoadScene("A");
  EXPECT_EQ(order, (std::vector<std::string>{"A built", "B built"}));
}

TEST_F(LifecycleEdgeTest, DestroyedNodeOfAnUnloadedSceneNeitherMovesNorReadsTheScene) {
  SceneManager::RegisterScene("A", [](Scene&) { SceneObject::Create("x"); });
  SceneManager::RegisterScene("B", [](Scene&) { SceneObject::Create("p"); });
  SceneManager::LoadScene("A");
  SceneManager::LoadScene("B", engine::LoadSceneMode::Additive);
  SceneObject* x = SceneObject::Find("x");
  x->GetTransform()->SetParent(SceneObject::Find("p")->GetTransform());
  SceneManager::UnloadSceneAsync("A");  // A is freed now
  engine::DestroyImmediate(x);
  // x's memory stays until the end of the frame; asking it things must not reach freed A.
  x->GetTransform()->SetSiblingIndex(0);
  EXPECT_EQ(x->GetScene(), nullptr);
  engine::DontDestroyOnLoad(x);
  Step();
}

namespace {

engine::Routine WaitFrames() {
  for (;;) co_await engine::WaitForNextFrame{};
}

}  // namespace

// Hiding and showing a wide, deep subtree (more behaviours than a first list holds) calls each
// shown behaviour once, each object before its children and siblings in order. Objects that are
// switched off themselves are passed over with their subtrees. A behaviour's routines stop when
// it is hidden, and a hide made from inside an OnDisable runs whole inside that call.
// Deeper than the walk goes in place: every level is reached in depth-first order, each node
// before its children, and a node switched off by its own flag keeps its subtree out of the walk
// at any depth. Hidden from the top and then from the middle, each changed object is stamped.
TEST_F(LifecycleEdgeTest, HidingADeepSubtreeReachesEveryLevelInTheWalksOrder) {
  // a > b > c > d > e > f, a leaf beside each of b to f, and under d a switched-off x > y.
  Probe* a = Make("a");
  std::vector<Probe*> probes{a};
  Probe* at = a;
  for (const char* name : {"b", "c", "d", "e", "f"}) {
    Probe* next = Make(name, at->GetSceneObject());
    probes.push_back(next);
    probes.push_back(Make((std::string(name) + "'").c_str(), at->GetSceneObject()));
    if (std::string(name) == "d") {
      Probe* x = Make("x", next->GetSceneObject());
      Make("y", x->GetSceneObject());
      x->GetSceneObject()->SetActive(false);
    }
    at = next;
  }
  Step();
  std::vector<std::string> calls;
  for (Probe* p : probes) p->onDisable = [&calls, p] { calls.push_back(p->tag); };

  const std::vector<std::pair<Probe*, std::vector<std::string>>> hides = {
      {a, {"a", "b", "c", "d", "e", "f", "f'", "e'", "d'", "c'", "b'"}},  // from the top
      {probes[5], {"d", "e", "f", "f'", "e'"}},                           // d, from the middle
  };
  for (const auto& [top, expected] : hides) {
    calls.clear();
    top->GetSceneObject()->SetActive(false);
    EXPECT_EQ(calls, expected) << top->tag;
    for (Probe* p : probes) {
      const bool reached = std::find(expected.begin(), expected.end(), p->tag) != expected.end();
      EXPECT_EQ(p->GetSceneObject()->ActiveInHierarchy(), !reached) << top->tag << " " << p->tag;
      if (reached) EXPECT_EQ(p->GetSceneObject()->SubtreeVersion(), engine::HierarchyVersion()) << p->tag;
    }
    top->GetSceneObject()->SetActive(true);
    for (Probe* p : probes) EXPECT_TRUE(p->IsActiveAndEnabled()) << top->tag << " " << p->tag;
    EXPECT_FALSE(engine::SceneObject::Find("y")) << "still hidden by x's own flag";
  }
}

TEST_F(LifecycleEdgeTest, HidingAndShowingAWideSubtreeCallsEachShownBehaviourOnceInTheWalksOrder) {
  std::vector<std::string> calls;
  Probe* root = Make("root");
  SceneObject* top = root->GetSceneObject();
  std::vector<Probe*> probes{root};
  std::vector<std::string> shown{"root"};
  SceneObject* switchedOff = nullptr;
  for (int i = 0; i < 6; ++i) {
    const std::string name = "c" + std::to_string(i);
    Probe* child = Make(name.c_str(), top);
    probes.push_back(child);
    if (i == 2) switchedOff = child->GetSceneObject();
    else shown.push_back(name);
    for (int j = 0; j < 5; ++j) {
      const std::string leaf = name + "." + std::to_string(j);
      Probe* grandchild = Make(leaf.c_str(), child->GetSceneObject());
      probes.push_back(grandchild);
      if (i == 2) continue;
      shown.push_back(leaf);
      if (j == 4) {  // a second behaviour on the same object
        auto* extra = grandchild->GetSceneObject()->AddComponent<Probe>();
        extra->tag = leaf + "+";
        probes.push_back(extra);
        shown.push_back(extra->tag);
      }
    }
  }
  Probe* other = Make("other");
  Probe* otherChild = Make("otherChild", other->GetSceneObject());
  Step();
  switchedOff->SetActive(false);
  for (Probe* p : probes) p->onDisable = [&calls, p] { calls.push_back(p->tag); };
  otherChild->onDisable = [&calls] { calls.push_back("otherChild"); };
  // The first grandchild's OnDisable hides another tree; that walk runs inside the call.
  probes[2]->onDisable = [&calls, other, p = probes[2]] {
    calls.push_back(p->tag);
    other->GetSceneObject()->SetActive(false);
  };
  other->onDisable = [&calls] { calls.push_back("other"); };
  root->StartRoutine(WaitFrames());
  ASSERT_EQ(root->RunningRoutineCount(), 1u);

  top->SetActive(false);
  std::vector<std::string> expected = shown;
  expected.insert(expected.begin() + 3, {"other", "otherChild"});
  EXPECT_EQ(calls, expected);
  EXPECT_EQ(root->RunningRoutineCount(), 0u);
  for (Probe* p : probes) EXPECT_FALSE(p->IsActiveAndEnabled()) << p->tag;

  for (Probe* p : probes) p->onDisable = nullptr;
  const std::vector<int> enablesBefore = [&] {
    std::vector<int> counts;
    for (Probe* p : probes) counts.push_back(p->enables);
    return counts;
  }();
  top->SetActive(true);
  for (size_t i = 0; i < probes.size(); ++i) {
    const bool hiddenByItsOwnFlag = probes[i]->tag == "c2" || probes[i]->tag.rfind("c2.", 0) == 0;
    EXPECT_EQ(probes[i]->enables, enablesBefore[i] + (hiddenByItsOwnFlag ? 0 : 1)) << probes[i]->tag;
    EXPECT_EQ(probes[i]->IsActiveAndEnabled(), !hiddenByItsOwnFlag) << probes[i]->tag;
  }
}
