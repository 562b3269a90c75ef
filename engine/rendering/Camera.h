#pragma once
#include "engine/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/math/MathJson.h"

namespace engine {

enum class CameraClearFlags { Skybox = 1, Color = 2, SolidColor = 2, Depth = 3, Nothing = 4 };

// A camera's view settings: how it clears, its drawing order and its lens; nothing is drawn.
class Camera : public Behaviour {
 public:
  CameraClearFlags ClearFlags() const { return clearFlags_; }
  void SetClearFlags(CameraClearFlags flags) { clearFlags_ = flags; }
  // Cameras draw from the lowest depth up.
  float Depth() const { return depth_; }
  void SetDepth(float depth) { depth_ = depth; }
  // Vertical, in degrees.
  float FieldOfView() const { return fieldOfView_; }
  void SetFieldOfView(float degrees) { fieldOfView_ = degrees; }
  const Color& BackgroundColor() const { return backgroundColor_; }
  void SetBackgroundColor(const Color& color) { backgroundColor_ = color; }

  static void DescribeFields(auto& f) {
    f.Field("clearFlags", &Camera::clearFlags_);
    f.Field("depth", &Camera::depth_);
    f.Field("fieldOfView", &Camera::fieldOfView_);
    f.Field("backgroundColor", &Camera::backgroundColor_);
  }

 private:
  CameraClearFlags clearFlags_ = CameraClearFlags::Skybox;
  float depth_ = 0.0f;
  float fieldOfView_ = 60.0f;
  Color backgroundColor_{0.19215687f, 0.3019608f, 0.4745098f, 0.0f};
};

}  // namespace engine
