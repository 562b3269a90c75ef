// The battle sound service: effect players in turn, flat and positioned effects, the
// once-per-frame rule and battle voices, asserted on the players' sources.
#include "battle/presentation/SoundService.h"

#include <gtest/gtest.h>

#include "app/sound/SoundUtility.h"
#include "battle/actors/IActorPresentation.h"
#include "battle/presentation/BattlePresentation.h"
#include "battle/presentation/IBattleSoundService.h"
#include "engine/SceneObject.h"
#include "tests/app/sound/SoundTestSupport.h"

namespace Battle::Presentation {
namespace {

using Sound::PlayerID;
using Sound::SoundUtility;

// Reads results back from the players' audio sources, because the service's own return value tells
// only whether something played, not on which player or how.
class BattleSoundTest : public sound_test::SoundTest {
 protected:
  void SetUp() override {
    SoundTest::SetUp();
    // The load has to be requested before there is anything to deliver. The group then holds
    // exactly these three clips, and the refusal test further down relies on SE_BTL_MENU not being
    // among them.
    SoundUtility::LoadBattleSEAsync(nullptr);
    loader_->Deliver(0, {Clip("SE_BTL_SELECT", 0.5f), Clip("SE_ORACLE_HIT_E1", 0.5f), Clip("SE_BTL_BUFF", 0.5f)});
  }
  engine::AudioSource* Source(PlayerID id) const { return Player(static_cast<int>(id))->source(); }
  // Counts overlapping one-shot plays. Effects chosen by SEIndex raise it, while clips started in
  // the default mode leave it at 0, so it also tells the two ways of playing apart.
  int OneShots(PlayerID id) const { return Source(id)->PlayingOneShotCount(); }
  engine::Vector3 Listener() const { return manager_->audioListener()->GetTransform()->Position(); }
  // Turns a plain player number into its id, so that the tests can count through the rotation.
  static PlayerID At(int index) { return static_cast<PlayerID>(index); }
};

TEST_F(BattleSoundTest, EffectPlayersAreTakenInTurnAndWrapAfterTheLast) {
  ASSERT_EQ(SoundService::nextPopPlayerID(), PlayerID::SE_FIRST);
  // Eight players, 2 to 9, share the effects. The ninth pop comes back to 2 and the tenth gives 3,
  // which leaves 4 as the next one.
  for (int expected : {2, 3, 4, 5, 6, 7, 8, 9, 2, 3}) EXPECT_EQ(SoundService::PopPlayerID(), At(expected));
  // A skipped play still takes its player.
  ASSERT_TRUE(SoundService::PlaySE(SEIndex::SE_BTL_SELECT, false));
  EXPECT_FALSE(SoundService::PlaySE(SEIndex::SE_BTL_SELECT, false));
  // The accepted play took player 4 and the refused one took 5, so the rotation stands at 6.
  EXPECT_EQ(SoundService::nextPopPlayerID(), At(6));
}

TEST_F(BattleSoundTest, OneEffectPlaysOncePerFrameUnlessDuplicatesAreAllowed) {
  EXPECT_TRUE(SoundService::PlaySE(SEIndex::SE_BTL_SELECT, false));
  EXPECT_FALSE(SoundService::PlaySE(SEIndex::SE_BTL_SELECT, false));
  EXPECT_TRUE(SoundService::PlaySE(SEIndex::SE_BTL_SELECT, true));
  EXPECT_TRUE(SoundService::PlaySE(SEIndex::SE_BTL_SELECT, true));
  EXPECT_TRUE(SoundService::PlaySE(SEIndex::SE_BTL_BUFF, false));  // another clip
  // One entry for each call above, from player 2 on: the first select plays on 2, its refused
  // repeat leaves 3 silent, the two allowed duplicates play on 4 and 5, and the buff on 6.
  const int expected[] = {1, 0, 1, 1, 1};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(OneShots(At(2 + i)), expected[i]) << "player " << 2 + i;
  EXPECT_EQ(Source(At(2))->Clip()->Name(), "SE_BTL_SELECT");

  // The once-only rule lasts for one frame. After the step the same effect is accepted again
  // without the duplicate flag.
  Step();
  EXPECT_TRUE(SoundService::PlaySE(SEIndex::SE_BTL_SELECT, false));
  // A positioned play counts for the frame too.
  EXPECT_TRUE(SoundService::Play3DSE(SEIndex::SE_ORACLE_HIT_E1, engine::Vector3(1, 0, 0), engine::Vector3()));
  // The flat play is refused because the positioned one just before it used the same effect in
  // this frame; both kinds share one record.
  EXPECT_FALSE(SoundService::PlaySE(SEIndex::SE_ORACLE_HIT_E1, false));
}

TEST_F(BattleSoundTest, MissingClipsAndUnknownEffectsReportFalse) {
  // Duplicates are allowed here, so the frame rule cannot be the reason for the refusal.
  EXPECT_FALSE(SoundService::PlaySE(SEIndex::SE_BTL_MENU, true));  // not in the group
  EXPECT_FALSE(SoundService::PlaySE(static_cast<SEIndex>(40), true));
  EXPECT_FALSE(SoundService::Play3DSE(SEIndex::SE_BTL_MENU, engine::Vector3(), engine::Vector3()));
  // A null clip is reported as false by the effect and voice calls alike, so callers may pass on a
  // clip they failed to find.
  EXPECT_FALSE(SoundService::PlaySE(nullptr));
  EXPECT_FALSE(SoundService::PlayVoice(nullptr));
}

TEST_F(BattleSoundTest, EffectNamesFollowTheirValues) {
  // The returned string need not match the enumerator's spelling: SE_KESTRA_HIT_E1 gives
  // "SE_ORACLE_HIT_E1". SE_NONE has a name of its own, whereas 32 and -1 lie outside the named
  // values and give an empty string instead of failing.
  const std::pair<SEIndex, const char*> cases[] = {
      {SEIndex::SE_BTL_MENU, "SE_BTL_MENU"},
      {SEIndex::SE_BTL_BURST_ABILITY_START, "SE_BTL_BURST_ABILITY_START"},
      {SEIndex::SE_NONE, "SE_NONE"},
      {SEIndex::SE_KESTRA_HIT_E1, "SE_ORACLE_HIT_E1"},
      {SEIndex::SE_ORACLE_HIT_P1, "SE_ORACLE_HIT_P1"},
      {SEIndex::SE_BTL_DIVIDER_START, "SE_BTL_DIVIDER_START"},
      {static_cast<SEIndex>(32), ""},
      {static_cast<SEIndex>(-1), ""},
  };
  for (const auto& [se, name] : cases) EXPECT_EQ(SoundService::SEName(se), name) << static_cast<int>(se);
}

// A positioned effect moves the listener, which stays there; plain effects are unaffected
// because they are 2D, even on a player a positioned one used last.
TEST_F(BattleSoundTest, PositionedEffectsMoveTheListenerUntilEverythingIsFlatAgain) {
  // Two different points, so that the player's position and the listener's cannot be mistaken for
  // each other.
  const engine::Vector3 source(1, 2, 3), ear(0, 5, -10);
  ASSERT_TRUE(SoundService::Play3DSE(SEIndex::SE_ORACLE_HIT_E1, source, ear));
  EXPECT_FLOAT_EQ(Source(At(2))->SpatialBlend(), 1.0f);
  EXPECT_EQ(Player(2)->position(), source);
  EXPECT_EQ(OneShots(At(2)), 1);
  EXPECT_EQ(Listener(), ear);

  // The positioned effect used player 2, so these eight plays run through 3 to 9 and end on 2
  // again. Duplicates must be allowed because all of them fall in one frame.
  for (int i = 0; i < 8; ++i) ASSERT_TRUE(SoundService::PlaySE(SEIndex::SE_BTL_BUFF, true));
  EXPECT_FLOAT_EQ(Source(At(2))->SpatialBlend(), 0.0f);  // the rotation came back to player 2
  // A flat play clears what the positioned one left on the player, both the blend and the
  // position, but does not touch the listener.
  EXPECT_EQ(Player(2)->position(), engine::Vector3());
  EXPECT_EQ(Listener(), ear);

  // This call brings the listener back to the origin; the flat plays above did not.
  SoundService::SetAll2DSound();
  EXPECT_EQ(Listener(), engine::Vector3());
}

// Clips play in the default mode: a second play restarts the player rather than overlapping.
TEST_F(BattleSoundTest, ClipsRestartTheirPlayerWithoutTheFrameRule) {
  engine::AudioClip* clip = Clip("event_clip", 1.0f);
  // Eight plays fill players 2 to 9 once each, which is why the checks below look at player 9.
  for (int i = 0; i < 8; ++i) ASSERT_TRUE(SoundService::PlaySE(clip));  // same clip, same frame
  EXPECT_TRUE(Source(At(9))->IsPlaying());
  EXPECT_EQ(Source(At(9))->Clip(), clip);
  // The clip is set on the source and played there, not layered as a one-shot, so the count stays
  // at 0.
  EXPECT_EQ(OneShots(At(9)), 0);
  // Lets the first play on player 2 run on, so that a playback time near zero afterwards shows a
  // restart.
  Step(10);
  ASSERT_TRUE(SoundService::PlaySE(clip));  // player 2 again, restarted from the start
  EXPECT_LT(Source(At(2))->Time(), 0.1f);

  const engine::Vector3 source(4, 0, 0), ear(0, 1, 0);
  ASSERT_TRUE(SoundService::Play3DSE(clip, source, ear));
  // The restart took player 2, so the positioned clip gets player 3.
  EXPECT_FLOAT_EQ(Source(At(3))->SpatialBlend(), 1.0f);
  EXPECT_EQ(Player(3)->position(), source);
  EXPECT_EQ(Listener(), ear);
  EXPECT_EQ(OneShots(At(3)), 0);
}

TEST_F(BattleSoundTest, BattleVoicesPlayOnTheBattleVoicePlayer) {
  engine::AudioClip* voice = Clip("001mNR_attack_01", 1.0f);
  // Without an actor the voice goes to the battle voice player, and the ordinary voice player must
  // stay idle.
  ASSERT_TRUE(SoundService::PlayVoice(voice));
  EXPECT_EQ(Source(PlayerID::VoiceBattle)->Clip(), voice);
  EXPECT_TRUE(Source(PlayerID::VoiceBattle)->IsPlaying());
  EXPECT_FALSE(Source(PlayerID::Voice)->IsPlaying());
  // No actor, or one without a model voice source: the battle voice player too.
  engine::AudioClip* other = Clip("0250NR_attack_01", 1.0f);
  ASSERT_TRUE(SoundService::PlayVoice(nullptr, other));
  EXPECT_EQ(Source(PlayerID::VoiceBattle)->Clip(), other);
  EXPECT_EQ(SoundService::nextPopPlayerID(), PlayerID::SE_FIRST);  // voices take no effect player
}

TEST_F(BattleSoundTest, ThePresentationObjectPlaysActorEffectsThroughTheService) {
  engine::SceneObject::Create("Presentation")->AddComponent<BattlePresentation>();
  ASSERT_NE(IActorPresentation::Get(), nullptr);
  // This interface gives no result back, so the outcome is read from the players: the first call
  // sounds on 2, the second is refused but still uses up 3, and 4 comes next.
  IActorPresentation::Get()->PlaySE(SEIndex::SE_BTL_BUFF, false);
  IActorPresentation::Get()->PlaySE(SEIndex::SE_BTL_BUFF, false);
  EXPECT_EQ(OneShots(At(2)), 1);
  EXPECT_EQ(OneShots(At(3)), 0);
  EXPECT_EQ(SoundService::nextPopPlayerID(), At(4));
}

// The battle's sound slot is the service while the presentation object lives: effects, clips
// and voices land on the app's players; a slot someone else holds is left alone.
TEST_F(BattleSoundTest, ThePresentationObjectFillsTheSoundSlotWithTheServiceWhileItLives) {
  // The slot has to start empty, since the presentation object does not replace a service that is
  // already there.
  ASSERT_EQ(IBattleSoundService::Get(), nullptr);
  auto* object = engine::SceneObject::Create("Presentation");
  object->AddComponent<BattlePresentation>();
  IBattleSoundService* sound = IBattleSoundService::Get();
  ASSERT_NE(sound, nullptr);

  sound->PlaySE(SEIndex::SE_BTL_SELECT, false);
  sound->PlaySE(SEIndex::SE_BTL_SELECT, false);
  EXPECT_EQ(OneShots(At(2)), 1) << "the frame's once-only rule holds through the slot";
  EXPECT_EQ(SoundService::nextPopPlayerID(), At(4));
  engine::AudioClip* clip = Clip("event_clip", 1.0f);
  const engine::Vector3 source(4, 0, 0), ear(0, 1, 0);
  sound->Play3DSE(clip, source, ear);
  // The two effect calls used up players 2 and 3, the refused one included, so the clip lands on
  // 4.
  EXPECT_EQ(Source(At(4))->Clip(), clip);
  EXPECT_EQ(Player(4)->position(), source);
  EXPECT_EQ(Listener(), ear);
  engine::AudioClip* voice = Clip("001mNR_attack_01", 1.0f);
  sound->PlayVoice(voice);
  EXPECT_EQ(Source(PlayerID::VoiceBattle)->Clip(), voice);

  engine::Destroy(object);
  // Destroy takes effect later, not within the call, so a step must pass before the slot is seen
  // empty.
  Step();
  EXPECT_EQ(IBattleSoundService::Get(), nullptr);

  // Does nothing when called; the test compares only its address with what the slot holds.
  class Held : public IBattleSoundService {
   public:
    void PlaySE(SEIndex, bool) override {}
    void Play3DSE(engine::AudioClip*, const engine::Vector3&, const engine::Vector3&) override {}
    void PlayVoice(engine::AudioClip*) override {}
    bool PlayPersonVoice(Actor&, PersonVoiceSituation) override { return false; }
    void RandomSituationVoice(PersonVoiceSituation, bool, Actor*) override {}
    void CreateVoiceChat(const std::string&, const std::string&, PersonVoiceSituation, engine::Sprite*) override {}
  };
  auto held = std::make_shared<Held>();
  // Must be in the slot before the presentation is created, as that is when the presentation would
  // fill it.
  app::ServiceSlot<IBattleSoundService>::Set(held);
  engine::SceneObject::Create("Presentation")->AddComponent<BattlePresentation>();
  EXPECT_EQ(IBattleSoundService::Get(), held.get());
  // The slot is shared by the whole process. Leaving this object in it would break a later test
  // that expects it empty.
  app::ServiceSlot<IBattleSoundService>::Clear();
}

}  // namespace
}  // namespace Battle::Presentation
