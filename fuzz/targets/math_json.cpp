// The JSON forms of vectors, colours, rotations, curves, colour blocks and collider shapes in
// templates and data assets: any JSON either reads or fails with a JSON error, and what reads
// writes to JSON that reads back the same.
#include "engine/animation/AnimationCurve.h"
#include "engine/math/MathJson.h"
#include "engine/ui/ColorBlock.h"
#include "foundation/geometry/BoxGeometry.h"
#include "foundation/geometry/CapsuleGeometry.h"
#include "foundation/geometry/SphereGeometry.h"
#include "foundation/transform/TransformAnchor.h"
#include "fuzz/FuzzSupport.h"

namespace {

using nlohmann::json;

template <class T>
std::optional<T> Read(const json& j) {
  try {
    return j.get<T>();
  } catch (const json::exception&) {
    return std::nullopt;
  }
}

// Read, write, read again: the second writing equals the first.
template <class T>
void RoundTrip(const json& j) {
  const auto value = Read<T>(j);
  if (!value) return;
  const json written = *value;
  const auto again = Read<T>(written);
  FUZZ_REQUIRE(again.has_value());
  FUZZ_REQUIRE(json(*again) == written);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const json j = json::parse(fuzz::AsText(data, size), nullptr, false);
  if (j.is_discarded()) return 0;
  // Each form is tried on the whole value and on each member, as fields meet them.
  auto each = [](const json& value) {
    RoundTrip<engine::Vector2>(value);
    RoundTrip<engine::Vector3>(value);
    RoundTrip<engine::Color>(value);
    RoundTrip<engine::Quaternion>(value);
    RoundTrip<engine::Keyframe>(value);
    RoundTrip<engine::ColorBlock>(value);
    RoundTrip<BaseSystem::Collider::BoxGeometry>(value);
    RoundTrip<BaseSystem::Collider::SphereGeometry>(value);
    RoundTrip<BaseSystem::Collider::CapsuleGeometry>(value);
    (void)Read<BaseSystem::Utility::TransformAnchor::PositionSetting>(value);
    (void)Read<BaseSystem::Utility::TransformAnchor::RotationSetting>(value);
    RoundTrip<engine::AnimationCurve>(value);
    if (const auto curve = Read<engine::AnimationCurve>(value)) {
      for (float t : {-2.5F, 0.0F, 0.25F, 1.0F, 7.75F, 1e30F, -1e30F}) (void)curve->Evaluate(t);
    }
  };
  each(j);
  if (j.is_structured()) {
    for (const auto& member : j) each(member);
  }
  return 0;
}
