#include "ui/library/KpScrollItemDisplayManager.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace Kp {

namespace {

// Toward zero, saturating: a position far beyond any list must not overflow the cast.
int64_t WholePart(float value) {
  constexpr float kLimit = 9.0e18F;
  if (!(value > -kLimit)) return value < 0 ? static_cast<int64_t>(-kLimit) : 0;
  if (value >= kLimit) return static_cast<int64_t>(kLimit);
  return static_cast<int64_t>(value);
}

int ToPageIndex(int64_t page) {
  if (page > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (page < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(page);
}

}  // namespace

void KpScrollItemDisplayManager::Initialize(DisplayInItemCallback iDisplayInCallback,
                                            DisplayOutItemCallback iDisplayOutCallback) {
  mVirtualManager = std::make_unique<KpScrollItemVirtualManager>();
  mDisplayInItemCallback = std::move(iDisplayInCallback);
  mDisplayOutItemCallback = std::move(iDisplayOutCallback);
}

void KpScrollItemDisplayManager::Update(float iPosition, bool iLoopFlg) {
  mCurrentPosition = iPosition;
  mLoopFlg = iLoopFlg;
  CheckDisplay();
}

void KpScrollItemDisplayManager::Reset() {
  mDisplayInfoList.clear();
  mNextDisplayID = 0;
}

float KpScrollItemDisplayManager::PageLength() const {
  const float field = mVirtualManager ? mVirtualManager->GetItemFieldSize() : 0.0F;
  return field + mLoopPadding;
}

void KpScrollItemDisplayManager::_GetPage(float iPosition, int& oPageIndex, float& oLocalPosition) const {
  const float pageLength = PageLength();
  if (0 <= iPosition && iPosition < pageLength) {
    oPageIndex = 0;
    oLocalPosition = iPosition;
    return;
  }
  const int64_t ip = WholePart(iPosition);
  const int64_t iL = WholePart(pageLength);
  if (iL <= 0) {
    // A page shorter than one unit has no whole-number arithmetic; everything is page 0.
    oPageIndex = 0;
    oLocalPosition = iPosition;
    return;
  }
  if (iPosition < 0) {
    const int64_t q = ip / iL;
    oPageIndex = ToPageIndex(q - 1);
    oLocalPosition = iPosition - static_cast<float>((q - 1) * iL);
  } else {
    const int64_t r = ip - iL;
    const int64_t q = r / iL;
    oPageIndex = ToPageIndex(q + 1);
    oLocalPosition = static_cast<float>(r - q * iL);
  }
}

std::vector<KpScrollItemDisplayManager::PageInfo> KpScrollItemDisplayManager::_GetPageList(float iBeginPos,
                                                                                          float iEndPos) const {
  std::vector<PageInfo> pages;
  FillPageList(iBeginPos, iEndPos, pages);
  return pages;
}

void KpScrollItemDisplayManager::FillPageList(float iBeginPos, float iEndPos, std::vector<PageInfo>& oPageList) const {
  oPageList.clear();
  int beginPage = 0;
  int endPage = 0;
  float localBegin = 0;
  float localEnd = 0;
  _GetPage(iBeginPos, beginPage, localBegin);
  _GetPage(iEndPos, endPage, localEnd);
  if (beginPage == endPage) {
    oPageList.push_back({beginPage, localBegin, localEnd});
    return;
  }
  oPageList.push_back({beginPage, localBegin, localBegin + mDisplayFieldSize});
  for (int64_t page = static_cast<int64_t>(beginPage) + 1; page < endPage; ++page)
    oPageList.push_back({static_cast<int>(page), 0.0F, mDisplayFieldSize});
  oPageList.push_back({endPage, 0.0F, localEnd});
}

void KpScrollItemDisplayManager::CheckDisplay() {
  if (!mVirtualManager) return;
  const KpScrollItemVirtualManager& lines = *mVirtualManager;
  if (lines.GetItemFieldSize() == 0) {
    std::vector<DisplayInfo> leaving;
    leaving.swap(mDisplayInfoList);
    for (const DisplayInfo& info : leaving)
      if (mDisplayOutItemCallback) mDisplayOutItemCallback(info.mDisplayID);
    return;
  }

  // Taken out of the member for the walk: a callback that checks again gets a list of its own.
  std::vector<PageInfo> pages;
  pages.swap(mPageScratch);
  if (mLoopFlg) {
    FillPageList(mCurrentPosition, mCurrentPosition + mDisplayFieldSize, pages);
  } else {
    pages.clear();
    const float lastEnd = lines.GetItemVal() > 0 ? lines.GetItem(lines.GetItemVal() - 1).mEnd : 0.0F;
    pages.push_back({0, std::max(mCurrentPosition, 0.0F), std::min(mCurrentPosition + mDisplayFieldSize, lastEnd)});
  }

  for (size_t i = mDisplayInfoList.size(); i-- > 0;) {
    if (i >= mDisplayInfoList.size()) continue;
    const DisplayInfo info = mDisplayInfoList[i];
    int matches = 0;
    bool touching = false;
    for (const PageInfo& page : pages) {
      if (page.mPageIndex != info.mPageIndex) continue;
      ++matches;
      touching = lines.IsTouching(info.mVirtualItemIndex, page.mBeginPos, page.mEndPos);
    }
    if (matches == 1 && touching) continue;
    mDisplayInfoList.erase(mDisplayInfoList.begin() + static_cast<std::ptrdiff_t>(i));
    if (mDisplayOutItemCallback) mDisplayOutItemCallback(info.mDisplayID);
  }

  const float pageLength = PageLength();
  for (const PageInfo& page : pages) {
    lines.ForEachItemIndex(page.mBeginPos, page.mEndPos, [&](int lineIndex) {
      for (const DisplayInfo& shown : mDisplayInfoList)
        if (shown.mPageIndex == page.mPageIndex && shown.mVirtualItemIndex == lineIndex) return;
      const DisplayInfo info{mNextDisplayID++, page.mPageIndex, lineIndex};
      mDisplayInfoList.push_back(info);
      const auto& line = lines.GetItem(lineIndex);
      const float position = line.mBegin + static_cast<float>(page.mPageIndex) * pageLength;
      if (mDisplayInItemCallback)
        mDisplayInItemCallback(info.mDisplayID, lineIndex, page.mPageIndex, position, line.mEnd - line.mBegin);
    });
  }
  if (mPageScratch.empty()) mPageScratch.swap(pages);
}

int KpScrollItemDisplayManager::GetMinDisplayID() const {
  int smallest = -1;
  for (const DisplayInfo& info : mDisplayInfoList)
    if (smallest == -1 || info.mDisplayID < smallest) smallest = info.mDisplayID;
  return smallest;
}

float KpScrollItemDisplayManager::GetFittingPosition(int iLineIndex, float iItemPivot, float iFieldPivot,
                                                     float iCurrentPosition, bool iLoopFlg) const {
  if (!mVirtualManager || iLineIndex < 0 || iLineIndex >= mVirtualManager->GetItemVal()) return 0;
  const auto& line = mVirtualManager->GetItem(iLineIndex);
  const float target = line.mBegin + (line.mEnd - line.mBegin) * iItemPivot;
  const float fieldPoint = mDisplayFieldSize * iFieldPivot;
  if (!iLoopFlg) return target - fieldPoint;
  int page = 0;
  float local = 0;
  _GetPage(iCurrentPosition + fieldPoint, page, local);
  const float pageLength = PageLength();
  const float d1 = target - local;
  const float d2 = d1 > 0 ? target - (local + pageLength) : target - (local - pageLength);
  return std::fabs(d1) < std::fabs(d2) ? iCurrentPosition + d1 : iCurrentPosition + d2;
}

void KpScrollItemDisplayManager::NearSearch(float iPoint, float iItemPivot, int& oItemIndex, float& oLength) const {
  oItemIndex = -1;
  oLength = std::numeric_limits<float>::max();
  const auto& list = mVirtualManager->GetItemList();
  for (size_t i = 0; i < list.size(); ++i) {
    const float length = list[i].mBegin + (list[i].mEnd - list[i].mBegin) * iItemPivot - iPoint;
    if (std::fabs(length) < std::fabs(oLength)) {
      oLength = length;
      oItemIndex = static_cast<int>(i);
    }
  }
}

void KpScrollItemDisplayManager::GetNearItemIndex(int& oItemIndex, int& oPageIndex, float& oLength, float iItemPivot,
                                                  float iFieldPivot, float iCurrentPosition, bool iLoopFlg) const {
  oItemIndex = -1;
  oPageIndex = 0;
  oLength = std::numeric_limits<float>::max();
  if (!mVirtualManager) return;
  const float fieldPoint = mDisplayFieldSize * iFieldPivot + iCurrentPosition;
  if (!iLoopFlg) {
    NearSearch(fieldPoint, iItemPivot, oItemIndex, oLength);
    return;
  }
  float local = 0;
  _GetPage(fieldPoint, oPageIndex, local);
  NearSearch(local, iItemPivot, oItemIndex, oLength);
  const float pageLength = PageLength();
  int otherIndex = -1;
  float otherLength = 0;
  NearSearch(oLength > 0 ? local + pageLength : local - pageLength, iItemPivot, otherIndex, otherLength);
  if (std::fabs(otherLength) < std::fabs(oLength)) {
    oItemIndex = otherIndex;
    oLength = otherLength;
  }
}

}  // namespace Kp
