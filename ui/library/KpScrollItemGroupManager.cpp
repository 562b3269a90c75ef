#include "ui/library/KpScrollItemGroupManager.h"

#include <string>

#include "engine/math/Vector3.h"
#include "ui/library/SceneObjectExtensions.h"

namespace Kp {

namespace {
const engine::Vector3 kShown(1, 1, 1);
const engine::Vector3 kHidden(0, 0, 0);
}  // namespace

void KpScrollItemGroupManager::Initialize(engine::SceneObject* iItemGroupObject) {
  mItemGroupInfoList.clear();
  mFreeIndexList.clear();
  if (!engine::IsAlive(iItemGroupObject)) return;
  for (int group = 0;; ++group) {
    engine::SceneObject* groupObject =
        Extensions::SceneObject::FindObject(iItemGroupObject, "Group" + std::to_string(group));
    if (!groupObject) break;
    ItemGroupInfo info;
    info.mGroup = VyGUI(groupObject);
    if (info.mGroup.IsValid()) info.mGroup.SetScale(kHidden);
    for (int item = 0;; ++item) {
      engine::SceneObject* itemObject = Extensions::SceneObject::FindObject(
          groupObject, "Item" + std::to_string(group) + "_" + std::to_string(item));
      if (!itemObject) break;
      info.mItemList.emplace_back(itemObject);
    }
    mItemGroupInfoList.push_back(std::move(info));
  }
  for (int group = static_cast<int>(mItemGroupInfoList.size()); group-- > 0;) mFreeIndexList.push_back(group);
}

const KpScrollItemGroupManager::ItemGroupInfo* KpScrollItemGroupManager::Lock(int iLockID, int iLineIndex) {
  if (mFreeIndexList.empty()) return nullptr;
  size_t chosen = mFreeIndexList.size() - 1;
  for (size_t i = 0; i < mFreeIndexList.size(); ++i)
    if (mItemGroupInfoList[static_cast<size_t>(mFreeIndexList[i])].mCacheLockLineIndex == iLineIndex) {
      chosen = i;
      break;
    }
  const int group = mFreeIndexList[chosen];
  mFreeIndexList.erase(mFreeIndexList.begin() + static_cast<std::ptrdiff_t>(chosen));
  ItemGroupInfo& info = mItemGroupInfoList[static_cast<size_t>(group)];
  if (info.mGroup.IsValid()) info.mGroup.SetScale(kShown);
  info.mLockID = iLockID;
  info.mLockLineIndex = iLineIndex;
  return &info;
}

void KpScrollItemGroupManager::UnLock(int iLockID) {
  if (iLockID == -1) return;
  for (size_t group = 0; group < mItemGroupInfoList.size(); ++group) {
    ItemGroupInfo& info = mItemGroupInfoList[group];
    if (info.mLockID != iLockID) continue;
    if (info.mGroup.IsValid()) info.mGroup.SetScale(kHidden);
    info.mCacheLockLineIndex = info.mLockLineIndex;
    info.mLockID = -1;
    info.mLockLineIndex = -1;
    mFreeIndexList.insert(mFreeIndexList.begin(), static_cast<int>(group));
    return;
  }
}

void KpScrollItemGroupManager::Reset() {
  mFreeIndexList.clear();
  for (ItemGroupInfo& info : mItemGroupInfoList) {
    if (info.mGroup.IsValid()) info.mGroup.SetScale(kHidden);
    info.mLockID = -1;
    info.mLockLineIndex = -1;
    info.mCacheLockLineIndex = -1;
  }
  for (int group = static_cast<int>(mItemGroupInfoList.size()); group-- > 0;) mFreeIndexList.push_back(group);
}

std::vector<std::vector<engine::SceneObject*>> KpScrollItemGroupManager::GetItemObjectList() const {
  std::vector<std::vector<engine::SceneObject*>> objects;
  if (mItemGroupInfoList.empty()) return objects;
  const size_t width = mItemGroupInfoList.front().mItemList.size();
  objects.reserve(mItemGroupInfoList.size());
  for (const ItemGroupInfo& info : mItemGroupInfoList) {
    std::vector<engine::SceneObject*>& row = objects.emplace_back(width, nullptr);
    for (size_t item = 0; item < width && item < info.mItemList.size(); ++item) row[item] = info.mItemList[item].Get();
  }
  return objects;
}

}  // namespace Kp
