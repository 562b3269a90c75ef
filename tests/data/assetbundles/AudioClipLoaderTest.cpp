/*
 * Plays music and battle effects through the sound front end while the clips come out of two
 * bundles packed on the spot from generated WAV files. A test asks for a sound, completes the
 * scripted download through Arrive, then checks both what the players hold and how many references
 * the manager counts on the bundle. The manifest, base address, downloader and manager component
 * are all set up beforehand, because a request only turns into a download once the manager steps.
 */
#include <gtest/gtest.h>

#include "app/sound/SoundUtility.h"
#include "data/assetbundles/AssetBundleManager.h"
#include "data/assetbundles/AudioClipLoader.h"
#include "engine/Application.h"
#include "tests/app/sound/SoundTestSupport.h"
#include "tests/support/AudioFiles.h"
#include "tests/support/BundleFixtures.h"
#include "tests/support/FakeBundleDownloader.h"

namespace {

using AssetBundles::AssetBundleManager;
using Sound::SoundUtility;
using test_support::FakeBundleDownloader;

constexpr const char* kBase = "https://assets.test/7/Android/";

// The sound front end over the bundle clip loader, the asset-bundle manager and scripted
// downloads of two packed sound bundles.
class AudioClipLoaderTest : public sound_test::SoundTest {
 protected:
  void SetUp() override {
    SoundTest::SetUp();
    manager_->SetAudioClipLoader(std::make_shared<Sound::AudioClipLoader>());
    engine::Application::SetPlatform(engine::RuntimePlatform::Android);
    fake_ = std::make_shared<FakeBundleDownloader>();
    AssetBundleManager::SetDownloader(fake_);
    // The music has 800 samples and each effect 80, so the length read back from a playing clip
    // tells which file it was decoded from.
    test_support::WriteText(tmp_.Path() / "bgm/vuq_bgm_out_02.wav", test_support::MakeWav(800, 1, 8000));
    test_support::WriteText(tmp_.Path() / "se/SE_BTL_HIT.wav", test_support::MakeWav(80, 1, 8000));
    test_support::WriteText(tmp_.Path() / "se/SE_BTL_SLASH.wav", test_support::MakeWav(80, 1, 8000));
    bgm_ = test_support::PackBundle(tmp_.Path() / "bgm", tmp_.Path() / "bgm.bundle").string();
    se_ = test_support::PackBundle(tmp_.Path() / "se", tmp_.Path() / "se.bundle").string();
    std::vector<engine::AssetBundleManifest::Entry> entries = {
        {"sound/bgm.bundle", "", std::string(64, 'a'), {}},
        {"sound/se/system.bundle", "", std::string(64, 'b'), {}},
    };
    manifest_ = std::make_unique<engine::AssetBundleManifest>(std::move(entries));
    // Handed over as a raw pointer: the fixture keeps ownership in manifest_.
    AssetBundleManager::SetAssetBundleManifestObject(manifest_.get());
    AssetBundleManager::SetBaseDownloadingURL(kBase);
    engine::SceneObject::Create("AssetBundleManager")->AddComponent<AssetBundleManager>();
  }

  // Call this after the sound has been requested, since there is no download to find before that.
  // A failed assertion leaves only this helper, and the calling test carries on.
  void Arrive(const std::string& name, const std::string& file) {
    Step();  // downloads start from the manager's frame step
    auto* download = fake_->Latest(std::string(kBase) + name);
    ASSERT_NE(download, nullptr) << name << " among " << fake_->started.size();
    FakeBundleDownloader::Succeed(download, file);
    Step(3);
  }
  // Gives 0 both for a bundle that is not loaded and for one without references.
  static int Count(const std::string& name) {
    std::string error;
    auto* b = AssetBundleManager::GetLoadedAssetBundle(name, error, false);
    return b ? b->m_ReferencedCount : 0;
  }

  test_support::TempFolder tmp_;
  std::shared_ptr<FakeBundleDownloader> fake_;
  std::string bgm_, se_;
  std::unique_ptr<engine::AssetBundleManifest> manifest_;
};

TEST_F(AudioClipLoaderTest, MusicTrackComesFromTheMusicBundleAndHoldsItUntilUnloaded) {
  SoundUtility::LoadBgmAsyncAndPlay("vuq_bgm_out_02");
  Arrive("sound/bgm.bundle", bgm_);
  ASSERT_TRUE(SoundUtility::IsPlayingBgm());
  engine::AudioClip* track = Player(1)->source()->Clip();
  ASSERT_NE(track, nullptr);
  EXPECT_EQ(track->Samples(), 800);
  EXPECT_EQ(Count("sound/bgm.bundle"), 1);
  // The recorded target is the bundle name without its ".bundle" ending.
  EXPECT_EQ(*manager_->audioClipManager()->GetAssetTarget("vuq_bgm_out_02"), "sound/bgm");

  // Stopping the track does not give the bundle back; the unload below is what brings the count
  // from 1 to 0.
  SoundUtility::StopBgm(0);
  EXPECT_TRUE(manager_->audioClipManager()->UnloadClip("vuq_bgm_out_02"));
  EXPECT_EQ(Count("sound/bgm.bundle"), 0);
}

// The download succeeds here, so the failure lies in looking up the clip inside the bundle.
TEST_F(AudioClipLoaderTest, ATrackMissingFromTheBundlePlaysNothing) {
  SoundUtility::LoadBgmAsyncAndPlay("vuq_bgm_not_packed");
  Arrive("sound/bgm.bundle", bgm_);
  EXPECT_FALSE(SoundUtility::IsPlayingBgm());
  EXPECT_EQ(manager_->audioClipManager()->GetLoadedClip("vuq_bgm_not_packed"), nullptr);
}

TEST_F(AudioClipLoaderTest, BattleEffectsAreEveryClipOfTheirBundle) {
  int called = 0;
  SoundUtility::LoadBattleSEAsync([&] { ++called; });
  Arrive("sound/se/system.bundle", se_);
  // One call for the whole bundle, not one for each of its two clips.
  EXPECT_EQ(called, 1);
  auto* clips = manager_->audioClipManager();
  // The files were packed in upper case, yet their clips are found under lower-case names.
  EXPECT_NE(clips->GetLoadedClip(SoundUtility::SE_BATTLE, "se_btl_hit"), nullptr);
  EXPECT_NE(clips->GetLoadedClip(SoundUtility::SE_BATTLE, "se_btl_slash"), nullptr);
  EXPECT_TRUE(SoundUtility::PlayBattleSE("se_btl_hit", Sound::PlayerID::SE5, false));
  EXPECT_EQ(Count("sound/se/system.bundle"), 1);
  EXPECT_TRUE(clips->UnloadClips(SoundUtility::SE_BATTLE));
  EXPECT_EQ(Count("sound/se/system.bundle"), 0);
}

}  // namespace
