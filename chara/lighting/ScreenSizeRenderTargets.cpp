/*
 * Holds one render texture per entry of targetInfos and gives their colour buffers to the camera
 * on the same object. Start and each Update first call ResizeRenderTargets, which builds new
 * texture objects when needed, and pass its result as the force flag to TryToCreateRenderTargets,
 * which creates them on the device and binds them. A remake is therefore followed by a rebinding
 * in the same call.
 */
#include "chara/lighting/ScreenSizeRenderTargets.h"

#include <cmath>

#include "engine/Application.h"
#include "engine/SceneObject.h"
#include "engine/rendering/Camera.h"

namespace Corvel {

ENGINE_REGISTER_TYPE(ScreenSizeRenderTargets);

// The list keeps ownership, and a remake destroys the texture, so fetch the pointer again rather
// than store it.
engine::RenderTexture* ScreenSizeRenderTargets::GetRenderTexture(int index) const {
  if (index < 0 || index >= RenderTargetCount()) return nullptr;
  return renderTargets[static_cast<size_t>(index)].renderTarget.get();
}

bool ScreenSizeRenderTargets::IsTargetCreated(int targetIndex) const {
  const engine::RenderTexture* target = GetRenderTexture(targetIndex);
  return target && target->IsCreated();
}

std::vector<engine::RenderBuffer> ScreenSizeRenderTargets::GetColorBuffersFromRenderTextures(
    const std::vector<engine::RenderTexture*>& targets) {
  std::vector<engine::RenderBuffer> buffers;
  buffers.reserve(targets.size());
  // A null target still takes a slot, so buffer i belongs to target i.
  for (engine::RenderTexture* target : targets) buffers.push_back(target ? target->ColorBuffer() : engine::RenderBuffer{});
  return buffers;
}

ScreenSizeRenderTargets::Dimensions ScreenSizeRenderTargets::CalculateNewTargetSize(int limit) {
  Dimensions size{engine::Screen::Width(), engine::Screen::Height()};
  // With a limit of 4096, a 5120x2880 screen has a ratio of 0.5625 and becomes 4096x2304;
  // 2880x5120 becomes 2304x4096. The width test keeps the ratio from dividing by zero.
  if ((size.width > limit || size.height > limit) && size.width > 0) {
    const float ratio = static_cast<float>(size.height) / static_cast<float>(size.width);
    // nearbyint rounds halves to even under the default rounding mode.
    if (size.width < size.height) {
      size.width = static_cast<int>(std::nearbyint(static_cast<float>(limit) / ratio));
      size.height = limit;
    } else {
      size.height = static_cast<int>(std::nearbyint(ratio * static_cast<float>(limit)));
      size.width = limit;
    }
  }
  return size;
}

bool ScreenSizeRenderTargets::ResizeRenderTargets() {
  const int width = engine::Screen::Width();
  const int height = engine::Screen::Height();
  // lastScreenSize starts at -1 by -1, so the first call gets past this test. A new format, depth
  // or limit alone does not, and waits for the next remake.
  if (width == lastScreenSize.width && height == lastScreenSize.height && targetInfos.size() == renderTargets.size())
    return false;
  lastScreenSize = {width, height};
  for (InternalRenderTextureInfo& info : renderTargets)
    if (info.renderTarget) info.renderTarget->Release();
  renderTargets.clear();
  renderTargets.resize(targetInfos.size());
  if (targetInfos.empty()) return true;
  const Dimensions size = CalculateNewTargetSize(sizeLimit);
  for (size_t i = 0; i < targetInfos.size(); ++i) {
    renderTargets[i].renderTarget =
        std::make_unique<engine::RenderTexture>(size.width, size.height, i == 0 ? depth : 0, targetInfos[i].format);
    renderTargets[i].renderTarget->SetName("ScreenSizeRenderTarget" + std::to_string(i));
    renderTargets[i].isFormatValid = true;
  }
  return true;
}

void ScreenSizeRenderTargets::TryToCreateRenderTargets(bool forceRecreate) {
  if (renderTargets.empty()) return;
  bool any = forceRecreate;
  for (InternalRenderTextureInfo& info : renderTargets) {
    // A texture the device has lost is created again here, while one whose creation failed has its
    // flag cleared and is left alone until forced.
    if (forceRecreate || (info.isFormatValid && !info.renderTarget->IsCreated())) {
      info.isFormatValid = info.renderTarget->Create();
      any = true;
    }
  }
  engine::Camera* camera = GetSceneObject()->GetComponent<engine::Camera>();
  if (!any || !camera) return;
  std::vector<engine::RenderTexture*> targets;
  for (const InternalRenderTextureInfo& info : renderTargets) targets.push_back(info.renderTarget.get());
  camera->SetTargetTexture(targets.front());
  camera->SetTargetBuffers(GetColorBuffersFromRenderTextures(targets), targets.front()->DepthBuffer());
}

}  // namespace Corvel
