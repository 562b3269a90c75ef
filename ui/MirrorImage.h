#pragma once
#include <optional>

#include "engine/ui/Image.h"
#include "platform/reactive/Observable.h"

namespace BaseSystem::UI {

// An image that shows the sprite of another image: from its first frame, and every change one
// frame later at most.
class MirrorImage : public engine::Image {
 public:
  engine::Image* sourceImage() const { return _SOURCE_IMAGE.Get(); }
  void SetSourceImage(engine::Image* image) { _SOURCE_IMAGE = image; }

  static void DescribeFields(auto& f) {
    engine::Image::DescribeFields(f);
    f.Field("_SOURCE_IMAGE", &MirrorImage::_SOURCE_IMAGE);
  }

 protected:
  void Awake() override;
  void Start() override;

 private:
  engine::Ref<engine::Image> _SOURCE_IMAGE;
  std::optional<platform::reactive::Observable<engine::Ref<engine::Sprite>>> observableSprite;
};

}  // namespace BaseSystem::UI
