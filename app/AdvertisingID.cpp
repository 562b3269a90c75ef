/*
 * Holds the one process-wide identifier and empties it on every world reset.
 */
#include "app/AdvertisingID.h"

#include "engine/World.h"

namespace app {
namespace {

engine::ResetHookRegistration resetValue([] { AdvertisingID::value.reset(); });

}  // namespace

std::optional<std::string> AdvertisingID::value;

}  // namespace app
