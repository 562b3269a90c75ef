/*
 * Shows a long list with a small pool of line groups placed under a moving content object.
 * Initialize builds the pool, binds the scroll area and creates the two managers; the content
 * setters then load lines into the display manager and end in Refresh, which sizes and places the
 * content. After that, content movement reaches ChangeScrollPosition, and the display manager
 * reports lines entering or leaving, which locks or releases pooled groups and raises RefreshItem.
 * Once set up, Update picks one check a frame by mStatus: whether an animated scroll has ended, or
 * whether to snap.
 */
#include "ui/library/KpScroll.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "engine/Templates.h"
#include "engine/input/Input.h"
#include "engine/ui/EventMethods.h"
#include "engine/ui/RectTransform.h"
#include "ui/library/SceneObjectExtensions.h"

namespace Kp {

namespace {

// The primary pointer: the first touch, else the left mouse button.
bool PrimaryPointer(bool iJustPressed, engine::Vector2& oPosition) {
  // A touch takes precedence over the mouse. The position is written even when the result is
  // false, so callers must test the result before using it.
  if (engine::Input::TouchCount() > 0) {
    const engine::Touch touch = engine::Input::GetTouch(0);
    oPosition = touch.position;
    // A press counts only in the frame the touch began; otherwise a touch counts as held until it
    // ends or is cancelled.
    if (iJustPressed) return touch.phase == engine::TouchPhase::Began;
    return touch.phase != engine::TouchPhase::Ended && touch.phase != engine::TouchPhase::Canceled;
  }
  const engine::Vector3 mouse = engine::Input::MousePosition();
  oPosition = engine::Vector2(mouse.x, mouse.y);
  return iJustPressed ? engine::Input::GetMouseButtonDown(0) : engine::Input::GetMouseButton(0);
}

// Drops the fraction and limits the result to two thousand million either way, because casting an
// out-of-range float to int is undefined.
int WholePart(float value) {
  // The negated comparison also catches NaN, which then fails the test below zero and gives 0.
  if (!(value > -2.0e9F)) return value < 0 ? -2000000000 : 0;
  if (value >= 2.0e9F) return 2000000000;
  return static_cast<int>(value);
}

}  // namespace

// --- set-up -------------------------------------------------------------------------------------

engine::Routine KpScroll::Initialize() {
  mCheckTouchFilter = VyGUI(GetSceneObject(), "TouchFilter");
  if (mCheckTouchFilter.IsValid()) mCheckTouchFilter.SetActive(false);
  // With the display manager set aside, content calls made during the wait below only store the
  // item count.
  if (mDisplayManager) mRetiredDisplayManagers.push_back(std::move(mDisplayManager));
  // The pool must exist before SetDisplayItemVal runs, since building it sets mDefaultSize, the
  // length given to each line.
  ResetItems();
  co_await engine::WaitForNextFrame{};

  GetSceneObject()->SetActive(true);
  mScrollGroup = VyGUI(GetSceneObject(), "ScrollGroup");
  engine::ScrollRect* scroll =
      mScrollGroup.IsValid() ? mScrollGroup.GetSceneObject()->GetComponent<engine::ScrollRect>() : nullptr;
  if (!scroll) co_return;
  // From here IsInitialized is true. If the scroll area was not found, the routine has already
  // ended and the list stays uninitialized, so content calls keep only the count.
  mScroll = scroll;
  scroll->SetVertical(IsVertical());
  scroll->SetHorizontal(!IsVertical());
  // A looping list has no ends, so the scroll area must not pull the content back to its bounds.
  if (ScrollLoop) scroll->SetMovementType(engine::ScrollRect::MovementType::Unrestricted);
  if (engine::Scrollbar* bar = ScrollBar.Get()) {
    if (IsVertical())
      scroll->SetVerticalScrollbar(bar);
    else
      scroll->SetHorizontalScrollbar(bar);
    mScrollBarGroup = VyGUI(bar->GetSceneObject());
  }
  mItemGroup = mScrollGroup.GetGUI("ItemGroup");
  // The managers come before the content call, which would otherwise return after storing the
  // count.
  CreateManagers();
  SetDisplayItemVal(ScrollItemVal, 0);
  const float adhesion = GetNearAdhesionPosition();
  if (adhesion > 0) {
    SetPosition(adhesion);
    // Recording the snapped position as the resting one keeps CheckAdhesion from taking this
    // initial placement for a scroll by the user.
    mMemoryPosition = adhesion;
  }
}

// Moves the managers to the retired lists instead of deleting them, because a RefreshItem handler
// can get here while the display manager is still on the call stack.
void KpScroll::RetireManagers() {
  if (mDisplayManager) mRetiredDisplayManagers.push_back(std::move(mDisplayManager));
  if (mItemGroupManager) mRetiredGroupManagers.push_back(std::move(mItemGroupManager));
}

void KpScroll::CreateManagers() {
  RetireManagers();
  mDisplayManager = std::make_unique<KpScrollItemDisplayManager>();
  // The callbacks hold a plain pointer to this scroll, which owns the manager, and route its
  // reports to the two handlers that lock and release groups.
  mDisplayManager->Initialize(
      [this](int iDisplayID, int iItemIndex, int iPageIndex, float iPosition, float iSize) {
        _DisplayInItem(iDisplayID, iItemIndex, iPageIndex, iPosition, iSize);
      },
      [this](int iDisplayID) { _DisplayOutItem(iDisplayID); });
  // Loop padding is the gap along the scroll axis, the same value SetDisplayItemVal puts between
  // lines.
  mDisplayManager->SetLoopPadding(IsVertical() ? Padding.y : Padding.x);
  mItemGroupManager = std::make_unique<KpScrollItemGroupManager>();
  mItemGroupManager->Initialize(mItemGroup.GetSceneObject());
}

// Rebuilds the pool from the new template, then replaces both managers, as the old ones refer to
// the former groups. It loads no lines itself; a call to SetDisplayItemVal or SetDisplayItem does
// that.
void KpScroll::ChangeScrollItemTemplate(engine::SceneObject* iTemplate) {
  ScrollItemTemplate = iTemplate;
  ResetItems();
  if (IsInitialized()) CreateManagers();
}

// Counts the items that fit in a length. Since n items have only n - 1 gaps, one padding is added
// to the length before dividing by item plus padding. For a display of 500, items of 100 and
// padding of 10, 510 / 110 gives 4 with a remainder of 70, so the result is 5 when the remainder
// counts and 4 when it does not.
int KpScroll::_CalcNeedItemVal(float iDisplaySize, float iItemSize, float iPadding, bool iRemainPlusFlg) const {
  const int64_t total = static_cast<int64_t>(WholePart(iDisplaySize)) + WholePart(iPadding);
  const int64_t step = WholePart(iItemSize + iPadding);
  // Lines under one unit long cannot be counted; the pool then holds only its spare groups.
  if (step <= 0) return 0;
  int64_t count = total / step;
  if (iRemainPlusFlg && total % step != 0) ++count;
  return static_cast<int>(std::clamp<int64_t>(count, -2000000000, 2000000000));
}

// The working record lives only for this call. The temporary group template is destroyed at once
// even when BuildPool gives up halfway, so it never stays in the scene.
void KpScroll::ResetItems() {
  mCreateItemImpl = std::make_unique<CreateItemImpl>();
  BuildPool(*mCreateItemImpl);
  if (engine::SceneObject* empty = mCreateItemImpl->mEmptyObject.Get()) engine::DestroyImmediate(empty);
  mCreateItemImpl.reset();
}

// Works in four steps and returns false as soon as a needed object is missing. A failure in the
// first check leaves the old pool untouched; a later one can leave a partly built pool and the
// former mDefaultSize.
bool KpScroll::BuildPool(CreateItemImpl& impl) {
  // 1. Prepare.
  impl.mItemTemplate = VyGUI(ScrollItemTemplate.Get());
  impl.mKpScroll = VyGUI(GetSceneObject());
  impl.mItemGroup = impl.mKpScroll.GetGUI("ScrollGroup/ItemGroup");
  if (!impl.mItemTemplate.IsValid() || !impl.mKpScroll.IsValid() || !impl.mItemGroup.IsValid()) return false;

  engine::SceneObject* empty = engine::SceneObject::CreateTemplate("Group");
  impl.mEmptyObject = empty;
  auto* groupRect = empty->AddComponent<engine::RectTransform>();
  groupRect->SetPivot(impl.mKpScroll.GetPivot());

  const engine::Vector2 itemSize = impl.mItemTemplate.GetSize();
  const engine::Vector2 rootSize = impl.mKpScroll.GetSize();
  const CreateItemImpl::DirectionInfo horizontal{itemSize.x, rootSize.x, Padding.x, 0};
  const CreateItemImpl::DirectionInfo vertical{itemSize.y, rootSize.y, Padding.y, 0};
  const bool isVertical = IsVertical();
  // From here on the code speaks of a scroll axis and a cross axis, so the counting below serves
  // both directions.
  impl.mScrollDirectionInfo = isVertical ? vertical : horizontal;
  impl.mNonScrollDirectionInfo = isVertical ? horizontal : vertical;
  // Rows hang from the top edge and stretch across the width. Local y grows upwards, so each
  // further row gets a lower y, while items within a row step to the right.
  if (isVertical) {
    groupRect->SetAnchorMin(engine::Vector2(0, 1));
    groupRect->SetAnchorMax(engine::Vector2(1, 1));
    groupRect->SetSizeDelta(engine::Vector2(0, itemSize.y));
    groupRect->SetAnchoredPosition(engine::Vector2(0, groupRect->AnchoredPosition().y));
    impl.mGroupPadding = engine::Vector2(0, -(itemSize.y + Padding.y));
    impl.mGroupBeginPos = engine::Vector2(0, -HeaderMargin);
    impl.mItemPadding = engine::Vector2(itemSize.x + Padding.x, 0);
  } else {
    // Columns stand at the left edge and stretch over the height; they step to the right, and the
    // items within them step downwards.
    groupRect->SetAnchorMin(engine::Vector2(0, 0));
    groupRect->SetAnchorMax(engine::Vector2(0, 1));
    groupRect->SetSizeDelta(engine::Vector2(itemSize.x, 0));
    groupRect->SetAnchoredPosition(engine::Vector2(groupRect->AnchoredPosition().x, 0));
    impl.mGroupPadding = engine::Vector2(itemSize.x + Padding.x, 0);
    impl.mGroupBeginPos = engine::Vector2(HeaderMargin, 0);
    impl.mItemPadding = engine::Vector2(0, -(itemSize.y + Padding.y));
  }

  CreateItemImpl::DirectionInfo& scrollInfo = impl.mScrollDirectionInfo;
  CreateItemImpl::DirectionInfo& crossInfo = impl.mNonScrollDirectionInfo;
  // Two groups beyond the visible count are spares, for lines partly in view at the edges while
  // scrolling. The example of 5 visible lines thus yields 7 groups.
  scrollInfo.mItemVal = _CalcNeedItemVal(scrollInfo.mDisplaySize, scrollInfo.mItemSize, scrollInfo.mPadding, true) + 2;
  // A negative setting would make no sense as a loop bound, so it becomes zero items per line.
  crossInfo.mItemVal = std::max(FixedDirectionItemVal, 0);
  impl.mItemBeginPos = engine::Vector2::zero;
  if (FixedDirectionItemAuto) {
    // The remainder is not counted here, because an item that only partly fits across the line
    // must be left out.
    crossInfo.mItemVal = std::min(
        _CalcNeedItemVal(crossInfo.mDisplaySize, crossInfo.mItemSize, crossInfo.mPadding, false), FixedDirectionItemMax);
    // The computed count is written back to the setting, since SetDisplayItemVal and
    // _DisplayInItem use it to convert between lines and items.
    FixedDirectionItemVal = crossInfo.mItemVal;
    if (FixedDirectionRemainSpace != FixedDirectionRemainSpaceKind::DistributeNone) {
      const int k = crossInfo.mItemVal;
      // The space left across the line after k items and k - 1 gaps. With a display of 400, items
      // of 100 and padding of 20, k is 3 and the rest is 60.
      const float rest = crossInfo.mDisplaySize - static_cast<float>(k) * crossInfo.mItemSize -
                         static_cast<float>(k - 1) * crossInfo.mPadding;
      float offset = 0;
      float gap = 0;
      // Half the rest goes before the first item, 30 in the example. A single item has no gaps to
      // widen, so it is centred this way in the other modes too, which also avoids dividing by
      // zero below.
      if (FixedDirectionRemainSpace == FixedDirectionRemainSpaceKind::DistributeEdge || k <= 1) {
        offset = rest / 2;
      } else if (FixedDirectionRemainSpace == FixedDirectionRemainSpaceKind::DistributePadding) {
        // The outer items touch the edges and each gap grows equally, by 60 / 2 = 30 in the
        // example.
        gap = rest == 0 ? 0 : rest / static_cast<float>(k - 1);
      } else {
        // The rest is split into k + 1 equal shares, one at each edge and one added to each gap:
        // 60 / 4 = 15 in the example.
        offset = rest / static_cast<float>(k + 1);
        gap = (rest - 2 * offset) / static_cast<float>(k - 1);
      }
      if (isVertical) {
        impl.mItemBeginPos.x = offset;
        impl.mItemPadding.x += gap;
      } else {
        // The signs are reversed because items in a column run towards lower y.
        impl.mItemBeginPos.y = -offset;
        impl.mItemPadding.y -= gap;
      }
    }
  }

  // 2. Delete the old pool.
  engine::SceneObject* content = impl.mItemGroup.GetSceneObject();
  for (engine::SceneObject* child : Extensions::SceneObject::GetChildren(content, false, true)) {
    // Old groups leave the content before they are destroyed, so that the lookup by name in step 4
    // cannot meet a former Group0.
    child->GetTransform()->SetParent(nullptr, false);
    engine::Destroy(child);
  }

  // 3. Create the pool.
  impl.mItemGroup.SetPivot(impl.mKpScroll.GetPivot());
  impl.mItemGroup.SetPosition(0, 0);
  // The content starts at the size of the root; Refresh later sets its real length along the
  // scroll axis.
  impl.mItemGroup.SetSize(rootSize);
  for (int group = 0; group < scrollInfo.mItemVal; ++group) {
    engine::SceneObject* groupObject = engine::Instantiate(empty, content->GetTransform(), false);
    if (!groupObject) return false;
    groupObject->SetName("Group" + std::to_string(group));
    VyGUI groupGUI(groupObject);
    groupGUI.SetPosition(impl.mGroupBeginPos + impl.mGroupPadding * static_cast<float>(group));
    for (int item = 0; item < crossInfo.mItemVal; ++item) {
      engine::SceneObject* itemObject =
          engine::Instantiate(impl.mItemTemplate.GetSceneObject(), groupObject->GetTransform(), false);
      if (!itemObject) return false;
      itemObject->SetName("Item" + std::to_string(group) + "_" + std::to_string(item));
      VyGUI itemGUI(itemObject);
      itemGUI.SetPosition(impl.mItemBeginPos + impl.mItemPadding * static_cast<float>(item));
      // Slots start hidden and are activated by _DisplayInItem once they have a data item to show.
      itemGUI.SetActive(false);
    }
  }

  // 4. Remember the line length.
  VyGUI first = impl.mKpScroll.GetGUI("ScrollGroup/ItemGroup/Group0/Item0_0");
  // This also ends the build with false when there are no items per line, as Item0_0 then does not
  // exist.
  if (!first.IsValid()) return false;
  mDefaultSize = isVertical ? first.GetHeight() : first.GetWidth();
  return true;
}

// --- content ------------------------------------------------------------------------------------

void KpScroll::SetDisplayItemVal(int iItemVal, float iPosition) {
  if (!IsInitialized() || !mDisplayManager) {
    ScrollItemVal = iItemVal;
    return;
  }
  // Only a scroll that a touch may cancel is stopped here; one with a negative status runs on.
  CancelCancellableAnimation();
  StopScroll();
  KpScrollItemVirtualManager& lines = *mDisplayManager->GetScrollItemVirtualManager();
  lines.ClearItem();
  // A line needs at least one item; without one there are no lines.
  const int64_t perLine = FixedDirectionItemVal;
  // Rounds up so that a partly filled last line is counted: 10 items at 3 per line give (10 + 2) /
  // 3 = 4 lines. The sum is done in 64 bits, so a huge item count cannot overflow.
  const int64_t lineCount = perLine > 0 && iItemVal > 0 ? (iItemVal + perLine - 1) / perLine : 0;
  const float padding = IsVertical() ? Padding.y : Padding.x;
  for (int64_t line = 0; line < lineCount; ++line) lines.AddItem(mDefaultSize, padding);
  // Moves the lines past the header, matching the header length that Refresh adds to the content.
  if (HeaderMargin > 0) lines.DisplaceOffset(HeaderMargin);
  // The count must be stored before Refresh, whose reports reach _DisplayInItem, where it decides
  // which slots are active.
  ScrollItemVal = iItemVal;
  mCurrentPosition = iPosition;
  Refresh();
}

void KpScroll::SetDisplayItem(const std::vector<float>& iItemSizeList, float iPosition) {
  std::vector<KpScrollItemVirtualManager::VirtualItemInfo> records;
  records.reserve(iItemSizeList.size());
  const float padding = IsVertical() ? Padding.y : Padding.x;
  // Each record holds a line's start and end. Sizes 100 and 50 with padding 10 become 0 to 100 and
  // 110 to 160.
  float begin = 0;
  for (float size : iItemSizeList) {
    records.push_back({begin, begin + size});
    begin = begin + size + padding;
  }
  SetDisplayItem(std::move(records), iPosition);
}

void KpScroll::SetDisplayItem(std::vector<KpScrollItemVirtualManager::VirtualItemInfo> iItemInfoList,
                              float iPosition) {
  if (!IsInitialized() || !mDisplayManager) {
    ScrollItemVal = static_cast<int>(iItemInfoList.size());
    return;
  }
  CancelCancellableAnimation();
  KpScrollItemVirtualManager& lines = *mDisplayManager->GetScrollItemVirtualManager();
  // The count is taken first because the list is moved away on the next line.
  const int count = static_cast<int>(iItemInfoList.size());
  lines.SetItemList(std::move(iItemInfoList));
  if (HeaderMargin > 0) lines.DisplaceOffset(HeaderMargin);
  ScrollItemVal = count;
  mCurrentPosition = iPosition;
  Refresh();
}

// Recomputes everything that depends on the lines. The field size is set and both managers are
// reset before Update, so that lines are reported afresh and can lock groups from a cleared state.
void KpScroll::Refresh() {
  if (!IsInitialized() || !mDisplayManager || !mItemGroupManager) return;
  KpScrollItemVirtualManager& lines = *mDisplayManager->GetScrollItemVirtualManager();
  lines.Refresh();
  const float contentLength = HeaderMargin + FooterMargin + lines.GetItemFieldSize();
  const float field = IsVertical() ? mScrollGroup.GetHeight() : mScrollGroup.GetWidth();
  if (IsVertical())
    mItemGroup.SetHeight(contentLength);
  else
    mItemGroup.SetWidth(contentLength);
  mDisplayManager->SetDisplayFieldSize(field);
  mDisplayManager->Reset();
  mItemGroupManager->Reset();
  // The furthest position puts the content's end at the field's end: a content of 1000 in a field
  // of 400 gives 600. Content shorter than the field gives 0, which hides the scrollbar handle
  // below and turns snapping off.
  mMaxScrollPosition = std::max(contentLength - field, 0.0F);
  mCurrentPosition = std::clamp(mCurrentPosition, 0.0F, mMaxScrollPosition);
  MoveContent(mCurrentPosition);
  mDisplayManager->Update(mCurrentPosition, ScrollLoop);
  ShowScrollBarHandle(mMaxScrollPosition > 0);
}

void KpScroll::ShowScrollBarHandle(bool iShow) {
  engine::Scrollbar* bar = ScrollBar.Get();
  if (!bar) return;
  if (engine::RectTransform* handle = bar->HandleRect()) {
    engine::SceneObject* handleObject = handle->GetSceneObject();
    if (handleObject->ActiveSelf() != iShow) handleObject->SetActive(iShow);
  }
}

// --- position -----------------------------------------------------------------------------------

void KpScroll::MoveContent(float iPosition) {
  if (!mItemGroup.IsValid()) return;
  // Scrolling forward raises vertical content but shifts horizontal content to the left, hence the
  // minus. ChangeScrollPosition applies the inverse.
  if (IsVertical())
    mItemGroup.SetPositionY(iPosition);
  else
    mItemGroup.SetPositionX(-iPosition);
}

// Jumps without limiting the value; callers that need a bound pass it through ClampUnlessLooping
// first. Before initialization the position is only stored.
void KpScroll::SetPosition(float iPosition) {
  CancelCancellableAnimation();
  mCurrentPosition = iPosition;
  if (!IsInitialized()) return;
  MoveContent(iPosition);
  if (mDisplayManager) mDisplayManager->Update(iPosition, ScrollLoop);
}

float KpScroll::ClampUnlessLooping(float iPosition) const {
  return ScrollLoop ? iPosition : std::clamp(iPosition, 0.0F, mMaxScrollPosition);
}

void KpScroll::SetFittingPosition(int iLineIndex, float iItemPivot, float iFieldPivot) {
  if (!mDisplayManager) return;
  const float position =
      mDisplayManager->GetFittingPosition(iLineIndex, iItemPivot, iFieldPivot, mCurrentPosition, ScrollLoop);
  SetPosition(ClampUnlessLooping(position));
}

float KpScroll::GetScrollDisplayAreaPosition(int iLineIndex) const {
  if (!mDisplayManager) return -1;
  // Here top is the position that lines up the starts of line and field, and bottom the one that
  // lines up their ends. With top 500 and bottom 200, a current position of 550 returns 500, 0
  // returns 200, and 300 returns -1 because the line is already in view.
  const float top = mDisplayManager->GetFittingPosition(iLineIndex, 0, 0, mCurrentPosition, ScrollLoop);
  const float bottom = mDisplayManager->GetFittingPosition(iLineIndex, 1, 1, mCurrentPosition, ScrollLoop);
  if (top < mCurrentPosition) return top;
  if (bottom > mCurrentPosition) return bottom;
  return -1;
}

// Asks the display manager for the line closest to each snap point and keeps the smallest
// distance. The length is signed, so adding it to the current position gives the target. The line
// stays -1 when nothing was found.
void KpScroll::NearestAdhesion(float& oLength, int& oLineIndex, int& oPageIndex) const {
  oLength = std::numeric_limits<float>::max();
  oLineIndex = -1;
  oPageIndex = -1;
  if (!mDisplayManager) return;
  for (const AdhesionLine& adhesion : AdhesionLineList) {
    int line = -1;
    int page = -1;
    float length = 0;
    mDisplayManager->GetNearItemIndex(line, page, length, adhesion.ItemPivot, adhesion.Position, mCurrentPosition,
                                      ScrollLoop);
    oPageIndex = page;
    // The comparison is strict, so on a tie the earlier snap point in the list wins.
    if (std::fabs(length) < std::fabs(oLength)) {
      oLength = length;
      oLineIndex = line;
    }
  }
}

float KpScroll::GetNearAdhesionPosition() const {
  if (AdhesionLineList.empty() || ScrollItemVal <= 0) return -1;
  float length = 0;
  int line = -1;
  int page = -1;
  NearestAdhesion(length, line, page);
  if (line == -1 || std::fabs(length) <= 0.5F) return -1;
  return ClampUnlessLooping(mCurrentPosition + length);
}

// Reads the position back from the content after the scroll area has moved it, then lets the
// display manager swap lines. It never moves the content itself, so it cannot fight with a drag.
void KpScroll::ChangeScrollPosition() {
  if (!IsInitialized() || !mItemGroup.IsValid() || !mDisplayManager) return;
  mCurrentPosition = IsVertical() ? mItemGroup.GetPositionY() : -mItemGroup.GetPositionX();
  mDisplayManager->Update(mCurrentPosition, ScrollLoop);
}

// --- animated scrolling -------------------------------------------------------------------------

bool KpScroll::StartScrollAnimation(float iPosition, float iTime, bool iTouchCancelFlg,
                                    Easing::EasingTypeKind iEasingTypeKind,
                                    Easing::EasingInOutTypeKind iEasingInOutTypeKind) {
  // One animated scroll runs at a time; a new request is refused until mStatus returns to 0.
  if (mStatus != 0 || !mItemGroup.IsValid()) return false;
  VyGUI::VyGUIAnimationInfo info(iTime, 0);
  info.mEasingTypeKind = iEasingTypeKind;
  info.mEasingInOutTypeKind = iEasingInOutTypeKind;
  if (IsVertical())
    mItemGroup.AnimMoveToY(iPosition, info);
  else
    mItemGroup.AnimMoveToX(-iPosition, info);
  // Ends any leftover scroll velocity, which would otherwise move the content against the
  // animation.
  StopScroll();
  if (iTouchCancelFlg) {
    mStatus = 2;
  } else {
    // A scroll that touches may not cancel shows the touch filter, and the negative status makes
    // CancelAnimation leave the movement running.
    if (mCheckTouchFilter.IsValid()) mCheckTouchFilter.SetActive(true);
    mStatus = -2;
  }
  return true;
}

bool KpScroll::ScrollFromSpeed(float iPosition, float iSpeed, float iLimitTime, bool iTouchCancelFlg,
                               Easing::EasingTypeKind iEasingTypeKind,
                               Easing::EasingInOutTypeKind iEasingInOutTypeKind) {
  // Written as a negation so that a NaN speed is refused together with zero and negative ones.
  if (!IsInitialized() || !(iSpeed > 0)) return false;
  const float target = ClampUnlessLooping(iPosition);
  // A limit of 0 means jump at once. The distance is then 0 and so is the time, but an animation
  // is still started so that Update reports its end like any other.
  if (iLimitTime == 0) SetPosition(target);
  float time = std::fabs(target - mCurrentPosition) / iSpeed;
  // A positive limit caps the duration and a negative one means no cap. A distance of 600 at speed
  // 300 takes 2 seconds, or 0.5 with a limit of 0.5.
  if (iLimitTime > 0 && iLimitTime < time) time = iLimitTime;
  return StartScrollAnimation(target, time, iTouchCancelFlg, iEasingTypeKind, iEasingInOutTypeKind);
}

bool KpScroll::ScrollFromTime(float iPosition, float iTime, bool iTouchCancelFlg,
                              Easing::EasingTypeKind iEasingTypeKind,
                              Easing::EasingInOutTypeKind iEasingInOutTypeKind) {
  if (!IsInitialized()) return false;
  const float target = ClampUnlessLooping(iPosition);
  // Without a positive time the list jumps first, and the animation that follows has no distance
  // left to cover.
  if (iTime <= 0) SetPosition(target);
  return StartScrollAnimation(target, iTime, iTouchCancelFlg, iEasingTypeKind, iEasingInOutTypeKind);
}

void KpScroll::PlayAnimationScrollFromSpeed(float iPosition, float iSpeed, bool iTouchCancelFlg,
                                            Easing::EasingTypeKind iEasingTypeKind,
                                            Easing::EasingInOutTypeKind iEasingInOutTypeKind) {
  ScrollFromSpeed(iPosition, iSpeed, -1, iTouchCancelFlg, iEasingTypeKind, iEasingInOutTypeKind);
}

void KpScroll::PlayAnimationScrollFromSpeed(float iPosition, float iSpeed, float iLimitTime, bool iTouchCancelFlg,
                                            Easing::EasingTypeKind iEasingTypeKind,
                                            Easing::EasingInOutTypeKind iEasingInOutTypeKind) {
  ScrollFromSpeed(iPosition, iSpeed, iLimitTime, iTouchCancelFlg, iEasingTypeKind, iEasingInOutTypeKind);
}

void KpScroll::PlayAnimationScrollFromTime(float iPosition, float iTime, bool iTouchCancelFlg,
                                           Easing::EasingTypeKind iEasingTypeKind,
                                           Easing::EasingInOutTypeKind iEasingInOutTypeKind) {
  ScrollFromTime(iPosition, iTime, iTouchCancelFlg, iEasingTypeKind, iEasingInOutTypeKind);
}

void KpScroll::CancelCancellableAnimation() {
  if (mStatus > 0) CancelAnimation();
}

void KpScroll::CancelAnimation() {
  if (mStatus > 0) {
    // The status is cleared without raising a finish event; those come only from scrolls that
    // reach their end.
    mStatus = 0;
    if (mItemGroup.IsValid()) mItemGroup.DeleteAllAnimation();
    StopScroll();
  }
  if (mCheckTouchFilter.IsValid()) mCheckTouchFilter.SetActive(false);
}

void KpScroll::StopScroll() {
  if (engine::ScrollRect* scroll = mScroll.Get()) scroll->StopMovement();
}

// Turns user scrolling on or off and shows the handle to match. The next Refresh sets the handle
// again from the scrollable length.
void KpScroll::SetValidScroll(bool iValidFlg) {
  if (engine::ScrollRect* scroll = mScroll.Get()) scroll->SetEnabled(iValidFlg);
  ShowScrollBarHandle(iValidFlg);
}

// --- each frame ---------------------------------------------------------------------------------

void KpScroll::Update() {
  // No display manager is reporting at this point in the frame, so the retired ones can be
  // deleted. This comes before the initialization check because Initialize can retire a manager
  // too.
  mRetiredDisplayManagers.clear();
  mRetiredGroupManagers.clear();
  if (!IsInitialized()) return;
  if (mStatus != 0)
    CheckAnimationEnd();
  else
    CheckAdhesion();
}

void KpScroll::CheckAnimationEnd() {
  if (mItemGroup.IsValid() && mItemGroup.IsAnimation()) {
    engine::Vector2 pointer;
    // While the animation runs, a new press on the list or its scrollbar stops it, provided the
    // status is positive.
    if (mStatus > 0 && PrimaryPointer(true, pointer) && IsCollideScrollArea(pointer.x, pointer.y)) CancelAnimation();
    return;
  }
  // Status 1 or -1 marks a snap and raises FinishAdhesion; 2 or -2 marks a requested scroll and
  // raises FinishAnimation.
  if (mStatus == 1 || mStatus == -1) {
    const int line = mAdhesionIndex;
    mAdhesionIndex = -1;
    FinishAdhesion.Invoke(line, mAdhesionPageIndex, this);
  } else {
    FinishAnimation.Invoke(false, this);
  }
  if (mCheckTouchFilter.IsValid()) mCheckTouchFilter.SetActive(false);
  mStatus = 0;
  // The end position becomes the resting one, so CheckAdhesion stays idle until the list moves
  // again.
  mMemoryPosition = mCurrentPosition;
}

void KpScroll::CheckAdhesion() {
  if (AdhesionLineList.empty() || !(mMaxScrollPosition > 0)) return;
  engine::Vector2 pointer;
  // No snapping while the pointer is held on the list, as that would pull it out from under the
  // finger.
  if (PrimaryPointer(false, pointer) && IsCollideScrollArea(pointer.x, pointer.y)) return;
  // The flag remembers that the list has moved, so the check continues in later frames until the
  // movement is slow enough.
  if (!mCheckAdhesionFlg) {
    if (mCurrentPosition == mMemoryPosition) return;
    mCheckAdhesionFlg = true;
  }
  // The pointer is not tested because Update calls this only when IsInitialized holds, which means
  // mScroll is set.
  const engine::ScrollRect* scroll = mScroll.Get();
  const float velocity = IsVertical() ? scroll->Velocity().y : scroll->Velocity().x;
  // Faster movement is left to coast; snapping takes over once the speed is 60 or less.
  if (std::fabs(velocity) > 60) return;
  SetupAdhesion(velocity);
}

void KpScroll::SetupAdhesion(float iVelocity) {
  float length = 0;
  int line = -1;
  int page = -1;
  NearestAdhesion(length, line, page);
  if (line == -1) return;
  if (std::fabs(length) > 0.5F) {
    const float target = ClampUnlessLooping(mCurrentPosition + length);
    // At the end of the range the clamp can cancel the move: at position 600 of 600 with a length
    // of 50, the target is still 600 and no scroll starts.
    if (target != mCurrentPosition) {
      // Horizontal content moves against the position, so its velocity is negated to compare its
      // direction with the length.
      const float velocity = IsVertical() ? iVelocity : -iVelocity;
      const bool sameWay = velocity != 0 && (velocity > 0) == (length > 0);
      // If the list already coasts towards the snap, it continues at that speed for at most 0.5
      // seconds: a length of 20 at speed 50 takes 0.4. Otherwise it eases there in a fixed 0.5
      // seconds.
      const bool started =
          sameWay ? ScrollFromSpeed(target, std::fabs(velocity), 0.5F, true, Easing::EasingTypeKind::EASING_TYPE_LINEAR,
                                    Easing::EasingInOutTypeKind::EASING_INOUT_TYPE_IN)
                  : ScrollFromTime(target, 0.5F, true, Easing::EasingTypeKind::EASING_TYPE_SINE,
                                   Easing::EasingInOutTypeKind::EASING_INOUT_TYPE_IN);
      if (started) {
        // StartScrollAnimation has just set 2 or -2; changing it to 1 or -1 keeps the sign and
        // makes CheckAnimationEnd treat the scroll as a snap.
        mStatus = mStatus > 0 ? 1 : -1;
        mAdhesionIndex = line;
        mAdhesionPageIndex = page;
        mCheckAdhesionFlg = false;
        return;
      }
    }
  }
  mAdhesionIndex = -1;
  mAdhesionPageIndex = -1;
  mCheckAdhesionFlg = false;
  FinishAdhesion.Invoke(line, page, this);
}

// --- the display manager's reports --------------------------------------------------------------

void KpScroll::_DisplayInItem(int iDisplayID, int iItemIndex, int iPageIndex, float iPosition, float iSize) {
  if (!mItemGroupManager) return;
  // Ties a pooled group to this display ID until _DisplayOutItem releases it. Without a group the
  // line is not shown.
  const KpScrollItemGroupManager::ItemGroupInfo* info = mItemGroupManager->Lock(iDisplayID, iItemIndex);
  if (!info) return;
  VyGUI group = info->mGroup;
  // A handler below may rebuild the pool; keep what this line needs.
  const std::vector<engine::Ref<engine::SceneObject>> items = info->mItemList;
  if (group.IsValid()) {
    if (IsVertical())
      group.SetPositionY(-iPosition);
    else
      group.SetPositionX(iPosition);
    const float groupSize = IsVertical() ? group.GetHeight() : group.GetWidth();
    // Pooled groups are reused for lines of different lengths, so the group and its items are
    // resized along the scroll axis when the length differs.
    if (groupSize != iSize) {
      if (IsVertical())
        group.SetHeight(iSize);
      else
        group.SetWidth(iSize);
      for (const auto& item : items) {
        VyGUI itemGUI(item.Get());
        if (!itemGUI.IsValid()) continue;
        if (IsVertical())
          itemGUI.SetHeight(iSize);
        else
          itemGUI.SetWidth(iSize);
      }
    }
  }
  const int64_t firstIndex = static_cast<int64_t>(iItemIndex) * FixedDirectionItemVal;
  for (size_t k = 0; k < items.size(); ++k) {
    engine::SceneObject* item = items[k].Get();
    if (!item) continue;
    const int64_t dataIndex = firstIndex + static_cast<int64_t>(k);
    const bool active = dataIndex < ScrollItemVal;
    if (item->ActiveSelf() != active) item->SetActive(active);
    // The slot is activated before the handler runs, so the handler fills an item that is already
    // active.
    if (active) RefreshItem.Invoke(static_cast<int>(dataIndex), iPageIndex, item, this);
  }
}

void KpScroll::_DisplayOutItem(int iDisplayID) {
  if (mItemGroupManager) mItemGroupManager->UnLock(iDisplayID);
}

// --- queries ------------------------------------------------------------------------------------

std::vector<std::vector<engine::SceneObject*>> KpScroll::GetItemObjectList() const {
  if (!mItemGroupManager) return {};
  return mItemGroupManager->GetItemObjectList();
}

int KpScroll::GetItemOffset() const { return mDisplayManager ? mDisplayManager->GetMinDisplayID() : -1; }

bool KpScroll::IsCollideScrollArea(float x, float y) const {
  const engine::Vector2 point(x, y);
  // The scrollbar counts as part of the area, so holding its handle also delays snapping.
  return mScrollGroup.IsCollide(point) || mScrollBarGroup.IsCollide(point);
}

ENGINE_REGISTER_TYPE(KpScroll);
// Registered so that the template's value-changed event can be connected to this method.
ENGINE_REGISTER_EVENT_METHOD(KpScroll, ChangeScrollPosition);

}  // namespace Kp
