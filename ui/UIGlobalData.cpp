#include "ui/UIGlobalData.h"

#include <memory>
#include <string>

#include "engine/Debug.h"
#include "engine/Resources.h"
#include "engine/World.h"

namespace BaseSystem::UI {
namespace {

struct Cache {
  engine::Ref<UIGlobalData> loaded;
  std::unique_ptr<UIGlobalData> fallback;
};

Cache& TheCache() {
  static Cache cache;
  static engine::ResetHookRegistration reset([] { cache = Cache{}; });
  return cache;
}

}  // namespace

UIGlobalData* UIGlobalData::data() {
  Cache& cache = TheCache();
  if (cache.loaded) return cache.loaded.Get();
  if (cache.fallback) return cache.fallback.get();
  cache.loaded = engine::Resources::Load<UIGlobalData>(PATH);
  if (cache.loaded) return cache.loaded.Get();
  engine::Debug::LogError(std::string("UI settings asset '") + PATH + "' could not be loaded; using the built-in curves");
  cache.fallback = std::make_unique<UIGlobalData>();
  return cache.fallback.get();
}

ENGINE_REGISTER_TYPE(UIGlobalData);

}  // namespace BaseSystem::UI
