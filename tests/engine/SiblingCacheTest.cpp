/*
 * Checks how CachedSibling and CachedChild fill a component's Ref slot: a part that was found is
 * stored and returned on later calls, while an empty slot, or one whose part was destroyed, leads
 * to a fresh search. Keeper's destroy hook hands its sibling slot to DestroyKept, so what goes
 * with the keeper depends on whether Sibling() found a part before.
 */
#include <gtest/gtest.h>

#include "engine/Behaviour.h"
#include "engine/SceneObject.h"
#include "engine/SiblingCache.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

class Part : public Behaviour {};

class Keeper : public Behaviour {
 public:
  Part* Sibling() { return CachedSibling(*this, sibling); }
  Part* Child() { return CachedChild(*this, child); }
  Ref<Part> sibling;
  Ref<Part> child;

 protected:
  void OnDestroy() override { DestroyKept(sibling); }
};

class SiblingCacheTest : public testing::EngineTest {};

TEST_F(SiblingCacheTest, AKeptSiblingThatWasDestroyedIsLookedUpAgain) {
  auto* object = SceneObject::Create("owner");
  auto* keeper = object->AddComponent<Keeper>();
  // A miss must not stick: the slot stays empty, so the same call finds the part added next.
  EXPECT_EQ(keeper->Sibling(), nullptr);
  auto* first = object->AddComponent<Part>();
  EXPECT_EQ(keeper->Sibling(), first);
  auto* second = object->AddComponent<Part>();
  EXPECT_EQ(keeper->Sibling(), first);  // kept, not looked up again
  DestroyImmediate(first);
  EXPECT_EQ(keeper->Sibling(), second);
}

TEST_F(SiblingCacheTest, ChildrenAreSearchedInactiveOnesIncluded) {
  auto* object = SceneObject::Create("owner");
  auto* keeper = object->AddComponent<Keeper>();
  auto* child = SceneObject::Create("weapon");
  child->GetTransform()->SetParent(object->GetTransform());
  child->SetActive(false);
  EXPECT_EQ(keeper->Child(), nullptr);
  auto* part = child->AddComponent<Part>();
  EXPECT_EQ(keeper->Child(), part);
}

TEST_F(SiblingCacheTest, ADestroyHookTakesTheKeptSiblingAlongOnlyWhenKept) {
  auto* object = SceneObject::Create("owner");
  auto* keeper = object->AddComponent<Keeper>();
  Ref<Part> part(object->AddComponent<Part>());
  auto* other = SceneObject::Create("other")->AddComponent<Keeper>();
  DestroyImmediate(other);  // nothing kept: nothing else goes
  EXPECT_TRUE(part);
  // Called only to fill the slot; without it the hook would have nothing to destroy and part would
  // outlive the keeper.
  keeper->Sibling();
  Destroy(keeper);
  Step();
  EXPECT_FALSE(part);
}

}  // namespace
}  // namespace engine
