/*
 * Exercises small scene components and helpers: sorting orders read from text, a plane fitted to
 * the screen, a rotator, two camera followers, a PNG capture and a solid texture. Most tests build
 * a few scene objects, set the component's public fields and call Step to run frames, because the
 * components act during the frame and not when a field is set. The sorting, capture and texture
 * helpers are also called directly and checked at once.
 */
#include "chara/lighting/SceneHelpers.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "chara/lighting/CaptureFromRenderTexture.h"
#include "chara/lighting/SetRenderOrder.h"
#include "chara/lighting/SolidColorTexture.h"
#include "engine/Application.h"
#include "engine/Templates.h"
#include "engine/rendering/MeshRenderer.h"
#include "engine/rendering/SkinnedMeshRenderer.h"
#include "tests/support/EngineTest.h"
#include "tests/support/PngDecode.h"

namespace {

using engine::Vector3;

class SceneHelpersTest : public engine::testing::EngineTest {};

TEST_F(SceneHelpersTest, SortingTextSetsOrdersByLowerCaseNameAndSkipsMalformedLines) {
  engine::SceneObject* root = engine::SceneObject::Create("Chara");
  auto child = [&](const char* name) {
    engine::SceneObject* o = engine::SceneObject::Create(name);
    o->GetTransform()->SetParent(root->GetTransform(), false);
    return o;
  };
  auto* body = child("BODY")->AddComponent<engine::SkinnedMeshRenderer>();
  auto* face = child("face")->AddComponent<engine::MeshRenderer>();
  face->GetSceneObject()->SetActive(false);  // inactive ones count
  auto* hair = child("Hair")->AddComponent<engine::MeshRenderer>();
  // Starts from a value other than the default, so a skipped line can be told from one that reset
  // the order.
  hair->SetSortingOrder(3);
  // Names match whatever their case, and a space or a tab separates name and number. "hair x" has
  // no readable number, so hair keeps its 3.
  Corvel::SetRenderOrder::SetSortingOrder(root, "Body 5\r\nFace\t7\r\nhair x\r\n");
  EXPECT_EQ(body->SortingOrder(), 5);
  EXPECT_EQ(face->SortingOrder(), 7);
  EXPECT_EQ(hair->SortingOrder(), 3);
  Corvel::SetRenderOrder::SetSortingOrder(root, "Body  9\nbody -2 trailing\nhair 2147483648");
  EXPECT_EQ(body->SortingOrder(), -2);  // the empty token 1 skips the first line; later lines win
  EXPECT_EQ(hair->SortingOrder(), 3);   // past 32 bits
}

TEST_F(SceneHelpersTest, TheSortingAssetIsAppliedWhenTheComponentWakes) {
  engine::TextAsset asset("orders", "icon 12");
  engine::SceneObject* ui = engine::SceneObject::CreateTemplate("ui");
  engine::SceneObject::CreateTemplate("icon", ui)->AddComponent<engine::MeshRenderer>();
  // The component sits on a template, so the text is applied to the instantiated copy when that
  // wakes. The template's own renderer must stay at 0.
  ui->AddComponent<Corvel::SetRenderOrder>()->sortingOrderAsset = &asset;
  engine::SceneObject* made = engine::Instantiate(ui);
  EXPECT_EQ(made->GetComponentInChildren<engine::MeshRenderer>()->SortingOrder(), 12);
  EXPECT_EQ(ui->GetComponentInChildren<engine::MeshRenderer>(true)->SortingOrder(), 0);
}

TEST_F(SceneHelpersTest, ThePlaneFollowsTheScreensAspect) {
  engine::Screen::SetResolution(1920, 1080, true);
  engine::SceneObject* plane = engine::SceneObject::Create("plane");
  plane->GetTransform()->SetLocalScale({1, 2, 3});
  plane->AddComponent<Corvel::FitPlaneToScreen>();
  Step();
  // 1920 / 1080 = 1.7777778 goes into x, and the y of 2 is left as it was.
  EXPECT_FLOAT_EQ(plane->GetTransform()->LocalScale().x, 1.7777778F);
  EXPECT_EQ(plane->GetTransform()->LocalScale().y, 2.0F);
}

TEST_F(SceneHelpersTest, TheRotatorSpinsOnlyWhileOnAboutItsOwnAxisOrAPivot) {
  engine::SceneObject* icon = engine::SceneObject::Create("icon");
  auto* rotator = icon->AddComponent<Corvel::Rotator>();
  rotator->speed = 90;
  rotator->axis = {0, 0, 1};
  // A whole second of frames with isRotating still false must not turn the icon.
  Step(60);
  EXPECT_EQ(icon->GetTransform()->Up(), Vector3(0, 1, 0));
  rotator->isRotating = true;
  rotator->space = Corvel::Rotator::Space::Self;
  Step(60, 1.0F / 60);
  // 90 degrees a second for 60 frames of 1/60 s is a quarter turn about z, which takes up from +y
  // to -x.
  EXPECT_EQ(icon->GetTransform()->Up(), Vector3(-1, 0, 0));

  // Undoes the quarter turn so that the pivot part starts from a known pose.
  icon->GetTransform()->SetRotation(engine::Quaternion::identity);
  icon->GetTransform()->SetPosition({2, 0, 0});
  rotator->space = Corvel::Rotator::Space::World;
  rotator->axis = {0, 1, 0};
  engine::SceneObject* pivot = engine::SceneObject::Create("pivot");
  pivot->GetTransform()->SetPosition({1, 0, 0});
  rotator->pivot = pivot->GetTransform();
  Step(60, 1.0F / 60);
  // The icon is one unit along +x from the pivot. A quarter turn about y takes +x to -z, so it
  // ends at (1, 0, 0) + (0, 0, -1).
  EXPECT_EQ(icon->GetTransform()->Position(), Vector3(1, 0, -1));
  rotator->pivot = nullptr;  // the origin point instead
  Step(60, 1.0F / 60);
  // The same turn about the origin takes x to -z and -z to -x, so (1, 0, -1) becomes (-1, 0, -1).
  EXPECT_EQ(icon->GetTransform()->Position(), Vector3(-1, 0, -1));
}

TEST_F(SceneHelpersTest, AChildCameraMirrorsItsParentsProjectionAndSitsAtItsOrigin) {
  engine::SceneObject* parent = engine::SceneObject::Create("main");
  auto* main = parent->AddComponent<engine::Camera>();
  // This object has no camera, so the component must look further up than its direct parent to
  // find one.
  engine::SceneObject* middle = engine::SceneObject::Create("middle");
  middle->GetTransform()->SetParent(parent->GetTransform(), false);
  engine::SceneObject* child = engine::SceneObject::Create("overlay");
  child->GetTransform()->SetParent(middle->GetTransform(), false);
  child->GetTransform()->SetLocalPosition({1, 2, 3});
  auto* overlay = child->AddComponent<engine::Camera>();
  child->AddComponent<Corvel::MatchCameraToParent>();
  // Changed after the component was added, so the values can only arrive through the copy made
  // during the step.
  main->SetOrthographic(true);
  main->SetFieldOfView(33);
  main->SetNearClipPlane(0.5F);
  main->SetFarClipPlane(77);
  Step();
  EXPECT_EQ(child->GetTransform()->LocalPosition(), Vector3::zero);
  EXPECT_TRUE(overlay->Orthographic());
  EXPECT_EQ(overlay->FieldOfView(), 33.0F);
  EXPECT_EQ(overlay->NearClipPlane(), 0.5F);
  EXPECT_EQ(overlay->FarClipPlane(), 77.0F);
}

TEST_F(SceneHelpersTest, TheMotionCameraFollowsTheAnimatedNodeTurnedRoundAndLooksAtTheTarget) {
  engine::SceneObject* motion = engine::SceneObject::Create("cut");
  engine::SceneObject* node = engine::SceneObject::Create("rig:Camera_Node");
  node->GetTransform()->SetParent(motion->GetTransform(), false);
  node->GetTransform()->SetPosition({0, 1, -5});
  engine::SceneObject* target = engine::SceneObject::Create("rig:camera_target");
  target->GetTransform()->SetParent(motion->GetTransform(), false);
  target->GetTransform()->SetPosition({3, 1, -5});
  auto* camera = engine::SceneObject::Create("camera")->AddComponent<Corvel::MotionCamera>();
  // The nodes are found although the case differs and their names carry a "rig:" prefix.
  camera->SetFollowObject(motion, "CAMERA_NODE", "Camera_Target");
  ASSERT_EQ(camera->cameraObject.Get(), node->GetTransform());
  ASSERT_EQ(camera->cameraTarget.Get(), target->GetTransform());
  camera->isFollowing = true;
  // Without a target the camera takes its direction from the node, so this clears the one
  // SetFollowObject has just found.
  camera->cameraTarget = nullptr;
  Step();
  engine::Transform* t = camera->GetSceneObject()->GetTransform();
  EXPECT_EQ(t->Position(), Vector3(0, 1, -5));
  EXPECT_EQ(t->Forward(), Vector3(0, 0, -1));  // the node's forward reversed
  camera->cameraTarget = target->GetTransform();
  Step();
  // From (0, 1, -5) to (3, 1, -5) the direction is +x, and a target takes precedence over the
  // node's forward.
  EXPECT_EQ(t->Forward(), Vector3(1, 0, 0));
  camera->SetFollowObject(nullptr, "a", "b");
  EXPECT_FALSE(camera->cameraObject);
}

TEST_F(SceneHelpersTest, ACaptureWritesThePixelsAsPngAndAlphaOnlyTurnsThemToAlpha) {
  const auto folder = std::filesystem::temp_directory_path() / "capture_test";
  std::filesystem::create_directories(folder);
  engine::RenderTexture target(2, 1, 24);
  target.SetPixel32(0, 0, {10, 20, 30, 200});
  target.SetPixel32(1, 0, {1, 2, 3, 4});
  // Both rounds write the same path, so the second must also replace the file left by the first.
  for (const bool alphaOnly : {false, true}) {
    SCOPED_TRACE(alphaOnly ? "alpha only" : "colours");
    const std::string path = (folder / "capture.png").string();
    ASSERT_TRUE(Corvel::CaptureFromRenderTexture::Capture(path, &target, alphaOnly).written);
    // The capture leaves its source as the active render texture, which code drawing afterwards
    // has to allow for.
    EXPECT_EQ(engine::RenderTexture::Active(), &target);
    std::ifstream in(path, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    const auto decoded = engine::testing::DecodePng(bytes);
    ASSERT_TRUE(decoded);
    // In alpha-only mode the alpha value fills all four channels: (10, 20, 30, 200) becomes 200
    // four times.
    const std::vector<engine::Color32> expected =
        alphaOnly ? std::vector<engine::Color32>{{200, 200, 200, 200}, {4, 4, 4, 4}}
                  : std::vector<engine::Color32>{{10, 20, 30, 200}, {1, 2, 3, 4}};
    EXPECT_EQ(decoded->pixels, expected);
  }
  EXPECT_EQ(target.GetPixel32(0, 0), engine::Color32(10, 20, 30, 200));  // the source is left alone
  // Three refusals, each reported through written: a path that climbs with "..", a folder that
  // does not exist and a null source.
  EXPECT_FALSE(Corvel::CaptureFromRenderTexture::Capture((folder / ".." / "x.png").string(), &target, false).written);
  EXPECT_FALSE(Corvel::CaptureFromRenderTexture::Capture((folder / "none" / "x.png").string(), &target, false).written);
  EXPECT_FALSE(Corvel::CaptureFromRenderTexture::Capture((folder / "x.png").string(), nullptr, false).written);
  std::filesystem::remove_all(folder);
}

TEST_F(SceneHelpersTest, ASolidTextureIsEightByEightOfOneColourUploaded) {
  const auto texture = Corvel::SolidColorTexture::Create(engine::Color(1, 0, 0.5F, 1));
  EXPECT_EQ(texture->Width(), 8);
  EXPECT_EQ(texture->Height(), 8);
  EXPECT_EQ(texture->Format(), engine::TextureFormat::RGBA32);
  EXPECT_EQ(texture->MipmapCount(), 1);
  // 8 * 8 = 64 pixels, and 0.5 * 255 = 127.5 is rounded up to 128.
  EXPECT_EQ(texture->GetPixels32(), std::vector<engine::Color32>(64, engine::Color32(255, 0, 128, 255)));
  EXPECT_EQ(texture->ApplyCount(), 1);
}

}  // namespace
