#pragma once
#include <vector>

#include "engine/Object.h"
#include "engine/SceneObject.h"
#include "ui/library/VyGUI.h"

namespace Kp {

// The pool of line groups a scroll list builds ("Group{n}" under its content, each holding
// "Item{n}_{k}"): lends a free group to every line that comes into view and takes it back
// when the line leaves. A lent group is shown (scale 1), a free one hidden (scale 0).
class KpScrollItemGroupManager {
 public:
  struct ItemGroupInfo {
    int mLockID = -1;              // display id of the line it shows; -1 when free
    int mLockLineIndex = -1;       // the line it shows; -1 when free
    int mCacheLockLineIndex = -1;  // the line it showed last; -1 when none
    VyGUI mGroup;
    std::vector<engine::Ref<engine::SceneObject>> mItemList;  // in item-number order
  };

  // Collects "Group0", "Group1", ... under the content, up to the first number missing.
  void Initialize(engine::SceneObject* iItemGroupObject);
  // Lends a free group to the line, preferring one that showed the same line last; null when
  // none is free (the line then stays unshown).
  const ItemGroupInfo* Lock(int iLockID, int iLineIndex);
  // Takes back the group lent for that display id; an id no group holds changes nothing.
  void UnLock(int iLockID);
  // Frees and hides every group.
  void Reset();
  // [group][item]; every row as long as group 0's item list.
  std::vector<std::vector<engine::SceneObject*>> GetItemObjectList() const;

  const std::vector<ItemGroupInfo>& GetItemGroupInfoList() const { return mItemGroupInfoList; }
  const std::vector<int>& GetFreeIndexList() const { return mFreeIndexList; }

 private:
  std::vector<ItemGroupInfo> mItemGroupInfoList;
  std::vector<int> mFreeIndexList;  // the front is the group freed last
};

}  // namespace Kp
