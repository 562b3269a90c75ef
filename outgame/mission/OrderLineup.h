#pragma once
// One entry of the order lists: an offered order area, or a closed own order whose area is no
// longer offered.
#include <memory>

#include "net/models/EntityOrderArea.h"
#include "net/models/EntityOwnerOrderMission.h"

namespace Master {
struct mst_areas;
}

namespace OutGame::Mission {

struct OrderListLineup {
  std::shared_ptr<Ostrel::Network::Models::EntityOrderArea> orderArea;
  std::shared_ptr<Ostrel::Network::Models::EntityOwnerOrderMission> _orderMission;
  std::shared_ptr<Master::mst_areas> masterArea;
  bool isUnlocked = false;

  // Unlocked when the area lists missions.
  explicit OrderListLineup(std::shared_ptr<Ostrel::Network::Models::EntityOrderArea> area);
  // A closed own order: no order area, always unlocked.
  explicit OrderListLineup(std::shared_ptr<Ostrel::Network::Models::EntityOwnerOrderMission> mission);

  const std::shared_ptr<Ostrel::Network::Models::EntityOwnerOrderMission>& orderMission() const {
    return orderArea ? orderArea->owner_mission : _orderMission;
  }
  // The order area's id, else the own order's; 0 without either.
  int32_t AreaID() const;
};

}  // namespace OutGame::Mission
