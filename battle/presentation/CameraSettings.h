#pragma once
// The battle camera's speeds, thresholds and per-state control data: a data asset loaded once
// from "DataAsset/CameraSettings" and shared by the whole process.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/math/Vector3.h"

namespace Battle::Presentation {

// Rigid-body constraint bits; only the six freeze bits are read.
namespace CameraConstraints {
constexpr int32_t FreezePositionX = 2;
constexpr int32_t FreezePositionY = 4;
constexpr int32_t FreezePositionZ = 8;
constexpr int32_t FreezePosition = FreezePositionX | FreezePositionY | FreezePositionZ;
constexpr int32_t FreezeRotationX = 16;
constexpr int32_t FreezeRotationY = 32;
constexpr int32_t FreezeRotationZ = 64;
constexpr int32_t FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ;
}  // namespace CameraConstraints

struct CameraControlData {
  engine::Vector3 positionOffset = engine::Vector3::zero;
  engine::Vector3 lookAtOffset = engine::Vector3::zero;
  float fieldOfView = 60.0f;
  int32_t constraints = 0;
};

template <class T>
struct CameraControlValue {
  T initialValue{};
  T maxValue{};
  T acceleration{};
  float delay = 0.0f;
};

struct FloatCameraControlValue : CameraControlValue<float> {
  virtual ~FloatCameraControlValue() = default;
  // 0 before the delay, the maximum without acceleration, else the clamped ramp.
  virtual float Evaluate(float time) const;
};

enum class CameraControlState : int32_t { Idle = 0 };
enum class ControlTarget : int32_t { Position = 0, Rotation = 1, FieldOfView = 2 };

struct CameraControlOrder {
  ControlTarget target = ControlTarget::Position;
  int32_t order = 0;
};

struct CameraStateInfo {
  CameraStateInfo() = default;
  CameraStateInfo(CameraControlState state, CameraControlData data) : state(state), data(data) {}
  std::string description;
  CameraControlState state = CameraControlState::Idle;
  CameraControlData data;
};

// Missing members keep their defaults; a member of the wrong kind fails the entry.
void from_json(const nlohmann::json& j, CameraControlData& data);
void from_json(const nlohmann::json& j, FloatCameraControlValue& value);
void from_json(const nlohmann::json& j, CameraStateInfo& info);

class CameraSettings : public engine::Object {
 public:
  static constexpr const char* kTypeName = "Battle.Presentation.CameraSettings";
  static constexpr const char* kResourcePath = "DataAsset/CameraSettings";

  FloatCameraControlValue _moveSpeed;
  FloatCameraControlValue _rotationSpeed;
  FloatCameraControlValue _zoomSpeed;
  float _moveThreshold = 0.1f;
  float _rotationThreshold = 1.0f;
  std::vector<CameraStateInfo> _stateInfo{CameraStateInfo(CameraControlState::Idle, CameraControlData{})};

  // The cached asset, loaded on first use; a missing asset gives one with the defaults.
  static const CameraSettings& settings();
  static const FloatCameraControlValue& moveSpeed() { return settings()._moveSpeed; }
  static const FloatCameraControlValue& rotationSpeed() { return settings()._rotationSpeed; }
  static const FloatCameraControlValue& zoomSpeed() { return settings()._zoomSpeed; }
  static float moveThreshold() { return settings()._moveThreshold; }
  static float rotationThreshold() { return settings()._rotationThreshold; }
  static const std::vector<CameraStateInfo>& stateInfo() { return settings()._stateInfo; }
  static std::optional<CameraControlData> GetControlData(CameraControlState state);
  static bool TryGetControlData(CameraControlState state, CameraControlData& data);

  static void DescribeFields(auto& f) {
    f.Field("_moveSpeed", &CameraSettings::_moveSpeed);
    f.Field("_rotationSpeed", &CameraSettings::_rotationSpeed);
    f.Field("_zoomSpeed", &CameraSettings::_zoomSpeed);
    f.Field("_moveThreshold", &CameraSettings::_moveThreshold);
    f.Field("_rotationThreshold", &CameraSettings::_rotationThreshold);
    f.Field("_stateInfo", &CameraSettings::_stateInfo);
  }
};

}  // namespace Battle::Presentation
