/*
 * Packs a folder of small JSON assets into a bundle, loads it back through the engine and follows
 * the table's references. The assets refer to each other by name alone, so the test compares
 * pointers to prove that one loaded object serves the clip sets, the facial table and the lip-sync
 * data. The world is reset at both ends, so that loaded objects do not carry over between tests.
 */
#include "chara/animation/AnimationSetTable.h"

#include <gtest/gtest.h>

#include "engine/bundles/AssetBundle.h"
#include "tests/support/BundleFixtures.h"
#include "tests/support/EngineTest.h"

namespace CharacterModel {
namespace {

// The table names clips, its facial table and its lip-sync sets in its own bundle; a name that
// is missing, an asset of another kind or a reference of another form reads as nothing.
TEST(AnimationSetTableBundleTest, ReferencesResolveWithinTheBundle) {
  engine::World::Reset();
  test_support::TempFolder tmp;
  auto c = tmp.Path() / "content";
  // The five sets are, in order, an empty one, one with two good references, a name that no asset
  // has, the table's own name, which is no clip, and a reference under the key asset instead of
  // bundleAsset.
  test_support::WriteText(c / "basecampanimationsettable.asset", R"({"type": "CharacterModel.AnimationSetTable", "fields": {
    "_dataFolder": "ch0001",
    "_animationSetList": [{}, {"animClip": {"bundleAsset": "Wait"}, "facialClip": {"bundleAsset": "smile"}},
                          {"animClip": {"bundleAsset": "missing"}}, {"animClip": {"bundleAsset": "basecampanimationsettable"}},
                          {"animClip": {"asset": "Wait"}}],
    "_facialTable": {"bundleAsset": "facials"},
    "_lipSyncTable": {"bundleAsset": "lipsync"}}})");
  test_support::WriteText(c / "facials.asset", R"({"type": "CharacterModel.FacialTable", "fields": {
    "_facialList": [{"bundleAsset": "smile"}, null]}})");
  test_support::WriteText(c / "lipsync.asset", R"({"type": "Corvel.LipSyncAnimationSetsData", "fields": {
    "data": [{"baseAnimation": "Wait", "lipSyncAnimations": [{"bundleAsset": "smile"}]}]}})");
  test_support::WriteText(c / "Wait.asset", R"({"type": "engine.AnimationClip", "fields": {"length": 2, "isLooping": true}})");
  test_support::WriteText(c / "smile.asset", R"({"type": "Corvel.MorphAnimation", "fields": {"length": 0.5}})");
  auto file = test_support::PackBundle(c, tmp.Path() / "table.bundle");
  engine::AssetBundle* bundle = engine::AssetBundle::LoadFromFile(file.string());
  ASSERT_NE(bundle, nullptr);
  // The file name is all lower case, so finding it by this spelling needs a lookup that ignores
  // case.
  auto* table = bundle->LoadAsset<AnimationSetTable>("BaseCampAnimationSetTable");
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->DataFolder(), "ch0001");
  const auto& sets = table->AnimationSetList();
  ASSERT_EQ(sets.size(), 5U);
  EXPECT_EQ(sets[0].animClip.Get(), nullptr);
  ASSERT_NE(sets[1].animClip.Get(), nullptr);
  EXPECT_FLOAT_EQ(sets[1].animClip->length(), 2);
  EXPECT_TRUE(sets[1].animClip->isLooping);
  auto* smile = bundle->LoadAsset<Corvel::MorphAnimation>("smile");
  ASSERT_NE(smile, nullptr);
  EXPECT_EQ(sets[1].facialClip.Get(), smile);
  for (size_t i : {2U, 3U, 4U}) EXPECT_EQ(sets[i].animClip.Get(), nullptr) << i;
  ASSERT_NE(table->GetFacialTable(), nullptr);
  // The null in the list keeps its place, so later indices do not shift.
  EXPECT_EQ(table->GetFacialTable()->FacialList().size(), 2U);
  EXPECT_EQ(table->GetFacialTable()->FacialList()[0].Get(), smile);
  ASSERT_NE(table->LipSyncTable(), nullptr);
  ASSERT_EQ(table->LipSyncTable()->data.size(), 1U);
  EXPECT_EQ(table->LipSyncTable()->data[0].baseAnimation, "Wait");
  EXPECT_EQ(table->LipSyncTable()->data[0].lipSyncAnimations[0].Get(), smile);
  // The table and smile came from this bundle, so it is unloaded after their last use.
  bundle->Unload(true);
  engine::World::Reset();
}

}  // namespace
}  // namespace CharacterModel
