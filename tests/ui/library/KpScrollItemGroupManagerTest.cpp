/*
 * Checks how a pool of item groups lends its groups to lines and takes them back. The fixture
 * builds numbered groups under a content object and hands that object to the pool; the tests then
 * lock and unlock by id and compare the free list, the lock records and the scales of the groups.
 * Initialize has to come before Lock, since it collects the groups.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/EngineTest.h"
#include "ui/library/KpScrollItemGroupManager.h"

namespace {

using Kp::KpScrollItemGroupManager;

class KpScrollItemGroupManagerTest : public engine::testing::EngineTest {
 protected:
  // "Group0".."Group{n-1}" under a content, each with two items.
  void Build(int groups) {
    content = engine::RectTransform::Create("ItemGroup");
    for (int g = 0; g < groups; ++g) {
      auto* group = engine::RectTransform::Create("Group" + std::to_string(g), content);
      for (int i = 0; i < 2; ++i) engine::RectTransform::Create("Item" + std::to_string(g) + "_" + std::to_string(i), group);
    }
    pool.Initialize(content->GetSceneObject());
  }
  int Lock(int id, int line) {
    const auto* info = pool.Lock(id, line);
    if (!info) return -1;
    const auto& list = pool.GetItemGroupInfoList();
    // Lock returns a pointer into the pool's own list, so subtracting the start of the list gives
    // the group number.
    return static_cast<int>(info - list.data());
  }
  float Scale(int group) const { return pool.GetItemGroupInfoList()[static_cast<size_t>(group)].mGroup.GetScaleX(); }

  engine::RectTransform* content = nullptr;
  KpScrollItemGroupManager pool;
};

TEST_F(KpScrollItemGroupManagerTest, FreeListLendsTheLongestFreeGroupUnlessOneShowedTheLine) {
  Build(6);
  EXPECT_EQ(pool.GetFreeIndexList(), (std::vector<int>{5, 4, 3, 2, 1, 0}));
  for (int g = 0; g < 6; ++g) EXPECT_FLOAT_EQ(Scale(g), 0);
  EXPECT_EQ(Lock(10, 0), 0);
  EXPECT_EQ(Lock(11, 1), 1);
  EXPECT_FLOAT_EQ(Scale(0), 1);
  pool.UnLock(10);
  EXPECT_FLOAT_EQ(Scale(0), 0);
  // A returned group goes to the front while lending takes from the back, so group 0 now waits
  // behind 2, 3, 4 and 5.
  EXPECT_EQ(pool.GetFreeIndexList(), (std::vector<int>{0, 5, 4, 3, 2}));
  EXPECT_EQ(Lock(12, 7), 2);  // not the line group 0 showed
  EXPECT_EQ(Lock(13, 0), 0);  // the line group 0 showed comes back to it
  const auto& info = pool.GetItemGroupInfoList()[0];
  EXPECT_EQ(info.mLockID, 13);
  EXPECT_EQ(info.mCacheLockLineIndex, 0);
  // An id no group holds changes nothing.
  pool.UnLock(99);
  // Free groups carry the lock id -1, so this call must not match one of them and list it as free
  // twice.
  pool.UnLock(-1);
  EXPECT_EQ(pool.GetFreeIndexList(), (std::vector<int>{5, 4, 3}));
}

TEST_F(KpScrollItemGroupManagerTest, EmptyPoolAndReset) {
  Build(2);
  EXPECT_EQ(Lock(0, 0), 0);
  EXPECT_EQ(Lock(1, 1), 1);
  EXPECT_EQ(pool.Lock(2, 2), nullptr);
  pool.UnLock(0);
  pool.Reset();
  // Reset also takes back group 1, which was still lent, and restores the starting order.
  EXPECT_EQ(pool.GetFreeIndexList(), (std::vector<int>{1, 0}));
  for (const auto& info : pool.GetItemGroupInfoList()) {
    EXPECT_EQ(info.mLockID, -1);
    EXPECT_EQ(info.mLockLineIndex, -1);
    EXPECT_EQ(info.mCacheLockLineIndex, -1);
  }
  EXPECT_FLOAT_EQ(Scale(0), 0);
  EXPECT_FLOAT_EQ(Scale(1), 0);
}

TEST_F(KpScrollItemGroupManagerTest, CollectionStopsAtTheFirstMissingNumber) {
  Build(3);
  engine::RectTransform::Create("Group4", content);
  // Group3 is absent, so this second collection again ends after Group2, and it replaces the first
  // instead of adding to it.
  pool.Initialize(content->GetSceneObject());
  const auto objects = pool.GetItemObjectList();
  ASSERT_EQ(objects.size(), 3u);
  ASSERT_EQ(objects[2].size(), 2u);
  EXPECT_EQ(objects[2][1]->Name(), "Item2_1");
  KpScrollItemGroupManager empty;
  empty.Initialize(engine::RectTransform::Create("Bare")->GetSceneObject());
  EXPECT_TRUE(empty.GetItemObjectList().empty());
  EXPECT_EQ(empty.Lock(0, 0), nullptr);
}

}  // namespace
