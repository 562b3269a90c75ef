/*
 * Copies the texture's pixels into a temporary readable image, optionally rewrites them, encodes
 * them as PNG and hands the bytes to WriteToolFile, whose result is returned.
 */
#include "chara/lighting/CaptureFromRenderTexture.h"

#include <memory>
#include <vector>

#include "engine/SceneObject.h"
#include "engine/math/Rect.h"
#include "engine/rendering/Texture2D.h"
#include "platform/image/PngEncoder.h"

namespace Corvel {

ENGINE_REGISTER_TYPE(CaptureFromRenderTexture);

ToolFileWriteResult CaptureFromRenderTexture::Capture(const std::string& fileName, engine::RenderTexture* texture,
                                                      bool alphaOnly) {
  if (!engine::IsAlive(texture)) return {false, "no render texture"};
  // ReadPixels reads from the active render target, so the texture has to be made active first.
  engine::RenderTexture::SetActive(texture);
  auto copy = std::make_unique<engine::Texture2D>(texture->Width(), texture->Height(), engine::TextureFormat::ARGB32, false);
  copy->ReadPixels(engine::Rect(0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())), 0, 0,
                   false);
  if (alphaOnly) {
    std::vector<engine::Color32> pixels = copy->GetPixels32();
    // With alphaOnly a pixel of (200, 100, 50, 128) becomes (128, 128, 128, 128), which makes the
    // mask visible as a grey picture.
    for (engine::Color32& p : pixels) p = engine::Color32(p.a, p.a, p.a, p.a);
    copy->SetPixels32(pixels);
  }
  copy->Apply();
  const auto png = platform::image::EncodePng(copy->Width(), copy->Height(), copy->GetPixels32());
  engine::DestroyImmediate(copy.get());
  if (!png) return {false, "the capture could not be encoded as PNG"};
  return WriteToolFile(fileName, *png);
}

}  // namespace Corvel
