// The kit's legacy camera texts, alone or in a container: a read one has no more keys than the
// tokens allow and unit rotations; the roll channel is never touched.
#include <cmath>

#include "chara/animation/CharaCameraAnimation.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = fuzz::AsText(data, size);
  Corvel::CharaCameraAnimation camera;
  camera.rollChannel.keyFrames = {3};
  camera.rollChannel.keyValues = {1.0F};
  Corvel::AnimDataError error;
  const bool loaded = camera.LoadFromLegacyString(text, &error);
  FUZZ_REQUIRE(camera.rollChannel.keyFrames.size() == 1);
  if (!loaded) return 0;
  FUZZ_REQUIRE(error.message.empty());
  const std::size_t keys = camera.positionChannel.keyFrames.size() * 4 + camera.rotationChannel.keyFrames.size() * 7 +
                           camera.fieldOfViewChannel.keyFrames.size() * 2;
  FUZZ_REQUIRE(keys <= size);
  for (const auto& q : camera.rotationChannel.keyValues) {
    const float n = q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w;
    FUZZ_REQUIRE(std::isnan(n) || std::fabs(n - 1.0F) < 1e-3F);
  }
  (void)camera.GetPositionAtTime(0.5F);
  (void)camera.GetRotationAtTime(0.5F);
  return 0;
}
