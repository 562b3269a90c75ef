#pragma once
// Whether the battle plays the player's character by itself; installed by the battle manager.
#include "app/ServiceSlot.h"

namespace Battle {

class IBattleAutoMode {
 public:
  virtual ~IBattleAutoMode() = default;
  virtual bool isFullAuto() const = 0;

  static IBattleAutoMode* Get() { return app::ServiceSlot<IBattleAutoMode>::Get(); }
};

}  // namespace Battle
