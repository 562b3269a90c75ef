#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "ui/library/KpScrollItemVirtualManager.h"

namespace Kp {

// Decides which lines of a scroll list are in view at a scroll position (for a looping list,
// in which repetition, or page, of the list), hands every line that comes into view a display
// id and reports lines coming in and going out. Also answers where a line must be for fitting
// and snapping.
//
// A page is one repetition of the list: its length L is the line field plus the loop padding,
// page p starts at p × L. Without looping there is only page 0.
class KpScrollItemDisplayManager {
 public:
  // (display id, line index, page index, position, size)
  using DisplayInItemCallback = std::function<void(int, int, int, float, float)>;
  // (display id)
  using DisplayOutItemCallback = std::function<void(int)>;

  struct DisplayInfo {
    int mDisplayID = 0;
    int mPageIndex = 0;
    int mVirtualItemIndex = 0;
    bool operator==(const DisplayInfo&) const = default;
  };
  struct PageInfo {
    int mPageIndex = 0;
    float mBeginPos = 0;  // the visible stretch within the page, in page-local coordinates
    float mEndPos = 0;
    bool operator==(const PageInfo&) const = default;
  };

  void Initialize(DisplayInItemCallback iDisplayInCallback, DisplayOutItemCallback iDisplayOutCallback);
  void Update(float iPosition, bool iLoopFlg);

  void SetLoopPadding(float iLoopPadding) { mLoopPadding = iLoopPadding; }
  void SetDisplayFieldSize(float iDisplayFieldSize) { mDisplayFieldSize = iDisplayFieldSize; }
  void SetCurrentPosition(float iPosition) { mCurrentPosition = iPosition; }
  void SetLoopFlg(bool iLoopFlg) { mLoopFlg = iLoopFlg; }
  // Null until Initialize.
  KpScrollItemVirtualManager* GetScrollItemVirtualManager() const { return mVirtualManager.get(); }

  // Forgets every line in view without reporting it; display ids restart at 0.
  void Reset();
  void CheckDisplay();
  int GetMinDisplayID() const;
  const std::vector<DisplayInfo>& GetDisplayInfoList() const { return mDisplayInfoList; }

  // The scroll position at which the line's point iItemPivot meets the field's point
  // iFieldPivot; 0 for a line outside the list.
  float GetFittingPosition(int iLineIndex, float iItemPivot, float iFieldPivot, float iCurrentPosition,
                           bool iLoopFlg) const;
  // The line whose point iItemPivot is nearest the field's point iFieldPivot, and the signed
  // distance from the field point to it; index -1 when there are no lines.
  void GetNearItemIndex(int& oItemIndex, int& oPageIndex, float& oLength, float iItemPivot, float iFieldPivot,
                        float iCurrentPosition, bool iLoopFlg) const;

  // Page and page-local position of a scroll position (looping lists).
  void _GetPage(float iPosition, int& oPageIndex, float& oLocalPosition) const;
  // The visible stretch of every page between the two positions, in page order.
  std::vector<PageInfo> _GetPageList(float iBeginPos, float iEndPos) const;

 private:
  float PageLength() const;
  void FillPageList(float iBeginPos, float iEndPos, std::vector<PageInfo>& oPageList) const;
  void NearSearch(float iPoint, float iItemPivot, int& oItemIndex, float& oLength) const;

  std::unique_ptr<KpScrollItemVirtualManager> mVirtualManager;
  DisplayInItemCallback mDisplayInItemCallback;
  DisplayOutItemCallback mDisplayOutItemCallback;
  float mCurrentPosition = 0;
  bool mLoopFlg = false;
  float mDisplayFieldSize = 0;
  float mLoopPadding = 0;
  std::vector<DisplayInfo> mDisplayInfoList;
  int mNextDisplayID = 0;
  std::vector<PageInfo> mPageScratch;  // kept between checks so the per-frame path does not allocate
};

}  // namespace Kp
