/*
 * Each frame hands the actor's transform to the current battle's map field, and does nothing while
 * there is no battle or field.
 */
#include "battle/presentation/KeepInsideRing.h"

#include "battle/flow/IBattleManager.h"
#include "battle/resources/MapField.h"
#include "engine/SceneObject.h"

namespace Battle::ActorParts {

ENGINE_REGISTER_TYPE(KeepInsideRing);

void KeepInsideRing::Update() {
  IBattleManager* battle = IBattleManager::Current();
  if (MapField* field = battle ? battle->MapObject() : nullptr) field->KeepInside(GetTransform());
}

}  // namespace Battle::ActorParts
