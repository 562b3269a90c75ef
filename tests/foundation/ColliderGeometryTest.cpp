/*
 * Checks the box, capsule and sphere records that mirror the engine's colliders. Each record is
 * copied to a collider and read back into a fresh default, so a field that was not copied would
 * show its default value. The remaining tests cover colliders that are absent and the records'
 * JSON form, including input that must be rejected.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/SceneObject.h"
#include "foundation/geometry/BoxGeometry.h"
#include "foundation/geometry/CapsuleGeometry.h"
#include "foundation/geometry/SphereGeometry.h"
#include "tests/support/EngineTest.h"

namespace {

using BaseSystem::Collider::BoxGeometry;
using BaseSystem::Collider::CapsuleGeometry;
using BaseSystem::Collider::SphereGeometry;
using engine::Vector3;

class ColliderGeometryTest : public engine::testing::EngineTest {
 protected:
  // Carries the collider under test; it is made anew for each test, so no collider is left over
  // from another.
  engine::SceneObject* body = nullptr;
  void SetUp() override {
    EngineTest::SetUp();
    body = engine::SceneObject::Create("body");
  }
};

TEST_F(ColliderGeometryTest, Defaults) {
  const BoxGeometry box = BoxGeometry::Default();
  EXPECT_EQ(box.center, Vector3::zero);
  EXPECT_EQ(box.size, Vector3::one);

  const CapsuleGeometry capsule = CapsuleGeometry::Default();
  EXPECT_EQ(capsule.center, Vector3::zero);
  EXPECT_FLOAT_EQ(capsule.radius, 0.5f);
  EXPECT_FLOAT_EQ(capsule.height, 1.0f);
  EXPECT_EQ(capsule.direction, CapsuleGeometry::Direction::AxisY);

  const SphereGeometry sphere = SphereGeometry::Default();
  EXPECT_EQ(sphere.center, Vector3::zero);
  EXPECT_FLOAT_EQ(sphere.radius, 0.5f);

  // The numbers matter because the collider takes its axis as a plain int, and the JSON form
  // stores the same number.
  EXPECT_EQ(static_cast<int>(CapsuleGeometry::Direction::AxisX), 0);
  EXPECT_EQ(static_cast<int>(CapsuleGeometry::Direction::AxisZ), 2);
}

TEST_F(ColliderGeometryTest, BoxCopiesToAndFromItsCollider) {
  auto* collider = body->AddComponent<engine::BoxCollider>();
  const BoxGeometry stored{{1, 2, 3}, {4, 5, 6}};
  stored.CopyParamsToCollider(collider);
  EXPECT_EQ(collider->Center(), (Vector3{1, 2, 3}));
  EXPECT_EQ(collider->Size(), (Vector3{4, 5, 6}));

  // Changed on the collider alone, so reading back 7, 8, 9 shows that the values come from it and
  // not from the stored record.
  collider->SetSize({7, 8, 9});
  BoxGeometry read = BoxGeometry::Default();
  read.CopyParamsFromCollider(collider);
  EXPECT_EQ(read.center, (Vector3{1, 2, 3}));
  EXPECT_EQ(read.size, (Vector3{7, 8, 9}));
}

TEST_F(ColliderGeometryTest, CapsuleCopiesEveryFieldIncludingTheAxis) {
  auto* collider = body->AddComponent<engine::CapsuleCollider>();
  // The values all differ from the defaults, so a skipped field could not pass unnoticed.
  const CapsuleGeometry stored{{0, 1, 0}, 0.25f, 3, CapsuleGeometry::Direction::AxisZ};
  stored.CopyParamsToCollider(collider);
  EXPECT_EQ(collider->Center(), (Vector3{0, 1, 0}));
  EXPECT_FLOAT_EQ(collider->Radius(), 0.25f);
  EXPECT_FLOAT_EQ(collider->Height(), 3.0f);
  // AxisZ arrives as the engine's axis number 2.
  EXPECT_EQ(collider->Direction(), 2);

  // Tests the opposite conversion, from 0 back to AxisX. The other fields must still be those
  // written above.
  collider->SetDirection(0);
  CapsuleGeometry read = CapsuleGeometry::Default();
  read.CopyParamsFromCollider(collider);
  EXPECT_EQ(read.direction, CapsuleGeometry::Direction::AxisX);
  EXPECT_FLOAT_EQ(read.radius, 0.25f);
  EXPECT_FLOAT_EQ(read.height, 3.0f);
  EXPECT_EQ(read.center, (Vector3{0, 1, 0}));
}

TEST_F(ColliderGeometryTest, SphereCopiesToAndFromItsCollider) {
  auto* collider = body->AddComponent<engine::SphereCollider>();
  SphereGeometry{{3, 2, 1}, 2}.CopyParamsToCollider(collider);
  EXPECT_EQ(collider->Center(), (Vector3{3, 2, 1}));
  EXPECT_FLOAT_EQ(collider->Radius(), 2.0f);
  SphereGeometry read = SphereGeometry::Default();
  read.CopyParamsFromCollider(collider);
  EXPECT_EQ(read.center, (Vector3{3, 2, 1}));
  EXPECT_FLOAT_EQ(read.radius, 2.0f);
}

TEST_F(ColliderGeometryTest, AbsentOrDestroyedColliderChangesNothing) {
  BoxGeometry box{{1, 1, 1}, {2, 2, 2}};
  // Null is accepted in both directions: nothing is written, and the record keeps its size of 2,
  // 2, 2.
  box.CopyParamsToCollider(nullptr);
  box.CopyParamsFromCollider(nullptr);
  EXPECT_EQ(box.size, (Vector3{2, 2, 2}));

  auto* sphere = body->AddComponent<engine::SphereCollider>();
  // A destroyed collider counts as absent, just like null, even though the pointer itself is not
  // null.
  engine::DestroyImmediate(sphere);
  SphereGeometry read{{5, 5, 5}, 5};
  // The fives are neither defaults nor values of the collider, so finding them unchanged shows
  // that nothing was read.
  read.CopyParamsFromCollider(sphere);
  SphereGeometry::Default().CopyParamsToCollider(sphere);
  EXPECT_EQ(read.center, (Vector3{5, 5, 5}));
  EXPECT_FLOAT_EQ(read.radius, 5.0f);
}

TEST_F(ColliderGeometryTest, RecordsRoundTripThroughJson) {
  const CapsuleGeometry capsule{{1, 2, 3}, 0.75f, 4, CapsuleGeometry::Direction::AxisZ};
  const nlohmann::json stored = capsule;
  // The axis is stored as its number, not as a name.
  EXPECT_EQ(stored["direction"], 2);
  const auto back = stored.get<CapsuleGeometry>();
  EXPECT_EQ(back.center, capsule.center);
  EXPECT_FLOAT_EQ(back.radius, capsule.radius);
  EXPECT_FLOAT_EQ(back.height, capsule.height);
  EXPECT_EQ(back.direction, capsule.direction);

  // A missing key is no error: center falls back to zero while size is taken from the text.
  const auto box = nlohmann::json::parse(R"({"size": [2, 3, 4]})").get<BoxGeometry>();
  EXPECT_EQ(box.center, Vector3::zero);
  EXPECT_EQ(box.size, (Vector3{2, 3, 4}));

  // The record has to be a JSON object; an array is refused outright.
  EXPECT_THROW(nlohmann::json::parse("[1, 2]").get<SphereGeometry>(), nlohmann::json::exception);
  // Valid JSON, but far too large for an axis number, so it must throw a type error before any
  // conversion to an integer.
  EXPECT_THROW(nlohmann::json::parse(R"({"direction": 1e300})").get<CapsuleGeometry>(), nlohmann::json::type_error);
  // A float with a whole value is still accepted: 1.0 reads as axis 1, which is AxisY.
  EXPECT_EQ(nlohmann::json::parse(R"({"direction": 1.0})").get<CapsuleGeometry>().direction, CapsuleGeometry::Direction::AxisY);
}

}  // namespace
