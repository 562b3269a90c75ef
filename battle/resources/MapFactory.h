#pragma once
#include "battle/actors/EntityFactory.h"
#include "battle/flow/MapInfo.h"
#include "battle/resources/MapField.h"
#include "battle/resources/MapRecipe.h"

namespace Battle {

// Builds the battle stage: the map with its lighting and field, and the camera set.
class MapFactory : public EntityFactory<MapFactory, MapInfo, MapField> {
 public:
  // Null when the info has no map recipe.
  MapField* Create(const MapInfo& info, engine::Transform* parent) override;
  MapField* Create(MapRecipe* recipe, engine::Transform* parent);
  // The lowest-depth cameras clear to the sky box, the others clear depth only.
  engine::SceneObject* CreateCameraSet(const MapInfo& info, engine::Transform* parent);
  static void DescribeFields(auto&) {}
};

}  // namespace Battle
