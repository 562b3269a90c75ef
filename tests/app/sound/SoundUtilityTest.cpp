/*
 * Checks the static sound front end that game code calls for music, effects, voices and volumes.
 * Its calls find the audio manager made by the fixture, pick a player by PlayerID and take clips
 * from the manager's store, which asks the scripted loader for what it doesn't hold. Music
 * alternates between the first two players, so a new track can start while the old one fades. The
 * front end also remembers the last track's name, and that decides whether a request is ignored.
 * Effects run as overlapping one-shots, with a per-frame record to hold back repeats.
 */
#include <gtest/gtest.h>

#include "app/EscapeButtonObserver.h"
#include "app/ISystemSoundPlayer.h"
#include "app/IWindowStack.h"
#include "app/ServiceSlot.h"
#include "app/sound/SoundUtility.h"
#include "data/assetbundles/AudioClipLoader.h"
#include "data/records/OptionRecord.h"
#include "engine/input/Input.h"
#include "tests/app/sound/SoundTestSupport.h"

namespace {

using Sound::PlayerID;
using Sound::SoundUtility;
using sound_test::SoundTest;
using Mode = BaseSystem::Audio::AudioPlayer::PlayMode;

// Sums of 0.25 are exact in floating point, so the one-second music fade ends on the fourth frame.
constexpr float kQuarter = 0.25f;  // quarter-second frames add up exactly

class SoundUtilityTest : public SoundTest {
 protected:
  bool Playing(PlayerID id) const { return Player(static_cast<int>(id))->isPlaying(); }
  engine::AudioSource* Source(int index) const { return Player(index)->source(); }
  // Answers the last music request with a fresh clip of that name.
  engine::AudioClip* DeliverTrack(const std::string& name, float seconds = 60) {
    engine::AudioClip* clip = Clip(name, seconds);
    // Takes the newest request, so it belongs after a load that really reached the loader. After a
    // load answered from the store it would answer an older request a second time.
    loader_->Deliver(loader_->requests.size() - 1, {clip});
    return clip;
  }
};

TEST_F(SoundUtilityTest, MusicStartsOnPlayerOneThenAlternatesWhileTheOldTrackFades) {
  SoundUtility::LoadBgmAsyncAndPlay("vuq_bgm_battle_01");
  ASSERT_EQ(loader_->requests.size(), 1u);
  EXPECT_EQ(loader_->requests[0].target, SoundUtility::BGM_ASSET);
  EXPECT_EQ(loader_->requests[0].name, "vuq_bgm_battle_01");
  EXPECT_FALSE(SoundUtility::IsPlayingBgm());  // nothing until the clip arrives
  engine::AudioClip* first = DeliverTrack("vuq_bgm_battle_01");
  // The switch to the other player comes before the start, so from index 0 the first track lands
  // on player 1 (BGM2) and the next on player 0 (BGM1).
  EXPECT_EQ(SoundUtility::bgmPlayerIndex(), 1);
  EXPECT_EQ(Source(1)->Clip(), first);
  EXPECT_TRUE(Playing(PlayerID::BGM2));
  EXPECT_TRUE(SoundUtility::IsPlayingBgm());

  SoundUtility::LoadBgmAsyncAndPlay("vuq_bgm_boss_01");
  DeliverTrack("vuq_bgm_boss_01");
  EXPECT_EQ(SoundUtility::bgmPlayerIndex(), 0);
  EXPECT_EQ(SoundUtility::lastBGMName(), "vuq_bgm_boss_01");
  EXPECT_TRUE(Playing(PlayerID::BGM1));
  EXPECT_FLOAT_EQ(Source(0)->Volume(), 1.0f);
  // The switch happens when the clip arrives: the new track is already at full volume while the
  // old one begins its fade. Two frames later the old one is at 0.5, and after four it has
  // stopped.
  EXPECT_TRUE(Player(1)->IsFading());
  Step(2, kQuarter);
  EXPECT_NEAR(Source(1)->Volume(), 0.5f, 1e-6f);
  Step(2, kQuarter);
  EXPECT_FALSE(Playing(PlayerID::BGM2));
  EXPECT_TRUE(Playing(PlayerID::BGM1));
}

TEST_F(SoundUtilityTest, TheTrackLastStartedIsNotAskedForAgainEvenAfterItEnded) {
  SoundUtility::LoadBgmAsyncAndPlay("vuq_bgm_mission_ok", Mode::OneShot);
  DeliverTrack("vuq_bgm_mission_ok", 0.5f);
  // One second of frames outlasts the 0.5 s one-shot. The track's name is still remembered, so
  // asking for it again makes no request, no change of player and no sound. This keeps a jingle
  // from repeating when a screen asks for it twice.
  Step(4, kQuarter);
  ASSERT_FALSE(SoundUtility::IsPlayingBgm());
  SoundUtility::LoadBgmAsyncAndPlay("vuq_bgm_mission_ok", Mode::OneShot);
  EXPECT_EQ(loader_->requests.size(), 1u);
  EXPECT_EQ(SoundUtility::bgmPlayerIndex(), 1);
  EXPECT_FALSE(SoundUtility::IsPlayingBgm());
}

TEST_F(SoundUtilityTest, StopBgmOnSilenceKeepsTheNameAndAfterAStopTheTrackPlaysAgain) {
  SoundUtility::LoadBgmAsyncAndPlay("vuq_bgm_out_02");
  DeliverTrack("vuq_bgm_out_02");
  SoundUtility::StopBgm(0);
  EXPECT_FALSE(SoundUtility::IsPlayingBgm());
  // Stopping music that was playing clears the name, which is what lets the same track start again
  // below.
  EXPECT_EQ(SoundUtility::lastBGMName(), "");
  SoundUtility::LoadBgmAsyncAndPlay("vuq_bgm_out_02");  // held: starts at once
  EXPECT_EQ(loader_->requests.size(), 1u);
  EXPECT_TRUE(SoundUtility::IsPlayingBgm());
  EXPECT_EQ(SoundUtility::bgmPlayerIndex(), 0);

  // Stopping the player directly bypasses the front end, so StopBgm finds silence and leaves the
  // remembered name as it is.
  Player(0)->Stop(0);
  SoundUtility::StopBgm(1.0f);
  EXPECT_EQ(SoundUtility::lastBGMName(), "vuq_bgm_out_02");
}

TEST_F(SoundUtilityTest, ATrackTheBundleDoesNotDeliverPlaysNothingAndIsTriedAgainLater) {
  SoundUtility::LoadBgmAsyncAndPlay("vuq_bgm_out_02");
  DeliverTrack("vuq_bgm_out_02");
  SoundUtility::LoadBgmAsyncAndPlay("vuq_bgm_gasha_01");
  // The request for another track has already retired the old one, which fades to silence in four
  // frames. With no clip to start, the player index stays at 1 and the name is cleared, so the
  // next call isn't taken for a repeat and goes out as request number three.
  loader_->Deliver(1, {nullptr});
  EXPECT_EQ(SoundUtility::bgmPlayerIndex(), 1);
  EXPECT_EQ(SoundUtility::lastBGMName(), "");
  Step(4, kQuarter);
  EXPECT_FALSE(SoundUtility::IsPlayingBgm());
  SoundUtility::LoadBgmAsyncAndPlay("vuq_bgm_gasha_01");
  EXPECT_EQ(loader_->requests.size(), 3u);
}

TEST_F(SoundUtilityTest, MainThemeComesFromTheBuiltInResourcesAtOnce) {
  SoundUtility::LoadBgmAsyncAndPlay(SoundUtility::_MAIN_THEME);
  // The theme doesn't go through the loader, so it can play before any bundle is available.
  EXPECT_TRUE(loader_->requests.empty());
  ASSERT_TRUE(SoundUtility::IsPlayingBgm());
  engine::AudioClip* theme = Source(1)->Clip();
  ASSERT_NE(theme, nullptr);
  EXPECT_EQ(theme->Name(), SoundUtility::_MAIN_THEME);
  EXPECT_GT(theme->Length(), 0.0f);
}

// Switching back within the fade used to leave the new track to be stopped when the fade on its
// player ended.
TEST_F(SoundUtilityTest, QuickSwitchesNeverStopTheNewTrack) {
  // A volume other than 1.0 shows whether each player gets its own setting back after a fade.
  SoundUtility::SetBGMVolume(0.6f);
  SoundUtility::LoadBgmAsyncAndPlay("a");
  DeliverTrack("a");
  SoundUtility::LoadBgmAsyncAndPlay("b");
  DeliverTrack("b");
  Step(1, kQuarter);                       // "a" is fading on player 1
  SoundUtility::LoadBgmAsyncAndPlay("a");  // held: back on player 1 at once
  EXPECT_EQ(SoundUtility::bgmPlayerIndex(), 1);
  EXPECT_FLOAT_EQ(Source(1)->Volume(), 0.6f);
  // Two seconds outlast both fades: the one on player 1 that was cut short by "a" returning, and
  // the one on player 0 that stopped "b". Player 0 must also be back at 0.6, ready for the next
  // switch.
  Step(8, kQuarter);
  EXPECT_TRUE(Playing(PlayerID::BGM2));
  EXPECT_FLOAT_EQ(Source(1)->Volume(), 0.6f);
  EXPECT_FALSE(Playing(PlayerID::BGM1));
  EXPECT_FLOAT_EQ(Source(0)->Volume(), 0.6f);
}

// Adds the built-in system effects to the music fixture. They are loaded before each test, so
// these tests can play them without answering a request.
class SystemEffectTest : public SoundUtilityTest {
 protected:
  void SetUp() override {
    SoundUtilityTest::SetUp();
    SoundUtility::LoadSystemSE();
  }
  int OneShots(PlayerID id) const { return Source(static_cast<int>(id))->PlayingOneShotCount(); }
};

TEST_F(SystemEffectTest, LoadsEveryBuiltInEffectAsTheSystemGroup) {
  auto* clips = manager_->audioClipManager();
  for (const char* name : {"SE_SYS_CANCEL2", "SE_SYS_WINDOW2", "SE_SYS_RUNE_SELECT", "SE_SYS_SM_REWARD_GET"}) {
    engine::AudioClip* clip = clips->GetLoadedClip(SoundUtility::SE_SYSTEM, name);
    ASSERT_NE(clip, nullptr) << name;
    EXPECT_EQ(clip->Name(), name);
  }
  // Unloading removes the group, so playing one of its effects answers false even with repeats
  // allowed.
  SoundUtility::UnloadSystemSE();
  EXPECT_FALSE(clips->IsGroupLoaded(SoundUtility::SE_SYSTEM));
  EXPECT_FALSE(SoundUtility::PlaySystemSE("SE_SYS_CANCEL2", PlayerID::SE_FIRST, true));
}

TEST_F(SystemEffectTest, OneEffectStartsOncePerFrameUnlessRepeatsAreAllowed) {
  EXPECT_TRUE(SoundUtility::PlaySystemSE("SE_SYS_ENTER1", PlayerID::SE2, false));
  // The record is kept per clip, not per player: the effect started on SE2 is refused on SE3 in
  // the same frame, while a different clip on SE3 is fine. Passing true skips the check.
  EXPECT_FALSE(SoundUtility::PlaySystemSE("SE_SYS_ENTER1", PlayerID::SE3, false));
  EXPECT_TRUE(SoundUtility::PlaySystemSE("SE_SYS_CANCEL2", PlayerID::SE3, false));  // another clip
  EXPECT_TRUE(SoundUtility::PlaySystemSE("SE_SYS_ENTER1", PlayerID::SE4, true));
  EXPECT_EQ(OneShots(PlayerID::SE2), 1);
  EXPECT_EQ(OneShots(PlayerID::SE3), 1);
  EXPECT_EQ(OneShots(PlayerID::SE4), 1);
  Step();
  EXPECT_TRUE(SoundUtility::PlaySystemSE("SE_SYS_ENTER1", PlayerID::SE2, false));
  // The new frame allows the effect again. The count is 2 because the one-shot from the frame
  // before is still sounding.
  EXPECT_EQ(OneShots(PlayerID::SE2), 2);
}

TEST_F(SystemEffectTest, MissingClipsPlayersAndGroupsAnswerFalse) {
  EXPECT_FALSE(SoundUtility::PlaySystemSE("SE_SYS_NOT_THERE", PlayerID::SE2, true));
  EXPECT_FALSE(SoundUtility::PlaySystemSE("SE_SYS_ENTER1", static_cast<PlayerID>(14), true));
  // The effect exists, but in the system group. A battle effect is looked up in the battle group
  // alone, which isn't loaded here.
  EXPECT_FALSE(SoundUtility::PlayBattleSE("SE_SYS_ENTER1", PlayerID::SE2, true));
}

// A 3D effect is heard at its source from the listener's position; a plain effect on the same
// player afterwards is 2D again.
TEST_F(SystemEffectTest, ABattleEffectIn3DLeavesTheNextPlainOneIn2D) {
  SoundUtility::LoadBattleSEAsync(nullptr);
  loader_->Deliver(0, {Clip("SE_BTL_HIT", 0.5f)});
  // The sound's position goes to the player and the listener's to the manager's listener object,
  // so the call moves both.
  const engine::Vector3 source(1, 2, 3), listener(0, 5, -10);
  ASSERT_TRUE(SoundUtility::PlayBattleSE3D("SE_BTL_HIT", PlayerID::SE5, source, listener));
  engine::AudioSource* se5 = Source(static_cast<int>(PlayerID::SE5));
  EXPECT_FLOAT_EQ(se5->SpatialBlend(), 1.0f);
  EXPECT_EQ(se5->GetTransform()->Position(), source);
  EXPECT_EQ(manager_->audioListener()->GetTransform()->Position(), listener);
  EXPECT_EQ(OneShots(PlayerID::SE5), 1);
  EXPECT_FALSE(SoundUtility::PlayBattleSE3D("SE_BTL_NOT_THERE", PlayerID::SE5, source, listener));

  // The next call doesn't allow repeats, and a new frame makes sure the clip isn't held back as
  // already played.
  Step();
  ASSERT_TRUE(SoundUtility::PlayBattleSE("SE_BTL_HIT", PlayerID::SE5, false));
  // The plain call has to set 2D again itself, because the player keeps the spatial blend from its
  // last use.
  EXPECT_FLOAT_EQ(se5->SpatialBlend(), 0.0f);
}

TEST_F(SystemEffectTest, BattleEffectsComeFromTheirBundleAsAGroup) {
  int called = 0;
  SoundUtility::LoadBattleSEAsync([&] { ++called; });
  // The count of one also shows that the system effects loaded in SetUp didn't use the loader.
  ASSERT_EQ(loader_->requests.size(), 1u);
  EXPECT_EQ(loader_->requests[0].target, SoundUtility::SE_BATTLE_ASSET);
  loader_->Deliver(0, {Clip("SE_BTL_HIT", 0.5f)});
  EXPECT_EQ(called, 1);
  EXPECT_TRUE(SoundUtility::PlayBattleSE("SE_BTL_HIT", PlayerID::SE5, false));
  SoundUtility::LoadBattleSEAsync(nullptr);  // held: no second load
  EXPECT_EQ(loader_->requests.size(), 1u);
}

TEST_F(SystemEffectTest, InstalledFrontEndIsTheSystemSoundServiceOfTheScreens) {
  data::record::OptionRecord::RecordData options;
  options.SetSEVolume(0.25f);
  // Install meets a manager that is already on the host. It reuses it, applies the option volumes
  // and registers the front end as the service that screens fetch by interface.
  SoundUtility::Install(host_, options, std::make_shared<Sound::AudioClipLoader>());
  EXPECT_EQ(manager_->PlayerCount(), 14);  // the manager made earlier is kept
  EXPECT_FLOAT_EQ(Source(static_cast<int>(PlayerID::SE_FIRST))->Volume(), 0.25f);
  app::ISystemSoundPlayer* service = app::ServiceSlot<app::ISystemSoundPlayer>::Get();
  ASSERT_NE(service, nullptr);
  service->PlaySystemSE("SE_SYS_CANCEL2");
  service->PlaySystemSE("SE_SYS_CANCEL2");  // repeats allowed for the plain form
  // The plain form goes to SE_FIRST and may repeat within a frame, so two calls give two
  // one-shots. The longer form takes the player and the repeat flag from the caller.
  EXPECT_EQ(OneShots(PlayerID::SE_FIRST), 2);
  EXPECT_TRUE(service->PlaySystemSE("SE_SYS_WINDOW2", static_cast<int>(PlayerID::SE3), false));
  EXPECT_FALSE(service->PlaySystemSE("SE_SYS_WINDOW2", static_cast<int>(PlayerID::SE3), false));
  EXPECT_EQ(OneShots(PlayerID::SE3), 1);
}

// Always reports an open window, so the back key takes its window path, the one that plays the
// cancel effect.
struct OpenWindow : app::IWindowStack {
  bool IsWindowExist() const override { return true; }
  void CloseAll() override {}
  void CloseTopWindow() override {}
};

TEST_F(SystemEffectTest, TheBackKeyOverAWindowPlaysTheCancelEffect) {
  SoundUtility::Install(host_, data::record::OptionRecord::RecordData{}, std::make_shared<Sound::AudioClipLoader>());
  app::ServiceSlot<app::IWindowStack>::Set(std::make_shared<OpenWindow>());
  engine::SceneObject::Create("Back")->AddComponent<app::EscapeButtonObserver>();
  app::EscapeButtonObserver::SetCallback([] {});
  Step();
  engine::Input::TapKey(engine::KeyCode::Escape);
  // The tap is handled when the next frame runs, so the sound can't be checked before this step.
  Step();
  engine::AudioSource* first = Source(static_cast<int>(PlayerID::SE_FIRST));
  EXPECT_EQ(first->PlayingOneShotCount(), 1);
  EXPECT_EQ(first->Clip(), manager_->audioClipManager()->GetLoadedClip(SoundUtility::SE_SYSTEM, "SE_SYS_CANCEL2"));
}

TEST_F(SoundUtilityTest, VolumesReachOnlyTheirGroupOfPlayers) {
  struct Case {
    void (*set)(float);
    // Both ends are included. Together the three ranges cover the 14 players without overlap.
    int first, last;
  } cases[] = {
      {SoundUtility::SetBGMVolume, 0, 1}, {SoundUtility::SetSEVolume, 2, 9}, {SoundUtility::SetVoiceVolume, 10, 13}};
  for (const auto& c : cases) {
    // Resets all the players before each setter, so a value that spills into another group shows
    // up instead of being hidden by the previous case.
    for (int i = 0; i < 14; ++i) Source(i)->SetVolume(1.0f);
    c.set(0.3f);
    for (int i = 0; i < 14; ++i)
      EXPECT_FLOAT_EQ(Source(i)->Volume(), i >= c.first && i <= c.last ? 0.3f : 1.0f) << c.first << " player " << i;
  }
}

TEST_F(SoundUtilityTest, OptionValuesSetTheThreeVolumes) {
  data::record::OptionRecord::RecordData options;
  options.SetBGMVolume(0.1f);
  options.SetSEVolume(0.2f);
  options.SetVoiceVolume(0.9f);
  SoundUtility::SetVolumes(options);
  // One player stands for each group: 1 for music, 9 for effects and 13 for voices.
  EXPECT_FLOAT_EQ(Source(1)->Volume(), 0.1f);
  EXPECT_FLOAT_EQ(Source(9)->Volume(), 0.2f);
  EXPECT_FLOAT_EQ(Source(13)->Volume(), 0.9f);
  SoundUtility::SetVolumes(data::record::OptionRecord::RecordData{});  // the defaults
  EXPECT_FLOAT_EQ(Source(0)->Volume(), 0.5f);
}

TEST_F(SoundUtilityTest, VoicesPlayOnTheVoicePlayerAndAnyVoicePlayerCounts) {
  SoundUtility::PlayVoice(Clip("hello", 1));
  EXPECT_TRUE(Playing(PlayerID::Voice));
  EXPECT_TRUE(SoundUtility::IsPlayingVoice());
  SoundUtility::StopVoice();
  EXPECT_FALSE(SoundUtility::IsPlayingVoice());
  // Starts the operator's voice on its own player, not through PlayVoice. IsPlayingVoice must
  // notice it although StopVoice doesn't reach it.
  Player(static_cast<int>(PlayerID::VoiceOperator))->Play(Clip("operator", 1), Mode::Default);
  EXPECT_TRUE(SoundUtility::IsPlayingVoice());
  SoundUtility::StopVoice();  // only the voice player
  EXPECT_TRUE(SoundUtility::IsPlayingVoice());
}

// Runs without the fixture, whose SetUp would make a manager. Calls that find none must do nothing
// or answer false, and must not create one on the way, as the last check confirms.
TEST(SoundUtilityWithoutManagerTest, EverythingIsQuietAndNothingIsCreated) {
  engine::World::Reset();
  SoundUtility::LoadBgmAsyncAndPlay("a");
  SoundUtility::LoadSystemSE();
  EXPECT_FALSE(SoundUtility::PlaySystemSE("SE_SYS_CANCEL2", PlayerID::SE_FIRST, true));
  EXPECT_FALSE(SoundUtility::IsPlayingBgm());
  EXPECT_FALSE(SoundUtility::IsPlayingVoice());
  SoundUtility::SetSEVolume(0.2f);
  EXPECT_FALSE(BaseSystem::Audio::AudioManager::IsExist());
  engine::World::Reset();
}

}  // namespace
