/*
 * Binds a vector of content items to the rows of a Kp::KpScroll. StartAsync waits for data and
 * runs the scroll's own initialisation; RefreshItem then copies an item into a row, settles the
 * row's cursor and lets the observer fill the rest. A click comes back from the row to
 * OnContentClicked, where the observer may refuse it before Select changes the selection, the
 * visible cursors are brought into line and the callback runs. Rows, data and selection are
 * matched by equality of ScrollContent, and binding new data leaves the selection as it was.
 */
#include "ui/ScrollView.h"

#include <algorithm>

#include "app/ISystemSoundPlayer.h"
#include "app/ServiceSlot.h"
#include "app/sound/PlayerID.h"
#include "engine/SceneObject.h"
#include "engine/Templates.h"
#include "engine/animation/Animator.h"
#include "engine/ui/EventMethods.h"
#include "engine/ui/Image.h"
#include "ui/ScrollItemDelayInAnimation.h"
#include "ui/ScrollViewItem.h"

namespace BaseSystem::UI {

void ScrollView::Awake() {
  if (auto* observer = GetSceneObject()->GetComponentInParent<IScrollViewObserver>(true)) {
    _observer = observer;
    // The interface pointer cannot tell when its object dies, so the same object is also held as a
    // Ref; observer() returns the pointer only while that Ref is set.
    _observerOwner = dynamic_cast<engine::Object*>(observer);
  }
  _scroll = GetSceneObject()->GetComponentInChildren<Kp::KpScroll>(true);
  if (_TEXT_NOTHING) ShowNothingText(true);
}

// An empty vector is enough to end the wait; nullopt is not.
engine::Routine ScrollView::StartAsync() {
  while (!_contentsData) co_await engine::WaitForNextFrame{};
  engine::RoutineHandle scrollInit;
  if (Kp::KpScroll* scroll = _scroll.Get()) {
    scroll->SetDisplayItemVal(numContents(), 0);
    if (numContents() > 0) ShowNothingText(false);
    scrollInit = scroll->StartRoutine(scroll->Initialize());
  } else if (numContents() > 0) {
    ShowNothingText(false);
  }
  if (auto* delay = GetComponent<ScrollItemDelayInAnimation>()) {
    const auto type = delay->Type();
    const bool fadingIn = type == ScrollItemDelayInAnimation::AnimationType::FadeIn ||
                          type == ScrollItemDelayInAnimation::AnimationType::DelayFadeIn;
    delay->SetAllScrollItemAlpha(fadingIn ? 0.0F : 1.0F);
  }
  co_await engine::WaitForNextFrame{};
  if (scrollInit) co_await scrollInit;
  co_await engine::WaitForNextFrame{};
  // Fetched anew, as the scroll may have gone during the waits. The flag below is set last, after
  // the scroll's initialisation has been awaited and the position set.
  if (Kp::KpScroll* scroll = _scroll.Get()) scroll->SetPosition(0);
  _isInitialized = true;
}

void ScrollView::SetContentsData(std::optional<std::vector<ScrollContent>> data) {
  _contentsData = std::move(data);
  Kp::KpScroll* scroll = _scroll.Get();
  // Without a scroll, as before Awake, the data is just stored, and StartAsync finds it there.
  if (!scroll) return;
  scroll->SetDisplayItemVal(numContents(), 0);
  if (_TEXT_NOTHING) ShowNothingText(numContents() == 0);
}

void ScrollView::RefreshScroll() {
  if (Kp::KpScroll* scroll = _scroll.Get(); scroll && scroll->IsInitialized()) scroll->Refresh();
}

void ScrollView::ResetScrollPosition() {
  if (Kp::KpScroll* scroll = _scroll.Get()) scroll->SetPosition(0);
}

void ScrollView::RefreshItem(int lineIndex, int /*loopIndex*/, engine::SceneObject* row, Kp::KpScroll* /*scroll*/) {
  if (_TEXT_NOTHING) {
    if (!row || numContents() == 0) {
      ShowNothingText(true);
      return;
    }
    ShowNothingText(false);
  }
  if (!row || lineIndex < 0 || lineIndex >= numContents()) return;
  const ScrollContent& data = (*_contentsData)[static_cast<size_t>(lineIndex)];
  if (auto* item = row->GetComponent<ScrollViewItem>()) {
    // Later clicks and cursor updates read this copy rather than a line index, so it must be
    // renewed whenever the row is bound to another item.
    item->data = data;
    UpdateCursor(row, data);
  }
  if (IScrollViewObserver* owner = observer()) owner->UpdateContent(row, data);
}

// Brings one row into line with the selection. The cursor is recognised by its name among the
// row's children, so repeated calls neither add a second one nor remove a missing one.
void ScrollView::UpdateCursor(engine::SceneObject* row, const ScrollContent& data) {
  engine::SceneObject* prefab = _CURSOR_PREFAB.Get();
  if (!prefab) return;
  engine::Transform* found = row->GetTransform()->Find(CURSOR_NAME);
  const bool selected = IsSelected(data);
  if (selected && !found) {
    engine::SceneObject* cursor = engine::Instantiate(prefab, row->GetTransform(), false);
    cursor->SetName(CURSOR_NAME);
    if (auto* image = cursor->GetComponent<engine::Image>()) image->SetColor(engine::Color::white);
    // The cursor is animated in single mode and stands still in multiple mode.
    if (auto* animator = cursor->GetComponent<engine::Animator>()) animator->SetEnabled(_maxSelections == 1);
  } else if (!selected && found) {
    // Renamed first: the destruction waits for the frame's end, and a search before then must
    // not take it for a live cursor.
    found->GetSceneObject()->SetName("");
    engine::Destroy(found->GetSceneObject());
  }
}

bool ScrollView::IsSelected(const ScrollContent& data) const {
  return std::find(_selectedItems.begin(), _selectedItems.end(), data) != _selectedItems.end();
}

bool ScrollView::Select(const ScrollContent& data, bool isRefresh) {
  bool changed = false;
  if (_maxSelections == 1) {
    // Choosing the selected item again counts as no change, which ends OnContentClicked before its
    // callback.
    if (_selectedItems.empty() || _selectedItems.front() != data) {
      _selectedItems.clear();
      _selectedItems.push_back(data);
      changed = true;
    }
  } else if (_maxSelections >= 2) {
    // With a maximum of 2 and A, B selected, C is refused; choosing A removes it, and C then fits,
    // giving B, C.
    if (auto it = std::find(_selectedItems.begin(), _selectedItems.end(), data); it != _selectedItems.end()) {
      _selectedItems.erase(it);
      changed = true;
    } else if (numSelections() < _maxSelections) {
      _selectedItems.push_back(data);
      changed = true;
    }
  }
  // The result still tells of the step above, so true can come with an empty selection.
  if (isRefresh) _selectedItems.clear();
  return changed;
}

void ScrollView::OnContentClicked(ScrollViewItem* row) {
  if (!row) return;
  engine::SceneObject* rowObject = row->GetSceneObject();
  // A copy, so that the rest of the click keeps to the clicked item even if the observer rebinds
  // the row.
  const ScrollContent data = row->data;
  IScrollViewObserver* owner = observer();
  // Without an observer the click is dropped. The sound comes before Select, so an accepted click
  // is heard even when the selection stays the same.
  if (!owner || !owner->OnClickContent(rowObject, data)) return;
  if (!_SE.empty())
    if (app::ISystemSoundPlayer* sound = app::ServiceSlot<app::ISystemSoundPlayer>::Get())
      sound->PlaySystemSE(_SE, static_cast<int>(Sound::PlayerID::SE_FIRST), true);
  if (!Select(data, false)) return;
  // Every visible row is visited because a single selection must also lose its cursor on the row
  // chosen before.
  for (engine::Transform* group : UpdateVisibleItemGroupList())
    for (int i = 0; i < group->ChildCount(); ++i) {
      engine::SceneObject* shown = group->GetChild(i)->GetSceneObject();
      if (auto* item = shown->GetComponent<ScrollViewItem>()) UpdateCursor(shown, item->data);
    }
  if (_onSelected) _onSelected(IsSelected(data), rowObject, data);
}

std::vector<engine::Transform*> ScrollView::AllItemGroups() const {
  std::vector<engine::Transform*> groups;
  Kp::KpScroll* scroll = _scroll.Get();
  engine::Transform* root = scroll ? scroll->GetSceneObject()->GetTransform()->Find(ITEM_GROUP_PATH) : nullptr;
  if (!root) return groups;
  for (int i = 0; i < root->ChildCount(); ++i) groups.push_back(root->GetChild(i));
  return groups;
}

// Negative puts a first: a at -100 and b at -200 give -100. With b at -100.5 the difference of
// -0.5 is cut to 0.
int ScrollView::CompareItemGroup(const engine::Transform* a, const engine::Transform* b) {
  return static_cast<int>(b->LocalPosition().y - a->LocalPosition().y);
}

std::vector<engine::Transform*> ScrollView::UpdateVisibleItemGroupList() {
  std::vector<engine::Transform*> groups;
  for (engine::Transform* group : AllItemGroups())
    if (group->LocalScale().x > 0) groups.push_back(group);
  // Top to bottom. CompareItemGroup's "less than a unit apart is equal" is not transitive, so
  // the sort itself orders by the exact height, which agrees with it wherever it is decided.
  std::stable_sort(groups.begin(), groups.end(), [](const engine::Transform* a, const engine::Transform* b) {
    return a->LocalPosition().y > b->LocalPosition().y;
  });
  _visibleItemGroupList.assign(groups.begin(), groups.end());
  return groups;
}

// Reads the list stored by the last UpdateVisibleItemGroupList without scanning again, leaving out
// groups destroyed since.
std::vector<engine::Transform*> ScrollView::visibleItemGroupList() const {
  std::vector<engine::Transform*> groups;
  for (const auto& group : _visibleItemGroupList)
    if (group) groups.push_back(group.Get());
  return groups;
}

void ScrollView::ShowNothingText(bool show) {
  if (engine::Text* text = _TEXT_NOTHING.Get()) text->GetSceneObject()->SetActive(show);
}

// Among equal items the first one counts; an empty item gives -1 without a search.
int ScrollView::IndexOf(const ScrollContent& item) const {
  if (!_contentsData || !item) return -1;
  auto it = std::find(_contentsData->begin(), _contentsData->end(), item);
  return it == _contentsData->end() ? -1 : static_cast<int>(it - _contentsData->begin());
}

ENGINE_REGISTER_TYPE(ScrollView);
ENGINE_REGISTER_EVENT_METHOD(ScrollView, RefreshItem);

}  // namespace BaseSystem::UI
