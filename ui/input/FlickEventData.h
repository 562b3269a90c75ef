#pragma once
#include <string>

#include "engine/math/Vector2.h"
#include "engine/ui/BaseEventData.h"

namespace BaseSystem::CustomEvents {

// A quick swipe: the release position minus the press position. Left and right come from the
// horizontal movement truncated to whole pixels, so less than one pixel either way is neither.
class FlickEventData : public engine::BaseEventData {
 public:
  FlickEventData(engine::EventSystem* eventSystem, const engine::Vector2& pressPosition,
                 const engine::Vector2& releasePosition);

  const engine::Vector2& delta() const { return delta_; }
  bool isLeft() const { return isLeft_; }
  bool isRight() const { return isRight_; }

  std::string ToString() const;

 private:
  engine::Vector2 delta_;
  bool isLeft_ = false;
  bool isRight_ = false;
};

}  // namespace BaseSystem::CustomEvents
