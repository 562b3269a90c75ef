/*
 * Checks that the audio manager builds its players, listener and clip store from the audio
 * settings as soon as it is added to an object. The fixture tests use the built-in settings, while
 * the tests without the fixture prepare the scene or a temporary resource folder first, because
 * the manager has to find them when it is added. Players are then looked up by index or by key,
 * and both ways must lead to the same object. The remaining tests cover what the manager holds
 * while it lives: the effect clips noted for the current frame and the clips it unloads on
 * release.
 */
#include <gtest/gtest.h>

#include "app/sound/AudioManager.h"
#include "app/sound/PlayerID.h"
#include "engine/Resources.h"
#include "engine/audio/AudioListener.h"
#include "tests/app/sound/SoundTestSupport.h"
#include "tests/support/BundleFixtures.h"

namespace {

using BaseSystem::Audio::AudioManager;
using BaseSystem::Audio::AudioPlayer;
using sound_test::SoundTest;

class AudioManagerTest : public SoundTest {};

TEST_F(AudioManagerTest, MakesFourteenPlayersInPlayerOrderUnderOneHolder) {
  ASSERT_EQ(manager_->PlayerCount(), 14);
  // The position in this list is the player's index, and other tests cast PlayerID values to the
  // same index. Reordering the players would send sounds to the wrong one: 0 and 1 are music, 2 to
  // 9 effects, 10 to 13 voices.
  const char* keys[] = {"BGM1", "BGM2", "SE_FIRST", "SE2",   "SE3",         "SE4",          "SE5",
                        "SE6",  "SE7",  "SE_LAST",  "Voice", "VoiceBattle", "VoiceDivider", "VoiceOperator"};
  engine::Transform* holder = host_->GetTransform()->Find("AudioPlayers");
  ASSERT_NE(holder, nullptr);
  for (int i = 0; i < 14; ++i) {
    AudioPlayer* player = manager_->GetPlayer(i);
    ASSERT_NE(player, nullptr) << i;
    EXPECT_EQ(player->key(), keys[i]);
    EXPECT_EQ(manager_->GetPlayer(keys[i]), player);
    EXPECT_EQ(player->GetTransform()->Parent(), holder);
    ASSERT_NE(player->source(), nullptr);
    EXPECT_EQ(player->source()->GetSceneObject(), player->GetSceneObject());
  }
  // 14 is the first index past the end. Bad indexes and unknown keys are answered with null.
  EXPECT_EQ(manager_->GetPlayer(14), nullptr);
  EXPECT_EQ(manager_->GetPlayer(-1), nullptr);
  EXPECT_EQ(manager_->GetPlayer("SE8"), nullptr);
}

TEST_F(AudioManagerTest, TemplatesGiveLoopFlagsAndOutputGroups) {
  struct Case {
    Sound::PlayerID id;
    bool loop;
    const char* group;
  } cases[] = {{Sound::PlayerID::BGM1, true, "Master/BGM"},
               {Sound::PlayerID::BGM2, true, "Master/BGM"},
               {Sound::PlayerID::SE_FIRST, false, "Master/SE"},
               {Sound::PlayerID::SE_LAST, false, "Master/SE"},
               {Sound::PlayerID::VoiceOperator, false, "Master/Voice"}};
  // The sample takes both music players, the two ends of the effect range and one voice player.
  // Only the music templates loop.
  for (const auto& c : cases) {
    AudioPlayer* player = manager_->GetPlayer(static_cast<int>(c.id));
    EXPECT_EQ(player->source()->Loop(), c.loop) << c.group;
    ASSERT_NE(player->GetOutputMixerGroup(), nullptr);
    EXPECT_EQ(player->GetOutputMixerGroup()->Path(), c.group);
    EXPECT_EQ(player->GetOutputMixerGroup()->Mixer(), manager_->mixer());
  }
}

TEST_F(AudioManagerTest, AddsAListenerToItsObjectWhenTheScenesHaveNone) {
  ASSERT_NE(manager_->audioListener(), nullptr);
  EXPECT_EQ(manager_->audioListener()->GetSceneObject(), host_);
}

TEST(AudioManagerListenerTest, UsesTheListenerAlreadyInTheScene) {
  engine::World::Reset();
  // The listener must exist before the manager is added, which is why this test doesn't use the
  // fixture: its SetUp would have made a manager already.
  auto* camera = engine::SceneObject::Create("Camera")->AddComponent<engine::AudioListener>();
  auto* host = engine::SceneObject::Create("GameApp");
  auto* manager = host->AddComponent<AudioManager>();
  EXPECT_EQ(manager->audioListener(), camera);
  // The manager adopts the camera's listener and puts no second one on its own object.
  EXPECT_EQ(host->GetComponent<engine::AudioListener>(), nullptr);
  engine::World::Reset();
}

TEST_F(AudioManagerTest, EffectClipsAreRecordedUntilTheNextFrame) {
  engine::AudioClip* clip = Clip("SE_A", 0.1f);
  EXPECT_FALSE(manager_->IsPlayedSEOnFrame(clip));
  manager_->AddPlayedSEClip(clip);
  EXPECT_TRUE(manager_->IsPlayedSEOnFrame(clip));
  EXPECT_FALSE(manager_->IsPlayedSEOnFrame(Clip("SE_B", 0.1f)));
  // The record lasts for one frame. Advancing a frame empties it, which lets the same effect start
  // again.
  Step();
  EXPECT_FALSE(manager_->IsPlayedSEOnFrame(clip));
}

TEST_F(AudioManagerTest, LoaderIsTheClipStoresAndReleasingTheManagerUnloadsEveryClip) {
  EXPECT_EQ(manager_->audioClipLoader(), loader_.get());
  manager_->audioClipManager()->LoadClipAsync("sound/bgm", "track", nullptr);
  loader_->Deliver(0, {Clip("track", 1)});
  EXPECT_TRUE(AudioManager::Release());
  // The checks follow a full frame, so they cover the state after Release and that frame, not the
  // moment Release returns. The clip can still be examined because the fixture owns it, not the
  // manager.
  Step();
  EXPECT_EQ(loader_->released, std::vector<std::string>{"sound/bgm"});
  EXPECT_EQ(clips_[0]->LoadState(), engine::AudioDataLoadState::Unloaded);
}

TEST(AudioManagerSettingsTest, AnUnreadableTemplateKeepsItsPlaceSoLaterIndexesStillMatch) {
  engine::World::Reset();
  // The resource root is shared by the whole process, so the old one is kept here and put back at
  // the end for the tests that follow.
  std::string saved = engine::Resources::Root();
  test_support::TempFolder root;
  // Builds the text of a player template. The key is written twice, as the object's name and as
  // the player's _key field, which GetPlayer("C") is checked against below.
  auto player = [](const char* key) {
    return std::string(R"({"name": ")") + key + R"(", "components": [{"type": "engine.AudioSource"},
        {"type": "BaseSystem.Audio.AudioPlayer", "fields": {"_key": ")" +
           key + R"(", "_audioSource": {"object": "", "component": "engine.AudioSource"}}}]})";
  };
  test_support::WriteText(root.Path() / "Sound/P/A.prefab", player("A"));
  test_support::WriteText(root.Path() / "Sound/P/C.prefab", player("C"));
  // The middle entry names a template that was never written. It stays as an empty slot: A is 0,
  // the missing one is 1 and C is 2, so PlayerCount is 3 and GetPlayer(1) is null. Closing the gap
  // would move C to 1 and break lookups by PlayerID.
  test_support::WriteText(root.Path() / "Sound/AudioSettings.asset",
                          R"({"type": "BaseSystem.Audio.AudioSettings", "fields": {
      "audioPlayers": [{"asset": "Sound/P/A", "kind": "template"}, {"asset": "Sound/P/Missing", "kind": "template"},
                       {"asset": "Sound/P/C", "kind": "template"}]}})");
  engine::Resources::SetRoot(root.Path().string());
  auto* manager = engine::SceneObject::Create("GameApp")->AddComponent<AudioManager>();
  EXPECT_EQ(manager->PlayerCount(), 3);
  ASSERT_NE(manager->GetPlayer(0), nullptr);
  EXPECT_EQ(manager->GetPlayer(1), nullptr);
  ASSERT_NE(manager->GetPlayer(2), nullptr);
  EXPECT_EQ(manager->GetPlayer(2)->key(), "C");
  EXPECT_EQ(manager->GetPlayer("C"), manager->GetPlayer(2));
  // These settings name no mixer, so there is none, but the clip store is made all the same.
  EXPECT_EQ(manager->mixer(), nullptr);
  EXPECT_NE(manager->audioClipManager(), nullptr);
  engine::Resources::SetRoot(saved);
  engine::World::Reset();
}

TEST(AudioManagerSettingsTest, WithoutSettingsThereAreNoPlayersAndNoClipStore) {
  engine::World::Reset();
  std::string saved = engine::Resources::Root();
  test_support::TempFolder empty;
  engine::Resources::SetRoot(empty.Path().string());
  auto* manager = engine::SceneObject::Create("GameApp")->AddComponent<AudioManager>();
  EXPECT_EQ(manager->PlayerCount(), 0);
  EXPECT_EQ(manager->GetPlayer(0), nullptr);
  EXPECT_EQ(manager->audioClipManager(), nullptr);
  // With no settings there is no clip store to pass the loader to, so the call has no effect and
  // the loader reads back as null.
  manager->SetAudioClipLoader(std::make_shared<sound_test::ScriptedClipLoader>());
  EXPECT_EQ(manager->audioClipLoader(), nullptr);
  engine::Resources::SetRoot(saved);
  engine::World::Reset();
}

}  // namespace
