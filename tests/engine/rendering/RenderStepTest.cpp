/*
 * Runs whole frames through FrameDriver and checks what the render step did, using the graphics
 * log and a component that traces its callbacks. It also covers the state around rendering: choice
 * of the main camera, matrices, render targets, device copies and shader globals. Cameras render
 * from low to high depth. Within one camera the cull hooks come first, then the post-render hooks,
 * then the image effects, each passing its result to the next.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/FrameDriver.h"
#include "engine/LayerMask.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Graphics.h"
#include "engine/rendering/Projector.h"
#include "engine/rendering/RenderTexture.h"
#include "engine/rendering/Shader.h"
#include "tests/support/AllocationProbe.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

class RenderStepTest : public testing::EngineTest {};

// Writes what it is called with into a shared trace.
class TraceHooks : public Behaviour, public CameraHooks, public ImageEffect {
 public:
  // Borrowed from the test and used unchecked by each hook, so it must be set before the first
  // frame is stepped.
  std::vector<std::string>* trace = nullptr;
  std::string label;
  void OnPreCull() override { trace->push_back(label + ":cull"); }
  void OnPostRender() override { trace->push_back(label + ":post"); }
  void OnRenderImage(RenderTexture* source, RenderTexture* destination) override {
    trace->push_back(label + ":image");
    sources.push_back(source);
    destinations.push_back(destination);
    // Hands the picture on; without it the next effect, or the camera's target, would not receive
    // this one's input.
    Graphics::Blit(source, destination);
  }
  // Entry i of both lists belongs to the same call. The textures are only pointed at, not owned.
  std::vector<RenderTexture*> sources, destinations;
};

Camera* MakeCamera(const std::string& name, float depth) {
  auto* camera = SceneObject::Create(name)->AddComponent<Camera>();
  camera->SetDepth(depth);
  return camera;
}

TEST_F(RenderStepTest, CamerasRenderInDepthOrderWithTheirHooksAndImageChain) {
  std::vector<std::string> trace;
  // Created first but with the higher depth, so it has to render last. The disabled camera's depth
  // of 0 would place it between the two others.
  Camera* back = MakeCamera("back", 5);
  Camera* front = MakeCamera("front", -1);
  Camera* off = MakeCamera("off", 0);
  off->SetEnabled(false);
  auto* first = front->GetSceneObject()->AddComponent<TraceHooks>();
  first->trace = &trace;
  first->label = "a";
  auto* second = front->GetSceneObject()->AddComponent<TraceHooks>();
  second->trace = &trace;
  second->label = "b";
  RenderTexture target(64, 32, 24);
  front->SetTargetTexture(&target);

  FrameDriver::Step(0.1F);
  // Each phase runs through both hooks, in the order they were added, before the next phase
  // begins.
  EXPECT_EQ(trace, (std::vector<std::string>{"a:cull", "b:cull", "a:post", "b:post", "a:image", "b:image"}));
  const auto& log = Graphics::Log();
  // One render and two blits for the front camera, then one render for the back camera, which has
  // no hooks.
  ASSERT_EQ(log.size(), 4u);
  EXPECT_EQ(log[0].kind, RenderRecord::Kind::Render);
  EXPECT_EQ(log[0].camera, front);
  EXPECT_EQ(log[0].target, &target);
  EXPECT_EQ(log[1].kind, RenderRecord::Kind::Blit);
  EXPECT_EQ(first->destinations[0], second->sources[0]) << "one hook's output is the next one's input";
  EXPECT_NE(first->sources[0], first->destinations[0]);
  EXPECT_EQ(second->destinations[0], &target) << "the last hook writes the camera's target";
  EXPECT_EQ(log[3].camera, back);
  EXPECT_NE(log[3].camera, off);

  // An accumulating log would now hold 8 records instead of 4.
  FrameDriver::Step(0.1F);
  EXPECT_EQ(Graphics::Log().size(), 4u) << "the log holds one frame";
}

TEST_F(RenderStepTest, AWarmFrameOfCamerasAndHooksAllocatesNothing) {
  // Skips where allocations cannot be measured, rather than passing without having counted
  // anything.
  if (!testing::AllocationProbe::Available()) GTEST_SKIP() << "needs the sanitizer allocator";
  std::vector<std::string> trace;
  // Three cameras with three entries each write 9 strings per frame, well within 64. The lists in
  // the hooks are reserved too, so that growth of the test's own vectors is not counted as the
  // engine's.
  trace.reserve(64);
  for (int i = 0; i < 3; ++i) {
    // Depths 3, 2, 1 run against the order of creation, so the cameras have to be put in order.
    Camera* camera = MakeCamera("camera" + std::to_string(i), static_cast<float>(3 - i));
    auto* hooks = camera->GetSceneObject()->AddComponent<TraceHooks>();
    hooks->trace = &trace;
    hooks->sources.reserve(16);
    hooks->destinations.reserve(16);
  }
  // The first frame may allocate while buffers grow. The probe is created only after it, and
  // clearing the trace keeps its capacity.
  FrameDriver::Step(0.1F);
  trace.clear();
  testing::AllocationProbe probe;
  FrameDriver::Step(0.1F);
  EXPECT_EQ(probe.Allocated(), 0u);
}

TEST_F(RenderStepTest, MainCameraIsTheTaggedEnabledOneOfTheActiveSceneFoundAfresh) {
  EXPECT_EQ(Camera::Main(), nullptr);
  Camera* untagged = MakeCamera("plain", 0);
  Camera* first = MakeCamera("first", 0);
  first->GetSceneObject()->SetTag("MainCamera");
  Camera* second = MakeCamera("second", 0);
  second->GetSceneObject()->SetTag("MainCamera");
  EXPECT_EQ(Camera::Main(), first);
  first->SetEnabled(false);
  EXPECT_EQ(Camera::Main(), second);
  // Enabled again, so that the next result is due to the destruction and not to the camera being
  // off.
  first->SetEnabled(true);
  DestroyImmediate(first->GetSceneObject());
  EXPECT_EQ(Camera::Main(), second);
  EXPECT_EQ(Camera::AllCameras(), (std::vector<Camera*>{untagged, second}));

  // The second camera still exists and is tagged, but the scene that is now active contains none.
  Scene* other = SceneManager::CreateScene("other");
  SceneManager::SetActiveScene(other);
  EXPECT_EQ(Camera::Main(), nullptr) << "a camera of another scene is not the main one";
}

TEST_F(RenderStepTest, CameraMatricesFollowTheGlConvention) {
  Screen::SetResolution(200, 100, true);
  Camera* camera = MakeCamera("c", 0);
  camera->GetTransform()->SetPosition(Vector3(1, 2, 3));
  const Matrix4x4 view = camera->WorldToCameraMatrix();
  EXPECT_EQ(view.MultiplyPoint(Vector3(1, 2, 5)), Vector3(0, 0, -2)) << "the view looks down -z";
  camera->SetFieldOfView(90);
  camera->SetNearClipPlane(1);
  camera->SetFarClipPlane(3);
  const Matrix4x4 projection = camera->ProjectionMatrix();
  EXPECT_FLOAT_EQ(projection(0, 0), 0.5F) << "cot(45°) over the aspect 2";
  EXPECT_FLOAT_EQ(projection(1, 1), 1.0F);
  // MultiplyPoint has to divide by w here. With near 1 and far 3, z = -1 gives (2 - 3) / 1 = -1,
  // and z = -3 gives (6 - 3) / 3 = 1.
  EXPECT_EQ(projection.MultiplyPoint(Vector3(0, 0, -1)), Vector3(0, 0, -1)) << "near plane at -1";
  EXPECT_EQ(projection.MultiplyPoint(Vector3(0, 0, -3)), Vector3(0, 0, 1)) << "far plane at 1";
  camera->SetOrthographic(true);
  camera->SetOrthographicSize(2);
  // Size 2 at aspect 2 makes a box of half-width 4 and half-height 2, so this point is its far
  // upper right corner.
  EXPECT_EQ(camera->ProjectionMatrix().MultiplyPoint(Vector3(4, 2, -3)), Vector3(1, 1, 1));
}

TEST_F(RenderStepTest, CameraKeepsTargetsMaskReplacementAndDepthMode) {
  Camera* camera = MakeCamera("c", 0);
  // As a signed integer, -1 has all 32 bits set, so a new camera covers each layer.
  EXPECT_EQ(camera->CullingMask(), -1);
  // Bit 31 is the sign bit. The mask must come back with the same bit pattern although it reads as
  // a negative number.
  camera->SetCullingMask(1 << 31);
  RenderTexture a(8, 8, 24), b(8, 8, 0);
  camera->SetTargetBuffers({a.ColorBuffer(), b.ColorBuffer()}, a.DepthBuffer());
  // The flag tells a texture's depth buffer (true) from its colour buffer (false), and the colour
  // buffers keep the order they were given in.
  EXPECT_EQ(camera->TargetColorBuffers(), (std::vector<RenderBuffer>{{&a, false}, {&b, false}}));
  EXPECT_EQ(camera->TargetDepthBuffer(), (RenderBuffer{&a, true}));
  Shader* depth = Shader::Create("Depth");
  camera->SetReplacementShader(depth, "");
  EXPECT_EQ(camera->ReplacementShader(), depth);
  camera->SetDepthTextureMode(DepthTextureMode::Depth);
  EXPECT_EQ(camera->GetDepthTextureMode(), DepthTextureMode::Depth);
  EXPECT_EQ(camera->CullingMask(), static_cast<int32_t>(0x80000000u));
}

TEST_F(RenderStepTest, RenderTexturesCreateReleaseFailAndLoseTheirDeviceCopy) {
  RenderTexture texture(16, 8, 0, RenderTextureFormat::RFloat);
  EXPECT_EQ(texture.Width(), 16);
  EXPECT_EQ(texture.Format(), RenderTextureFormat::RFloat);
  // Constructing the texture only describes it; the device copy, and the live count with it,
  // starts with Create.
  EXPECT_FALSE(texture.IsCreated());
  EXPECT_TRUE(texture.Create());
  EXPECT_EQ(RenderTexture::LiveDeviceCopies(), 1);
  texture.LoseDeviceCopy();
  EXPECT_FALSE(texture.IsCreated());
  EXPECT_EQ(RenderTexture::LiveDeviceCopies(), 0);
  // Refuses by format, so the RFloat texture can no longer be created while the ARGB32 one below
  // still can.
  RenderTexture::SetCreateRefusal([](const RenderTexture& t) { return t.Format() == RenderTextureFormat::RFloat; });
  EXPECT_FALSE(texture.Create());
  {
    RenderTexture other(4, 4, 24, RenderTextureFormat::ARGB32);
    EXPECT_TRUE(other.Create());
    EXPECT_EQ(RenderTexture::LiveDeviceCopies(), 1);
  }
  EXPECT_EQ(RenderTexture::LiveDeviceCopies(), 0) << "a texture's end frees its device copy";
}

TEST_F(RenderStepTest, GlobalsKeywordWritesAndTheHideLayer) {
  Shader::SetGlobalMatrix("_M", Matrix4x4::identity);
  EXPECT_EQ(Shader::GetGlobalMatrix("_M"), Matrix4x4::identity);
  EXPECT_EQ(Shader::GetGlobalMatrix("_Unset"), Matrix4x4::zero);
  Shader::EnableKeyword("K");
  Shader::EnableKeyword("K");
  Shader::DisableKeyword("K");
  // Calls are counted, not changes: two enables and one disable make 3, although the second enable
  // altered nothing.
  EXPECT_EQ(Shader::KeywordWriteCount("K"), 3);
  EXPECT_FALSE(Shader::IsKeywordEnabled("K"));
  Shader::SetGlobalFloat("_F", 0.5F);
  Shader::EnableKeyword("ON");
  // Only what is set appears: K was disabled, and reading _Unset did not create an entry. The
  // float comes before the matrix although it was set later.
  EXPECT_EQ(Shader::DescribeGlobals(),
            "float _F = 0.5\n"
            "matrix _M = 1 0 0 0 0 1 0 0 0 0 1 0 0 0 0 1\n"
            "keyword ON\n");
  EXPECT_EQ(LayerMask::NameToLayer("Hide"), 31);
  auto* projector = SceneObject::Create("p")->AddComponent<Projector>();
  EXPECT_TRUE(projector->Enabled());
}

}  // namespace
}  // namespace engine
