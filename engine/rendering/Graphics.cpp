/*
 * Turns a frame into a log of RenderRecords. RenderFrame sorts the enabled cameras by depth and
 * hands each live one to RenderCamera, which runs hooks around RecordRender and then chains the
 * image effects through two reused textures. Blit and RecordRender append to the one log held by
 * State(), so a blit made inside a hook lands in call order among the camera records. Hooks may
 * destroy cameras, so the Refs are tested again after hooks have run.
 */
#include "engine/rendering/Graphics.h"

#include <algorithm>
#include <memory>

#include "engine/Application.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/detail/StepStorage.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/RenderTexture.h"

namespace engine {
namespace {

struct RenderState {
  std::vector<RenderRecord> log;
  // Scratch lists kept between frames, so that a frame's render step allocates nothing once warm.
  std::vector<Ref<Camera>> cameras;
  std::vector<Ref<Behaviour>> hooks;
  std::vector<ImageEffect*> effects;
  // The images between a camera's image hooks; reused frame to frame.
  std::vector<std::unique_ptr<RenderTexture>> intermediates;
};

RenderState& State() {
  static RenderState state;
  static ResetHookRegistration reset([] { state = RenderState{}; });
  static const detail::StorageRecord recorded(detail::stepStorage.renderLog, state.log);
  return state;
}

// Grows the list on demand and rebuilds an image when the screen size has changed. Growing moves
// only the unique_ptrs, so a source pointer already fetched stays valid while the destination is
// fetched.
RenderTexture* Intermediate(size_t index) {
  auto& images = State().intermediates;
  while (images.size() <= index) images.push_back(nullptr);
  auto& image = images[index];
  if (!image || image->Width() != Screen::Width() || image->Height() != Screen::Height()) {
    image = std::make_unique<RenderTexture>(Screen::Width(), Screen::Height(), 24);
    image->SetName("CameraImage" + std::to_string(index));
  }
  return image.get();
}

template <class Hook, class Fn>
void EachHook(SceneObject& object, Fn&& fn) {
  // Copied first: a hook may add or remove components.
  std::vector<Ref<Behaviour>>& hooks = State().hooks;
  hooks.clear();
  for (Component* component : object.Components())
    if (auto* behaviour = dynamic_cast<Behaviour*>(component); behaviour && dynamic_cast<Hook*>(behaviour))
      hooks.emplace_back(behaviour);
  // Tested at call time, so a behaviour destroyed or disabled by an earlier hook in this round is
  // skipped.
  for (const Ref<Behaviour>& behaviour : hooks)
    if (behaviour && behaviour->IsActiveAndEnabled()) fn(*dynamic_cast<Hook*>(behaviour.Get()));
}

void RenderCamera(Camera& camera) {
  const Ref<Camera> alive(&camera);
  SceneObject& object = *camera.GetSceneObject();
  EachHook<CameraHooks>(object, [](CameraHooks& hook) { hook.OnPreCull(); });
  if (!alive) return;
  // Recorded between the two hook rounds: blits from OnPreCull precede this camera's record, those
  // from OnPostRender follow it.
  Graphics::RecordRender(camera);
  EachHook<CameraHooks>(object, [](CameraHooks& hook) { hook.OnPostRender(); });
  if (!alive) return;
  std::vector<ImageEffect*>& effects = State().effects;
  effects.clear();
  EachHook<ImageEffect>(object, [&](ImageEffect& effect) { effects.push_back(&effect); });
  if (effects.empty()) return;
  RenderTexture* source = Intermediate(0);
  for (size_t i = 0; i < effects.size(); ++i) {
    // Two images suffice because source and destination alternate. With three effects the path is
    // 0 to 1, 1 to 0, then 0 to the camera's target; a single effect goes from 0 straight to the
    // target.
    RenderTexture* destination = i + 1 == effects.size() ? camera.TargetTexture() : Intermediate((i + 1) % 2);
    effects[i]->OnRenderImage(source, destination);
    if (!alive) return;
    source = destination;
  }
}

}  // namespace

void Graphics::Blit(const Texture* source, RenderTexture* destination, const Material* material, int pass) {
  RenderRecord record;
  record.kind = RenderRecord::Kind::Blit;
  record.source = source;
  record.destination = destination;
  record.material = material;
  record.pass = pass;
  State().log.push_back(std::move(record));
  detail::stepPending.renderLog = true;
}

void Graphics::RecordRender(const Camera& camera) {
  RenderRecord record;
  record.camera = &camera;
  // Copied as a string, so the name stays readable after the camera is gone.
  record.cameraName = camera.Name();
  record.target = camera.TargetTexture();
  State().log.push_back(std::move(record));
  detail::stepPending.renderLog = true;
}

void Graphics::RenderFrame() {
  const std::vector<Camera*>& enabled = Camera::EnabledCameras();
  if (enabled.empty()) return;
  std::vector<Ref<Camera>>& cameras = State().cameras;
  cameras.clear();
  // Insertion by depth, stable among equals; few cameras, and no buffer to allocate.
  for (Camera* camera : enabled) {
    cameras.emplace_back(camera);
    // The strict comparison keeps equals in order: depths 1, 0, 1 become 0, 1, 1 with the first 1
    // still ahead of the last.
    for (size_t i = cameras.size() - 1; i > 0 && cameras[i - 1]->Depth() > cameras[i]->Depth(); --i)
      std::swap(cameras[i - 1], cameras[i]);
  }
  // Each camera held by a Ref: an earlier camera's hooks may destroy a later one.
  for (size_t i = 0; i < cameras.size(); ++i) {
    Ref<Camera> camera = cameras[i];
    if (camera && camera->IsActiveAndEnabled()) RenderCamera(*camera);
  }
}

const std::vector<RenderRecord>& Graphics::Log() { return State().log; }
void Graphics::ClearLog() { State().log.clear(); }

}  // namespace engine
