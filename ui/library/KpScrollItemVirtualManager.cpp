#include "ui/library/KpScrollItemVirtualManager.h"

#include <algorithm>

namespace Kp {

void KpScrollItemVirtualManager::ClearItem() {
  mVirtualItemInfoList.clear();
  mItemFieldSize = 0;
  mOrdered = true;
}

void KpScrollItemVirtualManager::AddItem(float iSize, float iPadding) {
  iSize = std::max(iSize, 0.0F);
  iPadding = std::max(iPadding, 0.0F);
  VirtualItemInfo info;
  info.mBegin = mVirtualItemInfoList.empty() ? 0.0F : mVirtualItemInfoList.back().mEnd + iPadding;
  info.mEnd = info.mBegin + iSize;
  if (!mVirtualItemInfoList.empty()) {
    const VirtualItemInfo& last = mVirtualItemInfoList.back();
    if (info.mBegin < last.mBegin || info.mEnd < last.mEnd) mOrdered = false;
  }
  mVirtualItemInfoList.push_back(info);
}

void KpScrollItemVirtualManager::AddItem(const std::vector<float>& iSizeList, float iPadding) {
  mVirtualItemInfoList.reserve(mVirtualItemInfoList.size() + iSizeList.size());
  for (float size : iSizeList) AddItem(size, iPadding);
}

void KpScrollItemVirtualManager::DisplaceOffset(float iMoveOffset) {
  for (VirtualItemInfo& info : mVirtualItemInfoList) {
    info.mBegin += iMoveOffset;
    info.mEnd += iMoveOffset;
  }
  // Rounding of large positions can break the order the shift would keep.
  CheckOrdered();
}

void KpScrollItemVirtualManager::SetItemList(std::vector<VirtualItemInfo> iItemInfoList) {
  mVirtualItemInfoList = std::move(iItemInfoList);
  CheckOrdered();
}

void KpScrollItemVirtualManager::Refresh() {
  mItemFieldSize =
      mVirtualItemInfoList.empty() ? 0.0F : mVirtualItemInfoList.back().mEnd - mVirtualItemInfoList.front().mBegin;
}

std::vector<int> KpScrollItemVirtualManager::GetItemIndexList(float iBeginPos, float iEndPos) const {
  std::vector<int> indices;
  ForEachItemIndex(iBeginPos, iEndPos, [&](int index) { indices.push_back(index); });
  return indices;
}

bool KpScrollItemVirtualManager::IsTouching(int iItemIndex, float iBeginPos, float iEndPos) const {
  if (iBeginPos > iEndPos || iEndPos < 0) return false;
  if (iItemIndex < 0 || iItemIndex >= GetItemVal()) return false;
  const VirtualItemInfo& info = mVirtualItemInfoList[static_cast<size_t>(iItemIndex)];
  return info.mBegin <= iEndPos && info.mEnd >= iBeginPos;
}

void KpScrollItemVirtualManager::CheckOrdered() {
  mOrdered = std::is_sorted(mVirtualItemInfoList.begin(), mVirtualItemInfoList.end(),
                            [](const VirtualItemInfo& a, const VirtualItemInfo& b) { return a.mBegin < b.mBegin; }) &&
             std::is_sorted(mVirtualItemInfoList.begin(), mVirtualItemInfoList.end(),
                            [](const VirtualItemInfo& a, const VirtualItemInfo& b) { return a.mEnd < b.mEnd; });
}

size_t KpScrollItemVirtualManager::FirstTouching(float iBeginPos) const {
  auto it = std::partition_point(mVirtualItemInfoList.begin(), mVirtualItemInfoList.end(),
                                 [&](const VirtualItemInfo& info) { return info.mEnd < iBeginPos; });
  return static_cast<size_t>(it - mVirtualItemInfoList.begin());
}

}  // namespace Kp
