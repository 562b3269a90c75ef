/*
 * Loads the battle's rule asset and, when that fails, logs the error and hands out a default
 * object kept here.
 */
#include "battle/flow/SystemParameterFactory.h"

#include <string>

#include "engine/Debug.h"
#include "engine/Resources.h"
#include "engine/World.h"

namespace Battle {
namespace {

std::unique_ptr<SystemParameterDefineData>& Fallback() {
  static std::unique_ptr<SystemParameterDefineData> fallback;
  static engine::ResetHookRegistration reset([] { fallback.reset(); });
  return fallback;
}

}  // namespace

engine::Ref<SystemParameterDefineData> SystemParameterFactory::MakeSystemParameterDefine() {
  if (auto loaded = engine::Resources::Load<SystemParameterDefineData>(PATH)) return loaded;
  engine::Debug::LogError(std::string("system parameter asset '") + PATH + "' could not be loaded; using the defaults");
  auto& fallback = Fallback();
  if (!fallback) fallback = std::make_unique<SystemParameterDefineData>();
  // Later failures get this same instance until a reset, so a change made through one Ref shows in
  // the next.
  return engine::Ref<SystemParameterDefineData>(fallback.get());
}

}  // namespace Battle
