#include "ui/MirrorImage.h"

#include "engine/SceneObject.h"

namespace BaseSystem::UI {

void MirrorImage::Awake() {
  engine::Image::Awake();
  // Reads the source through this component, so a source set after waking is followed too.
  observableSprite = platform::reactive::ObserveEveryValueChanged(
      this, [this] { return engine::Ref<engine::Sprite>(_SOURCE_IMAGE ? _SOURCE_IMAGE->GetSprite() : nullptr); });
}

void MirrorImage::Start() {
  if (!_SOURCE_IMAGE || !observableSprite) return;
  observableSprite->Subscribe([this](const engine::Ref<engine::Sprite>& sprite) { SetSprite(sprite.Get()); }).AddTo(this);
}

ENGINE_REGISTER_TYPE(MirrorImage);

}  // namespace BaseSystem::UI
