/*
 * Looks the player state up in its service slot on each call, keeping no pointer in between.
 */
#include "net/player/IPlayerAssets.h"

#include "app/ServiceSlot.h"

namespace QoUI {

IPlayerAssets* IPlayerAssets::Current() { return app::ServiceSlot<IPlayerAssets>::Get(); }

bool IPlayerAssets::IsFemalePlayer() {
  const IPlayerAssets* player = Current();
  return player && player->gender() == GameDefine::GenderType::Female;
}

}  // namespace QoUI
