/*
 * Builds the weapon trail in Awake and colours it in Start. The order matters: Start searches the
 * children for the trail that Awake instantiated from the template, then tints it with the entry
 * that matches the actor's weapon element.
 */
#include "battle/presentation/ElementTrail.h"

#include "battle/actors/Actor.h"
#include "engine/Templates.h"
#include "engine/SceneObject.h"
#include "engine/TypeRegistry.h"
#include "platform/rendering/WeaponTrail.h"

namespace Battle::Effect {

using GameDefine::ElementType;

ElementTrail::ElementTrail() {
  for (ElementType type : {ElementType::None, ElementType::Fire, ElementType::Ice, ElementType::Thunder, ElementType::God})
    _ELEMENT_INFO.push_back(TrailInfo{type, engine::Color::white, {}});
}

void ElementTrail::Awake() {
  if (!_TRAIL_TEMPLATE) return;
  engine::Instantiate(_TRAIL_TEMPLATE.Get(), GetSceneObject()->GetTransform(), false);
}

void ElementTrail::Start() {
  Actor* actor = GetSceneObject()->GetComponentInParent<Actor>(true);
  if (!actor) return;
  const TrailInfo* info = nullptr;
  // The first entry for an element wins; later duplicates are ignored.
  for (const TrailInfo& entry : _ELEMENT_INFO)
    if (entry._type == actor->WeaponElementType()) {
      info = &entry;
      break;
    }
  // An element without an entry leaves the trail's own colour.
  if (!info) return;
  for (auto* trail : GetSceneObject()->GetComponentsInChildren<platform::WeaponTrail>(false))
    if (trail->GetSceneObject()->Name() == kColorTrailName) {
      // Only the first trail of that name is recoloured.
      trail->SetColor(info->_color);
      break;
    }
  // The extra effect is added even when no trail had the name.
  if (info->_effect) engine::Instantiate(info->_effect.Get(), GetSceneObject()->GetTransform(), false);
}

ENGINE_REGISTER_TYPE(ElementTrail);

}  // namespace Battle::Effect
