/*
 * Cuts the current page out of the full entry list and hands it to the inner list view. Page
 * changes go through UpdataScrollContent, which fades the old rows out and leaves the swap to
 * ShowPage once the fade reports its end. ShowPage works out the last page, clamps the index,
 * fills the list, updates the controls and starts the fade-in. Until it has run, the page index
 * may already be new while the last page index and the page's entries are still the old ones.
 */
#include "outgame/lobby/PagingScrollView.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/ui/EventMethods.h"
#include "platform/text/CompositeFormat.h"

namespace OutGame {
namespace {

using Animation = BaseSystem::UI::ScrollItemDelayInAnimation::AnimationType;

// A missing or null key clears the reference and counts as read, since a control may be absent. A
// key that is present but resolves to nothing, or to an object of another type, leaves the
// reference null and returns false.
template <class T>
bool ReadRef(const nlohmann::json& value, const char* key, const engine::ReferenceResolver& resolve, engine::Ref<T>& ref) {
  auto it = value.find(key);
  if (it == value.end() || it->is_null()) {
    ref.Reset();
    return true;
  }
  ref = dynamic_cast<T*>(resolve ? resolve(*it) : nullptr);
  return static_cast<bool>(ref);
}

// An empty reference stays empty; one whose replacement is not a T becomes null.
template <class T>
void Remap(engine::Ref<T>& ref, const engine::ReferenceRemap& remap) {
  if (engine::Object* original = ref.Get()) ref = dynamic_cast<T*>(remap(original));
}

void SetShown(engine::Component* c, bool shown) {
  if (c) c->GetSceneObject()->SetActive(shown);
}

}  // namespace

bool PagingScrollView::PagingInfo::ReadField(const nlohmann::json& value, const engine::ReferenceResolver& resolve) {
  if (!value.is_object()) return false;
  bool read = ReadRef(value, "InfoObject", resolve, InfoObject);
  // ReadRef stands before the && so that it runs even after an earlier failure. All four
  // references are therefore read or cleared, whatever the result.
  read = ReadRef(value, "pageCounter", resolve, pageCounter) && read;
  read = ReadRef(value, "countUpButton", resolve, countUpButton) && read;
  read = ReadRef(value, "countDownButton", resolve, countDownButton) && read;
  return read;
}

void PagingScrollView::PagingInfo::RemapField(const engine::ReferenceRemap& remap) {
  Remap(InfoObject, remap);
  Remap(pageCounter, remap);
  Remap(countUpButton, remap);
  Remap(countDownButton, remap);
}

// The search among the children runs only while the reference is empty, so a view set by the
// template takes precedence.
BaseSystem::UI::ScrollView* PagingScrollView::ScrollView() {
  if (!_scrollView) _scrollView = GetSceneObject()->GetComponentInChildren<BaseSystem::UI::ScrollView>(true);
  return _scrollView.Get();
}

BaseSystem::UI::ScrollItemDelayInAnimation* PagingScrollView::ScrollItemDelayAnimation() {
  if (!_scrollItemDelayAnimation)
    _scrollItemDelayAnimation = GetSceneObject()->GetComponentInChildren<BaseSystem::UI::ScrollItemDelayInAnimation>(true);
  return _scrollItemDelayAnimation.Get();
}

void PagingScrollView::SetContentData(std::vector<BaseSystem::UI::ScrollContent> data, int32_t maxCountInPage,
                                      bool pageReset, float animetionTime, float animetionDelay) {
  allDataList = std::move(data);
  _animetionTime = animetionTime;
  _animetionDelay = animetionDelay;
  // Without a reset the index is left as it is here, even if the new data has fewer pages;
  // ShowPage clamps it.
  if (pageReset) _currentPageIndex = DEFAULT_PAGE_INDEX;
  // A page size below 0 has no meaning; it is taken as paging off rather than as empty pages.
  const bool paging = maxCountInPage > 0;
  // With paging off, the page size becomes the entry count, so 7 entries make one page of 7. An
  // empty list then gives a size of 0, which ShowPage handles apart because it divides by the
  // size.
  _maxCountInPage = paging ? maxCountInPage : static_cast<int32_t>(allDataList.size());
  if (engine::SceneObject* info = _pagingInfo.InfoObject.Get()) info->SetActive(paging);
  UpdataScrollContent();
}

void PagingScrollView::SetPagingInfo(PagingInfo info) {
  _pagingInfo = std::move(info);
  UpdateUI();
}

void PagingScrollView::OnTapPageUp() {
  // The step is added in 64 bits, so it cannot overflow before the clamp. The upper bound is the
  // last page found by the latest ShowPage: on page index 2 of 0 to 2 the index stays 2.
  _currentPageIndex = static_cast<int32_t>(std::clamp<int64_t>(int64_t{_currentPageIndex} + 1, 0, std::max(_lastPageIndex, 0)));
  UpdataScrollContent();
}

void PagingScrollView::OnTapPageDown() {
  _currentPageIndex = static_cast<int32_t>(std::clamp<int64_t>(int64_t{_currentPageIndex} - 1, 0, std::max(_lastPageIndex, 0)));
  UpdataScrollContent();
}

void PagingScrollView::RefreshScroll() {
  if (BaseSystem::UI::ScrollView* list = ScrollView()) list->RefreshScroll();
}

void PagingScrollView::UpdataScrollContent() {
  BaseSystem::UI::ScrollItemDelayInAnimation* fade = ScrollItemDelayAnimation();
  if (!fade) {
    // Nothing to fade: the page changes at once.
    ShowPage();
    return;
  }
  // The view may be gone by the time the rows have faded out.
  fade->StartAnimation(Animation::DelayFadeOut, _animetionTime, _animetionDelay, false,
                       [self = engine::Ref<PagingScrollView>(this)] {
                         if (PagingScrollView* view = self.Get()) view->ShowPage();
                       });
}

void PagingScrollView::ShowPage() {
  BaseSystem::UI::ScrollView* list = ScrollView();
  // Reached with paging off and no entries. Returning here keeps the division below away from 0
  // and skips the fade-in, as there are no rows to show.
  if (_maxCountInPage == 0) {
    // One empty page: the controls must not keep the pages of the entries before.
    _lastPageIndex = 0;
    _currentPageIndex = DEFAULT_PAGE_INDEX;
    dataListInPage.clear();
    if (list) {
      list->RefreshScroll();
      list->SetContentsData(std::vector<BaseSystem::UI::ScrollContent>{});
    }
    UpdateUI();
    return;
  }
  // For 25 entries at 10 a page the last index is ceil(2.5) - 1 = 2. An index of 5 is clamped to
  // 2, the page starts at entry 20, and 5 entries are taken instead of 10. With paging on and no
  // entries, the last index, the start and the number taken are all 0.
  const int64_t count = static_cast<int64_t>(allDataList.size());
  // Exact in double for every 32-bit count.
  _lastPageIndex = count == 0 ? 0
                              : static_cast<int32_t>(std::ceil(static_cast<double>(count) / static_cast<double>(_maxCountInPage))) - 1;
  _currentPageIndex = std::clamp(_currentPageIndex, 0, _lastPageIndex);
  const int64_t first = int64_t{_maxCountInPage} * _currentPageIndex;
  const int64_t taken = std::clamp<int64_t>(count - first, 0, _maxCountInPage);
  // The page is a copy, so allDataList stays whole for the next page change.
  dataListInPage.assign(allDataList.begin() + first, allDataList.begin() + first + taken);
  if (list) {
    list->RefreshScroll();
    list->SetContentsData(dataListInPage);
  }
  UpdateUI();
  if (BaseSystem::UI::ScrollItemDelayInAnimation* fade = ScrollItemDelayAnimation())
    fade->StartAnimation(Animation::DelayFadeIn, _animetionTime, _animetionDelay, false, nullptr);
}

// Indexes count from 0 but the counter counts from 1: index 0 with last index 2 reads "1/3".
void PagingScrollView::UpdateUI() {
  if (engine::Text* counter = _pagingInfo.pageCounter.Get()) {
    const std::array<platform::text::FormatArg, 2> values{int64_t{_currentPageIndex} + 1, int64_t{_lastPageIndex} + 1};
    counter->SetText(platform::text::FormatOrUnchanged(PAGE_COUNTER_FORMAT, values));
  }
  // Each button is hidden at its own end of the range. On a single page both indexes are 0, so
  // both buttons are hidden.
  SetShown(_pagingInfo.countDownButton.Get(), _currentPageIndex != 0);
  SetShown(_pagingInfo.countUpButton.Get(), _currentPageIndex != _lastPageIndex);
}

ENGINE_REGISTER_TYPE(PagingScrollView);
ENGINE_REGISTER_EVENT_METHOD(PagingScrollView, OnTapPageUp);
ENGINE_REGISTER_EVENT_METHOD(PagingScrollView, OnTapPageDown);

}  // namespace OutGame
