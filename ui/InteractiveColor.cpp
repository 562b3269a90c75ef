/*
 * Keeps a graphic's tint in step with a selectable's interactable flag. Awake records the starting
 * colour and subscribes to the flag, and each change goes through SetColor.
 */
#include "ui/InteractiveColor.h"

#include "engine/SceneObject.h"

namespace BaseSystem::UI {

void InteractiveColor::Awake() {
  _graphic = GetComponent<engine::Graphic>();
  if (!_graphic) return;
  _colorOrg = _graphic->GetColor();
  engine::Selectable* target = _TARGET.Get();
  if (!target) return;
  // The polled lambda holds a Ref, so a destroyed target reads as not interactable.
  engine::Ref<engine::Selectable> watched = target;
  observableInteractable =
      platform::reactive::ObserveEveryValueChanged(target, [watched] { return watched && watched->Interactable(); });
  observableInteractable->Subscribe([this](bool on) { SetColor(on); }).AddTo(this);
}

void InteractiveColor::SetColor(bool interactable) {
  engine::Graphic* graphic = _graphic.Get();
  engine::Selectable* target = _TARGET.Get();
  if (!graphic || !target) return;
  const engine::ColorBlock& colors = target->Colors();
  // Multiplies the recorded colour, not the present one, so tints never pile up: 0.8 by 0.5 is 0.4
  // every time.
  graphic->SetColor(_colorOrg * (interactable ? colors.normalColor : colors.disabledColor));
}

void InteractiveColor::SetColor() {
  if (engine::Selectable* target = _TARGET.Get()) SetColor(target->Interactable());
}

ENGINE_REGISTER_TYPE(InteractiveColor);

}  // namespace BaseSystem::UI
