/*
 * Checks the table that maps layer numbers 0 to 31 to names and back. Some names belong to the
 * engine and are fixed; a project may name other layers, and World::Reset drops those names while
 * keeping the engine's. Lookups report failure by value: -1 for an unknown name, an empty string
 * for an unnamed or out-of-range layer.
 */
#include <gtest/gtest.h>

#include "engine/LayerMask.h"
#include "engine/World.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::LayerMask;

class LayerMaskTest : public engine::testing::EngineTest {};

TEST_F(LayerMaskTest, EngineLayersAreNamed) {
  EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
  EXPECT_EQ(LayerMask::NameToLayer("Ignore Raycast"), 2);
  EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);
  EXPECT_EQ(LayerMask::LayerToName(4), "Water");
  EXPECT_EQ(LayerMask::NameToLayer("ui"), -1) << "names are case-sensitive";
  // Unnamed layers read back as an empty string, yet looking that string up finds none of them.
  EXPECT_EQ(LayerMask::NameToLayer(""), -1);
  EXPECT_EQ(LayerMask::LayerToName(3), "");
  EXPECT_EQ(LayerMask::LayerToName(32), "");
  EXPECT_EQ(LayerMask::LayerToName(-1), "");
}

TEST_F(LayerMaskTest, ProjectLayersCanBeNamedUntilTheWorldResets) {
  EXPECT_TRUE(LayerMask::SetLayerName(8, "Chara"));
  EXPECT_TRUE(LayerMask::SetLayerName(30, "Top"));
  EXPECT_EQ(LayerMask::NameToLayer("Chara"), 8);
  // Bits 0, 8 and 30 give 0x1 + 0x100 + 0x40000000; a name that no layer has adds no bit.
  EXPECT_EQ(LayerMask::GetMask({"Default", "Chara", "Top", "Missing"}), static_cast<int32_t>(0x40000101u));
  EXPECT_FALSE(LayerMask::SetLayerName(31, "Top")) << "31 is the engine's hiding layer";
  EXPECT_EQ(LayerMask::NameToLayer("Hide"), 31);

  EXPECT_FALSE(LayerMask::SetLayerName(0, "Other")) << "the engine's own layers keep their names";
  EXPECT_FALSE(LayerMask::SetLayerName(32, "Beyond"));
  EXPECT_EQ(LayerMask::LayerToName(0), "Default");

  engine::World::Reset();
  EXPECT_EQ(LayerMask::NameToLayer("Chara"), -1);
  EXPECT_EQ(LayerMask::NameToLayer("Hide"), 31);
  EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
}

TEST_F(LayerMaskTest, EachWorldsNamesGoWithItsReset) {
  // A world that names nothing, then two that each name a layer of their own.
  engine::World::Reset();
  EXPECT_EQ(LayerMask::LayerToName(8), "");
  EXPECT_TRUE(LayerMask::SetLayerName(8, "Chara"));
  engine::World::Reset();
  EXPECT_EQ(LayerMask::NameToLayer("Chara"), -1);
  EXPECT_TRUE(LayerMask::SetLayerName(9, "Stage"));
  EXPECT_EQ(LayerMask::NameToLayer("Stage"), 9);
  engine::World::Reset();
  EXPECT_EQ(LayerMask::NameToLayer("Stage"), -1);
  // Looked up by number as well as by name, so a name left behind in either direction shows.
  EXPECT_EQ(LayerMask::LayerToName(9), "");
  EXPECT_EQ(LayerMask::LayerToName(5), "UI");
  EXPECT_TRUE(LayerMask::IsBuiltinLayer(31));
  EXPECT_FALSE(LayerMask::IsBuiltinLayer(9));
}

}  // namespace
