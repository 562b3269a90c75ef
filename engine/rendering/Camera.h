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
  bool Orthographic() const { return orthographic_; }
  void SetOrthographic(bool orthographic) { orthographic_ = orthographic; }
  // Half the view's height in world units, when orthographic.
  float OrthographicSize() const { return orthographicSize_; }
  void SetOrthographicSize(float size) { orthographicSize_ = size; }

  static void DescribeFields(auto& f) {
    f.Field("clearFlags", &Camera::clearFlags_);
    f.Field("depth", &Camera::depth_);
    f.Field("fieldOfView", &Camera::fieldOfView_);
    f.Field("backgroundColor", &Camera::backgroundColor_);
    f.Field("orthographic", &Camera::orthographic_);
    f.Field("orthographicSize", &Camera::orthographicSize_);
  }

 private:
  CameraClearFlags clearFlags_ = CameraClearFlags::Skybox;
  float depth_ = 0.0f;
  float fieldOfView_ = 60.0f;
  Color backgroundColor_{0.19215687f, 0.3019608f, 0.4745098f, 0.0f};
  bool orthographic_ = false;
  float orthographicSize_ = 5.0f;
};

}  // namespace engine
