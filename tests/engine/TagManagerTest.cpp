/*
 * Checks tag lookup, path lookup and how inactive objects are left out of both. Tag searches
 * return an optional with two levels of failure: no value means the tag is not defined, while a
 * null object inside means it is defined but no active object carries it.
 */
#include <gtest/gtest.h>

#include "engine/SceneObject.h"
#include "engine/TagManager.h"
#include "engine/World.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::SceneObject;
using engine::TagManager;

class TagManagerTest : public engine::testing::EngineTest {};

TEST_F(TagManagerTest, SearchesForAnUndefinedTagFailAndDefinedOnesFindActiveObjectsInOrder) {
  EXPECT_TRUE(TagManager::IsDefined("MainCamera"));
  EXPECT_FALSE(TagManager::FindWithTag("Enemy").has_value());
  EXPECT_FALSE(TagManager::FindObjectsWithTag("Enemy").has_value());

  EXPECT_TRUE(TagManager::AddTag("Enemy"));
  EXPECT_FALSE(TagManager::AddTag("Enemy"));
  EXPECT_FALSE(TagManager::AddTag(""));
  // An assertion that stops the test, because the next line dereferences the optional.
  ASSERT_TRUE(TagManager::FindWithTag("Enemy").has_value());
  EXPECT_EQ(*TagManager::FindWithTag("Enemy"), nullptr) << "defined, but nothing carries it";

  SceneObject* a = SceneObject::Create("a");
  SceneObject* b = SceneObject::Create("b");
  SceneObject* off = SceneObject::Create("off");
  SceneObject* child = SceneObject::Create("child");
  child->GetTransform()->SetParent(a->GetTransform());
  for (SceneObject* o : {a, b, off, child}) o->SetTag("Enemy");
  off->SetActive(false);
  EXPECT_EQ(*TagManager::FindWithTag("Enemy"), a);
  // The child was created last yet comes before b, so the order follows the hierarchy, a parent
  // and then its children, not creation. The inactive object is skipped although it carries the
  // tag.
  EXPECT_EQ(*TagManager::FindObjectsWithTag("Enemy"), (std::vector<SceneObject*>{a, child, b}));

  engine::World::Reset();
  EXPECT_FALSE(TagManager::IsDefined("Enemy")) << "a world reset forgets the project's tags";
}

TEST_F(TagManagerTest, PathsFindOnlyActiveObjects) {
  SceneObject* a = SceneObject::Create("a");
  SceneObject* b = SceneObject::Create("b");
  b->GetTransform()->SetParent(a->GetTransform());
  EXPECT_EQ(SceneObject::Find("a/b"), b);
  EXPECT_EQ(SceneObject::Find("/a/b"), b);
  EXPECT_EQ(SceneObject::Find("b/a"), nullptr);
  b->SetActive(false);
  EXPECT_EQ(SceneObject::Find("a/b"), nullptr);
  b->SetActive(true);
  a->SetActive(false);
  EXPECT_EQ(SceneObject::Find("a/b"), nullptr) << "inactive through its parent";
}

}  // namespace
