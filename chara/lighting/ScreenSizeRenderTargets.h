#pragma once
// Render textures of screen size (capped) bound to this object's camera as simultaneous colour
// targets, remade when the screen size or the number of targets changes. Other components read
// them by index.
#include <memory>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/rendering/RenderTexture.h"

namespace Corvel {

class ScreenSizeRenderTargets : public engine::Behaviour {
 public:
  struct RenderTextureCreationInfo {
    engine::RenderTextureFormat format = engine::RenderTextureFormat::ARGB32;
  };
  struct InternalRenderTextureInfo {
    std::unique_ptr<engine::RenderTexture> renderTarget;
    // False once the device refused it; not tried again until the targets are remade.
    bool isFormatValid = false;
  };
  struct Dimensions {
    int width = -1;
    int height = -1;
  };

  int sizeLimit = 4096;
  std::vector<RenderTextureCreationInfo> targetInfos{RenderTextureCreationInfo{}};
  // Depth bits of target 0; the others have no depth buffer.
  int depth = 24;
  std::vector<InternalRenderTextureInfo> renderTargets;
  Dimensions lastScreenSize;

  int RenderTargetCount() const { return static_cast<int>(renderTargets.size()); }
  // Null outside 0..count-1.
  engine::RenderTexture* GetRenderTexture(int index) const;
  engine::RenderTexture* GetMainRenderTexture() const { return GetRenderTexture(0); }
  bool IsTargetCreated(int targetIndex) const;
  static std::vector<engine::RenderBuffer> GetColorBuffersFromRenderTextures(
      const std::vector<engine::RenderTexture*>& targets);
  // The screen size with the longer side capped at the limit, the aspect kept (halves to even).
  static Dimensions CalculateNewTargetSize(int limit);
  // Remakes the targets when the screen size or the target count changed; whether it did. The
  // textures it replaces are released, so resizes never pile up device memory.
  bool ResizeRenderTargets();
  // Creates the targets the device lacks (all of them when forced) and binds them to the camera.
  void TryToCreateRenderTargets(bool forceRecreate);
  void ReacquireRenderTargets() { TryToCreateRenderTargets(ResizeRenderTargets()); }

 protected:
  void Start() override { ReacquireRenderTargets(); }
  void Update() override { ReacquireRenderTargets(); }
};

}  // namespace Corvel
