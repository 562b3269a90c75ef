#pragma once
#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/ui/CanvasScaler.h"

namespace BaseSystem::UI {

// Makes the canvas scaler on its object match the width on ordinary screens and the height on
// screens at least twice as wide as high (the boundary start-up uses for the resolution). Only
// a scaler that blends width and height matching is adjusted; otherwise it switches itself off.
class CanvasAdjuster : public ::engine::Behaviour {
 public:
  static void DescribeFields(auto&) {}

 protected:
  void Awake() override;
  void Start() override;

 private:
  ::engine::Ref<::engine::CanvasScaler> _scaler;
};

}  // namespace BaseSystem::UI
