/*
 * Checks that resizing a set table or a facial table keeps the entries that still fit, fills new
 * ones with null references and reports a change just when the size differs, and that ids outside
 * the named range give an empty name.
 */
#include "chara/animation/AnimationSetTable.h"

#include <gtest/gtest.h>

#include "tests/support/EngineTest.h"

namespace CharacterModel {
namespace {

TEST(AnimationSetTableTest, ResizingGrowsCutsAndReportsWhetherItChanged) {
  AnimationSetTable table;
  struct Case {
    int capacity;
    bool changed;
    size_t count;
  };
  // The cases share one table, so each starts from the size the last one left. A negative capacity
  // counts as 0: the first -3 cuts three entries and reports a change, the second finds nothing to
  // cut.
  for (Case c : {Case{18, true, 18}, Case{18, false, 18}, Case{3, true, 3}, Case{-3, true, 0}, Case{-3, false, 0}}) {
    EXPECT_EQ(table.SetCapacityOfCombinations(c.capacity), c.changed) << c.capacity;
    EXPECT_EQ(table.AnimationSetList().size(), c.count) << c.capacity;
  }
  table.SetCapacityOfCombinations(2);
  EXPECT_EQ(table.AnimationSetList()[1].animClip.Get(), nullptr);
  EXPECT_EQ(table.AnimationSetList()[1].facialClip.Get(), nullptr);

  FacialTable facials;
  Corvel::MorphAnimation smile;
  facials.FacialList().emplace_back(&smile);
  EXPECT_TRUE(facials.SetCapacityOfFacials(3));
  EXPECT_EQ(facials.FacialList()[0].Get(), &smile) << "growing keeps what is there";
  EXPECT_EQ(facials.FacialList()[2].Get(), nullptr);
  EXPECT_FALSE(facials.SetCapacityOfFacials(3));
  facials.Clear();
  EXPECT_TRUE(facials.FacialList().empty());
}

TEST(AnimationSetTableTest, IdsNameEveryEntryButTheFirst) {
  EXPECT_EQ(AnimationSetIdName(static_cast<int32_t>(AnimationSetId::_01_Wait)), "_01_Wait");
  EXPECT_EQ(AnimationSetIdName(static_cast<int32_t>(AnimationSetId::_17_Gasya)), "_17_Gasya");
  EXPECT_EQ(AnimationSetIdName(0), "");
  EXPECT_EQ(AnimationSetIdName(18), "");
  EXPECT_EQ(static_cast<int32_t>(FacialId::_11_WinkEyes), 11);
}

}  // namespace
}  // namespace CharacterModel
