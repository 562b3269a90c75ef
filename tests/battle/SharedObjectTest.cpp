/*
 * Checks a store that keeps at most one shared object per type, looked up by the type alone. The
 * tests follow an entry from its first store through replacement and release to the clearing of
 * the whole store. Each test expects to start with nothing stored, and the pointers it keeps
 * locally let it compare identity, not contents.
 */
#include <gtest/gtest.h>

#include <memory>

#include "battle/flow/BattleInfo.h"
#include "battle/flow/BattleResultData.h"
#include "battle/flow/SharedObject.h"
#include "tests/support/EngineTest.h"

namespace {

using Battle::BattleInfo;
using Battle::BattleResultData;
using Battle::SharedObject;

using SharedObjectTest = engine::testing::EngineTest;

TEST_F(SharedObjectTest, GetWithADefaultStoresItWhenNothingIsStored) {
  EXPECT_EQ(SharedObject::Get<BattleInfo>(), nullptr);
  auto given = std::make_shared<BattleInfo>();
  EXPECT_EQ(SharedObject::Get<BattleInfo>(given), given);
  EXPECT_EQ(SharedObject::Get<BattleInfo>(), given);
  EXPECT_EQ(SharedObject::Get<BattleInfo>(std::make_shared<BattleInfo>()), given) << "what is stored wins";
  EXPECT_EQ(SharedObject::Get<BattleResultData>(), nullptr) << "one entry per type";
}

TEST_F(SharedObjectTest, SetReplacesButANullValueNeitherStoresNorRemoves) {
  auto first = std::make_shared<BattleInfo>();
  auto second = std::make_shared<BattleInfo>();
  SharedObject::Set(first);
  // The empty pointer still selects the BattleInfo entry by its type, so first is at stake here
  // and must survive.
  SharedObject::Set(std::shared_ptr<BattleInfo>());
  EXPECT_EQ(SharedObject::Get<BattleInfo>(), first);
  SharedObject::Set(second);
  EXPECT_EQ(SharedObject::Get<BattleInfo>(), second);
}

TEST_F(SharedObjectTest, GetOrCreateKeepsOneObjectUntilReleased) {
  auto made = SharedObject::GetOrCreate<BattleResultData>();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(SharedObject::GetOrCreate<BattleResultData>(), made);
  EXPECT_TRUE(SharedObject::Release<BattleResultData>());
  EXPECT_FALSE(SharedObject::Release<BattleResultData>());
  // made still owns the released object, so its address cannot be reused and the inequality proves
  // a new object.
  EXPECT_NE(SharedObject::GetOrCreate<BattleResultData>(), made);
}

TEST_F(SharedObjectTest, ResetStaticAndANewWorldEmptyTheStore) {
  SharedObject::Set(std::make_shared<BattleInfo>());
  SharedObject::Set(std::make_shared<BattleResultData>());
  SharedObject::ResetStatic();
  EXPECT_EQ(SharedObject::Get<BattleInfo>(), nullptr);
  EXPECT_EQ(SharedObject::Get<BattleResultData>(), nullptr);
  SharedObject::Set(std::make_shared<BattleInfo>());
  // ResetStatic already emptied the store, so without the fresh entry this step would prove
  // nothing.
  engine::World::Reset();
  EXPECT_EQ(SharedObject::Get<BattleInfo>(), nullptr);
}

}  // namespace
