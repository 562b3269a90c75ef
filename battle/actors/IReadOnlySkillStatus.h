#pragma once
#include <cstdint>

namespace Battle {

// A skill slot as plain values.
class IReadOnlySkillStatus {
 public:
  virtual ~IReadOnlySkillStatus() = default;
  virtual int32_t maxCp() const = 0;
  virtual int32_t cp() const = 0;
  virtual bool enabled() const = 0;
  virtual bool active() const = 0;
};

}  // namespace Battle
