/*
 * Shows a list of entries of differing size through a fixed pool of slots. SetUpContentSize
 * measures the entries and lays them end to end as position ranges; OnValueChange turns the scroll
 * offset into a viewed range, frees slots whose entry has left it and gives free slots to entries
 * that came in. Initialize makes the slots and the measuring object, so it has to run before
 * anything can be shown. The observer component starts it and is handed each entry with the rect
 * to fill.
 */
#include "ui/StretchableScroll.h"

#include <algorithm>
#include <string>

#include "engine/SceneObject.h"
#include "engine/Templates.h"

namespace ui {

ENGINE_REGISTER_TYPE(StretchableScroll);

engine::ScrollRect* StretchableScroll::ScrollRect() {
  if (!scrollRect) scrollRect = GetSceneObject()->GetComponentInChildren<engine::ScrollRect>(true);
  return scrollRect.Get();
}

engine::RectTransform* StretchableScroll::ScrollRectTransform() {
  if (!scrollRectTransform)
    if (engine::ScrollRect* area = ScrollRect()) scrollRectTransform = dynamic_cast<engine::RectTransform*>(area->GetTransform());
  return scrollRectTransform.Get();
}

engine::Routine StretchableScroll::Initialize(engine::Ref<StretchableScroll> self, Data data) {
  if (!self) co_return;
  self->observer = self->GetSceneObject()->GetComponent<StretchableScrollObserver>();
  engine::ScrollRect* area = self->ScrollRect();
  if (area) {
    area->SetHorizontal(self->direction == Direction::Horizontal);
    area->SetVertical(self->direction == Direction::Vertical);
  }
  engine::RectTransform* prototype = self->itemPrototype.Get();
  if (prototype) {
    prototype->GetSceneObject()->SetActive(false);
    // A separate copy for measuring, so that sizing an entry does not disturb a slot on show.
    engine::SceneObject* measuring = engine::Instantiate(prototype->GetSceneObject(), self->ScrollRectTransform());
    self->calculationSizeObj = dynamic_cast<engine::RectTransform*>(measuring->GetTransform());
  }
  // Needs the measuring copy made above; the closing OnValueChange in turn needs both the ranges
  // and the slots.
  self->SetUpContentSize(data);
  engine::RectTransform* content = area ? area->Content() : nullptr;
  if (prototype && content) {
    for (int i = 0; i < self->instantiateItemCount; ++i) {
      engine::SceneObject* slot = engine::Instantiate(prototype->GetSceneObject(), content, false);
      slot->SetName(std::to_string(i));
      slot->SetActive(false);
      // An index of -1 marks the slot as free.
      self->displayInfoList_.push_back({-1, dynamic_cast<engine::RectTransform*>(slot->GetTransform())});
    }
  }
  self->OnValueChange();
}

// Lengths of 100, 50 and 80 give the ranges 0 to 100, 100 to 150 and 150 to 230, and a content
// length of 230. An empty entry gets a range of no length, which keeps the ranges and contentData
// on the same indices.
void StretchableScroll::SetUpContentSize(const Data& data) {
  contentData = data;
  contentDataPosList_.clear();
  engine::SceneObject* measuring = calculationSizeObj ? calculationSizeObj->GetSceneObject() : nullptr;
  float total = 0;
  for (const auto& entry : contentData) {
    float length = 0;
    if (entry) {
      entry->CalculateSize(measuring);
      length = entry->Size()[Axis()];
    }
    contentDataPosList_.push_back({total, total + length});
    total += length;
  }
  engine::ScrollRect* area = ScrollRect();
  if (engine::RectTransform* content = area ? area->Content() : nullptr) {
    engine::Vector2 size = content->SizeDelta();
    size[Axis()] = total;
    content->SetSizeDelta(size);
  }
}

void StretchableScroll::UpdateContentData(const Data& data) {
  SetUpContentSize(data);
  // Entries still in view are shown again here, which carries the new data into slots that keep
  // their index.
  OnValueChange();
}

float StretchableScroll::ContentAnchoredPosition() const {
  engine::ScrollRect* area = scrollRect.Get();
  engine::RectTransform* content = area ? area->Content() : nullptr;
  return content ? content->AnchoredPosition()[Axis()] : 0;
}

float StretchableScroll::DisplayFieldSize() {
  engine::RectTransform* rect = ScrollRectTransform();
  return rect ? rect->SizeDelta()[Axis()] : 0;
}

// Both ends count as inside: with the ranges 0 to 100, 100 to 150 and 150 to 230, a view from 100
// to 160 yields all three. The result is a shared buffer that the next call overwrites, so
// OnValueChange takes a copy.
const std::vector<int>& StretchableScroll::GetItemIndexList(float beginPos, float endPos) {
  CacheList.clear();
  if (beginPos > endPos || endPos < 0) return CacheList;
  for (size_t i = 0; i < contentDataPosList_.size(); ++i)
    if (contentDataPosList_[i].beginPos <= endPos && contentDataPosList_[i].endPos >= beginPos)
      CacheList.push_back(static_cast<int>(i));
  return CacheList;
}

bool StretchableScroll::IsInDisplay(int contentDataIndex) const {
  for (const DisplayInfo& slot : displayInfoList_)
    if (slot.contenItemIndex == contentDataIndex) return true;
  return false;
}

// A vertical entry beginning at 100 lands at (0, -100) from top to bottom and at (0, 100) in the
// other order. An index out of range is placed at 0.
engine::Vector2 StretchableScroll::GetContentDataPosition(int contentData) {
  const float b = contentData >= 0 && contentData < static_cast<int>(contentDataPosList_.size())
                      ? contentDataPosList_[static_cast<size_t>(contentData)].beginPos
                      : 0;
  const bool topToBottom = orderDirection == OrderDirection::TopToBottom;
  if (direction == Direction::Vertical)
    ContentPosCache = {0, topToBottom ? -b : b};
  else
    ContentPosCache = {topToBottom ? b : -b, 0};
  return ContentPosCache;
}

// The entry must be a valid index into contentData, as it is not checked here; OnValueChange takes
// it from the ranges, which have one element per entry.
void StretchableScroll::Show(DisplayInfo& slot, int entry) {
  engine::RectTransform* item = slot.rectTransform.Get();
  if (!item) return;
  item->SetAnchoredPosition(GetContentDataPosition(entry));
  if (observer) observer->OnUpdateItem(contentData[static_cast<size_t>(entry)], item);
}

void StretchableScroll::OnValueChange() {
  // Called to fill the cache: ContentAnchoredPosition is const and reads scrollRect as it stands,
  // so an empty cache would give an offset of 0.
  ScrollRect();
  const float p = ContentAnchoredPosition();
  const float begin = orderDirection == OrderDirection::TopToBottom ? p : -p;
  const std::vector<int> inView = GetItemIndexList(begin, begin + DisplayFieldSize());
  auto isInView = [&inView](int entry) { return std::find(inView.begin(), inView.end(), entry) != inView.end(); };
  // Slots are freed before any are handed out, so an entry coming into view can take over one that
  // has just been given up.
  for (DisplayInfo& slot : displayInfoList_) {
    if (slot.contenItemIndex >= 0 && isInView(slot.contenItemIndex)) continue;
    slot.contenItemIndex = -1;
    if (slot.rectTransform) slot.rectTransform->GetSceneObject()->SetActive(false);
  }
  for (int entry : inView) {
    DisplayInfo* shown = nullptr;
    for (DisplayInfo& slot : displayInfoList_)
      if (slot.contenItemIndex == entry) shown = &slot;
    if (shown) {
      Show(*shown, entry);
      continue;
    }
    // When no slot is free the entry stays unshown: three slots for four entries in view leave out
    // the last.
    for (DisplayInfo& slot : displayInfoList_) {
      if (slot.contenItemIndex != -1 || !slot.rectTransform || slot.rectTransform->GetSceneObject()->ActiveSelf()) continue;
      slot.contenItemIndex = entry;
      // Placed and filled before it is activated, so the slot does not appear with its former
      // content.
      Show(slot, entry);
      slot.rectTransform->GetSceneObject()->SetActive(true);
      break;
    }
  }
}

void StretchableScrollObserver::Awake() { scroll = GetSceneObject()->GetComponent<StretchableScroll>(); }

void StretchableScrollObserver::SetContentData(StretchableScroll::Data data) {
  if (scroll) scroll->StartRoutine(StretchableScroll::Initialize(scroll.Get(), std::move(data)));
}

void StretchableScrollObserver::UpdateContentData(const StretchableScroll::Data& data) {
  // Measures and shows the new data with the slots that exist; it creates none, unlike
  // SetContentData, which goes through Initialize.
  if (scroll) scroll->UpdateContentData(data);
}

}  // namespace ui
