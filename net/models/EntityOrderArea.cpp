/*
 * Finds the type of an order area by looking up its area_id in the master area table.
 */
#include "net/models/EntityOrderArea.h"

#include "data/master/MasterData.h"

namespace Ostrel::Network::Models {

GameDefine::AreaType EntityOrderArea::areaType() const {
  const auto areas = ::Master::MasterData::MissionAreas();
  std::shared_ptr<::Master::mst_areas> area;
  // The order of the tests matters: the table pointer is checked before the lookup, and the found
  // row before its area_type is read.
  if (!areas || !areas->TryGetValue(area_id, area) || !area) return GameDefine::AreaType::Unknown;
  return static_cast<GameDefine::AreaType>(area->area_type);
}

}  // namespace Ostrel::Network::Models
