#pragma once
// The battle interface's camera: an orthographic camera that sees the HUD canvas's world space
// (screen pixels) whole, so a viewport point read off the battle camera lands on the same spot
// of the interface. It refits when the resolution changes (the option window can change it).
#include "engine/Behaviour.h"
#include "engine/rendering/Camera.h"
#include "engine/ui/Canvas.h"

namespace Battle::Presentation {

class InterfaceCamera : public engine::Behaviour {
 public:
  static constexpr const char* kTypeName = "Battle.Presentation.InterfaceCamera";
  // In front of the canvas plane, looking at it.
  static constexpr float kDistance = 100.0f;
  // The interface layer, which the camera alone draws.
  static constexpr int kUILayer = 5;

  // A new camera object fitted to the screen; the canvas, when given, is seen through it.
  static engine::Camera* Create(engine::Canvas* canvas);
  void Fit();

  static void DescribeFields(auto&) {}

 protected:
  void Update() override;

 private:
  int width_ = -1;
  int height_ = -1;
};

}  // namespace Battle::Presentation
