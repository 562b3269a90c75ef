/*
 * Checks how a clip store asks a loader for clips, keeps what arrives and gives it back on unload.
 * A load the store can't answer itself becomes a request in the scripted loader, and the test
 * decides when and with what Deliver completes it. Single clips are kept by name and groups by
 * group name, along with the asset target a load came from. Unloading hands that target back to
 * the loader, whose released list records it. The clips belong to the tests, so their load state
 * can still be read after the store has dropped them.
 */
#include <gtest/gtest.h>

#include <memory>

#include "app/sound/AudioClipManager.h"
#include "tests/app/sound/SoundTestSupport.h"

namespace {

using BaseSystem::Audio::AudioClipManager;
using engine::AudioClip;
using sound_test::ScriptedClipLoader;

class AudioClipManagerTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    store_ = std::make_unique<AudioClipManager>();
    loader_ = std::make_shared<ScriptedClipLoader>();
    store_->SetAudioClipLoader(loader_);
  }
  // Keeps ownership in clips_ and hands out a raw pointer, so clips_[n] in the expectations is the
  // clip made by call n, counted from 0. The position follows the order of creation, not the order
  // of delivery.
  AudioClip* Clip(const std::string& name) {
    clips_.push_back(std::make_unique<AudioClip>(name, 100, 1, 100));
    return clips_.back().get();
  }

  // Members are destroyed in reverse order of declaration, so store_ goes before clips_. Declared
  // below store_, the clips would be freed while the store still held pointers to them.
  std::vector<std::unique_ptr<AudioClip>> clips_;  // outlive the store
  std::unique_ptr<AudioClipManager> store_;
  std::shared_ptr<ScriptedClipLoader> loader_;
};

TEST_F(AudioClipManagerTest, LoadsAClipOnceAndAnswersAHeldOneInTheSameCall) {
  std::vector<AudioClip*> answers;
  auto record = [&](AudioClip* c) { answers.push_back(c); };
  store_->LoadClipAsync("sound/bgm", "track", record);
  ASSERT_EQ(loader_->requests.size(), 1u);
  EXPECT_EQ(loader_->requests[0].target, "sound/bgm");
  EXPECT_EQ(loader_->requests[0].name, "track");
  EXPECT_TRUE(answers.empty());
  loader_->Deliver(0, {Clip("track")});
  store_->LoadClipAsync("sound/bgm", "track", record);
  EXPECT_EQ(loader_->requests.size(), 1u);
  // The first answer came from Deliver. The second came from inside the second LoadClipAsync call,
  // since nothing was delivered after it, and it is the same clip.
  EXPECT_EQ(answers, (std::vector<AudioClip*>{clips_[0].get(), clips_[0].get()}));
  EXPECT_EQ(store_->GetLoadedClip("track"), clips_[0].get());
  EXPECT_EQ(*store_->GetAssetTarget("track"), "sound/bgm");
}

TEST_F(AudioClipManagerTest, ALoaderThatDeliversNothingLeavesTheStoresAlone) {
  std::vector<AudioClip*> answers;
  store_->LoadClipAsync("sound/bgm", "gone", [&](AudioClip* c) { answers.push_back(c); });
  store_->LoadClipAsync("sound/bgm", "null", [&](AudioClip* c) { answers.push_back(c); });
  // An empty list and a list holding a null clip end the same way: the callback runs with nullptr,
  // and neither a clip nor a target is recorded.
  loader_->Deliver(0, {});
  loader_->Deliver(1, {nullptr});
  EXPECT_EQ(answers, (std::vector<AudioClip*>{nullptr, nullptr}));
  EXPECT_TRUE(store_->GetAudioClipInfo().empty());
  EXPECT_EQ(store_->GetAssetTarget("gone"), nullptr);

  std::vector<size_t> sizes;
  store_->LoadClipsAsync("sound/se/system", "BattleSE", [&](std::vector<AudioClip*> c) { sizes.push_back(c.size()); });
  // A failed group load still calls back, with an empty list instead of a null. The group doesn't
  // count as loaded, so a later load isn't mistaken for one that is already held.
  loader_->Deliver(2, {});
  EXPECT_EQ(sizes, std::vector<size_t>{0});
  EXPECT_FALSE(store_->IsGroupLoaded("BattleSE"));
  EXPECT_EQ(store_->GetAssetTarget("BattleSE"), nullptr);
}

TEST_F(AudioClipManagerTest, WithoutALoaderNothingIsAskedOrAnswered) {
  AudioClipManager bare;
  int calls = 0;
  bare.LoadClipAsync("t", "n", [&](AudioClip*) { ++calls; });
  bare.LoadClipsAsync("t", "g", [&](std::vector<AudioClip*>) { ++calls; });
  // Without a loader the callbacks are dropped, not called with an empty result, so a caller can't
  // count on an answer here.
  EXPECT_EQ(calls, 0);
}

TEST_F(AudioClipManagerTest, OverlappingLoadsOfOneNameKeepTheFirstAndAnswerBoth) {
  std::vector<AudioClip*> answers;
  auto record = [&](AudioClip* c) { answers.push_back(c); };
  // Neither load finds the name held, so both go out as requests 0 and 1. The first to arrive,
  // clips_[0] from "a", takes the name. The second still gets its callback, but replaces neither
  // the clip nor the target.
  store_->LoadClipAsync("a", "track", record);
  store_->LoadClipAsync("b", "track", record);
  loader_->Deliver(0, {Clip("track")});
  loader_->Deliver(1, {Clip("track")});
  EXPECT_EQ(answers.size(), 2u);
  EXPECT_EQ(store_->GetLoadedClip("track"), clips_[0].get());
  EXPECT_EQ(*store_->GetAssetTarget("track"), "a");
}

TEST_F(AudioClipManagerTest, GroupsLoadRegisterAndAnswerHeldOnesAtOnce) {
  std::vector<std::vector<AudioClip*>> answers;
  auto record = [&](std::vector<AudioClip*> c) { answers.push_back(std::move(c)); };
  store_->LoadClipsAsync("sound/se/system", "BattleSE", record);
  ASSERT_EQ(loader_->requests[0].kind, "clips");
  loader_->Deliver(0, {Clip("hit"), Clip("slash")});
  store_->LoadClipsAsync("sound/se/system", "BattleSE", record);
  EXPECT_EQ(loader_->requests.size(), 1u);
  ASSERT_EQ(answers.size(), 2u);
  // The held group is answered within the second call, with the same clips in the same order as
  // the delivery.
  EXPECT_EQ(answers[1], answers[0]);
  EXPECT_EQ(store_->GetLoadedClip("BattleSE", "slash"), clips_[1].get());
  EXPECT_EQ(store_->GetLoadedClip("slash"), nullptr);  // not a one-by-one clip
  EXPECT_EQ(store_->GetLoadedClip("OtherSE", "slash"), nullptr);
  EXPECT_EQ(*store_->GetAssetTarget("BattleSE"), "sound/se/system");
}

TEST_F(AudioClipManagerTest, RegisterRefusesNoClipsAndAGroupAlreadyHeld) {
  EXPECT_FALSE(store_->RegisterAudioClips("SystemSE", {}));
  EXPECT_FALSE(store_->IsGroupLoaded("SystemSE"));
  ASSERT_TRUE(store_->RegisterAudioClips("SystemSE", {Clip("ok")}));
  // Refusing a held group leaves it as it was: "ok" stays and "other" isn't merged in.
  EXPECT_FALSE(store_->RegisterAudioClips("SystemSE", {Clip("other")}));
  EXPECT_EQ(store_->GetLoadedClip("SystemSE", "ok"), clips_[0].get());
  EXPECT_EQ(store_->GetLoadedClip("SystemSE", "other"), nullptr);
  // A group registered directly never came through a loader, so it has no target.
  EXPECT_EQ(store_->GetAssetTarget("SystemSE"), nullptr);
}

TEST_F(AudioClipManagerTest, UnloadingGivesRecordedTargetsBackOnce) {
  store_->LoadClipAsync("sound/bgm", "track", nullptr);
  loader_->Deliver(0, {Clip("track")});
  EXPECT_FALSE(store_->UnloadClip("never loaded"));
  EXPECT_TRUE(store_->UnloadClip("track"));
  // The first unload forgets the name, so the second finds nothing and the target is released one
  // time, not two.
  EXPECT_FALSE(store_->UnloadClip("track"));
  EXPECT_EQ(loader_->released, std::vector<std::string>{"sound/bgm"});
  EXPECT_EQ(clips_[0]->LoadState(), engine::AudioDataLoadState::Unloaded);

  // A group registered from the built-in clips has no target to give back.
  ASSERT_TRUE(store_->RegisterAudioClips("SystemSE", {Clip("ok")}));
  EXPECT_TRUE(store_->UnloadClips("SystemSE"));
  EXPECT_FALSE(store_->UnloadClips("SystemSE"));
  EXPECT_EQ(loader_->released.size(), 1u);
  EXPECT_EQ(clips_[1]->LoadState(), engine::AudioDataLoadState::Unloaded);
}

TEST_F(AudioClipManagerTest, UnloadClipOfAClipWhoseSamplesCannotGoAnswersFalseButForgetsIt) {
  // This clip is made with Create, and its samples can't be unloaded. The store drops the entry
  // all the same, but answers false and doesn't release the target. The local pointer frees the
  // clip before the fixture's store goes, by which time the store no longer refers to it.
  auto made = AudioClip::Create("made", 10, 1, 100);
  store_->LoadClipAsync("sound/voice", "made", nullptr);
  loader_->Deliver(0, {made.get()});
  EXPECT_FALSE(store_->UnloadClip("made"));
  EXPECT_EQ(store_->GetLoadedClip("made"), nullptr);
  EXPECT_TRUE(loader_->released.empty());
}

TEST_F(AudioClipManagerTest, UnloadAllEmptiesEveryStoreAndReleasesEveryTarget) {
  store_->LoadClipAsync("sound/bgm", "track", nullptr);
  store_->LoadClipsAsync("sound/se/system", "BattleSE", nullptr);
  loader_->Deliver(0, {Clip("track")});
  loader_->Deliver(1, {Clip("hit")});
  store_->RegisterAudioClips("SystemSE", {Clip("ok")});
  store_->UnloadClipsAll();
  // Two targets for three stores: the single clip's comes first, then the loaded group's.
  // "SystemSE" was registered directly and adds none, yet its clip is unloaded below like the
  // others.
  EXPECT_EQ(loader_->released, (std::vector<std::string>{"sound/bgm", "sound/se/system"}));
  EXPECT_TRUE(store_->GetAudioClipInfo().empty());
  EXPECT_FALSE(store_->IsGroupLoaded("BattleSE"));
  EXPECT_FALSE(store_->IsGroupLoaded("SystemSE"));
  for (const auto& clip : clips_) EXPECT_EQ(clip->LoadState(), engine::AudioDataLoadState::Unloaded);
  store_->UnloadClipsAll();
  EXPECT_EQ(loader_->released.size(), 2u);
}

TEST_F(AudioClipManagerTest, ALoadThatArrivesAfterTheStoreIsGoneStillCallsBack) {
  int calls = 0;
  store_->LoadClipAsync("sound/bgm", "track", [&](AudioClip*) { ++calls; });
  // The test's own pointer keeps the loader, and with it the pending request, alive after the
  // store is destroyed. The stored callback therefore has to cope without the store and still
  // reach the caller.
  store_.reset();
  loader_->Deliver(0, {Clip("track")});
  EXPECT_EQ(calls, 1);
}

}  // namespace
