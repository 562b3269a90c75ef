/*
 * Reads the build environment to decide whether developer calls may run, and builds the failure
 * text for those refused.
 */
#include "net/gameserver/api/DevelopmentOnly.h"

#include "app/ApplicationEnvironment.h"

namespace Ostrel::Network::Api {

bool DevelopmentOnly::Allowed() {
  const app::ApplicationEnvironment* environment = app::ApplicationEnvironment::Instance();
  // The pointer is tested first, so a missing environment counts as not allowed.
  return environment && environment->IsDevelopmentBuild;
}

std::string DevelopmentOnly::Refusal(std::string_view path) {
  return "Development Build Only : " + std::string(path);
}

}  // namespace Ostrel::Network::Api
