/*
 * Checks the box, capsule and sphere colliders at three points: freshly added, read from a JSON
 * template, and cloned from the object so read. Templates::FromJson builds the root and
 * Instantiate copies it.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/SceneObject.h"
#include "engine/Templates.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/SphereCollider.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::Vector3;

class ColliderShapesTest : public engine::testing::EngineTest {};

TEST_F(ColliderShapesTest, ShapesStartAsTheEngineMakesThem) {
  engine::SceneObject* body = engine::SceneObject::Create("body");
  auto* box = body->AddComponent<engine::BoxCollider>();
  EXPECT_EQ(box->Center(), Vector3::zero);
  EXPECT_EQ(box->Size(), Vector3::one);
  auto* capsule = body->AddComponent<engine::CapsuleCollider>();
  EXPECT_FLOAT_EQ(capsule->Radius(), 0.5f);
  EXPECT_FLOAT_EQ(capsule->Height(), 2.0f);
  EXPECT_EQ(capsule->Direction(), 1);
  auto* sphere = body->AddComponent<engine::SphereCollider>();
  EXPECT_FLOAT_EQ(sphere->Radius(), 0.5f);
  // Each is a collider to whoever asks for one.
  EXPECT_EQ(body->GetComponent<engine::Collider>(), box);
  // A lookup by the base type finds all three shapes, while the single lookup gives the box, which
  // was added first.
  EXPECT_EQ(body->GetComponents<engine::Collider>().size(), 3u);
}

TEST_F(ColliderShapesTest, ShapesReadFromATemplateAndSurviveCloning) {
  // The sphere's radius is text where a number belongs; its center must still be read, and the
  // object must still be built.
  engine::SceneObject* root = engine::Templates::FromJson(nlohmann::json::parse(R"({
    "name": "Body",
    "components": [
      {"type": "engine.BoxCollider", "fields": {"center": [1, 2, 3], "size": [4, 5, 6], "isTrigger": true}},
      {"type": "engine.CapsuleCollider", "fields": {"radius": 0.25, "height": 3, "direction": 2}},
      {"type": "engine.SphereCollider", "fields": {"center": [0, 1, 0], "radius": "wide"}}
    ]
  })"), "test");
  ASSERT_NE(root, nullptr);
  // Everything below is read from the copy, so a value has to survive both the template read and
  // the clone to pass.
  engine::SceneObject* copy = engine::Instantiate(root);

  auto* box = copy->GetComponent<engine::BoxCollider>();
  ASSERT_NE(box, nullptr);
  // The outer parentheses are needed because the preprocessor would otherwise split the braced
  // list at its commas into extra macro arguments.
  EXPECT_EQ(box->Center(), (Vector3{1, 2, 3}));
  EXPECT_EQ(box->Size(), (Vector3{4, 5, 6}));
  EXPECT_TRUE(box->IsTrigger());

  auto* capsule = copy->GetComponent<engine::CapsuleCollider>();
  ASSERT_NE(capsule, nullptr);
  EXPECT_FLOAT_EQ(capsule->Radius(), 0.25f);
  EXPECT_FLOAT_EQ(capsule->Height(), 3.0f);
  EXPECT_EQ(capsule->Direction(), 2);

  auto* sphere = copy->GetComponent<engine::SphereCollider>();
  ASSERT_NE(sphere, nullptr);
  EXPECT_EQ(sphere->Center(), (Vector3{0, 1, 0}));
  EXPECT_FLOAT_EQ(sphere->Radius(), 0.5f) << "a value of the wrong kind leaves the field as it was";
}

}  // namespace
