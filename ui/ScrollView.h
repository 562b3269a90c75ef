#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Routine.h"
#include "engine/Transform.h"
#include "engine/ui/Text.h"
#include "ui/IScrollViewObserver.h"
#include "ui/ScrollContent.h"
#include "ui/library/KpScroll.h"

namespace BaseSystem::UI {

class ScrollViewItem;

// The lobby's list view: binds data items to the pooled rows of the in-house scroll, keeps a
// single or multiple selection marked by cursors, and lets its owner fill rows and vet clicks.
class ScrollView : public engine::Behaviour {
 public:
  static constexpr const char* CURSOR_NAME = "===Cursor===";
  static constexpr const char* DEFAULT_SE = "SE_SYS_SELECT1";
  static constexpr const char* ITEM_GROUP_PATH = "ScrollGroup/ItemGroup";

  using SelectedCallback = std::function<void(bool selected, engine::SceneObject* row, const ScrollContent& data)>;

  // None unbinds; the scroll then shows no line.
  void SetContentsData(std::optional<std::vector<ScrollContent>> data);
  void RefreshScroll();
  void ResetScrollPosition();
  // The scroll's row-refresh event, bound in the template.
  void RefreshItem(int lineIndex, int loopIndex, engine::SceneObject* row, Kp::KpScroll* scroll);
  void OnContentClicked(ScrollViewItem* row);

  // Single mode replaces the selection, multiple mode toggles up to the maximum; with
  // isRefresh the selection is emptied afterwards. Whether the step changed the selection.
  bool Select(const ScrollContent& data, bool isRefresh);
  bool IsSelected(const ScrollContent& data) const;
  void ClearSelectedItemsAll() { _selectedItems.clear(); }
  int numSelections() const { return static_cast<int>(_selectedItems.size()); }
  int maxSelections() const { return _maxSelections; }
  void SetMaxSelections(int max) { _maxSelections = max; }
  int numContents() const { return _contentsData ? static_cast<int>(_contentsData->size()) : 0; }
  const std::optional<std::vector<ScrollContent>>& contentsData() const { return _contentsData; }
  const std::vector<ScrollContent>& selectedItems() const { return _selectedItems; }
  const SelectedCallback& onSelected() const { return _onSelected; }
  void SetOnSelected(SelectedCallback callback) { _onSelected = std::move(callback); }
  engine::Text* textNothing() const { return _TEXT_NOTHING.Get(); }
  void SetTextNothing(engine::Text* text) { _TEXT_NOTHING = text; }
  engine::SceneObject* cursorPrefab() const { return _CURSOR_PREFAB.Get(); }
  void SetCursorPrefab(engine::SceneObject* prefab) { _CURSOR_PREFAB = prefab; }
  const std::string& se() const { return _SE; }
  void SetSE(std::string se) { _SE = std::move(se); }
  Kp::KpScroll* scroll() const { return _scroll.Get(); }
  IScrollViewObserver* observer() const { return _observerOwner ? _observer : nullptr; }
  bool isInitialized() const { return _isInitialized; }
  std::vector<engine::Transform*> visibleItemGroupList() const;

  // The shown row groups (x scale above 0), top to bottom.
  std::vector<engine::Transform*> UpdateVisibleItemGroupList();
  // The ordering's own comparison: the whole part of b's local y minus a's, so groups less
  // than one unit apart compare equal.
  static int CompareItemGroup(const engine::Transform* a, const engine::Transform* b);
  // Every row group under the scroll, shown or not.
  std::vector<engine::Transform*> AllItemGroups() const;

  // The first selected item as a T; null when there is none or it is another type.
  template <class T>
  T* GetSelectedContent() const {
    return _selectedItems.empty() ? nullptr : ScrollContentAs<T>(_selectedItems.front());
  }
  // Every selected item that is a T, in selection order.
  template <class T>
  std::vector<T*> GetSelectedContents() const {
    std::vector<T*> result;
    for (const ScrollContent& item : _selectedItems)
      if (T* value = ScrollContentAs<T>(item)) result.push_back(value);
    return result;
  }
  // The item `offset` places from `from`, wrapping round the data; null when `from` is not bound.
  template <class T>
  T* GetAroundContent(const ScrollContent& from, int offset) const {
    const int index = IndexOf(from);
    if (index < 0) return nullptr;
    // A true modulo in 64 bits: any offset wraps, the extremes of int included.
    const int64_t n = numContents();
    const int64_t at = ((static_cast<int64_t>(index) + offset) % n + n) % n;
    return ScrollContentAs<T>((*_contentsData)[static_cast<size_t>(at)]);
  }

  static void DescribeFields(auto& f) {
    f.Field("_maxSelections", &ScrollView::_maxSelections);
    f.Field("_CURSOR_PREFAB", &ScrollView::_CURSOR_PREFAB);
    f.Field("_TEXT_NOTHING", &ScrollView::_TEXT_NOTHING);
    f.Field("_SE", &ScrollView::_SE);
  }

 protected:
  void Awake() override;
  engine::Routine StartAsync() override;

 private:
  void UpdateCursor(engine::SceneObject* row, const ScrollContent& data);
  void ShowNothingText(bool show);
  int IndexOf(const ScrollContent& item) const;

  int _maxSelections = 1;
  engine::Ref<engine::SceneObject> _CURSOR_PREFAB;
  engine::Ref<engine::Text> _TEXT_NOTHING;
  std::string _SE = DEFAULT_SE;
  IScrollViewObserver* _observer = nullptr;
  engine::Ref<engine::Object> _observerOwner;
  engine::Ref<Kp::KpScroll> _scroll;
  std::vector<engine::Ref<engine::Transform>> _visibleItemGroupList;
  std::optional<std::vector<ScrollContent>> _contentsData;
  std::vector<ScrollContent> _selectedItems;
  bool _isInitialized = false;
  SelectedCallback _onSelected;
};

}  // namespace BaseSystem::UI
