#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/models/EntityUserWeapon.h"
#include "net/player/User.h"

namespace Ostrel::Network::Filters {

// Hands a reply's list to one of the player state's collection refreshes.
template <class T>
void RefreshList(void (*refresh)(User::IUserItemListSource<T>&, bool),
                 const std::optional<std::vector<std::shared_ptr<T>>>& list, bool overwrite) {
  User::ListSource<T> source{list};
  refresh(source, overwrite);
}

}  // namespace Ostrel::Network::Filters

namespace Ostrel::Network::Filters {

// Replaces a held weapon by the reply's (by its id); a weapon not held is not added.
inline void ReplaceWeapon(const std::shared_ptr<Models::EntityUserWeapon>& weapon) {
  if (!weapon) return;
  User::ItemSource<Models::EntityUserWeapon> source(weapon);
  User::RefreshWeapon(weapon->id, source);
}

// Removes a held weapon; an id not held changes nothing.
inline void RemoveWeapon(const std::string& userWeaponId) {
  User::ItemSource<Models::EntityUserWeapon> none;
  User::RefreshWeapon(userWeaponId, none);
}

inline void RemoveWeapons(const std::optional<std::vector<std::shared_ptr<Models::EntityUserWeapon>>>& weapons) {
  if (!weapons) return;
  for (const auto& weapon : *weapons)
    if (weapon) RemoveWeapon(weapon->id);
}

}  // namespace Ostrel::Network::Filters
