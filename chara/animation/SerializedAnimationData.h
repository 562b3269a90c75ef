#pragma once
// The kit authoring tool's JSON animation document "ZV_AnimData": up to three sections (morph,
// part visibility, camera) over one frame count and rate. Members match by exact name; unknown
// ones are ignored; a missing or wrongly typed member keeps its default (0, empty). Ints outside
// the 32-bit range are clamped to it.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "chara/animation/AnimDataError.h"

namespace Corvel {

struct SerializedAnimationData {
  static constexpr const char* Identifier = "ZV_AnimData";
  static constexpr std::int32_t MinSupportedVersion = 2;
  static constexpr std::int32_t MaxSupportedVersion = 3;

  struct TargetValues {
    std::string name;
    std::vector<float> values;  // frame, weight pairs
  };
  struct ShapeData {
    std::string name;
    std::vector<TargetValues> targetValues;
  };
  struct SerializedBlendShapeAnimation {
    static constexpr const char* Identifier = "ZV_BlendShapeAnim";
    static constexpr std::int32_t MinSupportedVersion = 2;
    static constexpr std::int32_t MaxSupportedVersion = 2;
    std::string id;
    std::int32_t version = 0;
    std::int32_t length = 0;
    float frameRate = 0;
    std::vector<ShapeData> shapes;
  };
  struct VisibleNamedValues {
    std::string name;
    std::vector<std::int32_t> values;  // frame, state pairs
  };
  struct SerializedVisibleAnimation {
    static constexpr const char* Identifier = "ZV_VisibleAnim";
    static constexpr std::int32_t MinSupportedVersion = 2;
    static constexpr std::int32_t MaxSupportedVersion = 2;
    std::string id;
    std::int32_t version = 0;
    std::int32_t length = 0;
    float frameRate = 0;
    std::vector<VisibleNamedValues> values;
  };
  struct CameraFrameData {
    std::vector<std::int32_t> positionFrames;
    std::vector<float> position;
    std::vector<std::int32_t> rotationFrames;
    std::vector<float> rotation;
    std::vector<std::int32_t> rollFrames;
    std::vector<float> roll;
    std::vector<std::int32_t> fieldOfViewFrames;
    std::vector<float> fieldOfView;
  };
  struct CameraNamedValues {
    std::string name;
    CameraFrameData values;
  };
  struct SerializedCameraAnimation {
    static constexpr const char* Identifier = "ZV_CameraAnim";
    static constexpr std::int32_t MinSupportedVersion = 1;
    static constexpr std::int32_t MaxSupportedVersion = 2;
    std::string name;
    std::string id;
    std::int32_t version = 0;
    std::int32_t length = 0;
    float frameRate = 0;
    std::vector<CameraNamedValues> values;
  };

  std::string id;
  std::int32_t version = 0;
  std::int32_t length = 0;
  float frameRate = 0;
  // A missing section reads as one with an empty identifier, which no reader accepts.
  SerializedBlendShapeAnimation blendShapeAnimation;
  SerializedVisibleAnimation visibleAnimation;
  SerializedCameraAnimation cameraAnimation;
  bool hasBlendShapeAnimation = false;
  bool hasVisibleAnimation = false;
  bool hasCameraAnimation = false;

  // Absent for a text not starting with "{", another identifier or an unsupported version.
  // A text starting with "{" that is no JSON is absent too, with the error set.
  static std::optional<SerializedAnimationData> FromJson(std::string_view text, AnimDataError* error = nullptr);
  // Old documents (version 2 and below) take their length and rate from their first section.
  static void AssignLengthAndFrameRate(SerializedAnimationData& data);
};

// Reads a text as the JSON document first and, when it is none, with the animation's legacy
// reader. Malformed JSON after "{" is the caller's error and is never retried as legacy text.
template <typename Animation, typename LegacyLoad>
bool LoadJsonOrLegacy(Animation& animation, std::string_view text, AnimDataError* error, LegacyLoad legacy) {
  AnimDataError jsonError;
  const std::optional<SerializedAnimationData> data = SerializedAnimationData::FromJson(text, &jsonError);
  if (!jsonError.message.empty()) {
    if (error) *error = std::move(jsonError);
    return false;
  }
  if (data && animation.LoadFromSerializedAnimation(*data)) return true;
  return legacy(text, error);
}

}  // namespace Corvel
