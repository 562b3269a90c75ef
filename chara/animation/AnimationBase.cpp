/*
 * Derives a clip's length from its frame count and rate, maps times to whole frames and trims
 * exporter names. The length is computed in the setter, so a direct write to frameCount or
 * frameRate leaves it unchanged.
 */
#include "chara/animation/AnimationBase.h"

#include <cmath>
#include <limits>

#include "engine/SceneObject.h"

namespace Corvel {

void AnimationBase::SetFrameCountAndRate(int count, float rate) {
  frameCount = count;
  frameRate = rate;
  length = rate > 0 ? static_cast<float>(count) / rate : 0.0F;
}

int AnimationBase::RoundTimeToFrame(float time) const {
  const double frames = std::floor(static_cast<double>(frameRate) * static_cast<double>(time));
  if (std::isnan(frames)) return 0;
  // Bounds are tested before the cast because converting an out-of-range double to int is
  // undefined.
  if (frames <= std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  if (frames >= std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  return static_cast<int>(frames);
}

std::string AnimationBase::GetFixedName(std::string_view name, std::string_view suffix) {
  std::string_view fixed = name;
  if (const size_t at = name.find('@'); at != std::string_view::npos) {
    const size_t next = name.find('@', at + 1);
    // With two "@" the piece between them is kept: "a@b_P@c" gives "b_P", then "b" for suffix
    // "_P".
    fixed = name.substr(at + 1, next == std::string_view::npos ? std::string_view::npos : next - at - 1);
  }
  // The one suffix in use has two characters; that many are cut, as the files expect.
  if (!suffix.empty() && fixed.size() >= suffix.size() && fixed.ends_with(suffix) && fixed.size() >= 2)
    fixed.remove_suffix(2);
  return std::string(fixed);
}

ENGINE_REGISTER_TYPE(AnimationBase);

}  // namespace Corvel
