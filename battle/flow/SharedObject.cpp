/*
 * Holds the map behind the store, built on first use and emptied when the engine's reset hook
 * runs.
 */
#include "battle/flow/SharedObject.h"

#include "engine/World.h"

namespace Battle {

std::unordered_map<const void*, std::shared_ptr<void>>& SharedObject::objects() {
  static std::unordered_map<const void*, std::shared_ptr<void>> map;
  static engine::ResetHookRegistration reset([] { map.clear(); });
  return map;
}

}  // namespace Battle
