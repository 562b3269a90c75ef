/*
 * Checks that the installed camera service answers with the tagged camera of the active scene,
 * following scene changes and destroyed cameras, and that installing it leaves an earlier service
 * in place.
 */
#include <gtest/gtest.h>

#include <memory>

#include "app/EngineMainCamera.h"
#include "app/ServiceSlot.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/rendering/Camera.h"
#include "tests/support/EngineTest.h"

namespace app {
namespace {

class EngineMainCameraTest : public engine::testing::EngineTest {};

// The tests rely on the new object landing in the active scene, so SetActiveScene has to come
// before this call.
engine::SceneObject* TaggedCamera(const char* name) {
  engine::SceneObject* object = engine::SceneObject::Create(name);
  object->AddComponent<engine::Camera>();
  object->SetTag("MainCamera");
  return object;
}

TEST_F(EngineMainCameraTest, EachSceneAnswersWithItsOwnTaggedCamera) {
  EngineMainCamera::Install();
  IMainCamera* cameras = ServiceSlot<IMainCamera>::Get();
  ASSERT_NE(cameras, nullptr);
  // Asking before a camera exists also shows that an empty answer is not kept: the lobby camera is
  // found next.
  EXPECT_EQ(cameras->mainCamera(), nullptr);

  engine::SceneObject* lobby = TaggedCamera("Lobby Camera");
  EXPECT_EQ(cameras->mainCamera(), lobby);

  engine::Scene* battle = engine::SceneManager::CreateScene("Battle");
  engine::SceneManager::SetActiveScene(battle);
  EXPECT_EQ(cameras->mainCamera(), nullptr) << "the lobby's camera is not the battle's";
  engine::SceneObject* battleCamera = TaggedCamera("Battle Camera");
  EXPECT_EQ(cameras->mainCamera(), battleCamera);

  // The object is gone at once, so the service must not repeat the pointer it returned a moment
  // ago.
  engine::DestroyImmediate(battleCamera);
  EXPECT_EQ(cameras->mainCamera(), nullptr);
  engine::SceneObject* again = TaggedCamera("Battle Camera 2");
  EXPECT_EQ(cameras->mainCamera(), again) << "found again after the first one is gone";
}

TEST_F(EngineMainCameraTest, InstallKeepsACameraServiceAlreadyInstalled) {
  struct Fixed : IMainCamera {
    engine::SceneObject* mainCamera() override { return nullptr; }
  };
  auto fixed = std::make_shared<Fixed>();
  // Filled before Install runs; comparing the pointers afterwards shows that the slot was not
  // overwritten.
  ServiceSlot<IMainCamera>::Set(fixed);
  EngineMainCamera::Install();
  EXPECT_EQ(ServiceSlot<IMainCamera>::Get(), fixed.get());
}

}  // namespace
}  // namespace app
