/*
 * Casts rays at colliders set on the z axis and checks which one is met, at what distance, and
 * when there is no hit. The fixture places one collider per scene object, and the tests move,
 * scale, rotate, disable or hide it before casting. Expected numbers follow from unit-sized
 * shapes, whose surface lies 0.5 from the centre unless a test changes it. The last test turns
 * screen points into camera rays and casts one of them.
 */
#include "engine/physics/Physics.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/Application.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/rendering/Camera.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

class PhysicsRaycastTest : public testing::EngineTest {
 protected:
  template <class T>
  T* At(const char* name, Vector3 position) {
    SceneObject* object = SceneObject::Create(name);
    object->GetTransform()->SetPosition(position);
    return object->AddComponent<T>();
  }
};

TEST_F(PhysicsRaycastTest, NearestHitAmongTheGivenShapes) {
  auto* far = At<SphereCollider>("far", {0, 0, 10});
  auto* box = At<BoxCollider>("box", {0, 0, 5});
  auto* capsule = At<CapsuleCollider>("capsule", {0, 0, 3});
  capsule->SetRadius(0.25F);
  const Ray ray{{0, 0, 0}, {0, 0, 1}};
  std::vector<Collider*> all{far, box, capsule};
  auto hit = Physics::Raycast(ray, all);
  ASSERT_TRUE(hit);
  // The ray runs along z and the capsule stands along y, so it meets the round side at 3 - 0.25 =
  // 2.75.
  EXPECT_EQ(hit->collider, capsule);
  EXPECT_NEAR(hit->distance, 2.75F, 1e-4F);

  // A disabled collider is skipped though it is still in the list; the box's near face is at 5 -
  // 0.5 = 4.5.
  capsule->SetEnabled(false);
  hit = Physics::Raycast(ray, all);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider, box);
  EXPECT_NEAR(hit->distance, 4.5F, 1e-4F);
  box->GetSceneObject()->SetActive(false);
  hit = Physics::Raycast(ray, all);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider, far);
  EXPECT_NEAR(hit->point.z, 9.5F, 1e-4F);
  // The sphere's surface starts at 9.5, beyond the limit of 9.
  EXPECT_FALSE(Physics::Raycast(ray, all, 9.0F));
  // Behind the origin, or missed to the side.
  EXPECT_FALSE(Physics::Raycast({{0, 0, 20}, {0, 0, 1}}, all));
  EXPECT_FALSE(Physics::Raycast({{2, 0, 0}, {0, 0, 1}}, all));
}

TEST_F(PhysicsRaycastTest, ScaledAndRotatedCollidersAreHitInTheirOwnSpace) {
  auto* sphere = At<SphereCollider>("scaled", {0, 0, 10});
  sphere->GetSceneObject()->GetTransform()->SetLocalScale({4, 4, 4});
  // At x = 1.5 the ray would miss an unscaled sphere of radius 0.5.
  auto hit = Physics::Raycast({{1.5F, 0, 0}, {0, 0, 1}}, *sphere);
  ASSERT_TRUE(hit);  // radius 0.5 scaled to 2
  auto* capsule = At<CapsuleCollider>("lying", {0, 0, 5});
  capsule->GetSceneObject()->GetTransform()->SetRotation(Quaternion::Euler(0, 0, 90));  // its y along world x
  // Lying along x, the capsule reaches past 0.9 sideways but not upwards.
  EXPECT_TRUE(Physics::Raycast({{0.9F, 0, 0}, {0, 0, 1}}, *capsule));
  EXPECT_FALSE(Physics::Raycast({{0, 0.9F, 0}, {0, 0, 1}}, *capsule));
}

TEST_F(PhysicsRaycastTest, ScreenCentreLooksAlongTheCameraAndCornersSpreadByTheFieldOfView) {
  // An aspect of 2 makes the horizontal spread twice the vertical one.
  Screen::SetResolution(200, 100, true);
  SceneObject* object = SceneObject::Create("camera");
  object->GetTransform()->SetPosition({0, 1, -10});
  auto* camera = object->AddComponent<Camera>();
  camera->SetFieldOfView(90);
  Ray centre = Physics::ScreenPointToRay(*camera, {100, 50, 0});
  EXPECT_NEAR(centre.direction.z, 1, 1e-5F);
  EXPECT_NEAR(centre.origin.y, 1, 1e-5F);
  Ray top = Physics::ScreenPointToRay(*camera, {100, 100, 0});
  // A vertical field of 90 degrees leaves 45 above the centre, so at the top edge y equals z.
  EXPECT_NEAR(top.direction.y, top.direction.z, 1e-5F);  // 45 degrees up
  Ray right = Physics::ScreenPointToRay(*camera, {200, 50, 0});
  EXPECT_NEAR(right.direction.x, 2 * right.direction.z, 1e-5F);  // twice as wide
  auto* target = At<SphereCollider>("target", {0, 1, 0});
  EXPECT_TRUE(Physics::Raycast(centre, *target));
}

}  // namespace
}  // namespace engine
