/*
 * Reads the battle camera's tuning values from JSON and hands them out through one process-wide
 * settings object. The from_json overloads start from an already defaulted value and overwrite
 * just the members that are present. Lookups by state go through settings(), which loads the asset
 * on demand.
 */
#include "battle/presentation/CameraSettings.h"

#include <algorithm>

#include "engine/JsonNumbers.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/math/MathJson.h"

namespace Battle::Presentation {

ENGINE_REGISTER_TYPE(CameraSettings);

namespace {

template <class T>
void Read(const nlohmann::json& j, const char* key, T& out) {
  if (auto it = j.find(key); it != j.end()) out = engine::JsonInteger<T>(*it);
}

void RequireObject(const nlohmann::json& j) {
  // 302 is the JSON library's own id for a type error, so handlers treat this like a mismatch it
  // found itself.
  if (!j.is_object()) throw nlohmann::json::type_error::create(302, "a camera settings entry is an object", &j);
}

}  // namespace

float FloatCameraControlValue::Evaluate(float time) const {
  if (time < delay) return 0.0f;
  if (acceleration <= 0.0f) return maxValue;
  // With initial 2, maximum 10, acceleration 4 and delay 1, time 2 gives 6 and time 4 gives 14,
  // cut to 10. The inner max keeps the clamp bounds ordered when the maximum lies below the
  // initial value.
  return std::clamp(initialValue + (time - delay) * acceleration, initialValue, std::max(initialValue, maxValue));
}

void from_json(const nlohmann::json& j, CameraControlData& data) {
  RequireObject(j);
  Read(j, "positionOffset", data.positionOffset);
  Read(j, "lookAtOffset", data.lookAtOffset);
  Read(j, "fieldOfView", data.fieldOfView);
  Read(j, "constraints", data.constraints);
}

void from_json(const nlohmann::json& j, FloatCameraControlValue& value) {
  RequireObject(j);
  Read(j, "initialValue", value.initialValue);
  Read(j, "maxValue", value.maxValue);
  Read(j, "acceleration", value.acceleration);
  Read(j, "delay", value.delay);
}

void from_json(const nlohmann::json& j, CameraStateInfo& info) {
  RequireObject(j);
  Read(j, "description", info.description);
  // The enum is read through its integer, seeded with the current state so that a missing key
  // changes nothing. A number without an enumerator is kept as it is.
  int32_t state = static_cast<int32_t>(info.state);
  Read(j, "state", state);
  info.state = static_cast<CameraControlState>(state);
  Read(j, "data", info.data);
}

const CameraSettings& CameraSettings::settings() {
  static engine::Ref<CameraSettings> cached;
  static CameraSettings fallback;
  // While the asset is missing the load is tried again on each call, and the defaults serve in the
  // meantime.
  if (!cached) cached = engine::Resources::Load<CameraSettings>(kResourcePath);
  return cached ? *cached : fallback;
}

std::optional<CameraControlData> CameraSettings::GetControlData(CameraControlState state) {
  // The first entry wins when a state is listed twice.
  for (const CameraStateInfo& info : stateInfo())
    if (info.state == state) return info.data;
  return std::nullopt;
}

bool CameraSettings::TryGetControlData(CameraControlState state, CameraControlData& data) {
  const std::optional<CameraControlData> found = GetControlData(state);
  // On a miss the caller's data is left untouched.
  if (found) data = *found;
  return found.has_value();
}

}  // namespace Battle::Presentation
