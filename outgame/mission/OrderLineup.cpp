/*
 * Wraps one order entry, made from an order area or from a lone own order, and resolves its master
 * area through the area id.
 */
#include "outgame/mission/OrderLineup.h"

#include "data/master/MissionRows.h"
#include "outgame/mission/MissionUtility.h"

namespace OutGame::Mission {

OrderListLineup::OrderListLineup(std::shared_ptr<Ostrel::Network::Models::EntityOrderArea> area) : orderArea(std::move(area)) {
  // The parameter is empty after the move, so the member is tested; a null area leaves the entry
  // locked.
  if (!orderArea) return;
  masterArea = MissionUtility::Area(orderArea->area_id);
  isUnlocked = orderArea->missions && !orderArea->missions->empty();
}

OrderListLineup::OrderListLineup(std::shared_ptr<Ostrel::Network::Models::EntityOwnerOrderMission> mission)
    : _orderMission(std::move(mission)), isUnlocked(true) {
  if (_orderMission) masterArea = MissionUtility::Area(_orderMission->area_id);
}

int32_t OrderListLineup::AreaID() const {
  if (orderArea) return orderArea->area_id;
  return _orderMission ? _orderMission->area_id : 0;
}

}  // namespace OutGame::Mission
