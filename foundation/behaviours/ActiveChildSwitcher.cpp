/*
 * Shows one child at a time by index, and both entry points go through Apply.
 */
#include "foundation/behaviours/ActiveChildSwitcher.h"

#include "engine/SceneObject.h"

namespace BaseSystem::Utility {

void ActiveChildSwitcher::SetActiveChild(int index) {
  _activeIndex = index;
  Apply();
}

void ActiveChildSwitcher::SwitchActiveChild() {
  ++_activeIndex;
  Apply();
}

void ActiveChildSwitcher::Apply() {
  engine::Transform* t = GetTransform();
  int count = t->ChildCount();
  // Steps past the end wrap: with 3 children, index 2 becomes 3 and then 0. Negative indexes also
  // become 0.
  if (_activeIndex < 0 || _activeIndex > count - 1) _activeIndex = 0;
  for (int i = 0; i < count; ++i) {
    engine::Transform* child = t->GetChild(i);
    child->GetSceneObject()->SetActive(child->GetSiblingIndex() == _activeIndex);
  }
}

ENGINE_REGISTER_TYPE(ActiveChildSwitcher);

}  // namespace BaseSystem::Utility
