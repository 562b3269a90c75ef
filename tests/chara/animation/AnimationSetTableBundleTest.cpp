#include "chara/animation/AnimationSetTable.h"

#include <gtest/gtest.h>

#include "engine/bundles/AssetBundle.h"
#include "tests/support/BundleFixtures.h"
#include "tests/support/EngineTest.h"

namespace Corvel {
namespace {

// The table names clips of its own bundle; a name that is missing, the table itself or a
// reference of another form reads as no clip.
TEST(AnimationSetTableBundleTest, ReferencesResolveWithinTheBundle) {
  engine::World::Reset();
  test_support::TempFolder tmp;
  auto c = tmp.Path() / "content";
  test_support::WriteText(c / "basecampanimationsettable.asset", R"({"type": "Corvel.AnimationSetTable", "fields": {
    "animClips": [null, {"bundleAsset": "Wait"}, {"bundleAsset": "missing"}, {"bundleAsset": "basecampanimationsettable"},
                  {"asset": "Wait"}],
    "facialClips": [null, {"bundleAsset": "smile"}]}})");
  test_support::WriteText(c / "Wait.asset", R"({"type": "engine.AnimationClip", "fields": {"length": 2, "isLooping": true}})");
  test_support::WriteText(c / "smile.asset", R"({"type": "engine.AnimationClip", "fields": {"length": 0.5}})");
  auto file = test_support::PackBundle(c, tmp.Path() / "table.bundle");
  engine::AssetBundle* bundle = engine::AssetBundle::LoadFromFile(file.string());
  ASSERT_NE(bundle, nullptr);
  auto* table = bundle->LoadAsset<AnimationSetTable>("BaseCampAnimationSetTable");
  ASSERT_NE(table, nullptr);
  ASSERT_EQ(table->Count(), 5);
  ASSERT_NE(table->AnimationSetList(1).animClip, nullptr);
  EXPECT_FLOAT_EQ(table->AnimationSetList(1).animClip->length, 2);
  EXPECT_TRUE(table->AnimationSetList(1).animClip->isLooping);
  EXPECT_EQ(table->AnimationSetList(1).facialClip, bundle->LoadAsset<engine::AnimationClip>("smile"));
  EXPECT_EQ(table->AnimationSetList(2).animClip, nullptr);
  EXPECT_EQ(table->AnimationSetList(3).animClip, nullptr);
  EXPECT_EQ(table->AnimationSetList(4).animClip, nullptr);
  EXPECT_EQ(table->AnimationSetList(9).animClip, nullptr);
  EXPECT_EQ(table->AnimationSetList(-1).animClip, nullptr);
  bundle->Unload(true);
  engine::World::Reset();
}

}  // namespace
}  // namespace Corvel
