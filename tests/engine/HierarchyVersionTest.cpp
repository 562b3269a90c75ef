// The hierarchy's version moves with every change of what a subtree walk could find, and stands
// still through frames that only move, update or re-enable components.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/HierarchyVersion.h"
#include "engine/Reissue.h"
#include "engine/SceneObject.h"
#include "engine/Templates.h"
#include "engine/Transform.h"
#include "engine/UpdateHooks.h"
#include "engine/ui/RectTransform.h"
#include "engine/rendering/MeshRenderer.h"
#include "engine/rendering/SkinnedMeshRenderer.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

std::vector<std::string> watchLog;

// Called once after each change of its object's subtree.
class Watcher : public Behaviour {
 public:
  std::string tag;

 protected:
  void Update() override {
    watchLog.push_back(tag);
    SuspendUpdateUntilSubtreeChanges(*this);
  }
};

class HierarchyVersionTest : public testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    root = SceneObject::Create("root");
    child = SceneObject::Create("child");
    child->GetTransform()->SetParent(root->GetTransform(), false);
    renderer = child->AddComponent<MeshRenderer>();
    Step();
  }
  SceneObject* root = nullptr;
  SceneObject* child = nullptr;
  MeshRenderer* renderer = nullptr;
};

TEST_F(HierarchyVersionTest, EachChangeOfMembershipOrActivityMovesIt) {
  struct Case {
    std::string name;
    std::function<void()> change;
  };
  const std::vector<Case> cases = {
      {"a new object", [] { SceneObject::Create("new"); }},
      {"a new component", [this] { child->AddComponent<SkinnedMeshRenderer>(); }},
      {"a re-parenting", [this] { child->GetTransform()->SetParent(nullptr, false); }},
      {"a deactivation", [this] { root->SetActive(false); }},
      {"a copy", [this] { Instantiate(root); }},
      {"a component destroyed", [this] { DestroyImmediate(renderer); }},
      {"a reissue", [this] { Reissue(*child); }},
      {"an object destroyed at the frame's end",
       [this] {
         Destroy(child);
         Step();
       }},
  };
  for (const Case& c : cases) {
    SetUp();
    const uint64_t before = HierarchyVersion();
    c.change();
    EXPECT_NE(HierarchyVersion(), before) << c.name;
  }
}

TEST_F(HierarchyVersionTest, MovesUpdatesAndRepeatedStatesLeaveItAlone) {
  const uint64_t before = HierarchyVersion();
  root->GetTransform()->SetPosition({1, 2, 3});
  renderer->SetEnabled(false);
  child->SetActive(true);  // already active
  const uint64_t rootBefore = root->SubtreeVersion();
  const uint64_t childBefore = child->SubtreeVersion();
  Step(3);
  EXPECT_EQ(HierarchyVersion(), before);
  EXPECT_EQ(root->SubtreeVersion(), rootBefore);
  EXPECT_EQ(child->SubtreeVersion(), childBefore);
}

// A subtree's version moves with the changes from it down, its own activity included, and not
// with those elsewhere.
TEST_F(HierarchyVersionTest, ASubtreesVersionMovesWithTheChangesInItOnly) {
  SceneObject* other = nullptr;
  SceneObject* otherChild = nullptr;
  struct Case {
    std::string name;
    std::function<void()> change;
    bool root, child, other;  // whose versions move
  };
  const std::vector<Case> cases = {
      {"a new object elsewhere", [] { SceneObject::Create("new"); }, false, false, false},
      {"a new component below", [this] { child->AddComponent<SkinnedMeshRenderer>(); }, true, true, false},
      {"a new grandchild", [this] { SceneObject::Create("g")->GetTransform()->SetParent(child->GetTransform(), false); },
       true, true, false},
      {"a move to the other", [&] { child->GetTransform()->SetParent(otherChild->GetTransform(), false); }, true,
       true, true},
      {"a deactivation above", [this] { root->SetActive(false); }, true, true, false},
      {"a deactivation elsewhere", [&] { otherChild->SetActive(false); }, false, false, true},
      {"a copy", [this] { Instantiate(root); }, false, false, false},
      {"a component destroyed below", [this] { DestroyImmediate(renderer); }, true, true, false},
      {"a component destroyed elsewhere", [&] { DestroyImmediate(otherChild->GetTransform()); }, false, false, true},
      {"an object destroyed at the frame's end",
       [this] {
         Destroy(child);
         Step();
       },
       true, true, false},
  };
  for (const Case& c : cases) {
    SetUp();
    other = SceneObject::Create("other");
    otherChild = SceneObject::Create("otherChild");
    otherChild->GetTransform()->SetParent(other->GetTransform(), false);
    const uint64_t versions[] = {root->SubtreeVersion(), child->SubtreeVersion(), other->SubtreeVersion()};
    const Ref<SceneObject> childLeft(child);
    c.change();
    EXPECT_EQ(root->SubtreeVersion() != versions[0], c.root) << c.name;
    if (childLeft) EXPECT_EQ(child->SubtreeVersion() != versions[1], c.child) << c.name;  // not once freed
    EXPECT_EQ(other->SubtreeVersion() != versions[2], c.other) << c.name;
  }
}


// A change of activity stamps every object whose flag changed, and the ancestors of the object
// it started from, with the count as it stands once the change is done; what kept its flag
// keeps its version. A move that changes activity moves the count twice (the move, then the
// activity), one that does not once, whether the node's transform is a plain one or one that
// hears of its moves (a rect transform); and the watches on the objects it leaves and joins wake.
TEST_F(HierarchyVersionTest, AChangeOfActivityStampsWhatChangedAndTheAncestorsAboveIt) {
  struct Case {
    std::string name;
    bool startHidden;  // the subtree starts under the hidden parent
    std::function<void(SceneObject& node, SceneObject& shown, SceneObject& hidden)> change;
    uint64_t moves;  // of the count
    bool stays;      // the subtree keeps its flags
  };
  const std::vector<Case> cases = {
      {"moved under a hidden parent", false,
       [](SceneObject& node, SceneObject&, SceneObject& hidden) {
         node.GetTransform()->SetParent(hidden.GetTransform(), false);
       },
       2, false},
      {"moved out from under it", true,
       [](SceneObject& node, SceneObject& shown, SceneObject&) {
         node.GetTransform()->SetParent(shown.GetTransform(), false);
       },
       2, false},
      {"moved under a hidden parent, keeping its world pose", false,
       [](SceneObject& node, SceneObject&, SceneObject& hidden) {
         node.GetTransform()->SetParent(hidden.GetTransform(), true);
       },
       2, false},
      {"moved between shown parents", false,
       [](SceneObject& node, SceneObject&, SceneObject& hidden) {
         hidden.SetActive(true);
         node.GetTransform()->SetParent(hidden.GetTransform(), false);
       },
       2, true},  // one for showing the empty parent, one for the move
      {"moved between hidden parents", true,
       [](SceneObject& node, SceneObject& shown, SceneObject&) {
         shown.SetActive(false);
         node.GetTransform()->SetParent(shown.GetTransform(), false);
       },
       2, true},
      {"hidden in place", false, [](SceneObject& node, SceneObject&, SceneObject&) { node.SetActive(false); }, 1,
       false},
  };
  for (const Case& c : cases)
  for (const bool rect : {false, true}) {
    SetUp();
    SceneObject* top = SceneObject::Create("top");
    SceneObject* shown = SceneObject::Create("shown");
    SceneObject* pool = SceneObject::Create("pool");
    SceneObject* hidden = SceneObject::Create("hidden");
    shown->GetTransform()->SetParent(top->GetTransform(), false);
    pool->GetTransform()->SetParent(top->GetTransform(), false);
    hidden->GetTransform()->SetParent(pool->GetTransform(), false);
    hidden->SetActive(false);
    // node: a (with a1 below), b (hidden itself), last
    SceneObject* node = SceneObject::Create("node");
    if (rect) node->AddComponent<RectTransform>();
    SceneObject* a = SceneObject::Create("a");
    SceneObject* a1 = SceneObject::Create("a1");
    SceneObject* b = SceneObject::Create("b");
    SceneObject* last = SceneObject::Create("last");
    for (SceneObject* part : {a, b, last}) part->GetTransform()->SetParent(node->GetTransform(), false);
    a1->GetTransform()->SetParent(a->GetTransform(), false);
    b->SetActive(false);
    node->GetTransform()->SetParent((c.startHidden ? hidden : shown)->GetTransform(), false);
    // Watches on the parent it leaves, the pool above the hidden parent, and a part that changes.
    std::vector<Watcher*> watchers;
    for (SceneObject* watched : {shown, pool, a1}) {
      watchers.push_back(watched->AddComponent<Watcher>());
      watchers.back()->tag = watched->Name();
    }
    Step(2);
    watchLog.clear();
    const uint64_t bBefore = b->SubtreeVersion();
    const uint64_t aBefore = a1->SubtreeVersion();
    const uint64_t before = HierarchyVersion();
    const std::string name = c.name + (rect ? " (rect transform)" : "");
    c.change(*node, *shown, *hidden);
    const uint64_t now = HierarchyVersion();
    EXPECT_EQ(now - before, c.moves) << name;
    for (SceneObject* changed : {node, a, a1, last}) {
      EXPECT_EQ(changed->ActiveInHierarchy(), c.startHidden != c.stays) << name << ": " << changed->Name();
      if (changed != node && c.stays) continue;
      EXPECT_EQ(changed->SubtreeVersion(), now) << name << ": " << changed->Name();
    }
    if (c.stays) EXPECT_EQ(a1->SubtreeVersion(), aBefore) << name;
    EXPECT_FALSE(b->ActiveInHierarchy()) << name;
    EXPECT_EQ(b->SubtreeVersion(), bBefore) << name;
    SceneObject* parent = node->Parent();
    for (SceneObject* above = parent; above; above = above->Parent())
      EXPECT_EQ(above->SubtreeVersion(), now) << name << ": " << above->Name();
    // The parent it left was stamped when it left, not since (the move is the last change when
    // the activity stays).
    if (parent != (c.startHidden ? hidden : shown)) {
      SceneObject* left = c.startHidden ? hidden : shown;
      EXPECT_GT(left->SubtreeVersion(), before) << name;
      if (c.stays) EXPECT_EQ(left->SubtreeVersion(), now) << name;
      else EXPECT_LT(left->SubtreeVersion(), now) << name;
    }
    // Each watched object that took a new stamp wakes its watcher once, the next frame, if shown.
    Step();
    std::vector<std::string> woken;
    for (Watcher* w : watchers)
      if (w->GetSceneObject()->SubtreeVersion() > before && w->GetSceneObject()->ActiveInHierarchy())
        woken.push_back(w->tag);
    EXPECT_EQ(watchLog, woken) << name;
    watchLog.clear();
    Step();
    EXPECT_TRUE(watchLog.empty()) << name;
  }
}

}  // namespace
}  // namespace engine
