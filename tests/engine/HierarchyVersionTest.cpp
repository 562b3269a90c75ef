// The hierarchy's version moves with every change of what a subtree walk could find, and stands
// still through frames that only move, update or re-enable components.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/HierarchyVersion.h"
#include "engine/SceneObject.h"
#include "engine/Templates.h"
#include "engine/Transform.h"
#include "engine/rendering/MeshRenderer.h"
#include "engine/rendering/SkinnedMeshRenderer.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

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
  Step(3);
  EXPECT_EQ(HierarchyVersion(), before);
}

}  // namespace
}  // namespace engine
