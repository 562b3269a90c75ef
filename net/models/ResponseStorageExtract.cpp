#include "net/models/ResponseStorageExtract.h"

namespace Ostrel::Network::Models {

void ResponseStorageExtract::OnAfterRead() {
  if (!Caching() || !new_weapons) return;
  User::RefreshWeapons(*this, /*overwrite=*/false);
}

void ResponseStorageExtract::Update(std::optional<std::vector<std::shared_ptr<EntityUserWeapon>>>& items) {
  items = new_weapons;
}

}  // namespace Ostrel::Network::Models
