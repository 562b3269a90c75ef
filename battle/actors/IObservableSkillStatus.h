#pragma once
#include <cstdint>

#include "platform/reactive/Observable.h"

namespace Battle {

// A skill slot as observables: a subscriber receives the current value first, then each change.
class IObservableSkillStatus {
 public:
  virtual ~IObservableSkillStatus() = default;
  virtual platform::reactive::Observable<int32_t> observableCp() const = 0;
  virtual platform::reactive::Observable<bool> observableEnabled() const = 0;
  virtual platform::reactive::Observable<bool> observableActive() const = 0;
};

}  // namespace Battle
