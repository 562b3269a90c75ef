/*
 * Drives a talking hub character through its opening talk, idle talk, touches and window
 * interruptions, with time, random numbers, voices and camera all under the test's control. Small
 * rule tests first pin down the date, hour, weekday, level and weight checks that decide which
 * talk events may be drawn. The larger fixture then fills the master tables, the owned characters
 * and the scene, and the tests call Initialize before starting the opening routine. The scripted
 * visit records each change of visible state as text and compares it with a stored file.
 */
#include "outgame/basecamp/CharacterTalkEventController.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/IMainCamera.h"
#include "app/ServiceSlot.h"
#include "app/TimeManager.h"
#include "app/sound/AudioManager.h"
#include "data/master/MasterData.h"
#include "data/master/MasterGroups.h"
#include "data/records/FavoriteRecord.h"
#include "data/records/RecordBanker.h"
#include "engine/Application.h"
#include "engine/Random.h"
#include "engine/input/Input.h"
#include "engine/rendering/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "net/models/EntityUserCharacter.h"
#include "net/player/User.h"
#include "outgame/basecamp/CharacterTalkConfiguration.h"
#include "outgame/basecamp/CharacterTalkPanel.h"
#include "outgame/basecamp/OutGameCharacterCreate.h"
#include "platform/DeviceClock.h"
#include "platform/ManualDeviceClock.h"
#include "tests/app/sound/SoundTestSupport.h"
#include "tests/outgame/basecamp/LobbyCharacterFixture.h"
#include "tests/support/EngineTest.h"
#include "tests/support/GoldenFile.h"

namespace OutGame::testing {
namespace {

using platform::DateTime;
using Trigger = CharacterTalkEventController::TRIGGER_ID;
using Config = CharacterTalkConfiguration;
using Ostrel::Network::Models::EntityUserCharacter;

// Wednesday 2026-04-01.
DateTime At(int hour, int minute = 0, int day = 1) { return *DateTime::FromParts(2026, 4, day, hour, minute, 0); }

class TalkClockTest : public engine::testing::EngineTest {
 protected:
  // The device clock and the game time both start at noon on the Wednesday, so results do not
  // depend on when the tests run.
  void SetUp() override {
    EngineTest::SetUp();
    clock = std::make_shared<platform::ManualDeviceClock>(At(12), 0);
    platform::DeviceClock::Install(clock);
    Now(At(12));
  }
  // The device clock is process-wide, so it is taken out again before the base class tears down.
  void TearDown() override {
    platform::DeviceClock::Install(nullptr);
    EngineTest::TearDown();
  }
  // Moves game time by initialising TimeManager again; the manual device clock stays where it is.
  void Now(const DateTime& now) { app::TimeManager::Initialize(app::TimeManager::Mode::Relative, now); }
  std::shared_ptr<platform::ManualDeviceClock> clock;
};

TEST_F(TalkClockTest, DateChecksAreOpenForMissingBoundsAndInclusive) {
  Now(At(12));
  struct Case {
    const char* begin;
    const char* end;
    bool expected;
  };
  // The text "null" and an empty string both mean no bound. Without a begin the check passes even
  // though the end lies in 2020. Both bounds are inclusive to the second: a begin of 12:00:00
  // passes at noon and 12:00:01 does not. A begin that cannot be read closes the event.
  for (const Case& c : {Case{"null", "2020-01-01 00:00:00", true}, Case{"", "", true},
                        Case{"2026-04-01 12:00:00", "2026-04-02 00:00:00", true},
                        Case{"2026-03-01 00:00:00", "2026-04-01 12:00:00", true},
                        Case{"2026-04-01 12:00:01", "2026-05-01 00:00:00", false},
                        Case{"2026-03-01 00:00:00", "2026-04-01 11:59:59", false},
                        Case{"not a date", "2026-05-01 00:00:00", false}})
    EXPECT_EQ(Config::DateCheck(c.begin, c.end), c.expected) << c.begin << " / " << c.end;
}

TEST_F(TalkClockTest, TimeTablesCoverTheirHoursAndLateNightWrapsPastMidnight) {
  std::vector<int> lateNight, earlyMorning;
  for (int hour = 0; hour < 24; ++hour) {
    // Half past the hour samples the middle of each hour instead of its boundary.
    Now(At(hour, 30));
    if (Config::TimetableCheck(7)) lateNight.push_back(hour);
    if (Config::TimetableCheck(1)) earlyMorning.push_back(hour);
    // Table 0 means any hour, while numbers such as 9 and -1 match no hour at all.
    EXPECT_TRUE(Config::TimetableCheck(0));
    EXPECT_FALSE(Config::TimetableCheck(9));
    EXPECT_FALSE(Config::TimetableCheck(-1));
  }
  // The loop runs upwards from 0, so the hour after midnight comes first although it belongs to
  // the end of the same night.
  EXPECT_EQ(lateNight, (std::vector<int>{0, 22, 23}));
  EXPECT_EQ(earlyMorning, (std::vector<int>{4, 5, 6}));
}

TEST_F(TalkClockTest, WeekMatchesTheDayOrAnyDayAbove6) {
  // Days count from Sunday as 0, so Wednesday is 3. The value 7 matches any day, and a negative
  // one matches none.
  Now(At(12, 0, 5));  // Sunday 2026-04-05
  EXPECT_TRUE(Config::WeekCheck(0));
  EXPECT_TRUE(Config::WeekCheck(7));
  EXPECT_FALSE(Config::WeekCheck(3));
  EXPECT_FALSE(Config::WeekCheck(-1));
  Now(At(12));  // Wednesday
  EXPECT_FALSE(Config::WeekCheck(0));
  EXPECT_TRUE(Config::WeekCheck(3));
}

TEST_F(TalkClockTest, RarityLockUsesTheCharactersRarity) {
  auto person = std::make_shared<Master::Person>();
  for (auto [id, rarity] : {std::pair{3, 3}, std::pair{4, 4}, std::pair{6, 6}}) {
    auto row = std::make_shared<Master::mst_characters>();
    row->id = id;
    row->rarity = rarity;
    person->mst_characters.push_back(row);
  }
  Master::MasterData::SetPerson(person);
  Master::MasterData::Reset();
  Master::mst_talk_events row;
  // The three levels differ and do not rise with rarity, so each result shows which column was
  // read: 10 can only come from rarity_4.
  row.rarity_3 = 20;
  row.rarity_4 = 10;
  row.rarity_5 = 30;
  row.week = 7;
  // The level bound is inclusive: character 4 needs level 10, so 10 passes and 9 fails.
  EXPECT_TRUE(Config(row, 4, 10).on_display);
  EXPECT_FALSE(Config(row, 4, 9).on_display);
  EXPECT_EQ(Config::LockLevel(row, 3), 20);
  EXPECT_EQ(Config::LockLevel(row, 6), 30);   // rarity 6 uses rarity_5
  EXPECT_EQ(Config::LockLevel(row, 99), 30);  // unknown character too
  row.week = 0;                               // Wednesday: fails the day only
  EXPECT_FALSE(Config(row, 4, 10).on_display);
  // Master data is shared by all tests in the process, so the rows are removed again. Here, as in
  // the fixture below, Reset follows the change of tables.
  Master::MasterData::SetPerson(nullptr);
  Master::MasterData::Reset();
}

TEST(CharacterTalkRules, MinOrMaxAndTheWeightedDraw) {
  struct Range {
    int min, max, num;
    bool expected;
  };
  // Both ends are inclusive and a max of 0 means no upper limit: {3, 0} accepts 3, {1, 2} accepts
  // 2 but not 3, and {0, 0} accepts 99.
  for (const Range& r : {Range{3, 0, 3, true}, Range{1, 2, 3, false}, Range{1, 2, 2, true}, Range{0, 2, 3, false},
                         Range{0, 0, 99, true}, Range{3, 5, 2, false}})
    EXPECT_EQ(CharacterTalkEventController::MinOrMaxCheck(r.min, r.max, r.num), r.expected) << r.min << r.max << r.num;

  engine::Random::InitState(7);
  std::map<int, int> drawn;
  // Weights 3, 0 and 1 add up to 4, so about 300 of the 400 draws should give index 0 and about
  // 100 index 2. The limits of 250 and 60 leave room for chance, and the fixed seed keeps the
  // outcome repeatable.
  for (int i = 0; i < 400; ++i) ++drawn[CharacterTalkEventController::GetRandomIndex({3, 0, 1})];
  EXPECT_EQ(drawn.count(1), 0U);
  EXPECT_EQ(drawn.count(-1), 0U);
  EXPECT_GT(drawn[0], 250);
  EXPECT_GT(drawn[2], 60);
  // Weights of 0 or less never count; none positive draws nothing.
  EXPECT_EQ(CharacterTalkEventController::GetRandomIndex({0, -5, 0}), -1);
  EXPECT_EQ(CharacterTalkEventController::GetRandomIndex({}), -1);
  // The negative weight is skipped, not subtracted. Added in, the sum would be -3 + 0 + 2 = -1 and
  // nothing could be drawn, yet index 2 comes up each time.
  for (int i = 0; i < 50; ++i) EXPECT_EQ(CharacterTalkEventController::GetRandomIndex({-3, 0, 2}), 2);
  // Sums past 32 bits still draw.
  const int32_t big = 2'000'000'000;
  // Three weights of 2,000,000,000 add up to 6,000,000,000, well above the 32-bit limit of
  // 2,147,483,647, so the sum needs a wider type.
  for (int i = 0; i < 20; ++i) EXPECT_GE(CharacterTalkEventController::GetRandomIndex({big, big, big}), 0);
  // The id is padded to three digits before the suffix: 3 becomes 003 and 123 stays as it is.
  EXPECT_EQ(CharacterTalkEventController::VoiceFileFor(3), "sound/voice/0030NR");
  EXPECT_EQ(CharacterTalkEventController::VoiceFileFor(123), "sound/voice/1230NR");
}

// Hands out whatever object the fixture creates; the pointer is not owned.
struct FakeCamera : app::IMainCamera {
  engine::SceneObject* camera = nullptr;
  engine::SceneObject* mainCamera() override { return camera; }
};

// Voices "sound/voice/0030NR"/<name> that load at once.
struct InstantVoices : BaseSystem::Audio::IAudioClipLoader {
  // Raw pointers into clips that the fixture owns; the loader itself frees nothing.
  std::map<std::string, engine::AudioClip*> clips;
  std::vector<std::string> released;
  // The callback runs inside this call, so a requested voice is there without waiting a frame. An
  // unknown name gives an empty list, not a list holding null.
  void LoadClipAsync(const std::string&, const std::string& name, BaseSystem::Audio::RegisterCallback r) override {
    auto found = clips.find(name);
    r(found == clips.end() ? std::vector<engine::AudioClip*>{} : std::vector<engine::AudioClip*>{found->second});
  }
  void LoadClipsAsync(const std::string&, const std::string&, BaseSystem::Audio::RegisterCallback r) override { r({}); }
  void UnloadClip(const std::string& target) override { released.push_back(target); }
};

class CharacterTalkTest : public TalkClockTest {
 protected:
  // Builds the whole scene in dependency order: audio, master tables, the owned character, the
  // camera, then the controller. The random seed and screen size are fixed because the recorded
  // visit and the tap positions depend on them.
  void SetUp() override {
    TalkClockTest::SetUp();
    engine::Screen::SetResolution(1280, 720, true);
    engine::Random::InitState(58);
    audio = engine::SceneObject::Create("GameApp")->AddComponent<BaseSystem::Audio::AudioManager>();
    voices = std::make_shared<InstantVoices>();
    audio->SetAudioClipLoader(voices);
    for (auto [name, seconds] : {std::pair{"v_open", 1.5F}, std::pair{"v_long", 4.0F}}) {
      // The sample count is seconds times the rate of 100, so 1.5 s becomes 150 samples. Each clip
      // has its own allocation, so the pointers stored in the loader stay valid while this vector
      // grows.
      owned.push_back(std::make_unique<engine::AudioClip>(name, static_cast<int>(seconds * 100), 1, 100));
      voices->clips[name] = owned.back().get();
    }

    auto person = std::make_shared<Master::Person>();
    auto row = std::make_shared<Master::mst_characters>();
    row->id = 3;
    row->rarity = 3;
    row->actor_recipe = "ch0003";
    person->mst_characters.push_back(row);
    Master::MasterData::SetPerson(person);
    auto events = std::make_shared<Master::BasecampEventList>();
    // Dates, hours and weekday are left open for each event, so only trigger, range, level and
    // priority decide. Setting rarity_3 is enough because the one character in the table has
    // rarity 3.
    auto event = [&](int id, int trigger, int priority, int min, int max, int lockLevel = 0) {
      auto e = std::make_shared<Master::mst_talk_events>();
      *e = {.id = id, .trigger_id = trigger, .min = min, .max = max, .rarity_3 = lockLevel, .begin_at = "null",
            .end_at = "", .time_table = 0, .week = 7, .priority = priority};
      events->mst_talk_events.push_back(e);
    };
    event(1, 1, 1, 0, 0);
    event(2, 2, 1, 0, 0);
    event(3, 3, 1, 0, 0);
    // Events 4 and 5 share trigger 4 but split its range: 4 takes counts of 1 and 2, and 5 takes 3
    // and above, since its max of 0 sets no limit. No count fits both.
    event(4, 4, 1, 1, 2);
    event(5, 4, 1, 3, 0);
    event(6, 3, 5, 0, 0, 50);  // locked at level 10
    // On trigger 5 this event can never be drawn because of its weight of 0, which leaves event 8,
    // for which no line exists.
    event(7, 5, 0, 0, 0);      // no positive weight
    event(8, 5, 1, 0, 0);      // no talk row
    Master::MasterData::SetBasecampEventList(events);
    auto talks = std::make_shared<Master::BasecampTalkList>();
    auto talk = [&](int id, int eventId, const char* text, const char* voice, int motion, int facial) {
      auto t = std::make_shared<Master::mst_talk_event_characters>();
      *t = {.id = id, .event_id = eventId, .text = text, .voice = voice, .motion_id = motion, .facial = facial};
      talks->mst_talk_event_characters.push_back(t);
    };
    talk(3001, 1, "welcome back", "v_open", 2, 1);
    talk(3002, 2, "nice weather", "v_long", 1, 0);
    talk(3003, 3, "what is it?", "v_open", 3, 2);
    talk(3004, 4, "eek", "v_open", 3, 0);
    talk(3005, 5, "stop it!", "v_open", 2, 0);
    talk(3006, 6, "too early", "v_open", 2, 0);
    // This row and the next also name event 1, but their ids lie outside character 3's range,
    // which begins at 3001. They must not displace row 3001.
    talk(4001, 1, "someone else", "v_open", 2, 0);
    talk(3000, 1, "below the range", "v_open", 2, 0);
    Master::MasterData::SetBasecampTalkList(talks);
    Master::MasterData::Reset();

    auto mine = std::make_shared<Ostrel::Network::User::CharacterMap>();
    auto three = std::make_shared<EntityUserCharacter>();
    three->mst_character_id = 3;
    // Level 10 lies below the 50 that event 6 asks for, and all the other events have no level
    // lock.
    three->level = 10;
    mine->TryAdd(3, three);
    Ostrel::Network::User::SetCharacters(mine);

    camera->camera = engine::SceneObject::Create("Main Camera");
    // The distance of 5 along z and the 60 degree view angle go into the head position computed in
    // the scripted visit; change them together.
    camera->camera->GetTransform()->SetPosition({0, 1.25F, -5});
    camera->camera->AddComponent<engine::Camera>()->SetFieldOfView(60);
    app::ServiceSlot<app::IMainCamera>::Set(camera);

    f.Init();
    f.MakeTable(4);
    f.recipe.scale = 1;
    // The controller and its parts, as the hub's template holds them.
    engine::SceneObject* host = engine::SceneObject::Create("CharacterTalk");
    // The host stays inactive while its parts are connected and is switched on as the last step,
    // so nothing that starts on activation meets a half-filled controller.
    host->SetActive(false);
    auto* create = host->AddComponent<OutGameCharacterCreate>();
    create->ANIM_SET = f.setting;
    // Answers at once: the animation table for its own name and the recipe for any other. The cast
    // gives both branches of the conditional one common pointer type.
    create->SetAssetLoader([this](const std::string&, const std::string& asset, auto done) {
      done(asset == OutGameCharacterCreate::ANIMATION_TABLE_NAME ? static_cast<engine::Object*>(f.table.get()) : &f.recipe);
    });
    talkCtl = host->AddComponent<CharacterTalkEventController>();
    talkCtl->SetEnabled(false);
    engine::RectTransform* panelRect = engine::RectTransform::Create("TalkPanel", host->GetTransform());
    panelRect->GetSceneObject()->AddComponent<engine::CanvasGroup>();
    panel = panelRect->GetSceneObject()->AddComponent<CharacterTalkPanel>();
    panel->_Text = engine::RectTransform::Create("Text", panelRect)->GetSceneObject()->AddComponent<engine::Text>();
    talkCtl->_TalkCtrl = panel;
    talkCtl->_CHARA_CREATE = create;
    // The camera turns to the chest, so the screen's centre stays on it.
    talkCtl->targetMerge = {0, 0.25F, 0};
    host->SetActive(true);
  }
  // Services, owned characters and master tables are process-wide and would otherwise reach the
  // next test. The clock fixture is torn down last because it was set up first.
  void TearDown() override {
    app::ServiceSlot<app::IMainCamera>::Clear();
    app::ServiceSlot<IBaseCampTalk>::Clear();
    Ostrel::Network::User::SetCharacters(nullptr);
    Master::MasterData::SetPerson(nullptr);
    Master::MasterData::SetBasecampEventList(nullptr);
    Master::MasterData::SetBasecampTalkList(nullptr);
    Master::MasterData::Reset();
    TalkClockTest::TearDown();
  }

  // Initialize must come first, since it picks the character and its talk rows. The opening then
  // runs as a routine, so nothing is said until the caller steps time forward.
  void Open() {
    talkCtl->Initialize();
    talkCtl->StartRoutine(talkCtl->FirstTriggerChange(true));
  }
  // Null until the character has been built, so step a few frames before dereferencing the result.
  CharacterModel::ExtensionAnimator* Facade() const {
    return talkCtl->character() ? talkCtl->character()->extensionAnimator() : nullptr;
  }
  // The button is held through one step so that a frame sees it down. The release is only noticed
  // in the step that follows, which the caller has to supply.
  void Tap(const engine::Vector2& at) {
    engine::Input::SetMousePosition(at);
    engine::Input::PressMouseButton(0);
    Step(1, 0.1F);
    engine::Input::ReleaseMouseButton(0);
  }

  // One line per change of what the player sees, with the time.
  std::string Trace(float seconds, const std::function<void(float)>& at = {}) {
    std::ostringstream out;
    std::string last;
    float t = 0;
    // Time advances in steps of 0.1 s and starts from 0 in each call, so times in a joined trace
    // are relative to their own section.
    while (t < seconds) {
      if (at) at(t);
      Step(1, 0.1F);
      t += 0.1F;
      CharacterModel::ExtensionAnimator* facade = Facade();
      std::ostringstream now;
      // With no character yet, the set prints as -1 and the face as "none", so the early frames
      // can be recorded as well.
      now << "trigger " << static_cast<int>(talkCtl->triggerID()) << " | \"" << panel->text() << "\" | set "
          << (facade ? static_cast<int>(facade->lastRequestedAnimationSetId()) : -1) << " | face "
          << (facade ? facade->lastRequestedFacialClipName().value_or("none") : "none") << " | "
          << (facade && facade->isPaused() ? "paused" : "moving") << " | taps " << talkCtl->nowTapCount();
      // The previous text starts empty, so the first frame is always written; after that a line
      // appears only when something changed.
      if (now.str() != last) {
        char time[16];
        std::snprintf(time, sizeof time, "%5.1f ", t);
        out << time << now.str() << "\n";
        last = now.str();
      }
    }
    return out.str();
  }

  BaseSystem::Audio::AudioManager* audio = nullptr;
  std::shared_ptr<InstantVoices> voices;
  std::vector<std::unique_ptr<engine::AudioClip>> owned;
  std::shared_ptr<FakeCamera> camera = std::make_shared<FakeCamera>();
  LobbyCharacterFixture f;
  CharacterTalkEventController* talkCtl = nullptr;
  CharacterTalkPanel* panel = nullptr;
};

TEST_F(CharacterTalkTest, InitializeFiltersTheRowsOfTheChosenCharacter) {
  talkCtl->Initialize();
  EXPECT_EQ(talkCtl->charaID(), 3);
  std::vector<int> shown;
  for (const auto& [id, config] : talkCtl->talkConfig()) shown.push_back(id);
  // Ids come out sorted because the container is keyed by them. Events 7 and 8 remain although
  // neither can produce a line: this filter looks at conditions, not at weights or rows.
  EXPECT_EQ(shown, (std::vector<int>{1, 2, 3, 4, 5, 7, 8}));  // 6 is locked at level 10
  std::vector<int> rows;
  for (const auto& [eventId, row] : talkCtl->talkData()) rows.push_back(row.id);
  // Row 3006 is kept although its event 6 is locked: rows are chosen by character id, and the lock
  // applies only to the event list.
  EXPECT_EQ(rows, (std::vector<int>{3001, 3002, 3003, 3004, 3005, 3006}));
  Step(3);
  ASSERT_TRUE(talkCtl->character());
  EXPECT_EQ(Facade()->lastRequestedAnimationSetId(), CharacterModel::AnimationSetId::_01_Wait);
  auto* look = Facade()->GetSceneObject()->GetComponent<Corvel::LookAtController>();
  ASSERT_TRUE(look);
  EXPECT_FLOAT_EQ(look->targettingWeight, 1.0F);
  EXPECT_EQ(look->lookTargetPosition, camera->camera->GetTransform()->Position());
  ASSERT_TRUE(talkCtl->cameraTarget());
  EXPECT_EQ(talkCtl->cameraTarget()->GetSceneObject()->Name(), "joint_Body");

  // An owned favourite that is not owned falls back to 3 at level 1: event 6 stays locked.
  Ostrel::Network::User::SetCharacters(std::make_shared<Ostrel::Network::User::CharacterMap>());
  talkCtl->Initialize();
  EXPECT_EQ(talkCtl->charaID(), 3);
  EXPECT_FALSE(talkCtl->talkConfig().contains(6));
  Ostrel::Network::User::SetCharacters(nullptr);
  talkCtl->Initialize();  // owned characters not loaded: nothing happens
  // The seven events are left from the previous call; returning early does not clear them.
  EXPECT_EQ(talkCtl->talkConfig().size(), 7U);
}

// A scripted hub visit: the opening talk, its close, an idle talk, chest and head touches, a
// window, and the end.
TEST_F(CharacterTalkTest, ScriptedVisitTrace) {
  Open();
  const engine::Vector2 chest{640, 360};
  // Aims 0.35 units above the point at the screen's centre. The camera is 5 units away and 0.57735
  // is the tangent of half its 60 degree view angle, so 0.35 / 0.57735 / 5 × 360 is about 43.6
  // pixels, giving y of about 403.6.
  const engine::Vector2 head{640, 360 + 0.35F / 0.57735F / 5.0F * 360};
  EXPECT_TRUE(talkCtl->isOpenBase());
  std::string trace = Trace(26);
  trace += "-- chest x3, head\n";
  for (int i = 0; i < 3; ++i) {
    Tap(chest);
    trace += Trace(8);
  }
  Tap(head);
  trace += Trace(8);
  trace += "-- a window opens mid-talk, then closes\n";
  Tap(chest);
  trace += Trace(1);
  // Only about a second has passed since the tap, less than the 5 s minimum talk time, so the
  // window interrupts a line that is still showing.
  talkCtl->SetTriggerID(Trigger::WINDOW_OPEN);
  trace += Trace(6);
  talkCtl->SetTriggerID(Trigger::NONE);
  trace += Trace(1);
  talkCtl->EndCharacterTalk();
  trace += "-- end\n" + Trace(12);
  // The stored text depends on the seed, the 0.1 s step and the tables above; changing one of them
  // can shift lines without any change in the controller.
  engine::testing::ExpectGoldenFile(trace, std::string(GAME_SOURCE_DIR) + "/tests/outgame/data/character_talk_visit.golden.txt");
}

TEST_F(CharacterTalkTest, VoiceLengthSetsTheTalkTime) {
  Open();
  // Eight steps of 0.1 s are enough for the opening talk to start but not for it to end.
  Step(8, 0.1F);
  ASSERT_EQ(talkCtl->triggerID(), Trigger::BASECAMP_OPEN);
  EXPECT_FLOAT_EQ(talkCtl->voicePlayTime(), 5.0F);  // 1.5 s + 2 is below 5
  EXPECT_EQ(talkCtl->voiceClips(), (std::vector<std::string>{"v_open"}));
  talkCtl->PlayVoice(voices->clips["v_long"]);
  // The long voice lasts 4 s, and 4 + 2 = 6 is above the minimum of 5, so here the clip decides
  // the time.
  EXPECT_FLOAT_EQ(talkCtl->voicePlayTime(), 6.0F);
}

TEST_F(CharacterTalkTest, NothingToSayGoesBackToIdle) {
  Open();
  Step(8, 0.1F);
  for (Trigger t : {Trigger::TAP_HEAD, Trigger::MAX}) {
    talkCtl->SetTriggerID(Trigger::NONE);
    Step(2, 0.1F);
    // The opening talk has left its line in the panel. Clearing it means that any text found below
    // was written by TalkPickup.
    panel->_Text->SetText("");
    talkCtl->TalkPickup(t);  // weight 0 only, or a drawn event without row
    EXPECT_EQ(talkCtl->triggerID(), Trigger::NONE);
    EXPECT_EQ(panel->text(), "");
  }
}

TEST_F(CharacterTalkTest, WithoutACharacterTheOpeningEndsAndNoTalkStarts) {
  Master::MasterData::SetPerson(std::make_shared<Master::Person>());  // no row: nothing is built
  Master::MasterData::Reset();
  talkCtl->Initialize();
  bool ended = false;
  // The routine gets its pointers as parameters because those are copied into the coroutine's
  // frame, while captures would live in the lambda object and depend on its lifetime.
  auto opening = [](CharacterTalkEventController* c, bool* done) -> engine::Routine {
    co_await c->FirstTriggerChange(true);
    *done = true;
  };
  talkCtl->StartRoutine(opening(talkCtl, &ended));
  Step(5, 0.1F);
  // The opening must finish even though no character ever appears; otherwise whoever awaits it
  // would wait forever.
  EXPECT_TRUE(ended);
  EXPECT_FALSE(talkCtl->character());
  EXPECT_EQ(talkCtl->triggerID(), Trigger::NONE);
  EXPECT_FALSE(talkCtl->Enabled());
}

TEST_F(CharacterTalkTest, TheHubDrawsItsCharacterFromTheSavedFavourites) {
  auto* banker = engine::SceneObject::Create("Records")->AddComponent<data::record::RecordBanker>();
  // Copies the current map before adding to it, so character 3 stays owned next to the new
  // character 5 and both can be drawn later.
  auto mine = std::make_shared<Ostrel::Network::User::CharacterMap>(*Ostrel::Network::User::characters());
  auto five = std::make_shared<EntityUserCharacter>();
  five->mst_character_id = 5;
  five->level = 40;
  mine->TryAdd(5, five);
  Ostrel::Network::User::SetCharacters(mine);
  // With one owned favourite the choice is certain, which lets the id be checked exactly.
  banker->favoriteRecord()->UpdateFavoriteData({5});
  talkCtl->Initialize();
  EXPECT_EQ(talkCtl->charaID(), 5);
  EXPECT_TRUE(talkCtl->talkData().empty());  // character 5 has no rows here
  banker->favoriteRecord()->UpdateFavoriteData({3, 5});
  std::map<int, int> drawn;
  // Each Initialize draws again. With two favourites only their appearance is checked, not their
  // share, and the fixture's seed makes the 40 draws repeatable.
  for (int i = 0; i < 40; ++i) {
    talkCtl->Initialize();
    ++drawn[talkCtl->charaID()];
  }
  EXPECT_GT(drawn[3], 0);
  EXPECT_GT(drawn[5], 0);
}

}  // namespace
}  // namespace OutGame::testing
