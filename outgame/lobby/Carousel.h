#pragma once
#include <cstdint>
#include <string>

#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "engine/animation/AnimationCurve.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBehaviour.h"
#include "ui/CarouselDotPageCounter.h"

namespace OutGame {

class ICarouselInterceptor;

// Pages through items with one content rectangle: a page change slides the content out of the
// view, lets the owner refill it (onChangeItem) and slides it back in from the other side.
// Pages turn by the arrows, a swipe, a timer or a jump; the ends wrap or stop.
class Carousel : public engine::UIBehaviour,
                 public engine::IBeginDragHandler,
                 public engine::IDragHandler,
                 public engine::IEndDragHandler,
                 public engine::IPointerEnterHandler,
                 public engine::IPointerExitHandler {
 public:
  enum class Direction : int32_t { LeftToRight = 0, RightToLeft = 1 };
  using OnChangeItemEvent = engine::Event<int, engine::SceneObject*>;

  // A release faster than this (view units per second) or farther than this share of the
  // view's width turns the page.
  static constexpr float MOVE_SPEED = 80;
  static constexpr float MOVE_DISTANCE = 0.3F;
  static constexpr const char* SWIPE_SE = "SE_SYS_SM_BANNER";
  static constexpr const char* DEFAULT_PAGE_COUNTER_FORMAT = "{0}/{1}";

  // --- template ---------------------------------------------------------------------------
  engine::Ref<engine::RectTransform> targetRectTransform;
  engine::Ref<engine::Text> pageCounter;
  engine::Ref<ui::CarouselDotPageCounter> carouselDotPageCounter;
  engine::Ref<engine::Button> leftButton;
  engine::Ref<engine::Button> rightButton;
  // Takes the right arrow's place on the last page.
  engine::Ref<engine::Button> endButton;
  bool isAuto = false;
  float autoIntervalTime = 0;
  Direction autoDirection = Direction::RightToLeft;
  bool isLoop = false;
  bool IsFollowSwipe = false;
  // Progress 0 to 1; its last key's time is the length of one half of a page change.
  engine::AnimationCurve moveAnimationCurve;

  static void DescribeFields(auto& f) {
    f.Field("targetRectTransform", &Carousel::targetRectTransform);
    f.Field("pageCounter", &Carousel::pageCounter);
    f.Field("carouselDotPageCounter", &Carousel::carouselDotPageCounter);
    f.Field("leftButton", &Carousel::leftButton);
    f.Field("rightButton", &Carousel::rightButton);
    f.Field("endButton", &Carousel::endButton);
    f.Field("isAuto", &Carousel::isAuto);
    f.Field("autoIntervalTime", &Carousel::autoIntervalTime);
    f.Field("autoDirection", &Carousel::autoDirection);
    f.Field("isLoop", &Carousel::isLoop);
    f.Field("IsFollowSwipe", &Carousel::IsFollowSwipe);
    f.Field("moveAnimationCurve", &Carousel::moveAnimationCurve);
  }

  // --- events -----------------------------------------------------------------------------
  // The page index and the content's object, for the owner to fill the page.
  OnChangeItemEvent& onChangeItem() { return _onChangeItem; }
  engine::Event<>& OnMoveStart() { return _onMoveStart; }
  engine::Event<>& OnMoveEnd() { return _onMoveEnd; }

  // --- paging -----------------------------------------------------------------------------
  // Sets the carousel up for a page count and first page; may be called again to rebuild.
  void Construct(int maxPageCount, int firstPageIndex);
  // Ignored while a slide runs.
  void OnTapLeftButton();
  void OnTapRightButton();
  // One slide that lands on the page; ignored for the current page or one out of range.
  void JumpPage(int page);
  // Ignored below 1; a current page beyond the new count moves to the last, without a slide.
  void SetMaxPageCount(int count);
  void SetButtonActive(bool active);

  // --- state ------------------------------------------------------------------------------
  bool IsInitialize() const { return _isInitialize; }
  void SetIsInitialize(bool v) { _isInitialize = v; }
  bool IsDragging() const { return _isDragging; }
  void SetIsDragging(bool v) { _isDragging = v; }
  bool IsMoving() const { return _isMoving; }
  void SetIsMoving(bool v) { _isMoving = v; }
  // Off: every page change ends at once (owners switch it off while they rebuild).
  bool IsEnable() const { return _isEnable; }
  void SetIsEnable(bool v) { _isEnable = v; }
  int32_t MaxPageCount() const { return _maxPageCount; }
  void SetMaxPageCountValue(int32_t v) { _maxPageCount = v; }
  int32_t CurrentPageIndex() const { return _currentPageIndex; }
  void SetCurrentPageIndex(int32_t v) { _currentPageIndex = v; }
  bool IsDotPageCounterActive() const;
  void SetIsDotPageCounterActive(bool active);
  engine::RectTransform* ViewRect() const;
  engine::RectTransform* TargetRectTransform() const { return targetRectTransform.Get(); }
  ICarouselInterceptor* interceptor() const { return _interceptorOwner ? _interceptor : nullptr; }
  const std::string& pageCounterFormat() const { return _pageCounterFormat; }
  float autoTimeCounter() const { return _autoTimeCounter; }
  bool isEnter() const { return _isEnter; }
  const engine::Vector2& defaultPostion() const { return _defaultPostion; }
  const engine::Vector2& dstinationPostion() const { return _dstinationPostion; }

  // --- pointer ----------------------------------------------------------------------------
  void OnBeginDrag(engine::PointerEventData& eventData) override;
  void OnDrag(engine::PointerEventData& eventData) override;
  void OnEndDrag(engine::PointerEventData& eventData) override;
  void OnPointerEnter(engine::PointerEventData& eventData) override;
  void OnPointerExit(engine::PointerEventData& eventData) override;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void LateUpdate() override;
  void OnEnable() override;

 private:
  engine::Routine ManagePage(bool isLeft, bool isFlick);
  engine::Routine MovePage(engine::Vector2 from, engine::Vector2 to);
  bool MapToView(const engine::PointerEventData& eventData, engine::Vector2& local) const;
  void SetContentX(float x);
  void ReportPage();
  void EndMove();
  void WritePageCounter();
  void RaiseChangeItem();
  // Interactable arrows by the ends, and the right arrow or the end button by the last page.
  void UpdateButtonsAtEnds();
  bool IsLastPage() const { return _currentPageIndex == _maxPageCount - 1; }

  OnChangeItemEvent _onChangeItem;
  engine::Event<> _onMoveStart;
  engine::Event<> _onMoveEnd;
  OnChangeItemEvent::Token _dotListener = 0;

  ICarouselInterceptor* _interceptor = nullptr;
  engine::Ref<engine::Object> _interceptorOwner;
  mutable engine::Ref<engine::RectTransform> _viewRect;
  bool _isInitialize = false;
  bool _isDragging = false;
  bool _isMoving = false;
  bool _isEnable = true;
  int32_t _maxPageCount = 0;
  int32_t _currentPageIndex = 0;
  engine::Vector2 _defaultPostion;
  engine::Vector2 _dstinationPostion;
  engine::Vector2 _startLocalCursor;
  engine::Vector2 _preLocalCursor;
  engine::Vector2 _startAnchoredPosition;
  std::string _pageCounterFormat = DEFAULT_PAGE_COUNTER_FORMAT;
  float _autoTimeCounter = 0;
  bool _isEnter = false;
  // A change has started and its page has not been reported yet.
  bool _pageUnreported = false;
  // A change was stopped before its end.
  bool _moveCutShort = false;
};

}  // namespace OutGame
