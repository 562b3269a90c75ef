/*
 * Runs load, update and scene operations against scripted downloads and checks when they finish,
 * what they deliver and who holds the bundle afterwards. The usual path is a request, a step that
 * starts the download, a scripted reply and another step in which the operation picks up the
 * result. Load operations leave their bundle references with the caller, while update operations
 * and the sprite loader give theirs back. The last test drives the simulation and null operations
 * directly, without a manager.
 */
#include <gtest/gtest.h>

#include "data/assetbundles/AssetBundleResources.h"
#include "engine/Scene.h"
#include "engine/TextAsset.h"
#include "foundation/transform/TransformRenameRecipe.h"
#include "engine/ui/Texture.h"
#include "tests/data/assetbundles/AssetBundleTestSupport.h"

namespace assetbundles_test {
namespace {

using AssetBundles::AssetBundleLoadAssetOperation;

class Waiter : public engine::Behaviour {
 public:
  // The routine writes through resumedAt when it resumes, so the target must outlive it.
  static engine::Routine WaitFor(std::shared_ptr<AssetBundleLoadAssetOperation> op, int64_t* resumedAt) {
    co_await op;
    *resumedAt = engine::Time::FrameCount();
  }
};

// The three requests share one bundle, as "N1" and "n1" mean the same, and a single reply
// completes them all.
TEST_F(ManagerTest, SingleAssetsByLowerCasedNameAndType) {
  Ready();
  auto text = AssetBundleManager::LoadAssetAsync("N1", "HELLO", engine::AssetTypeQuery::Of<engine::TextAsset>());
  auto wrong = AssetBundleManager::LoadAssetAsync("n1", "hello", engine::AssetTypeQuery::Of<engine::Sprite>());
  auto missing = AssetBundleManager::LoadAssetAsync("n1", "nothing", engine::AssetTypeQuery::Any());
  EXPECT_EQ(AssetBundleManager::InProgressOperationsCount(), 3);
  Step();
  EXPECT_FALSE(text->IsDone());
  Succeed("n1.bundle");
  Step();
  ASSERT_TRUE(text->IsDone());
  EXPECT_EQ(text->GetAsset<engine::TextAsset>()->Text(), "hello");
  // A wrong type ends like an unknown name: the operation is done and its asset is null.
  EXPECT_EQ(wrong->GetAsset<engine::Sprite>(), nullptr);
  EXPECT_TRUE(missing->IsDone());
  EXPECT_EQ(missing->GetAsset(), nullptr);
  EXPECT_EQ(AssetBundleManager::InProgressOperationsCount(), 0);
  // Every request took a reference, including the two that found nothing, and finishing does not
  // give it back.
  EXPECT_EQ(Count("n1.bundle"), 3);
}

TEST_F(ManagerTest, AllAssetsAndLookupByNameTakeTheFirstOfThatName) {
  Ready();
  auto all = AssetBundleManager::LoadAssetsAsync("n1", engine::AssetTypeQuery::Any());
  Step();
  Succeed("n1.bundle");
  Step();
  ASSERT_TRUE(all->IsDone());
  EXPECT_EQ(all->GetAssets().size(), 3u);
  // Two of the three assets are textures, one of which shares the name "hello" with the text.
  EXPECT_EQ(all->GetAssets<engine::Texture>().size(), 2u);
  // The text "hello" comes first, so asking for the texture of that name gives none.
  EXPECT_NE(all->GetAsset<engine::TextAsset>("hello"), nullptr);
  EXPECT_EQ(all->GetAsset<engine::Texture>("hello"), nullptr);
  EXPECT_EQ(all->GetAsset<engine::Texture>("pic")->Width(), 8);
}

TEST_F(ManagerTest, UpdateOperationsCountDistinctNamesAndReleaseWhatArrived) {
  Ready();
  // With nothing to fetch the operation is done before any step, and its progress is 1 although
  // there is nothing to divide by.
  auto empty = AssetBundleManager::UpdateAssetBundlesAsync({});
  EXPECT_TRUE(empty->IsDone());
  EXPECT_FLOAT_EQ(empty->Progress(), 1.0f);

  auto update = AssetBundleManager::UpdateAssetBundlesAsync({"n1.bundle", "n2.bundle", "n1.bundle", "n3.bundle"});
  // Four names are given but "n1.bundle" comes twice, so three remain.
  EXPECT_EQ(update->Count(), 3);
  Step();
  Succeed("n1.bundle");
  Fail("n2.bundle");
  Step();
  // The failed n2 counts neither as done nor as processing: of three names one is done and one
  // still runs, which makes the progress 1/3.
  EXPECT_EQ(update->DoneCount(), 1);
  EXPECT_EQ(update->ProcessingCount(), 1);
  EXPECT_FLOAT_EQ(update->Progress(), 1.0f / 3.0f);
  Succeed("n3.bundle");
  Step(2);
  EXPECT_TRUE(update->IsDone());
  EXPECT_EQ(update->DoneCount(), 2);
  EXPECT_FALSE(Loaded("n1.bundle"));  // given back and unloaded
  EXPECT_FALSE(fake_->Latest(Url("n1.bundle"))->hash.empty());
  EXPECT_EQ(AssetBundleManager::GetFailedAssetBundleNamesAndErrorClear(), std::vector<std::string>{"n2.bundle"});

  auto failing = AssetBundleManager::UpdateAssetBundlesAsync({"n4.bundle", "n5.bundle"});
  Step();
  Fail("n4.bundle");
  Fail("n5.bundle");
  Step(2);
  // Only IsDone tells that the work has ended. With both downloads failed the progress stays at 0.
  EXPECT_TRUE(failing->IsDone());
  EXPECT_EQ(failing->DoneCount(), 0);
  EXPECT_FLOAT_EQ(failing->Progress(), 0.0f);
}

TEST_F(ManagerTest, LoadAllCountsEveryNameAndDeliversEveryAsset) {
  Ready();
  auto op = AssetBundleManager::LoadAllAssetsAsync(std::vector<std::string>{"n1.bundle", "n1.bundle", "n2.bundle"});
  // Unlike the update operation, this one counts the repeated name again.
  EXPECT_EQ(op->Count(), 3);
  Step();
  EXPECT_FLOAT_EQ(op->Progress(), 0.0f);
  Succeed("n1.bundle");
  Succeed("n2.bundle");
  Step();
  EXPECT_TRUE(op->IsDone());
  // The repeated n1 adds to the count and to the references, but its assets are delivered once: 3
  // + 3, not 9.
  EXPECT_EQ(op->GetAssets().size(), 6u);  // two bundles of three assets
  EXPECT_EQ(op->GetAssets("pic").size(), 2u);
  EXPECT_EQ(Count("n1.bundle"), 2);  // the caller gives them back
}

TEST_F(ManagerTest, CallbacksDeliverOnceAndNeedTheComponent) {
  int calls = 0;
  engine::TextAsset* got = nullptr;
  // No component: the load is made, but nobody calls back.
  AssetBundleManager::SetAssetBundleManifestObject(manifest_.get());
  AssetBundleManager::SetBaseDownloadingURL(kBase);
  AssetBundleManager::LoadAssetAsync<engine::TextAsset>("n1", "hello", [&](engine::TextAsset*) { ++calls; });
  // Without a component no frame step reaches the manager, so it is stepped by hand.
  AssetBundleManager::Step();
  Succeed("n1.bundle");
  AssetBundleManager::Step();
  // Further frames, in which a late callback would still show up.
  Step(3);
  EXPECT_EQ(calls, 0);

  Ready();
  AssetBundleManager::LoadAssetAsync<engine::TextAsset>("n2", "hello", [&](engine::TextAsset* t) {
    ++calls;
    got = t;
  });
  // The start value tells a callback that never came from one that brought an empty list.
  int gotCount = -1;
  AssetBundleManager::LoadAssetsAsync<engine::Texture>("n2", [&](std::vector<engine::Texture*> all) {
    gotCount = static_cast<int>(all.size());
  });
  Step();
  Succeed("n2.bundle");
  Step(3);
  // The counter is shared with the first half, so 1 also shows that the n1 callback did not arrive
  // belatedly.
  EXPECT_EQ(calls, 1);
  ASSERT_NE(got, nullptr);
  EXPECT_EQ(got->Text(), "hello");
  EXPECT_EQ(gotCount, 2);
}

TEST_F(ManagerTest, ARoutineAwaitingAnOperationResumesInTheFrameItIsDone) {
  Ready();
  auto* host = engine::SceneObject::Create("host")->AddComponent<Waiter>();
  auto op = AssetBundleManager::LoadAssetAsync("n1", "hello", engine::AssetTypeQuery::Any());
  // No frame has this number, so a routine that never resumes fails the lower bound below.
  int64_t resumedAt = -1;
  host->StartRoutine(Waiter::WaitFor(op, &resumedAt));
  Step(2);
  Succeed("n1.bundle");
  Step();
  int64_t doneAt = engine::Time::FrameCount();
  Step();
  EXPECT_TRUE(op->IsDone());
  // The bounds allow the frame in which the operation finished or the one after it, so the test
  // does not depend on whether the manager or the host is stepped first.
  EXPECT_GE(resumedAt, doneAt);
  EXPECT_LE(resumedAt, doneAt + 1);
}

TEST_F(ManagerTest, AFailedOperationReportsDoneAndLeavesTheList) {
  Ready();
  auto update = AssetBundleManager::UpdateAssetBundlesAsync({"n1.bundle"});
  Step();
  Fail("n1.bundle");
  Step();
  // Nothing ever answers the download for n9, so this operation keeps waiting.
  auto op = AssetBundleManager::LoadAssetAsync("n9", "hello", engine::AssetTypeQuery::Any());
  // The failure recorded for n1 ends this load in the next step, without another reply from the
  // downloader.
  auto failed = AssetBundleManager::LoadAssetAsync("n1", "hello", engine::AssetTypeQuery::Any());
  Step();
  EXPECT_TRUE(failed->IsDone());
  EXPECT_EQ(failed->GetAsset(), nullptr);
  EXPECT_FALSE(op->IsDone());
  EXPECT_EQ(AssetBundleManager::InProgressOperationsCount(), 1);  // only the one still waiting
}

TEST_F(ManagerTest, SpriteLoaderConvertsTexturesAndGivesTheBundleBack) {
  Ready();
  engine::Sprite* sprite = nullptr;
  bool called = false;
  Tarn::AssetBundles::AssetBundleResources::LoadSpriteAsync("n1", "pic", [&](engine::Sprite* s) {
    called = true;
    sprite = s;
  });
  // A non-null start value, never dereferenced, so that a null handed to the callback can be told
  // from no callback at all.
  engine::Sprite* none = reinterpret_cast<engine::Sprite*>(1);
  Tarn::AssetBundles::AssetBundleResources::LoadSpriteAsync("n1", "nothing", [&](engine::Sprite* s) { none = s; });
  Step();
  Succeed("n1.bundle");
  Step(3);
  ASSERT_TRUE(called);
  ASSERT_NE(sprite, nullptr);
  // "pic" is packed as a texture 8 wide; the sprite made from it covers that width and has its
  // pivot at (0, 0).
  EXPECT_EQ(sprite->GetRect().width, 8);
  EXPECT_EQ(sprite->Pivot().x, 0);
  EXPECT_EQ(sprite->Pivot().y, 0);
  EXPECT_EQ(none, nullptr);
  // The bundle is checked one frame after the callbacks, once the returned references have taken
  // effect.
  Step();
  EXPECT_FALSE(Loaded("n1.bundle"));  // both references given back
  EXPECT_EQ(Tarn::AssetBundles::AssetBundleResources::ConvertSprite(nullptr), nullptr);
}

TEST_F(ManagerTest, DataAssetsAndScenesComeOutOfBundles) {
  Ready();
  auto c = tmp_.Path() / "rich";
  // The type name is taken from the class itself, so the JSON follows if the class is renamed or
  // moved.
  test_support::WriteText(c / "Rename.asset", R"({"type": ")" + engine::FullTypeName<Utility::TransformRenameRecipe>() +
                                                  R"(", "fields": {"oldName": "a", "newName": "b"}})");
  test_support::WriteText(c / "Room.scene.json", R"([{"name": "Chair"}])");
  std::string rich = test_support::PackBundle(c, tmp_.Path() / "rich.bundle").string();
  auto recipe = AssetBundleManager::LoadAssetAsync("n5", "rename",
                                                   engine::AssetTypeQuery::Of<Utility::TransformRenameRecipe>());
  auto level = AssetBundleManager::LoadLevelAsync("n5.bundle", "Room", true);
  Step();
  // The reply decides the content: n5 is only a name in the manifest, and here it is served with
  // the bundle packed above.
  FakeBundleDownloader::Succeed(Download("n5.bundle"), rich);
  Step(3);
  ASSERT_TRUE(recipe->IsDone());
  auto* r = recipe->GetAsset<Utility::TransformRenameRecipe>();
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->newName, "b");
  EXPECT_TRUE(level->IsDone());
  // The scene was packed as "Room" and is found in lower case too.
  EXPECT_NE(engine::SceneManager::GetSceneByName("room"), nullptr);
}

TEST(AssetBundleSimulationTest, HandsOverItsObjectsAfterTheFirstStep) {
  engine::TextAsset a("a", "1"), b("b", "2");
  AssetBundles::AssetBundleLoadAssetOperationSimulation one({&a});
  EXPECT_FALSE(one.IsDone());
  // Until the first Update the object is held back, just as a real load has nothing to give before
  // it finishes.
  EXPECT_EQ(one.GetAsset(), nullptr);
  EXPECT_FALSE(one.Update());
  EXPECT_EQ(one.GetAsset("anything"), &a);  // a single object answers every name
  AssetBundles::AssetBundleLoadAssetOperationSimulation two({&a, &b});
  two.Update();
  EXPECT_EQ(two.GetAsset("b"), &b);
  // With two objects the name counts again, so an unknown one gives null.
  EXPECT_EQ(two.GetAsset("c"), nullptr);
  EXPECT_EQ(two.GetAssets<engine::TextAsset>().size(), 2u);
  // Done from the start, with no Update needed.
  AssetBundles::AssetBundleNullOperation none;
  EXPECT_TRUE(none.IsDone());
  EXPECT_FALSE(none.Update());
}

}  // namespace
}  // namespace assetbundles_test
