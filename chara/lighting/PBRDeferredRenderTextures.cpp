/*
 * Creates four textures of the screen's size, binds them as the camera's simultaneous targets and
 * makes them available to shaders. Start and a size change seen in Update both lead to
 * ReacquireTextures, which replaces the whole set at once. The main colour goes to the deferred
 * material, while the other three are published as globals each frame. The textures are owned
 * here; the camera and the material are only handed their buffers or pointers.
 */
#include "chara/lighting/PBRDeferredRenderTextures.h"

#include "engine/Application.h"
#include "engine/SceneObject.h"
#include "engine/rendering/Shader.h"

namespace Chara::Lighting {

ENGINE_REGISTER_TYPE(PBRDeferredRenderTextures);

using engine::RenderTexture;
using engine::RenderTextureFormat;

void PBRDeferredRenderTextures::ReacquireCamera() {
  if (!mCamera) mCamera = GetSceneObject()->GetComponent<engine::Camera>();
}

void PBRDeferredRenderTextures::ReleaseTextures() {
  // Iterates over the addresses of the members so that reset clears the members themselves. Empty
  // ones are skipped, so a repeated call does nothing.
  for (auto* texture : {&mMainColorTexture, &mNormalDepthTexture, &mDiffuseColorTexture, &mColorRoughnessTexture}) {
    if (*texture) (*texture)->Release();
    texture->reset();
  }
}

void PBRDeferredRenderTextures::ReacquireTextures() {
  ReacquireCamera();
  // Returns before the size is recorded. On a first attempt the stored size stays at -1, which
  // differs from any real screen, so Update tries again each frame until both camera and material
  // are there.
  if (!mCamera || !deferredRenderMaterial) return;
  mLastScreenWidth = engine::Screen::Width();
  mLastScreenHeight = engine::Screen::Height();
  ReleaseTextures();
  const int w = mLastScreenWidth;
  const int h = mLastScreenHeight;
  mMainColorTexture = std::make_unique<RenderTexture>(w, h, 24, RenderTextureFormat::ARGB32);
  mNormalDepthTexture = std::make_unique<RenderTexture>(w, h, 0, RenderTextureFormat::ARGBFloat);
  mDiffuseColorTexture = std::make_unique<RenderTexture>(w, h, 0, RenderTextureFormat::ARGB32);
  mColorRoughnessTexture = std::make_unique<RenderTexture>(w, h, 0, RenderTextureFormat::ARGB32);
  // A buffer's place in this list decides which shader output it receives, so the order must match
  // the shader's. All four share the depth buffer of the main colour texture.
  mCamera->SetTargetBuffers({mMainColorTexture->ColorBuffer(), mNormalDepthTexture->ColorBuffer(),
                             mDiffuseColorTexture->ColorBuffer(), mColorRoughnessTexture->ColorBuffer()},
                            mMainColorTexture->DepthBuffer());
  deferredRenderMaterial->SetTexture("_MainTex", mMainColorTexture.get());
}

void PBRDeferredRenderTextures::Update() {
  if (engine::Screen::Width() != mLastScreenWidth || engine::Screen::Height() != mLastScreenHeight)
    ReacquireTextures();
  if (!mCamera || !mNormalDepthTexture || !mColorRoughnessTexture) return;
  const float far = mCamera->FarClipPlane();
  engine::Shader::SetGlobalFloat("_ViewRange", far);
  // Computed afresh each frame so that a changed far plane is followed; a far plane of 1000 gives
  // 0.001.
  engine::Shader::SetGlobalFloat("_InverseViewRange", 1.0F / far);
  engine::Shader::SetGlobalTexture("_NormalDepthMap", mNormalDepthTexture.get());
  engine::Shader::SetGlobalTexture("_DiffuseColorMap", mDiffuseColorTexture.get());
  engine::Shader::SetGlobalTexture("_ColorRoughnessMap", mColorRoughnessTexture.get());
}

void PBRDeferredRenderTextures::OnDestroy() {
  // Detaches the camera first, so that it is not left bound to buffers of textures that are about
  // to be released.
  if (mCamera) mCamera->SetTargetBuffers({}, {});
  ReleaseTextures();
}

}  // namespace Chara::Lighting
