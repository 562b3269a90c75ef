/*
 * Searches a transform tree by name, attaches a transform with a reset pose, converts Unix time
 * and parses colours. The only shared state is the constant epoch; both time functions go through
 * the device clock to change between UTC and local time.
 */
#include "foundation/transform/GUtility.h"

#include "engine/SceneObject.h"
#include "engine/math/ColorUtility.h"
#include "platform/DeviceClock.h"

namespace Utility {

const platform::DateTime GUtility::UNIX_EPOCH = platform::DateTime::UnixEpoch();

engine::Transform* GUtility::SearchTransform(engine::Transform* trans, std::string_view hitName, bool perfectSame) {
  if (!engine::IsAlive(trans)) return nullptr;
  const std::string& name = trans->GetSceneObject()->Name();
  // With perfectSame false an empty `hitName` matches the first live node, because find returns 0
  // for it.
  if (perfectSame ? name == hitName : name.find(hitName) != std::string::npos) return trans;
  for (int i = 0; i < trans->ChildCount(); ++i)
    if (engine::Transform* found = SearchTransform(trans->GetChild(i), hitName, perfectSame)) return found;
  return nullptr;
}

void GUtility::SetParentZeroTransform(engine::Transform* trans, engine::Transform* parent) {
  if (!engine::IsAlive(trans)) return;
  // The parent is set first, so that the reset pose below is relative to the new parent.
  trans->SetParent(parent);
  trans->SetLocalPosition(engine::Vector3::zero);
  trans->SetLocalRotation(engine::Quaternion::identity);
  trans->SetLocalScale(engine::Vector3::one);
}

platform::DateTime GUtility::FromUnixTime(int64_t unixTime) {
  using platform::DateTime;
  const std::optional<DateTime> utc = DateTime::FromUnixSeconds(unixTime);
  // Seconds out of range fall back by sign: negative gives tick 0, positive gives kMaxTicks.
  const DateTime inRange = utc ? *utc : DateTime(unixTime < 0 ? 0 : DateTime::kMaxTicks, platform::DateTimeKind::Utc);
  return platform::DeviceClock::ToLocal(inRange);
}

int64_t GUtility::ToUnixTime(const platform::DateTime& dateTime) {
  const int64_t ticks = platform::DeviceClock::ToUniversal(dateTime).Ticks() - UNIX_EPOCH.Ticks();
  // Integer division drops the fraction: 1.9 s gives 1 and -1.9 s gives -1.
  return ticks / platform::DateTime::kTicksPerSecond;
}

engine::Color GUtility::ParseHtmlString(std::string_view colorCode) {
  engine::Color color(0, 0, 0, 0);
  if (!engine::ColorUtility::TryParseHtmlString(colorCode, color)) return engine::Color(0, 0, 0, 0);
  return color;
}

}  // namespace Utility
