/*
 * Checks the helpers that walk a whole SceneObject tree: MethodDispatcher, which runs an action on
 * each node, and LayerUtility, which sets a layer. SetUp builds one six-node tree with an inactive
 * branch, and the tests record the visited names or layers in order. Parents come before their
 * children, and inactive nodes are included.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/SceneObject.h"
#include "foundation/transform/LayerUtility.h"
#include "foundation/transform/MethodDispatcher.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::SceneObject;

SceneObject* Child(SceneObject* parent, const char* name) {
  SceneObject* child = SceneObject::Create(name);
  child->GetTransform()->SetParent(parent->GetTransform(), false);
  return child;
}

class HierarchyUtilitiesTest : public engine::testing::EngineTest {
 protected:
  SceneObject* root = nullptr;
  SceneObject* inactive = nullptr;
  void SetUp() override {
    EngineTest::SetUp();
    root = SceneObject::Create("root");
    SceneObject* a = Child(root, "a");
    Child(a, "a1");
    Child(a, "a2");
    inactive = Child(root, "b");
    Child(inactive, "b1");
    // Only b itself is switched off, after b1 is attached, so the tests cover both an inactive
    // node and a child below one.
    inactive->SetActive(false);
  }
};

TEST_F(HierarchyUtilitiesTest, DispatchVisitsEachNodeBeforeItsChildrenInactiveOnesToo) {
  std::vector<std::string> visited;
  Utility::MethodDispatcher::DispatchMethodRecursive(root, [&visited](SceneObject* node) { visited.push_back(node->Name()); });
  EXPECT_EQ(visited, (std::vector<std::string>{"root", "a", "a1", "a2", "b", "b1"}));

  visited.clear();
  // This reaches the dispatcher through its other namespace and starts at an inactive node, which
  // is visited like the rest.
  SceneObjectExtensions::MethodDispatcher::DispatchMethodRecursive(inactive, [&visited](SceneObject* node) {
    visited.push_back(node->Name());
  });
  EXPECT_EQ(visited, (std::vector<std::string>{"b", "b1"}));
}

TEST_F(HierarchyUtilitiesTest, DispatchStopsBelowAnObjectTheActionDestroys) {
  std::vector<std::string> visited;
  Utility::MethodDispatcher::DispatchMethodRecursive(root, [&visited](SceneObject* node) {
    visited.push_back(node->Name());
    if (node->Name() == "a") engine::DestroyImmediate(node);
  });
  // a1 and a2 go with their destroyed parent and are not visited, while the walk carries on with
  // the sibling b.
  EXPECT_EQ(visited, (std::vector<std::string>{"root", "a", "b", "b1"}));
}

TEST_F(HierarchyUtilitiesTest, SetAllLayerReachesEveryDescendant) {
  Utility::LayerUtility::SetAllLayer(root, 9);
  std::vector<int> layers;
  root->ForEachInSubtree([&layers](SceneObject& node) { layers.push_back(node.Layer()); });
  // Parentheses make this six elements of value 9, one per node; braces would make the two
  // elements 6 and 9.
  EXPECT_EQ(layers, (std::vector<int>(6, 9)));
  // A null root is accepted, and the call simply has to return.
  Utility::LayerUtility::SetAllLayer(nullptr, 3);
}

}  // namespace
