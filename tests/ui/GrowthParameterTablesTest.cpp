/*
 * Checks that the installed table service passes on the growth asset's tables: empty before
 * MistressParameterUtility::Load, equal to the asset's own afterwards, without a second Install.
 */
#include "ui/GrowthParameterTables.h"

#include <gtest/gtest.h>

#include "app/ServiceSlot.h"
#include "data/master/MistressParameterUtility.h"
#include "tests/support/EngineTest.h"

namespace {

using Ostrel::Param::MistressParameterUtility;

class GrowthParameterTablesTest : public engine::testing::EngineTest {};

TEST_F(GrowthParameterTablesTest, ReadsTheLoadedGrowthAssetAndNothingBefore) {
  ui::GrowthParameterTables::Install();
  const ui::IGrowthParameterTables* tables = app::ServiceSlot<ui::IGrowthParameterTables>::Get();
  ASSERT_TRUE(tables);
  EXPECT_TRUE(tables->characterLevelLimitTable().empty());

  MistressParameterUtility::Load();
  ASSERT_TRUE(MistressParameterUtility::param());
  // Compared with the asset itself, so the test does not depend on the numbers in it.
  EXPECT_EQ(tables->characterLevelLimitTable(), MistressParameterUtility::param()->characterLevelLimitTable);
  EXPECT_EQ(tables->soulbrandLevelLimitIncreasingTable(),
            MistressParameterUtility::param()->soulbrandLevelLimitIncreasingTable);
  // Rules out a match between two empty tables.
  EXPECT_FALSE(tables->characterLevelLimitTable().empty());
}

}  // namespace
