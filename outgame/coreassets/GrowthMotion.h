#pragma once
// A growth motion's content script: without states of its own, the motion's animator plays one
// state once, for the motion's length.
#include <memory>

#include "engine/Behaviour.h"
#include "engine/animation/RuntimeAnimatorController.h"

namespace OutGame::CoreAssets {

class GrowthMotion : public engine::Behaviour {
 public:
  static constexpr const char* STATE_PLAY = "Play";

  float length() const { return _length; }
  void SetLength(float seconds) { _length = seconds; }

  static void DescribeFields(auto& f) { f.Field("_length", &GrowthMotion::_length); }

 protected:
  void Awake() override;

 private:
  float _length = 1.5F;
  std::unique_ptr<engine::RuntimeAnimatorController> _controller;
};

}  // namespace OutGame::CoreAssets
