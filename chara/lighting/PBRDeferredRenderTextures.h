#pragma once
// The deferred point lights' screen-size geometry textures: the camera renders main colour,
// normal-depth, diffuse colour and colour-roughness at once; rebuilt when the screen size changes.
#include <memory>

#include "engine/Behaviour.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/RenderTexture.h"

namespace Chara::Lighting {

class PBRDeferredRenderTextures : public engine::Behaviour {
 public:
  engine::Ref<engine::Material> deferredRenderMaterial;
  std::unique_ptr<engine::RenderTexture> mMainColorTexture;
  std::unique_ptr<engine::RenderTexture> mNormalDepthTexture;
  std::unique_ptr<engine::RenderTexture> mDiffuseColorTexture;
  std::unique_ptr<engine::RenderTexture> mColorRoughnessTexture;
  engine::Ref<engine::Camera> mCamera;
  int mLastScreenWidth = -1;
  int mLastScreenHeight = -1;

  void ReacquireCamera();
  // Replaced textures give their device copies back.
  void ReacquireTextures();

  static void DescribeFields(auto& f) {
    f.Field("deferredRenderMaterial", &PBRDeferredRenderTextures::deferredRenderMaterial);
  }

 protected:
  void Start() override { ReacquireTextures(); }
  void Update() override;
  void OnDestroy() override;

 private:
  void ReleaseTextures();
};

}  // namespace Chara::Lighting
