#pragma once
#include <cstdint>

namespace QoUI {

// What the experience bar reads of a core-asset entry (a character, buddy or soulbrand).
class IExpBarContent {
 public:
  virtual ~IExpBarContent() = default;
  virtual int32_t exp() const = 0;
  virtual int32_t level() const = 0;
  virtual int32_t levelLimit() const = 0;
  // Experience still needed for the next level; 0 at the level limit.
  virtual int32_t CalcExpForLevelUp() const = 0;
};

}  // namespace QoUI
