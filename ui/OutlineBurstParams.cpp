/*
 * Loads the shared looks asset on first request and keeps the outcome, good or bad, in one cache
 * until the reset hook clears it.
 */
#include "ui/OutlineBurstParams.h"

#include <string>

#include "engine/Debug.h"
#include "engine/Resources.h"
#include "engine/World.h"

namespace BaseSystem::UI {
namespace {

struct Cache {
  engine::Ref<OutlineBurstParams> _data;
  bool failed = false;
};

Cache& TheCache() {
  static Cache cache;
  static engine::ResetHookRegistration reset([] { cache = Cache{}; });
  return cache;
}

}  // namespace

OutlineBurstParams* OutlineBurstParams::data() {
  Cache& cache = TheCache();
  // A failed load is remembered too, so later calls neither load nor log again.
  if (cache._data || cache.failed) return cache._data.Get();
  cache._data = engine::Resources::Load<OutlineBurstParams>(PATH);
  if (!cache._data) {
    cache.failed = true;
    engine::Debug::LogError(std::string("outline looks asset '") + PATH + "' could not be loaded");
  }
  return cache._data.Get();
}

ENGINE_REGISTER_TYPE(OutlineBurstParams);

}  // namespace BaseSystem::UI
