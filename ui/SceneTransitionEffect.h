#pragma once
#include <string>

#include "engine/Behaviour.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"

namespace BaseSystem::UI {

// Shows the last captured frame over a black board while the next scene loads, then fades
// both out once the new scene is ready and removes itself.
class SceneTransitionEffect : public engine::Behaviour {
 public:
  static constexpr float EFFECT_TIME = 0.5F;
  static constexpr float EFFECT_TIME_BASECAMP = 1.0F;

  // The scene changer's transition action: the board goes under the lobby canvas as its first
  // child. Nothing without a lobby manager or its template.
  static void OnChangeScene(const std::string& nextSceneName);

  engine::Image* board() const { return _BOARD.Get(); }
  engine::RawImage* rawImage() const { return _RAW_IMAGE.Get(); }
  bool isBaseCamp() const { return _isBaseCamp; }
  float time() const { return _time; }

  static void DescribeFields(auto& f) {
    f.Field("_BOARD", &SceneTransitionEffect::_BOARD);
    f.Field("_RAW_IMAGE", &SceneTransitionEffect::_RAW_IMAGE);
  }

 protected:
  void Update() override;

 private:
  engine::Ref<engine::Image> _BOARD;
  engine::Ref<engine::RawImage> _RAW_IMAGE;
  bool _isBaseCamp = false;
  float _time = 0;
};

}  // namespace BaseSystem::UI
