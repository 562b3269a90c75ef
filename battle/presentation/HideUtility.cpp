/*
 * Switches whole actor hierarchies between two named layers, reading the layer of the actor's root
 * object to tell whether there is anything to do. A null actor is skipped, also inside the spans.
 */
#include "battle/presentation/HideUtility.h"

#include "battle/actors/Actor.h"
#include "engine/LayerMask.h"
#include "engine/SceneObject.h"
#include "foundation/transform/LayerUtility.h"

namespace Battle {

void HideUtility::HideActor(Actor* actor) {
  if (!actor) return;
  const int hide = engine::LayerMask::NameToLayer(kHideLayer);
  engine::SceneObject* object = actor->GetSceneObject();
  // Only the actor's own layer is looked at: a hidden actor is left as it is.
  if (hide < 0 || object->Layer() == hide) return;
  Utility::LayerUtility::SetAllLayer(object, hide);
}

void HideUtility::HideActors(std::span<Actor* const> actors) {
  for (Actor* actor : actors) HideActor(actor);
}

void HideUtility::ShowActor(Actor* actor, bool isAlive) {
  if (!actor) return;
  const int shown = engine::LayerMask::NameToLayer(kDefaultLayer);
  engine::SceneObject* object = actor->GetSceneObject();
  // An actor already on the default layer returns before its life is looked at.
  if (object->Layer() == shown) return;
  // isAlive is the override: true shows a dead actor too.
  if (!actor->IsAlive() && !isAlive) return;
  Utility::LayerUtility::SetAllLayer(object, shown);
}

void HideUtility::ShowActors(std::span<Actor* const> actors) {
  for (Actor* actor : actors) ShowActor(actor, false);
}

}  // namespace Battle
