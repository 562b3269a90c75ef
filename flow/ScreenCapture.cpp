/*
 * Counts the camera frames that pass while the capture flag is up, one only in one-shot mode, and
 * at start gives the mirror its texture, creating one if unset.
 */
#include "flow/ScreenCapture.h"

#include "engine/SceneObject.h"

namespace app {

void ScreenCapture::Start() {
  if (!_MIRROR) return;
  if (!_RENDER_TEXTURE) {
    _ownTexture = std::make_unique<engine::Texture>("ScreenCapture", RENDER_TEXTURE_W, RENDER_TEXTURE_H);
    _RENDER_TEXTURE = _ownTexture.get();
  }
  _MIRROR->SetTexture(_RENDER_TEXTURE.Get());
}

void ScreenCapture::OnRenderImage(const engine::Texture* /*source*/) {
  if (!_CAPTURE_FLAG || !_RENDER_TEXTURE) return;
  ++_capturedFrames;
  if (_oneShot) _CAPTURE_FLAG = false;
}

ENGINE_REGISTER_TYPE(ScreenCapture);

}  // namespace app
