/*
 * Shows a list of pages by sliding one content rectangle out of the view and back in. Construct
 * stores the page count and reports the first page; after that arrows, swipes, the timer and jumps
 * go through ManagePage, which steps the index and runs two MovePage halves with ReportPage
 * between them. _isMoving blocks the arrows, _isDragging blocks the timer, and either one holds
 * off the spring back. When a slide is stopped part-way, a guard in its frame records that and
 * OnEnable completes the change. Awake has to run with the content at rest, as it reads the rest
 * position there.
 */
#include "outgame/lobby/Carousel.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "app/ISystemSoundPlayer.h"
#include "app/ServiceSlot.h"
#include "app/sound/PlayerID.h"
#include "engine/Time.h"
#include "engine/ui/EventMethods.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransformUtility.h"
#include "foundation/geometry/ExAnimationCurve.h"
#include "outgame/lobby/CarouselScrollItem.h"
#include "outgame/lobby/ICarouselInterceptor.h"
#include "platform/text/CompositeFormat.h"

namespace OutGame {
namespace {

// Smooth time of the spring back to the rest position, in seconds.
constexpr float kSpringSmoothTime = 0.1F;

// A missing rectangle counts as zero size, so callers need no null check of their own.
engine::Vector2 SizeOf(const engine::RectTransform* rect) {
  if (!rect) return engine::Vector2::zero;
  const engine::Rect r = rect->GetRect();
  return engine::Vector2(r.width, r.height);
}

void SetShown(const engine::Ref<engine::Button>& button, bool shown) {
  if (engine::Button* b = button.Get()) b->GetSceneObject()->SetActive(shown);
}

void SetInteractable(const engine::Ref<engine::Button>& button, bool interactable) {
  if (engine::Button* b = button.Get()) b->SetInteractable(interactable);
}

}  // namespace

void Carousel::Awake() {
  _isInitialize = false;
  _isDragging = false;
  _isMoving = false;
  _isEnable = true;
  // Automatic advance runs one way for ever.
  if (isAuto) isLoop = true;
  // The text set in the template doubles as the format, so it has to be read before
  // WritePageCounter overwrites it.
  const engine::Text* counter = pageCounter.Get();
  _pageCounterFormat = counter && !counter->GetText().empty() ? counter->GetText() : DEFAULT_PAGE_COUNTER_FORMAT;
  const engine::RectTransform* content = targetRectTransform.Get();
  _defaultPostion = content ? content->AnchoredPosition() : engine::Vector2::zero;
  const engine::Vector2 view = SizeOf(ViewRect());
  const engine::Vector2 own = SizeOf(content);
  // Half of each width puts the content just outside the view when both are centred: a view of 600
  // and content of 400 give 300 + 200 = 500, where the content's near edge meets the view's edge.
  _dstinationPostion = engine::Vector2(view.x * 0.5F + own.x * 0.5F, _defaultPostion.y);
}

void Carousel::Start() {
  if (auto* found = GetSceneObject()->GetComponent<ICarouselInterceptor>()) {
    _interceptor = found;
    // The interface pointer alone cannot tell when its object is gone. interceptor() hands it out
    // only while this reference holds, so an interceptor that is not an engine::Object is never
    // asked.
    _interceptorOwner = dynamic_cast<engine::Object*>(found);
  }
}

// Looked up on first use and kept, so it works before Awake too; a transform of another kind gives
// null.
engine::RectTransform* Carousel::ViewRect() const {
  if (!_viewRect) _viewRect = dynamic_cast<engine::RectTransform*>(GetTransform());
  return _viewRect.Get();
}

bool Carousel::IsDotPageCounterActive() const {
  const ui::CarouselDotPageCounter* dots = carouselDotPageCounter.Get();
  return dots && dots->GetSceneObject()->ActiveSelf();
}

void Carousel::SetIsDotPageCounterActive(bool active) {
  if (ui::CarouselDotPageCounter* dots = carouselDotPageCounter.Get()) dots->GetSceneObject()->SetActive(active);
}

// --- paging -------------------------------------------------------------------------------------

void Carousel::Construct(int maxPageCount, int firstPageIndex) {
  // The scroll item needs this link to ask whether a slide is running.
  if (auto* item = GetSceneObject()->GetComponentInChildren<CarouselScrollItem>(true)) item->SetCarousel(this);
  // A count below 0 means no pages.
  maxPageCount = std::max(maxPageCount, 0);
  _maxPageCount = maxPageCount;
  _currentPageIndex = firstPageIndex;
  if (engine::RectTransform* content = targetRectTransform.Get()) content->GetSceneObject()->SetActive(maxPageCount != 0);
  // A single page has nowhere to go, so the timer and the wrap are switched off in the settings
  // themselves.
  if (maxPageCount == 1) {
    isAuto = false;
    isLoop = false;
  }
  // With no pages the carousel still counts as initialized, but no page is reported, and
  // ManagePage refuses to turn while the count is 0.
  if (maxPageCount == 0) {
    isAuto = false;
    isLoop = false;
    SetShown(leftButton, false);
    SetShown(rightButton, false);
    SetShown(endButton, false);
    _isInitialize = true;
    return;
  }
  // A first page out of range moves to the nearest end: 7 with 3 pages becomes 2, and -1 becomes
  // 0.
  _currentPageIndex = std::clamp(_currentPageIndex, 0, std::max(_maxPageCount - 1, 0));
  WritePageCounter();
  if (ui::CarouselDotPageCounter* dots = carouselDotPageCounter.Get()) {
    dots->SetPage(_maxPageCount, _currentPageIndex);
    // One listener however often the carousel is rebuilt.
    _onChangeItem.Remove(_dotListener);
    // The listener holds a reference instead of the bare pointer, because the dot counter may go
    // away before the carousel does.
    _dotListener = _onChangeItem.Add([ref = engine::Ref<ui::CarouselDotPageCounter>(dots)](int page, engine::SceneObject* content) {
      if (ui::CarouselDotPageCounter* d = ref.Get()) d->OnChangeItem(page, content);
    });
  }
  // The first page is reported without a slide, so the owner must have its handler and its data
  // ready before it calls Construct.
  RaiseChangeItem();
  SetShown(leftButton, true);
  SetShown(rightButton, true);
  if (isLoop) {
    SetInteractable(leftButton, true);
    SetInteractable(rightButton, true);
  } else {
    UpdateButtonsAtEnds();
  }
  _isInitialize = true;
}

// Used only when the pages do not wrap. The right arrow gives way to the end button only if both
// exist; otherwise it stays visible and is just disabled on the last page.
void Carousel::UpdateButtonsAtEnds() {
  SetInteractable(leftButton, _currentPageIndex != 0);
  SetInteractable(rightButton, !IsLastPage());
  if (rightButton && endButton) {
    SetShown(rightButton, !IsLastPage());
    SetShown(endButton, IsLastPage());
  }
}

void Carousel::OnTapLeftButton() {
  if (_isMoving) return;
  StartRoutine(ManagePage(true, false));
}

void Carousel::OnTapRightButton() {
  if (_isMoving) return;
  StartRoutine(ManagePage(false, false));
}

void Carousel::JumpPage(int page) {
  if (page < 0 || page >= _maxPageCount || page == _currentPageIndex) return;
  // One step short on the near side, so that a single slide lands on the page.
  const bool back = page < _currentPageIndex;
  // From page 0 to 3 the index becomes 2 and the step right makes it 3; from page 3 to 0 it
  // becomes 1 and the step left makes it 0.
  _currentPageIndex = back ? page + 1 : page - 1;
  StartRoutine(ManagePage(back, false));
}

void Carousel::SetMaxPageCount(int count) {
  if (count < 1) return;
  // On page 4, a new count of 3 moves the index to 2.
  if (_currentPageIndex >= count) _currentPageIndex = count - 1;
  _maxPageCount = count;
  // Only the dots are told here; the text counter picks up the new count when a page is next
  // reported.
  if (ui::CarouselDotPageCounter* dots = carouselDotPageCounter.Get()) dots->SetMaxPageCount(count);
}

void Carousel::SetButtonActive(bool active) {
  if (!active) {
    SetShown(leftButton, false);
    SetShown(rightButton, false);
    SetShown(endButton, false);
    return;
  }
  // Showing goes by the current page, so an arrow that leads past an end stays hidden.
  SetShown(leftButton, _currentPageIndex != 0);
  SetShown(rightButton, !IsLastPage());
  if (rightButton && endButton) SetShown(endButton, IsLastPage());
}

// The one path for page turns. It runs as a routine across frames: checks, index step, slide out,
// report, slide in, end.
engine::Routine Carousel::ManagePage(bool isLeft, bool isFlick) {
  if (!_isInitialize || !_isEnable || _maxPageCount <= 0) co_return;
  // An interceptor that returns true cancels the turn before the index or the buttons change.
  if (ICarouselInterceptor* owner = interceptor(); owner && owner->CarouselInterceptor(isLeft)) co_return;
  // Stepped in 64 bits: the index is a settable property and may hold anything.
  const int64_t stepped = int64_t{_currentPageIndex} + (isLeft ? -1 : 1);
  const bool inside = stepped >= 0 && stepped < _maxPageCount;
  if (isLoop) {
    // With 5 pages, a step right from 4 gives 5 and wraps to 0; a step left from 0 gives -1 and
    // wraps to 4.
    _currentPageIndex = stepped >= _maxPageCount ? 0 : stepped < 0 ? _maxPageCount - 1 : static_cast<int32_t>(stepped);
  } else {
    // At an end the clamp leaves the index where it was; the buttons are brought up to date and
    // the turn stops without a slide or events.
    _currentPageIndex = static_cast<int32_t>(std::clamp<int64_t>(stepped, 0, _maxPageCount - 1));
    UpdateButtonsAtEnds();
    if (!inside) co_return;
  }
  if (isFlick)
    if (app::ISystemSoundPlayer* sound = app::ServiceSlot<app::ISystemSoundPlayer>::Get())
      sound->PlaySystemSE(SWIPE_SE, static_cast<int>(Sound::PlayerID::SE3), true);
  _onMoveStart.Invoke();
  _isMoving = true;
  _pageUnreported = true;
  // Notes a change stopped before its end (its host hidden); the frame's locals die with it.
  struct CutShortGuard {
    // A reference, because the carousel itself may be destroyed before the routine's frame is.
    engine::Ref<Carousel> carousel;
    bool finished = false;
    ~CutShortGuard() {
      if (Carousel* c = carousel.Get(); c && !finished) c->_moveCutShort = true;
    }
  } guard{engine::Ref<Carousel>(this)};
  const engine::RectTransform* content = targetRectTransform.Get();
  // Starts from where the content is now, not from rest, since a followed swipe may already have
  // pulled it aside.
  const engine::Vector2 current = content ? content->AnchoredPosition() : _defaultPostion;
  // The previous page leaves to the right and the next one comes in from the left, and the
  // other way round.
  const engine::Vector2 right = _dstinationPostion;
  // MovePage uses only x, so the sign of y has no effect on the slide.
  const engine::Vector2 left(-_dstinationPostion.x, -_dstinationPostion.y);
  co_await MovePage(current, isLeft ? right : left);
  // The page is reported while the content is out of view, so the refill is not seen.
  ReportPage();
  co_await MovePage(isLeft ? left : right, _defaultPostion);
  // Must be set before the frame ends, or the guard would mark a completed change as cut short.
  guard.finished = true;
  EndMove();
}

// The flag is cleared first, so that OnEnable does not report the same page again if the slide in
// is cut short.
void Carousel::ReportPage() {
  _pageUnreported = false;
  WritePageCounter();
  RaiseChangeItem();
}

// Shared by a full slide and one completed in OnEnable. The moving flag falls before the event, so
// a handler can turn the page again at once, and the timer then counts a whole interval from here.
void Carousel::EndMove() {
  _isMoving = false;
  _onMoveEnd.Invoke();
  _autoTimeCounter = 0;
}

void Carousel::OnEnable() {
  // Hiding the carousel stopped a slide half-way; finish that change now, or it would stay
  // moving for good (arrows dead, content off the view).
  if (!_moveCutShort) return;
  _moveCutShort = false;
  if (!_isMoving) return;
  // A change stopped during the slide in has already reported its page; only one stopped during
  // the slide out still owes it.
  if (_pageUnreported) ReportPage();
  SetContentX(_defaultPostion.x);
  EndMove();
}

// Blends x by the curve's value: from 0 to 500, a value of 0.5 gives 250. A curve of zero length
// skips the loop and lands at once.
engine::Routine Carousel::MovePage(engine::Vector2 from, engine::Vector2 to) {
  const float duration = BaseSystem::EngineExtensions::ExAnimationCurve::GetEndTime(moveAnimationCurve);
  float t = 0;
  while (t < duration) {
    SetContentX(from.x + (to.x - from.x) * moveAnimationCurve.Evaluate(t));
    t += engine::Time::DeltaTime();
    co_await engine::WaitForNextFrame{};
  }
  // The last step in the loop falls short of the end time, so the target is set exactly here.
  SetContentX(to.x);
}

void Carousel::SetContentX(float x) {
  engine::RectTransform* content = targetRectTransform.Get();
  if (!content) return;
  content->SetAnchoredPosition(engine::Vector2(x, content->AnchoredPosition().y));
}

void Carousel::WritePageCounter() {
  engine::Text* counter = pageCounter.Get();
  if (!counter) return;
  // Pages count from 0 but are shown from 1: index 0 of 5 reads "1/5" in the default format.
  const std::array<platform::text::FormatArg, 2> values{_currentPageIndex + 1, _maxPageCount};
  // The template's own text is the format; one that cannot be applied is shown as it stands.
  counter->SetText(platform::text::FormatOrUnchanged(_pageCounterFormat, values));
}

void Carousel::RaiseChangeItem() {
  engine::RectTransform* content = targetRectTransform.Get();
  // Without a content rectangle the event still goes out with a null object, so handlers must
  // allow for null.
  _onChangeItem.Invoke(_currentPageIndex, content ? content->GetSceneObject() : nullptr);
}

// --- frame --------------------------------------------------------------------------------------

void Carousel::Update() {
  if (!_isInitialize || !isAuto || _isDragging) return;
  if (_autoTimeCounter > autoIntervalTime) {
    // Left to right means the content leaves to the right, which is a step to the previous page.
    StartRoutine(ManagePage(autoDirection == Direction::LeftToRight, false));
    // Reset even when ManagePage refuses the turn, so a refusal is tried again after another
    // interval and not on every frame.
    _autoTimeCounter = 0;
  }
  _autoTimeCounter += engine::Time::DeltaTime();
}

void Carousel::LateUpdate() {
  // The spring would pull against a finger or a running slide, and without swipe following the
  // drag does not move the content.
  if (!_isInitialize || _isDragging || _isMoving || !IsFollowSwipe) return;
  engine::RectTransform* content = targetRectTransform.Get();
  if (!content) return;
  const float current = content->AnchoredPosition().x;
  const float rest = _defaultPostion.x;
  if (current == rest) return;
  // Critically damped smoothing from rest each frame (zero starting velocity).
  const float omega = 2.0F / kSpringSmoothTime;
  const float x = omega * engine::Time::DeltaTime();
  const float e = 1.0F / (1.0F + x + 0.48F * x * x + 0.235F * x * x * x);
  // At 60 frames a second x is 20 / 60 = 0.333 and the offset shrinks to about 0.956 of itself:
  // 100 units from rest become about 95.6 after one frame.
  SetContentX(rest + (current - rest) * (1.0F + x) * e);
}

// --- pointer ------------------------------------------------------------------------------------

bool Carousel::MapToView(const engine::PointerEventData& eventData, engine::Vector2& local) const {
  // Works in the view's local units, so drag distances compare directly with its width.
  return engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(ViewRect(), eventData.Position(),
                                                                          eventData.PressEventCamera(), local);
}

void Carousel::OnBeginDrag(engine::PointerEventData& eventData) {
  const engine::RectTransform* content = targetRectTransform.Get();
  // OnDrag adds the whole cursor travel to this start, so a drag that begins off the rest position
  // does not make the content jump.
  _startAnchoredPosition = content ? content->AnchoredPosition() : _defaultPostion;
  engine::Vector2 local;
  MapToView(eventData, local);
  _startLocalCursor = local;
  _preLocalCursor = local;
  _isDragging = true;
  _autoTimeCounter = 0;
}

void Carousel::OnDrag(engine::PointerEventData& eventData) {
  engine::Vector2 local;
  if (!MapToView(eventData, local)) return;
  if (IsFollowSwipe) {
    const float half = std::fabs(SizeOf(ViewRect()).x) * 0.5F;
    // The content follows the cursor by at most half the view either way: in a view 600 wide, a
    // pull of 350 from rest stops at 300.
    SetContentX(std::fmin(std::fmax(_startAnchoredPosition.x + (local.x - _startLocalCursor.x), -half), half));
  }
  _preLocalCursor = local;
}

void Carousel::OnEndDrag(engine::PointerEventData& eventData) {
  engine::Vector2 local;
  // A release outside the view turns no page.
  if (_isEnter && MapToView(eventData, local)) {
    const float dt = engine::Time::UnscaledDeltaTime();
    // Speed covers only the last step, from the latest OnDrag to the release, while the distance
    // below covers the whole drag.
    const float speedX = (local.x - _preLocalCursor.x) / dt;
    const float moved = local.x - _startLocalCursor.x;
    const float share = moved / SizeOf(ViewRect()).x;
    // Either test is enough: 200 units in a view of 600 is a share of 0.33, above 0.3. The
    // direction comes from the whole drag, so a net pull to the right goes to the previous page.
    if (std::fabs(speedX) > MOVE_SPEED || std::fabs(share) > MOVE_DISTANCE) StartRoutine(ManagePage(moved > 0, true));
  }
  // Whatever the release point, the drag is over: the automatic advance and the spring back
  // must not wait for another drag to end inside.
  _isDragging = false;
}

void Carousel::OnPointerEnter(engine::PointerEventData& /*eventData*/) { _isEnter = true; }

void Carousel::OnPointerExit(engine::PointerEventData& /*eventData*/) { _isEnter = false; }

ENGINE_REGISTER_TYPE(Carousel);
// Registered under their names so that events set up in the template can call them.
ENGINE_REGISTER_EVENT_METHOD(Carousel, OnTapLeftButton);
ENGINE_REGISTER_EVENT_METHOD(Carousel, OnTapRightButton);
ENGINE_REGISTER_EVENT_METHOD(Carousel, JumpPage);
ENGINE_REGISTER_EVENT_METHOD(Carousel, SetButtonActive);

}  // namespace OutGame
