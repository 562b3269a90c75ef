#pragma once
#include <cstdint>
#include <string_view>
#include <utility>

#include "engine/Transform.h"
#include "engine/math/Color.h"
#include "platform/DateTime.h"

namespace Utility {

class GUtility {
 public:
  GUtility() = delete;

  // 1970-01-01 00:00:00 UTC.
  static const platform::DateTime UNIX_EPOCH;

  // The first node, depth first from `trans` itself (each node before its children, children in
  // order, inactive ones too), whose object's name equals `hitName` (perfectSame) or contains it.
  // Case-sensitive; null when none matches.
  static engine::Transform* SearchTransform(engine::Transform* trans, std::string_view hitName, bool perfectSame);
  // Parents `trans` to `parent`, then resets its local pose (origin, no rotation, unit scale).
  static void SetParentZeroTransform(engine::Transform* trans, engine::Transform* parent);

  // The epoch plus the seconds, on the device's wall clock; seconds beyond the date range give
  // its first or last instant.
  static platform::DateTime FromUnixTime(int64_t unixTime);
  // Whole seconds from the epoch, truncated toward zero; an unspecified time is read as the
  // device's wall clock.
  static int64_t ToUnixTime(const platform::DateTime& dateTime);

  // An HTML colour code ("#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or a colour name); transparent
  // black when the text does not parse.
  static engine::Color ParseHtmlString(std::string_view colorCode);

  template <class T>
  static void Swap(T& lhs, T& rhs) {
    using std::swap;
    swap(lhs, rhs);
  }

  // Kept for its callers; full object dumps are not produced.
  template <class T>
  static void OutputLogFull(const T& /*target*/, std::string_view /*headerText*/, int /*depthMax*/) {}
};

}  // namespace Utility
