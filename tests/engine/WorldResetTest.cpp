// What a world reset does to the world it ends: it calls nothing of the objects' life cycles,
// frees every one of them, children before the components of their parents, and leaves the
// next world's lists as empty as a first world's.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/SceneObject.h"
#include "engine/Templates.h"
#include "engine/World.h"
#include "engine/detail/Lifecycle.h"
#include "engine/detail/UpdateLists.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::Ref;
using engine::SceneObject;
using engine::detail::UpdateLists;

std::vector<std::string> calls;
std::vector<std::string> freed;

// Tells its life-cycle calls by its object's name and, apart, its destructor by its tag.
class ResetWitness : public engine::Behaviour {
 public:
  std::string tag;
  Ref<SceneObject> destroysInOnDestroy;
  ~ResetWitness() override { freed.push_back(tag); }

 protected:
  void Awake() override { calls.push_back(Name() + ".Awake"); }
  void OnEnable() override { calls.push_back(Name() + ".OnEnable"); }
  void Update() override { calls.push_back(Name() + ".Update"); }
  void OnDisable() override { calls.push_back(Name() + ".OnDisable"); }
  void OnDestroy() override {
    calls.push_back(Name() + ".OnDestroy");
    if (destroysInOnDestroy) engine::Destroy(destroysInOnDestroy.Get());
  }
};

class WorldResetTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    calls.clear();
    freed.clear();
  }
  // A witness tagged as its object, for the table's worlds.
  static ResetWitness* Witness(SceneObject* o, bool enabled = true) {
    auto* w = o->AddComponent<ResetWitness>();
    w->tag = o->Name();
    w->SetEnabled(enabled);
    return w;
  }
  static SceneObject* Under(const char* name, SceneObject* parent) {
    SceneObject* o = SceneObject::Create(name);
    o->GetTransform()->SetParent(parent->GetTransform());
    return o;
  }
};

// Each world: what it builds before a frame, and what it does after that frame, just before the
// reset. Every object is named as its witness; `below` pairs an object with one of its parents.
struct ResetCase {
  const char* name;
  std::function<void()> build;
  std::function<void()> beforeReset;
  std::vector<std::pair<std::string, std::string>> below;  // {descendant, parent}
  std::vector<std::string> dead;  // destroyed before the reset, their memory not yet gone
};

TEST_F(WorldResetTest, AResetCallsNothingAndFreesEveryObjectChildrenFirst) {
  const ResetCase worlds[] = {
      {"nested",
       [] {
         SceneObject* root = SceneObject::Create("root");
         Witness(root);
         SceneObject* child = Under("child", root);
         Witness(child);
         Witness(Under("grandchild", child));
         Witness(Under("sibling", root));
       },
       {},
       {{"child", "root"}, {"grandchild", "child"}, {"grandchild", "root"}, {"sibling", "root"}}},
      {"inactive and disabled",
       [] {
         SceneObject* root = SceneObject::Create("root");
         Witness(root, false);
         SceneObject* hidden = Under("hidden", root);
         hidden->SetActive(false);
         Witness(hidden);
         Witness(Under("under hidden", hidden));
       },
       {},
       {{"hidden", "root"}, {"under hidden", "hidden"}}},
      {"destroyed later this frame",
       [] {
         SceneObject* root = SceneObject::Create("root");
         Witness(root);
         Witness(Under("child", root));
       },
       [] { engine::Destroy(SceneObject::Find("root")); },
       {{"child", "root"}}},
      {"destroyed at once, its OnDestroy destroying another later",
       [] {
         Witness(SceneObject::Create("first"))->destroysInOnDestroy = SceneObject::Create("second");
         Witness(SceneObject::Find("second"));
         Witness(Under("below second", SceneObject::Find("second")));
       },
       [] { engine::DestroyImmediate(SceneObject::Find("first")); },
       {{"below second", "second"}},
       {"first"}},
      {"a template and a persistent root",
       [] {
         SceneObject* kept = SceneObject::Create("kept");
         Witness(kept);
         engine::DontDestroyOnLoad(kept);
         SceneObject* shape = SceneObject::CreateTemplate("template");
         Witness(shape);
         Witness(SceneObject::CreateTemplate("template part", shape));
         Witness(Under("kept child", kept));
       },
       {},
       {{"template part", "template"}, {"kept child", "kept"}}},
  };
  for (const ResetCase& world : worlds) {
    SCOPED_TRACE(world.name);
    engine::World::Reset();
    world.build();
    Step();
    if (world.beforeReset) world.beforeReset();
    // Everything the world made, however it stands, is held to be tested after.
    std::vector<Ref<engine::Behaviour>> held;
    std::vector<std::string> tags;
    for (auto* w : engine::FindObjectsOfType<ResetWitness>(true)) {
      held.emplace_back(w);
      tags.push_back(w->tag);
    }
    for (const auto& t : engine::detail::Lifecycle::Get().TemplateRoots())
      for (auto* w : t->GetComponentsInChildren<ResetWitness>(true)) {
        held.emplace_back(w);
        tags.push_back(w->tag);
      }
    tags.insert(tags.end(), world.dead.begin(), world.dead.end());
    const std::vector<std::string> before = calls;
    freed.clear();
    engine::World::Reset();
    EXPECT_EQ(calls, before) << "a reset makes no life-cycle call";
    for (const auto& ref : held) EXPECT_FALSE(ref);
    // Each once, those destroyed at once before the reset included.
    for (const std::string& tag : tags) EXPECT_EQ(std::count(freed.begin(), freed.end(), tag), 1) << tag;
    for (const auto& [descendant, parent] : world.below) {
      const auto d = std::find(freed.begin(), freed.end(), descendant);
      const auto p = std::find(freed.begin(), freed.end(), parent);
      ASSERT_NE(d, freed.end()) << descendant;
      ASSERT_NE(p, freed.end()) << parent;
      EXPECT_LT(d, p) << descendant << " is freed before the components of " << parent;
    }
    // The next world starts with no member in any list, and its own behaviours run as usual.
    for (int hook = 0; hook < UpdateLists::kHookCount; ++hook)
      EXPECT_EQ(UpdateLists::Get().Count(static_cast<UpdateLists::Hook>(hook)), 0u) << hook;
    calls.clear();
    Witness(SceneObject::Create("next"));
    Step(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"next.Awake", "next.OnEnable", "next.Update", "next.Update"}));
    EXPECT_EQ(UpdateLists::Get().Count(UpdateLists::kUpdate), 1u);
    calls.clear();
  }
}


// Registries register their hooks on first use, which may be from inside another's hook: the new
// hooks run in the same reset, and the running hook, whose list may grow meanwhile, keeps its
// captures in place. Hooks last for the process, so these only count.
int lateHookRuns = 0;

TEST_F(WorldResetTest, HooksAHookRegistersRunInTheSameResetWhileItKeepsItsOwnState) {
  constexpr int kLate = 300;  // enough to grow any list the hooks are kept in
  static bool registered = false;
  static bool tagIntact = false;
  if (!registered) {
    registered = true;
    // Small enough to sit inside its function object, so that a move of the hooks would move it.
    engine::World::AddResetHook([tag = 0x5eed, done = false]() mutable {
      if (done) return;
      done = true;
      for (int i = 0; i < kLate; ++i) engine::World::AddResetHook([] { ++lateHookRuns; });
      tagIntact = tag == 0x5eed && done;
    });
  }
  lateHookRuns = 0;
  engine::World::Reset();
  EXPECT_TRUE(tagIntact) << "the running hook was moved by the hooks it registered";
  EXPECT_EQ(lateHookRuns, kLate);
  lateHookRuns = 0;
  engine::World::Reset();
  EXPECT_EQ(lateHookRuns, kLate) << "each hook runs once a reset";
}

}  // namespace
