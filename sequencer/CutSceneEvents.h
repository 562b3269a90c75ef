#pragma once
// What a cut scene yields when sampled: (type, argument) pairs in the order they were appended.
// The list belongs to the caller, who clears and reuses it frame after frame.
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "engine/FlagOperators.h"
#include "engine/math/Vector3.h"

namespace sequencer {

enum class TransformEventType : int32_t { Position = 0, Rotation = 1, Scale = 2 };

enum class CameraEventType : int32_t {
  FieldOfView = 0,
  PositionTarget = 1,
  LookAt = 2,
  LookAtTarget = 3,
  MoveSpeed = 4,
  RotateSpeed = 5,
  ZoomSpeed = 6,
  Constraints = 7,
};

// The rigid-body constraint bits: which position axes are kept and which rotations suppressed.
enum class BodyConstraints : int32_t {
  None = 0,
  FreezePositionX = 2,
  FreezePositionY = 4,
  FreezePositionZ = 8,
  FreezeRotationX = 16,
  FreezeRotationY = 32,
  FreezeRotationZ = 64,
  FreezePosition = 14,
  FreezeRotation = 112,
  FreezeAll = 126,
};

ENGINE_FLAG_OPERATORS(BodyConstraints)

using EventType = std::variant<TransformEventType, CameraEventType>;
using EventArgument = std::variant<float, std::string, engine::Vector3, BodyConstraints>;

struct CutSceneEvent {
  EventType type;
  EventArgument argument;

  bool operator==(const CutSceneEvent&) const = default;
};

using CutSceneEvents = std::vector<CutSceneEvent>;

// What the transform and camera timelines, the track timelines and their nodes have in common.
class ITimeline {
 public:
  virtual ~ITimeline() = default;
  virtual bool Enabled() const = 0;
  virtual void Reset() = 0;
  virtual void GetEvents(float time, CutSceneEvents& events) = 0;
};

}  // namespace sequencer
