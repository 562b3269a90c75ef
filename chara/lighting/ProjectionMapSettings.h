#pragma once
// Publishes two projected textures with their offset, scale, rotation and aspect ratio, and can
// swing each rotation back and forth between its limits.
#include "engine/Behaviour.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Texture.h"

namespace Corvel {

class ProjectionMapSettings : public engine::Behaviour {
 public:
  bool enableProjectionMap = false;
  bool enableProjectionMapMovement = false;
  engine::Ref<engine::Texture> projectionMap1;
  engine::Ref<engine::Texture> projectionMap2;
  engine::Vector2 projectionMapOffset1{0.5F, 0.5F};
  engine::Vector2 projectionMapOffset2{0.5F, 0.5F};
  float projectionMapAspectRatio1 = 1;
  float projectionMapAspectRatio2 = 1;
  float projectionMapScale1 = 1;
  float projectionMapScale2 = 1;
  // x: acceleration; y, z: lower and upper rotation limits.
  engine::Vector3 projectionMapAcceleration1{0.5F, -0.1F, 0.1F};
  engine::Vector3 projectionMapAcceleration2{0.5F, -0.1F, 0.1F};
  float projectionMapRotation1 = 0;
  float projectionMapRotation2 = 0;
  float projectionMapRotationSpeed1 = 0;
  float projectionMapRotationSpeed2 = 0;
  float mProjMapUpdateDir1 = 1;
  float mProjMapUpdateDir2 = 1;

  // The next rotation; with an acceleration of about 0 it runs freely, otherwise it turns back,
  // from rest, at each limit.
  static float UpdateProjectionMapMovement(const engine::Vector3& inMovementParameter, float inOldRotation,
                                           float& ioUpdateDir, float& ioRotationSpeed);

 protected:
  void Update() override;
};

}  // namespace Corvel
