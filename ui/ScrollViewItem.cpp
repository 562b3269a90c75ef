/*
 * Hands a row's click, with the row itself, to a ScrollView found above it; without one the click
 * is dropped.
 */
#include "ui/ScrollViewItem.h"

#include "engine/SceneObject.h"
#include "engine/ui/EventMethods.h"
#include "ui/ScrollView.h"

namespace BaseSystem::UI {

void ScrollViewItem::OnClick() {
  if (ScrollView* view = GetSceneObject()->GetComponentInParent<ScrollView>(true)) view->OnContentClicked(this);
}

ENGINE_REGISTER_TYPE(ScrollViewItem);
ENGINE_REGISTER_EVENT_METHOD(ScrollViewItem, OnClick);

}  // namespace BaseSystem::UI
