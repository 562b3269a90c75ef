#pragma once
#include <memory>

#include "engine/Behaviour.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Texture.h"

namespace app {

// Sits on a camera and copies the frame it renders into a texture when asked; the frame
// itself passes on to the screen unchanged.
class ScreenCapture : public engine::Behaviour {
 public:
  static constexpr int RENDER_TEXTURE_W = 512;
  static constexpr int RENDER_TEXTURE_H = 512;

  engine::Texture* renderTexture() const { return _RENDER_TEXTURE.Get(); }
  void SetRenderTexture(engine::Texture* texture) { _RENDER_TEXTURE = texture; }
  bool captureFlag() const { return _CAPTURE_FLAG; }
  void SetCaptureFlag(bool v) { _CAPTURE_FLAG = v; }
  bool oneShot() const { return _oneShot; }
  void SetOneShot(bool v) { _oneShot = v; }
  engine::RawImage* mirror() const { return _MIRROR.Get(); }
  void SetMirror(engine::RawImage* mirror) { _MIRROR = mirror; }
  // Frames copied so far.
  int capturedFrames() const { return _capturedFrames; }

  // The camera's hook once it has rendered a frame.
  void OnRenderImage(const engine::Texture* source);

  static void DescribeFields(auto& f) {
    f.Field("_MIRROR", &ScreenCapture::_MIRROR);
    f.Field("_RENDER_TEXTURE", &ScreenCapture::_RENDER_TEXTURE);
    f.Field("_CAPTURE_FLAG", &ScreenCapture::_CAPTURE_FLAG);
    f.Field("oneShot", &ScreenCapture::_oneShot);
  }

 protected:
  void Start() override;

 private:
  engine::Ref<engine::RawImage> _MIRROR;
  engine::Ref<engine::Texture> _RENDER_TEXTURE;
  std::unique_ptr<engine::Texture> _ownTexture;
  bool _CAPTURE_FLAG = false;
  bool _oneShot = false;
  int _capturedFrames = 0;
};

}  // namespace app
