/*
 * Finds the layout element in Awake and tweens its preferred size through a pair of accessors that
 * tolerate its absence.
 */
#include "sequencer/FTweenLayoutElementPreferredSize.h"

#include "engine/SceneObject.h"
#include "engine/math/Mathf.h"

namespace sequencer {

engine::Vector2 FTweenLayoutElementPreferredSize::preferredSize() const {
  if (!layoutElement) return engine::Vector2::zero;
  return {layoutElement->PreferredWidth(), layoutElement->PreferredHeight()};
}

void FTweenLayoutElementPreferredSize::SetPreferredSize(const engine::Vector2& size) {
  if (!layoutElement) return;
  layoutElement->SetPreferredWidth(size.x);
  layoutElement->SetPreferredHeight(size.y);
}

void FTweenLayoutElementPreferredSize::Awake() { layoutElement = GetComponent<engine::LayoutElement>(); }

void FTweenLayoutElementPreferredSize::OnEnable() {
  FTween::OnEnable();
  // Writes `defaultValue`, not `from`: the stored setting until a first OnPlay, which replaces it
  // with the size found at that moment.
  if (initOnEnable) SetPreferredSize(defaultValue);
}

void FTweenLayoutElementPreferredSize::OnPlay() { defaultValue = preferredSize(); }

void FTweenLayoutElementPreferredSize::OnUpdate() {
  // The sizes travel as vectors with z 0 because the shared easing helper works on three
  // components.
  engine::Vector3 v = FMath::TweenVec3(tweenType, engine::Vector3(from.x, from.y, 0), engine::Vector3(to.x, to.y, 0), timeLine);
  // Both axes must be close to `to`; one that arrives alone keeps its computed value.
  if (engine::Mathf::Approximately(v.x, to.x) && engine::Mathf::Approximately(v.y, to.y)) v = engine::Vector3(to.x, to.y, 0);
  SetPreferredSize({v.x, v.y});
}

ENGINE_REGISTER_TYPE(FTweenLayoutElementPreferredSize);

}  // namespace sequencer
