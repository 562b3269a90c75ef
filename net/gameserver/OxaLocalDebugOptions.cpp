/*
 * Holds the current developer options: an instance that was set wins over a default one made on
 * demand, and an engine reset drops both.
 */
#include "net/gameserver/OxaLocalDebugOptions.h"

#include "engine/Resources.h"
#include "engine/World.h"

namespace Ostrel::Network {
namespace {

struct Held {
  engine::Ref<OxaLocalDebugOptions> set;
  std::unique_ptr<OxaLocalDebugOptions> made;
};

Held& TheOptions() {
  static Held held;
  static engine::ResetHookRegistration reset([] { held = Held{}; });
  return held;
}

}  // namespace

OxaLocalDebugOptions* OxaLocalDebugOptions::Instance() {
  Held& held = TheOptions();
  if (held.set) return held.set.Get();
  // Made once and kept, so later calls return the same object until the reset.
  if (!held.made) held.made = std::make_unique<OxaLocalDebugOptions>();
  return held.made.get();
}

void OxaLocalDebugOptions::SetInstance(OxaLocalDebugOptions* options) { TheOptions().set = options; }

ENGINE_REGISTER_TYPE(OxaLocalDebugOptions);

}  // namespace Ostrel::Network
