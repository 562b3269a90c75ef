#pragma once
// Loads the assets of a display weapon from the bundles by kind and resource id of each part;
// the resource utilities install it.
#include <functional>
#include <memory>
#include <string>

#include "battle/resources/SimpleWeaponAssets.h"
#include "battle/resources/SoulbrandType.h"
#include "engine/Routine.h"

namespace Battle {

class IWeaponAssetsLoader {
 public:
  virtual ~IWeaponAssetsLoader() = default;
  virtual engine::Routine LoadWeaponAssetsAsync(SoulbrandType shortType, std::string shortResourceID,
                                                SoulbrandType longType, std::string longResourceID,
                                                SoulbrandType shieldType, std::string shieldResourceID,
                                                std::function<void(std::shared_ptr<SimpleWeaponAssets>)> onLoaded) = 0;
};

}  // namespace Battle
