#pragma once
#include <cstddef>
#include <vector>

namespace Kp {

// The logical lines of a scroll list: each a begin and an end position along the scroll axis,
// however many there are.
class KpScrollItemVirtualManager {
 public:
  struct VirtualItemInfo {
    float mBegin = 0;
    float mEnd = 0;
    bool operator==(const VirtualItemInfo&) const = default;
  };

  void ClearItem();
  // Negative sizes and paddings count as 0. The first line begins at 0, every later one at the
  // previous end plus the padding.
  void AddItem(float iSize, float iPadding);
  void AddItem(const std::vector<float>& iSizeList, float iPadding);
  void DisplaceOffset(float iMoveOffset);

  void SetItemList(std::vector<VirtualItemInfo> iItemInfoList);
  const std::vector<VirtualItemInfo>& GetItemList() const { return mVirtualItemInfoList; }

  int GetItemVal() const { return static_cast<int>(mVirtualItemInfoList.size()); }
  const VirtualItemInfo& GetItem(int iItemIndex) const { return mVirtualItemInfoList.at(static_cast<size_t>(iItemIndex)); }
  // Last end minus first begin, as of the last Refresh or ClearItem.
  float GetItemFieldSize() const { return mItemFieldSize; }
  void Refresh();

  // Ascending indices of the lines that touch the stretch (ends included).
  std::vector<int> GetItemIndexList(float iBeginPos, float iEndPos) const;

  // Calls fn(index) for each line touching the stretch, ascending, without allocating. Lines
  // laid out in order (begins and ends never decreasing) are found by binary search.
  template <class Fn>
  void ForEachItemIndex(float iBeginPos, float iEndPos, Fn&& fn) const;
  bool IsTouching(int iItemIndex, float iBeginPos, float iEndPos) const;

 private:
  void CheckOrdered();
  // First index of the ordered list whose end reaches iBeginPos.
  size_t FirstTouching(float iBeginPos) const;

  std::vector<VirtualItemInfo> mVirtualItemInfoList;
  float mItemFieldSize = 0;
  bool mOrdered = true;
};

template <class Fn>
void KpScrollItemVirtualManager::ForEachItemIndex(float iBeginPos, float iEndPos, Fn&& fn) const {
  if (iBeginPos > iEndPos || iEndPos < 0) return;
  // The size is read again after every call: fn may change the lines (a list that grows when
  // its last line comes into view).
  if (!mOrdered) {
    for (size_t i = 0; i < mVirtualItemInfoList.size(); ++i)
      if (mVirtualItemInfoList[i].mBegin <= iEndPos && mVirtualItemInfoList[i].mEnd >= iBeginPos) fn(static_cast<int>(i));
    return;
  }
  for (size_t i = FirstTouching(iBeginPos); i < mVirtualItemInfoList.size() && mVirtualItemInfoList[i].mBegin <= iEndPos;
       ++i)
    fn(static_cast<int>(i));
}

}  // namespace Kp
