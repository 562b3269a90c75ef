#pragma once
// The icons' and detail views' window on the signed-in player's state.
#include "net/player/IPlayerAssets.h"

namespace Ostrel::Network {

class UserPlayerAssets final : public QoUI::IPlayerAssets {
 public:
  GameDefine::GenderType gender() const override;
  std::shared_ptr<const Models::EntityUserWeapon> FindWeapon(const std::string& id) const override;
  std::shared_ptr<const Models::EntityUserBuddy> FindBuddy(const std::string& id) const override;
  std::shared_ptr<const Models::EntityUserCharacter> FindCharacter(int32_t masterId) const override;
  std::optional<std::string> DeckPlayerWeaponId(int32_t deckNumber) const override;
};

}  // namespace Ostrel::Network
