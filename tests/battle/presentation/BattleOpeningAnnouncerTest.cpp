/*
 * Drives the opening announcer frame by frame and checks what it leaves behind: cloned banner
 * objects, an ordered log of sound calls, the last requested music track and the finished
 * callbacks. The fixture installs banner templates, the battle manager and the sound service
 * before it creates the announcer, and the tests then change round or win data, play an
 * announcement and step battle time across its length. Cloned banners are recognised by their
 * template's name, so a lookup also shows which template was chosen. The picture correction
 * setters and the charged enemy warning are tested apart from that fixture.
 */
#include "battle/presentation/BattleOpeningAnnouncer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/ServiceSlot.h"
#include "app/sound/SoundUtility.h"
#include "battle/flow/BattleManager.h"
#include "battle/flow/BattleTime.h"
#include "battle/presentation/BattlePresentation.h"
#include "battle/presentation/IBattleSoundService.h"
#include "battle/resources/BattleAssetBundleSettings.h"
#include "engine/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/transform/GUtility.h"
#include "battle/actors/SpecialCharger.h"
#include "tests/app/sound/SoundTestSupport.h"
#include "tests/battle/actors/ActorFixture.h"
#include "tests/battle/FakeBattleManager.h"
#include "tests/support/EngineTest.h"

namespace Battle {
namespace {

using Type = BattleOpeningAnnouncer::AnnounceType;
using Situation = PersonVoiceSituation;

// Turns the sound calls into short strings in one ordered log, so a single vector comparison
// checks which calls came, in what order, and that nothing else was played. Enum values are logged
// as plain integers, which is why the expectations hold numbers such as "se 24".
class RecordingSound : public IBattleSoundService {
 public:
  void PlaySE(SEIndex se, bool) override { log.push_back("se " + std::to_string(static_cast<int>(se))); }
  void Play3DSE(engine::AudioClip*, const engine::Vector3&, const engine::Vector3&) override { log.push_back("3d"); }
  // A null clip is logged as "voice " with nothing after it, so it still shows up as a call.
  void PlayVoice(engine::AudioClip* clip) override { log.push_back("voice " + (clip ? clip->Name() : "")); }
  // Reports the voice as played every time, so callers in these tests take the path where a voice
  // was found.
  bool PlayPersonVoice(Actor&, PersonVoiceSituation s) override {
    log.push_back("person " + std::to_string(static_cast<int>(s)));
    return true;
  }
  // The suffix " alive" appears only when the caller restricted the choice to living actors; the
  // actor argument leaves no trace in the log.
  void RandomSituationVoice(PersonVoiceSituation s, bool aliveOnly, Actor*) override {
    log.push_back("random " + std::to_string(static_cast<int>(s)) + (aliveOnly ? " alive" : ""));
  }
  void CreateVoiceChat(const std::string&, const std::string& clip, PersonVoiceSituation, engine::Sprite*) override {
    log.push_back("chat " + clip);
  }
  // Tests clear this between two announcements so that the next comparison sees only the later
  // calls.
  std::vector<std::string> log;
};

class BattleOpeningAnnouncerTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The clock is initialised for each test because one of them changes the battle speed.
    BattleTime::Initialize();
    // Shared between the audio manager and the fixture, so LastTrack can read the requests that
    // the manager made.
    music = std::make_shared<sound_test::ScriptedClipLoader>();
    engine::SceneObject::Create("Audio")->AddComponent<BaseSystem::Audio::AudioManager>()->SetAudioClipLoader(music);
    sound = std::make_shared<RecordingSound>();
    app::ServiceSlot<IBattleSoundService>::Set(sound);
    // The index goes into the name: finding "Banner3(Clone)" later proves that template 3 was the
    // one cloned.
    for (int i = 0; i < 5; ++i) settings._ANNOUNCER_TEMPLATE[static_cast<size_t>(i)] = Template("Banner" + std::to_string(i));
    // The instance is a plain pointer to a fixture member, so TearDown has to clear it before the
    // fixture is destroyed.
    BattleAssetBundleSettings::SetInstance(&settings);
    manager = engine::SceneObject::Create("Manager")->AddComponent<testing::FakeBattleManager>();
    app::ServiceSlot<IBattleManager>::Set(manager, manager);
    // Three rounds are the total behind the "1/3" and "2/3" texts.
    manager->info.rounds.resize(3);
    announcer = engine::SceneObject::Create("Announcer")->AddComponent<BattleOpeningAnnouncer>();
    // Fixed lengths give the waits known bounds. The first round's banner lasts 2.0 battle
    // seconds, so waiting 1.9 leaves it up and 0.2 more ends it.
    announcer->_DURATION = {2.0F, 1.0F, 1.0F, 1.5F, 1.5F};
  }
  void TearDown() override {
    BattleAssetBundleSettings::SetInstance(nullptr);
    EngineTest::TearDown();
  }

  // A banner layout: a canvas with the four named children.
  static engine::SceneObject* Template(const std::string& name) {
    engine::SceneObject* root = engine::SceneObject::CreateTemplate(name);
    root->AddComponent<engine::Canvas>();
    for (const char* child : {"text_battle", "text_battlecount", "text"})
      engine::SceneObject::CreateTemplate(child, root)->AddComponent<engine::Text>();
    engine::SceneObject* chara = engine::SceneObject::CreateTemplate("chara", root);
    // The cut-in test casts this child's transform to RectTransform, which works only because the
    // component is added here.
    chara->AddComponent<engine::RectTransform>();
    chara->AddComponent<engine::Image>();
    return root;
  }
  // Gives null when no such clone exists, which the tests use to check that a banner is gone. It
  // finds by name and returns one object, so it cannot tell one clone from two.
  static engine::SceneObject* Banner(int index) {
    return engine::SceneObject::Find("Banner" + std::to_string(index) + "(Clone)");
  }
  // Banner and child must both exist, so tests assert the banner first.
  static std::string TextOf(engine::SceneObject* banner, const char* child) {
    engine::Transform* node = Utility::GUtility::SearchTransform(banner->GetTransform(), child, true);
    return node->GetSceneObject()->GetComponent<engine::Text>()->GetText();
  }
  // Battle seconds at speed 1.
  void Wait(float seconds) { Step(static_cast<int>(seconds / kFrame + 0.5F)); }

  // Without any request this is an empty string, so a comparison with a track name fails cleanly
  // instead of reading the back of an empty vector.
  std::string LastTrack() const { return music->requests.empty() ? std::string() : music->requests.back().name; }

  BattleAssetBundleSettings settings;
  std::shared_ptr<sound_test::ScriptedClipLoader> music;
  std::shared_ptr<RecordingSound> sound;
  testing::FakeBattleManager* manager = nullptr;
  BattleOpeningAnnouncer* announcer = nullptr;
};

// The first round plays a random voice over template 0, while the second plays a sound effect over
// template 1. The text is the current round over the total.
TEST_F(BattleOpeningAnnouncerTest, RoundBannersCountTheRoundsWithTheirVoiceOrSound) {
  int finished = 0;
  announcer->Play([&] { ++finished; });
  ASSERT_NE(Banner(0), nullptr);
  EXPECT_EQ(TextOf(Banner(0), "text_battlecount"), "1/3");
  EXPECT_EQ(sound->log, (std::vector<std::string>{"random 0 alive"}));
  Wait(1.9F);
  EXPECT_EQ(finished, 0);
  // 1.9 and 0.2 make 2.1 seconds, just past the 2.0 of this banner; the callback must have run
  // exactly once and the clone must be gone.
  Wait(0.2F);
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(Banner(0), nullptr);

  sound->log.clear();
  // The round number counts from one: 2 gives "2/3".
  manager->round = 2;
  // An empty callback is accepted, for a caller that does not need to know the end.
  announcer->Play(nullptr);
  ASSERT_NE(Banner(1), nullptr);
  EXPECT_EQ(TextOf(Banner(1), "text_battlecount"), "2/3");
  EXPECT_EQ(sound->log, (std::vector<std::string>{"se 24"}));
}

// One boss among the round's enemies is enough to replace the banner by a voice. The callback does
// not run either, so a caller cannot rely on it to continue a boss round.
TEST_F(BattleOpeningAnnouncerTest, ABossRoundOnlyCallsForTheFinalWave) {
  manager->info.rounds[0].enemies.resize(2);
  // The boss is the second enemy, so looking at the first one alone would not pass.
  manager->info.rounds[0].enemies[1].data.type = ActorType::Boss;
  bool finished = false;
  announcer->Play([&] { finished = true; });
  // Longer than any configured length, so a late banner or callback would have shown by now.
  Wait(3);
  EXPECT_EQ(sound->log, (std::vector<std::string>{"random 4 alive"}));
  EXPECT_FALSE(finished);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(Banner(i), nullptr);
}

// At speed 2 the 2.0 second banner takes 1.0 second of stepped time: 0.95 leaves it standing and
// 0.1 more carries it past the end.
TEST_F(BattleOpeningAnnouncerTest, BannersLastBattleSecondsSoDoubleSpeedHalvesThem) {
  BattleTime::SetBattleSpeed(2);
  Step();
  bool finished = false;
  announcer->Play([&] { finished = true; });
  Wait(0.95F);
  EXPECT_NE(Banner(0), nullptr);
  Wait(0.1F);
  EXPECT_TRUE(finished);
  EXPECT_EQ(Banner(0), nullptr);
}

// PlayTurn takes no callback; its end is reported through the listener event instead. It uses
// template 1, as the second round's banner does, but with its own texts and sound.
TEST_F(BattleOpeningAnnouncerTest, TheTurnBannerCallsItsListenersAndRestartsTheAutoWait) {
  int ended = 0;
  announcer->onEndPlayTurnAnnounce.Add(ListenerEvent<>::KeyOf(this, 0), [&] { ++ended; });
  announcer->PlayTurn(7);
  ASSERT_NE(Banner(1), nullptr);
  EXPECT_EQ(TextOf(Banner(1), "text_battle"), "Turn");
  EXPECT_EQ(TextOf(Banner(1), "text_battlecount"), "7");
  EXPECT_EQ(sound->log, (std::vector<std::string>{"se 23"}));
  Wait(1.1F);
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(Banner(1), nullptr);
}

// The callback and the banner's removal are separate here: the callback runs when the time is up,
// but the clone stays, reachable through manualDestroyAnnounce, until DestroyAnnounce is called.
TEST_F(BattleOpeningAnnouncerTest, AFailedMissionKeepsItsBannerUntilDestroyed) {
  bool finished = false;
  announcer->PlayMissionEnd(Type::MissionFailed, [&] { finished = true; });
  EXPECT_EQ(LastTrack(), "vuq_bgm_mission_ng");
  Wait(2);
  EXPECT_TRUE(finished);
  ASSERT_NE(Banner(3), nullptr);
  EXPECT_EQ(announcer->manualDestroyAnnounce.Get(), Banner(3));

  announcer->DestroyAnnounce();
  // The removal gets one frame before the banner is looked up.
  Step();
  EXPECT_EQ(Banner(3), nullptr);
  // The handle turns false with its banner, which is what lets the next call find nothing to do.
  EXPECT_FALSE(announcer->manualDestroyAnnounce);
  announcer->DestroyAnnounce();  // nothing left to remove
}

// Both calls come without a frame between them, so the second must drop the first banner itself
// rather than wait for its time to end.
TEST_F(BattleOpeningAnnouncerTest, ASecondMissionEndBannerReplacesTheFirst) {
  announcer->PlayMissionEnd(Type::MissionFailed, nullptr);
  announcer->PlayMissionEnd(Type::MissionFailed, nullptr);
  Step();
  int banners = 0;
  // Counts canvases by name, because Banner(3) would return a clone whether there were one or two.
  for (engine::Canvas* canvas : engine::FindObjectsOfType<engine::Canvas>())
    if (canvas->GetSceneObject()->Name() == "Banner3(Clone)") ++banners;
  EXPECT_EQ(banners, 1);
}


// A correction applies when its name equals the sprite's name. "placed" has one and "plain" has
// none, so the two passes cover both ways of sizing the picture.
TEST_F(BattleOpeningAnnouncerTest, TheClearCutInShowsTheWinnerWithItsPictureCorrection) {
  // The win text and sprite are set on this component, so it is needed beside the fake manager of
  // the fixture.
  auto* battle = engine::SceneObject::Create("Battle")->AddComponent<BattleManager>();
  engine::Sprite placed("placed", 300, 400);
  engine::Sprite plain("plain", 120, 80);
  ImagePositionCorrection corrections;
  ImageCorrection c;
  c.name = "placed";
  c.x = 10;
  c.y = -20;
  c.w = 500;
  c.h = 600;
  c.scale = 0.5F;
  c.rotation = 30;
  corrections.chara = {c};
  // The announcer gets a pointer to a local object, which must live until the last announcement of
  // this test.
  announcer->corrections = &corrections;

  battle->winPerformance().text = "We did it";
  battle->winPerformance().sprite = &plain;
  announcer->PlayMissionEnd(Type::MissionClearCutin, nullptr);
  EXPECT_EQ(LastTrack(), "vuq_bgm_mission_ok");
  EXPECT_EQ(sound->log, (std::vector<std::string>{"se 30"}));
  engine::SceneObject* banner = Banner(4);
  ASSERT_NE(banner, nullptr);
  EXPECT_EQ(TextOf(banner, "text"), "We did it");
  // The cast gives null for a plain transform, so the assertion below also proves that the child
  // has a RectTransform.
  auto* chara = dynamic_cast<engine::RectTransform*>(Utility::GUtility::SearchTransform(banner->GetTransform(), "chara", true));
  ASSERT_NE(chara, nullptr);
  EXPECT_EQ(chara->SizeDelta(), engine::Vector2(120, 80));  // no correction: native size
  EXPECT_EQ(chara->LocalScale(), engine::Vector3(1, 1, 1));

  battle->winPerformance().sprite = &placed;
  announcer->PlayMissionEnd(Type::MissionClearCutin, nullptr);
  // The second call replaces the first cut-in; the frame lets the old clone go, so the lookup by
  // name returns the new one.
  Step();
  banner = Banner(4);
  ASSERT_NE(banner, nullptr);
  chara = dynamic_cast<engine::RectTransform*>(Utility::GUtility::SearchTransform(banner->GetTransform(), "chara", true));
  // The size comes from the correction, 500 by 600, and not from the sprite's own 300 by 400.
  EXPECT_EQ(chara->SizeDelta(), engine::Vector2(500, 600));
  EXPECT_EQ(chara->LocalScale(), engine::Vector3(0.5F, 0.5F, 0.5F));
  EXPECT_NEAR(chara->LocalPosition().x, 10, 1e-4F);
  EXPECT_NEAR(chara->LocalEulerAngles().z, 30, 1e-3F);
}

// The three setters run in turn on one transform and share its state, so later expectations may
// depend on values left by an earlier call.
TEST(ImageCorrectionSettersTest, EachSetterPlacesTheRectTransformItsWay) {
  engine::SceneObject* object = engine::SceneObject::Create("picture");
  auto* rt = object->AddComponent<engine::RectTransform>();
  // A depth of 7 shows that the setter changes only x and y of the position.
  rt->SetLocalPosition({0, 0, 7});
  MakeImageCorrectionData::setToRectTransformWithPivotAndProportion(rt, "a", 1, 2, 30, 40, 2, 3, 4, 15, 0.25F, 0.75F, 0.5F);
  EXPECT_EQ(rt->LocalPosition(), engine::Vector3(1, 2, 7));
  EXPECT_EQ(rt->SizeDelta(), engine::Vector2(30, 40));
  EXPECT_EQ(rt->Pivot(), engine::Vector2(0.25F, 0.75F));
  EXPECT_EQ(rt->LocalScale(), engine::Vector3(3, 2, 1));  // 2 + 2 * (1 - 0.5)
  // Here the vertical scale is the argument 3 rather than the 2 before it, and the 15 that stands
  // in the rotation's place is not applied: the angle stays 0.
  MakeImageCorrectionData::setToRectTransformEALL(rt, "a", 1, 2, 30, 40, 2, 3, 4, 15, 0.5F, 0.5F, 0.75F);
  EXPECT_NEAR(rt->LocalEulerAngles().z, 0, 1e-4F);
  EXPECT_EQ(rt->LocalScale(), engine::Vector3(4, 3, 1));  // 3 / 0.75
  // Scale is the same on both axes and the rotation is applied. The two zeros at the end are not
  // used as a pivot, so the 0.5 set by the previous call remains.
  MakeImageCorrectionData::setToRectTransform(rt, "a", 5, 6, 7, 8, 1.5F, 0, 0, 45, 0, 0);
  EXPECT_EQ(rt->LocalScale(), engine::Vector3(1.5F, 1.5F, 1));
  EXPECT_NEAR(rt->LocalEulerAngles().z, 45, 1e-3F);
  EXPECT_EQ(rt->Pivot(), engine::Vector2(0.5F, 0.5F)) << "the plain setter leaves the pivot";
}

// The presentation brings its own announcer on the same scene object, separate from the fixture's.
// Event, callback and remaining banner must all come from that one.
TEST_F(BattleOpeningAnnouncerTest, TheBattlePresentationForwardsItsAnnouncements) {
  engine::SceneObject* scene = engine::SceneObject::Create("Presentation");
  auto* presentation = scene->AddComponent<Presentation::BattlePresentation>();
  auto* own = scene->GetComponent<BattleOpeningAnnouncer>();
  ASSERT_NE(own, nullptr);
  // The fixture set lengths only on its own announcer. With 1 everywhere, a wait of 1.1 ends any
  // announcement.
  own->_DURATION = {1, 1, 1, 1, 1};
  int ended = 0;
  presentation->onEndPlayTurnAnnounce().Add(ListenerEvent<>::KeyOf(this, 1), [&] { ++ended; });
  presentation->PlayTurnAnnouncement(3);
  Wait(1.1F);
  EXPECT_EQ(ended, 1);
  bool failed = false;
  presentation->PlayMissionFailed([&] { failed = true; });
  Wait(1.1F);
  EXPECT_TRUE(failed);
  EXPECT_TRUE(own->manualDestroyAnnounce);
}

class TurnWarningTest : public testing::ActorFixture {};

// The warning is spoken once per turn, not once per charged enemy, and comes before the turn's
// sound. Enemies below their maximum charge cause none.
TEST_F(TurnWarningTest, OneWarningVoiceForAnyChargedEnemy) {
  auto sound = std::make_shared<RecordingSound>();
  app::ServiceSlot<IBattleSoundService>::Set(sound);
  auto* announcer = engine::SceneObject::Create("Announcer")->AddComponent<BattleOpeningAnnouncer>();
  std::vector<SpecialCharger*> chargers;
  for (const char* name : {"a", "b", "c"}) {
    Actor* enemy = Make(Data(ActorType::Enemy, name));
    auto* charger = enemy->GetSceneObject()->AddComponent<SpecialCharger>();
    // With a maximum of 2, SetCurrent(2) below makes a charger full.
    charger->ChangeMaxChargeCount(2);
    chargers.push_back(charger);
  }
  Step();
  announcer->PlayTurn(1);
  EXPECT_EQ(sound->log, (std::vector<std::string>{"se 23"}));

  sound->log.clear();
  // Two of three are full and the first is not, so the check must look past the first enemy and
  // still speak only once.
  chargers[1]->SetCurrent(2);
  chargers[2]->SetCurrent(2);
  announcer->PlayTurn(2);
  EXPECT_EQ(sound->log, (std::vector<std::string>{"random 16 alive", "se 23"}));
}

}  // namespace
}  // namespace Battle
