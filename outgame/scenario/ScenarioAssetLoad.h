#pragma once
#include <functional>
#include <string>

#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/bundles/AssetBundle.h"

namespace OutGame {

// Loads one asset of a bundle by its manifest name, hands it (null for none, also when the load
// cannot start) to `done` and gives the bundle reference back at once. Run as a routine.
engine::Routine LoadScenarioAsset(std::string bundle, std::string assetName, engine::AssetTypeQuery type,
                                  std::function<void(engine::Object*)> done);

}  // namespace OutGame
