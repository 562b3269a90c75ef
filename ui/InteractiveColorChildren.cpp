/*
 * Dims or restores all graphics under a selectable when its interactable flag changes. Awake
 * starts the watch, and each change walks the child tree afresh, so children added in between are
 * picked up at the next change.
 */
#include "ui/InteractiveColorChildren.h"

#include "engine/SceneObject.h"
#include "engine/ui/Graphic.h"

namespace BaseSystem::UI {

void InteractiveColorChildren::Awake() {
  _selectable = GetComponent<engine::Selectable>();
  if (!_selectable) {
    SetEnabled(false);
    return;
  }
  _targets.clear();
  engine::Ref<engine::Selectable> watched = _selectable;
  observableInteractable = platform::reactive::ObserveEveryValueChanged(
      _selectable.Get(), [watched] { return watched && watched->Interactable(); });
  observableInteractable->Subscribe([this](bool on) { SetColorRecursive(GetTransform(), on); }).AddTo(this);
}

void InteractiveColorChildren::SetColorRecursive(engine::Transform* parent, bool interactive) {
  engine::Selectable* selectable = _selectable.Get();
  if (!parent || !selectable) return;
  for (int i = 0; i < parent->ChildCount(); ++i) {
    engine::Transform* child = parent->GetChild(i);
    // Descends before looking for a graphic, so a child without one still passes the change on.
    if (child->ChildCount() > 0) SetColorRecursive(child, interactive);
    engine::Graphic* graphic = child->GetComponent<engine::Graphic>();
    if (!graphic) continue;
    // Inserts only on the first visit; later visits find the stored colour, so 0.8 dimmed to 0.4
    // returns to 0.8.
    auto [it, first] = _targets.try_emplace(graphic->GetInstanceID(), graphic->GetColor());
    const engine::Color& stored = it->second;
    graphic->SetColor(interactive ? stored : stored * selectable->Colors().disabledColor);
  }
}

ENGINE_REGISTER_TYPE(InteractiveColorChildren);

}  // namespace BaseSystem::UI
