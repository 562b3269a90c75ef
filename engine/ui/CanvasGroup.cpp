#include "engine/ui/CanvasGroup.h"

#include "engine/SceneObject.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

void CanvasGroup::SetInteractable(bool v) {
  if (interactable_ == v) return;
  interactable_ = v;
  NotifyChanged();
}

void CanvasGroup::SetBlocksRaycasts(bool v) {
  if (blocksRaycasts_ == v) return;
  blocksRaycasts_ = v;
  NotifyChanged();
}

void CanvasGroup::SetIgnoreParentGroups(bool v) {
  if (ignoreParentGroups_ == v) return;
  ignoreParentGroups_ = v;
  NotifyChanged();
}

void CanvasGroup::OnDisable() {
  // A group going with its object has nobody left to tell: everything below goes too. Nor has
  // one that was hidden with its object (the usual way to be disabled), which NotifyChanged
  // would find only after a call.
  SceneObject* object = GetSceneObject();
  if (!object || !object->ActiveInHierarchy() || object->IsBeingDestroyed()) return;
  NotifyChanged();
}

void CanvasGroup::NotifyChanged() {
  SceneObject* object = GetSceneObject();
  // A hidden group has no shown behaviours below it to tell.
  if (!object || object->IsTemplate() || !object->ActiveInHierarchy()) return;
  for (UIBehaviour* b : object->GetComponentsInChildren<UIBehaviour>(false)) b->OnCanvasGroupChanged();
}

ENGINE_REGISTER_TYPE(CanvasGroup);

}  // namespace engine
