// Character voices: names, the per-person settings, the balloons and the once-only rule that
// lets one character answer a heal, buff or debuff that hits several.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/sound/AudioManager.h"
#include "battle/presentation/ActorSoundStatus.h"
#include "battle/presentation/BattlePresentation.h"
#include "battle/presentation/PersonVoiceSettings.h"
#include "battle/presentation/SoundService.h"
#include "battle/resources/BattleResources.h"
#include "engine/AudioClip.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "tests/battle/actors/ActorFixture.h"
#include "tests/support/GoldenFile.h"

namespace Battle::testing {
namespace {

using Presentation::ActorSoundStatus;
using Presentation::PersonVoiceInfo;
using Presentation::PersonVoiceSettings;
using Presentation::Situation;
using Presentation::SoundService;
using GameDefine::GenderType;

// Builds the path from the source directory given by the build, so the golden files are found
// whatever the working directory is.
std::string GoldenPath(const std::string& name) {
  return std::string(GAME_SOURCE_DIR) + "/tests/battle/presentation/data/" + name;
}

// All names go into one text table that is compared with a committed file, so a change in padding,
// suffix or folder shows up as a changed row.
TEST(VoiceNamesTest, GroupsAndClipNamesMatchTheirTable) {
  struct Case {
    int32_t person;
    GenderType gender;
    int32_t number;
  };
  std::ostringstream table;
  // The rows cover each gender and the edges of the number field: 0 and 9999 fit the four digits
  // seen in names such as 0230NR-SN0001, while 12345 does not.
  for (const Case& c : {Case{1, GenderType::Male, 35}, Case{1, GenderType::Female, 35}, Case{1, GenderType::Unknown, 1},
                        Case{23, GenderType::Male, 35}, Case{23, GenderType::Female, 35}, Case{7, GenderType::Male, 0},
                        Case{230, GenderType::Female, 9999}, Case{23, GenderType::Male, 12345}}) {
    const std::string group = SoundService::PersonVoiceGroup(c.person, c.gender);
    table << c.person << ' ' << static_cast<int>(c.gender) << ' ' << c.number << " -> " << group << ' '
          << SoundService::PersonVoiceGroupAsset(c.person, c.gender) << ' '
          << SoundService::PersonVoiceClipName(group, c.number) << '\n';
  }
  engine::testing::ExpectGoldenFile(table.str(), GoldenPath("voice_names.golden.txt"));
}

// A default-constructed asset has one entry per situation, placed at the index of its enum value.
// A situation added in the middle or left out breaks the match from that index on.
TEST(VoiceSettingsTest, ANewAssetListsEverySituationOnceInOrder) {
  PersonVoiceSettings settings;
  ASSERT_EQ(settings.PersonVoices.size(), 35u);
  for (size_t i = 0; i < settings.PersonVoices.size(); ++i) {
    EXPECT_EQ(static_cast<size_t>(settings.PersonVoices[i].situation), i);
    EXPECT_FALSE(settings.PersonVoices[i].voiceNumbers.empty()) << i;
    EXPECT_FALSE(settings.PersonVoices[i].situationName.empty()) << i;
  }
  EXPECT_EQ(settings.Find(Situation::BladeAttack)->voiceNumbers, (std::vector<int32_t>{46, 47, 48, 49, 50, 51}));
  EXPECT_EQ(settings.Find(Situation::Switch)->situationName, "攻撃スイッチ");
  // _None is no real situation and has no entry, so the lookup gives null; callers have to check
  // the result before using it.
  EXPECT_EQ(settings.Find(Situation::_None), nullptr);
}

// situationName is absent here and that is accepted. Numbers outside the integer range are
// refused, because converting such a floating-point value to an integer is undefined in C++, and
// an array in place of an object is refused too.
TEST(VoiceSettingsTest, AnEntryReadsItsMembersAndRefusesNumbersThatDoNotFit) {
  PersonVoiceInfo info = nlohmann::json::parse(R"({"situation": 30, "voiceNumbers": [103, 104]})").get<PersonVoiceInfo>();
  EXPECT_EQ(info.situation, Situation::MyDead);
  EXPECT_EQ(info.voiceNumbers, (std::vector<int32_t>{103, 104}));
  for (const char* text : {R"({"situation": 5.5e49})", R"({"voiceNumbers": [1, 1e20]})", R"([1])"})
    EXPECT_THROW((void)nlohmann::json::parse(text).get<PersonVoiceInfo>(), nlohmann::json::type_error) << text;
}

// Fixture for whole voice lines: settings per person, clips per voice group, and a launcher that
// records the balloons instead of showing them.
class CharacterVoiceTest : public ActorFixture {
 protected:
  struct Balloon {
    std::string name, comment;
  };
  // Keeps name and comment of each balloon in order and ignores the sprite. The tests count these
  // entries to see how many lines were shown.
  struct Launcher : Presentation::IVoiceChatLauncher {
    void Launch(const std::string& name, const std::string& comment, engine::Sprite*) override {
      balloons.push_back({name, comment});
    }
    std::vector<Balloon> balloons;
  };

  void SetUp() override {
    ActorFixture::SetUp();
    auto* object = engine::SceneObject::Create("BattleResources");
    resources = object->AddComponent<BattleResources>();
    resources->personVoiceSettings = std::make_unique<BattleResources::VoiceSettingsMap>();
    launcher = std::make_shared<Launcher>();
    app::ServiceSlot<Presentation::IVoiceChatLauncher>::Set(launcher);
    // A fixed seed makes draws from the engine's random stream repeat from run to run.
    engine::Random::InitState(7);
  }
  void TearDown() override {
    // The slot is shared between tests, so the launcher is taken out before the next fixture
    // starts.
    app::ServiceSlot<Presentation::IVoiceChatLauncher>::Clear();
    ActorFixture::TearDown();
  }

  // A character with settings and every clip of its group loaded.
  Actor* Speaker(const std::string& name, int32_t person, std::vector<PersonVoiceInfo> voices = {}) {
    ActorData data = Data(ActorType::Player, name);
    data.personId = person;
    data.gender = GenderType::Male;
    Actor* actor = Make(data);
    auto settings = std::make_unique<PersonVoiceSettings>();
    // Without an explicit list the person keeps the default voices for all situations, which suits
    // tests that care about who speaks and not about which clip.
    if (!voices.empty()) settings->PersonVoices = std::move(voices);
    const std::string group = SoundService::PersonVoiceGroup(person, GenderType::Male);
    std::vector<engine::AudioClip*> clips;
    for (const PersonVoiceInfo& info : settings->PersonVoices)
      for (int32_t number : info.voiceNumbers) {
        // clipStore_ owns the clips, while the audio manager is given plain pointers, so the store
        // has to keep them for as long as a test may play them.
        clipStore_.push_back(std::make_unique<engine::AudioClip>(SoundService::PersonVoiceClipName(group, number), 10, 1, 10));
        clips.push_back(clipStore_.back().get());
      }
    // Registered under the same group name that the lookup builds from person and gender; with
    // another gender the clips would not be found.
    BaseSystem::Audio::AudioManager::Instance()->audioClipManager()->RegisterAudioClips(group, clips);
    (*resources->personVoiceSettings)[person] = settings.get();
    // Moving the unique_ptr does not move the settings object, so the plain pointer just put into
    // the map stays valid.
    settingsStore_.push_back(std::move(settings));
    return actor;
  }
  // Clears the mark of having spoken and sets the place in the speaking order, where the lowest
  // number comes first. Fixed values replace whatever order the actor had, so the tests know who
  // may speak.
  static void Order(Actor* actor, float turnOrder) {
    ActorSoundStatus::Of(*actor)->SetPlayedOnceVoice(false);
    ActorSoundStatus::Of(*actor)->SetTurnOrder(turnOrder);
  }

  BattleResources* resources = nullptr;
  std::shared_ptr<Launcher> launcher;

 private:
  std::vector<std::unique_ptr<engine::AudioClip>> clipStore_;
  std::vector<std::unique_ptr<PersonVoiceSettings>> settingsStore_;
};

// The asset and the defaults in code are two copies of one table. Comparing them entry by entry
// shows when only one of them was changed.
TEST_F(CharacterVoiceTest, TheBuiltInSettingsAssetHoldsTheDefaultSituations) {
  auto asset = engine::Resources::Load<PersonVoiceSettings>("DataAsset/PersonVoiceSettings");
  ASSERT_TRUE(asset);
  const auto defaults = PersonVoiceSettings::DefaultPersonVoices();
  ASSERT_EQ(asset->PersonVoices.size(), defaults.size());
  for (size_t i = 0; i < defaults.size(); ++i) {
    EXPECT_EQ(asset->PersonVoices[i].situation, defaults[i].situation) << i;
    EXPECT_EQ(asset->PersonVoices[i].situationName, defaults[i].situationName) << i;
    EXPECT_EQ(asset->PersonVoices[i].voiceNumbers, defaults[i].voiceNumbers) << i;
  }
}

TEST_F(CharacterVoiceTest, AClipNameIsDrawnUniformlyFromTheFirstMatchingEntry) {
  // The situation is listed twice on purpose: only the first entry may be used, so clip 77 must
  // never be drawn. Idle is listed with no numbers for the silent case further down.
  Speaker("hero", 23,
          {{Situation::MissionStart, "a", {1, 2, 3, 9, 10}}, {Situation::MissionStart, "b", {77}},
           {Situation::Idle, "empty", {}}});
  std::map<std::string, int> counts;
  for (int i = 0; i < 5000; ++i) ++counts[*SoundService::PersonVoiceClipName(23, Situation::MissionStart, GenderType::Male)];
  // Exactly five names means that each number of the first entry was drawn and 77 was not.
  ASSERT_EQ(counts.size(), 5u);
  for (const char* name : {"0230NR-SN0001", "0230NR-SN0002", "0230NR-SN0003", "0230NR-SN0009", "0230NR-SN0010"}) {
    // Each of the five is expected 1000 times in 5000 draws, with a standard deviation of about
    // 28, so a margin of 150 leaves plenty of room for chance but catches a skewed pick.
    EXPECT_GT(counts[name], 850) << name;
    EXPECT_LT(counts[name], 1150) << name;
  }

  // The same seed draws the same lines.
  std::vector<std::string> first, second;
  for (auto* run : {&first, &second}) {
    // The voices have a random stream of their own; seeding it before each run makes the twenty
    // picks repeat.
    SoundService::SeedVoices(99);
    for (int i = 0; i < 20; ++i) run->push_back(*SoundService::PersonVoiceClipName(23, Situation::MissionStart, GenderType::Male));
  }
  EXPECT_EQ(first, second);
  // And the picks leave the battle's own stream where it was.
  engine::Random::InitState(5);
  // The first number after seed 5 is noted, then twenty picks are made after the same seed. If the
  // picks drew from the battle's stream, the next number would differ and voices would alter the
  // battle's rolls.
  const int32_t roll = engine::Random::Range(0, 1000000);
  engine::Random::InitState(5);
  for (int i = 0; i < 20; ++i) SoundService::PersonVoiceClipName(23, Situation::MissionStart, GenderType::Male);
  EXPECT_EQ(engine::Random::Range(0, 1000000), roll);

  // Missing pieces silence the line.
  EXPECT_FALSE(SoundService::PersonVoiceClipName(23, Situation::Idle, GenderType::Male));
  // Each check lacks another piece: Idle has an empty list, Warning has no entry, and person 24
  // has no settings at all. All three give no name, and no error is raised.
  EXPECT_FALSE(SoundService::PersonVoiceClipName(23, Situation::Warning, GenderType::Male));
  EXPECT_FALSE(SoundService::PersonVoiceClipName(24, Situation::MissionStart, GenderType::Male));
  EXPECT_EQ(SoundService::PersonVoiceClip(0, Situation::MissionStart, GenderType::Male), nullptr);
  EXPECT_NE(SoundService::PersonVoiceClip(23, Situation::MissionStart, GenderType::Male), nullptr);
  // With the settings still present the name can be chosen, but the clip behind it is gone, so the
  // lookup has to give null.
  BaseSystem::Audio::AudioManager::Instance()->audioClipManager()->UnloadClips("0230NR");
  EXPECT_EQ(SoundService::PersonVoiceClip(23, Situation::MissionStart, GenderType::Male), nullptr);
}

TEST_F(CharacterVoiceTest, OnlyTheListedSituationsShowABalloon) {
  // The expected list is written out here independently of the service, so adding a balloon to a
  // situation means changing both places.
  const std::set<Situation> balloons{
      Situation::MissionStart,   Situation::AbilityReserve,   Situation::AbilityCancel,  Situation::BurstAbilityReserve,
      Situation::BurstAbilityCancel, Situation::DividerReserve, Situation::DividerCancel, Situation::LinkAid,
      Situation::HitLinkAid,     Situation::Warning,          Situation::HitHealAbility, Situation::HitBuffAbility,
      Situation::MyKilledEnemy,  Situation::PartyKilledEnemy, Situation::MyDead,         Situation::ContinueBonus,
      Situation::Switch};
  // Runs over all 35 situations and also -1, which lies before the first of them and must not show
  // a balloon.
  for (int32_t s = -1; s < 35; ++s)
    EXPECT_EQ(SoundService::IsBalloonSituation(static_cast<Situation>(s)), balloons.count(static_cast<Situation>(s)) == 1)
        << s;

  // Through the whole line: MyDead speaks with a balloon of the actor's name and the line's text,
  // PartyDead without.
  Actor* hero = Speaker("hero", 23, {{Situation::MyDead, "", {103}}, {Situation::PartyDead, "", {105}}});
  EXPECT_TRUE(SoundService::PlayPersonVoice(*hero, Situation::MyDead));
  ASSERT_EQ(launcher->balloons.size(), 1u);
  EXPECT_EQ(launcher->balloons[0].name, "hero");
  EXPECT_EQ(launcher->balloons[0].comment, "0230NR-SN0103");  // no text table: the label itself
  // The return value tells whether the line was spoken, not whether a balloon appeared: this call
  // is true and the count stays at 1.
  EXPECT_TRUE(SoundService::PlayPersonVoice(*hero, Situation::PartyDead));
  EXPECT_EQ(launcher->balloons.size(), 1u);
  // A situation the person does not list, and person 0, say nothing.
  EXPECT_FALSE(SoundService::PlayPersonVoice(*hero, Situation::MyKilledEnemy));
  Actor* mute = Make(Data(ActorType::Player, "mute"));
  EXPECT_FALSE(SoundService::PlayPersonVoice(*mute, Situation::MyDead));
  EXPECT_EQ(launcher->balloons.size(), 1u);
}

// For heal, buff and debuff lines only one character may answer. Someone asked too early in the
// speaking order is held back for a short wait; someone asked after another has spoken is refused.
TEST_F(CharacterVoiceTest, OneHealOverThreeCharactersGivesOneLine) {
  Actor* a = Speaker("a", 21);
  Actor* b = Speaker("b", 22);
  Actor* c = Speaker("c", 23);
  Order(a, 0.7f);
  Order(b, 0.2f);
  Order(c, 0.5f);
  // The heal reaches them in registry order; b stands first in the speaking order.
  EXPECT_FALSE(SoundService::PlayPersonVoice(*a, Situation::HitHealAbility));
  // Order 0.2 is the lowest of the three, so b need not wait for anybody and speaks at once.
  EXPECT_TRUE(SoundService::PlayPersonVoice(*b, Situation::HitHealAbility));
  EXPECT_FALSE(SoundService::PlayPersonVoice(*c, Situation::HitHealAbility));
  // Both a and c got false, and only the reservation tells the cases apart: a was asked while
  // nobody had spoken and is held.
  EXPECT_TRUE(ActorSoundStatus::Of(*a)->reserveSound().reserved);
  EXPECT_FLOAT_EQ(ActorSoundStatus::Of(*a)->reserveSound().waitTime, 0.1f);
  EXPECT_FALSE(ActorSoundStatus::Of(*c)->reserveSound().reserved);  // b had spoken: refused outright
  ASSERT_EQ(launcher->balloons.size(), 1u);
  EXPECT_EQ(launcher->balloons[0].name, "b");

  // Twenty frames are about 0.33 s, well past the 0.1 s wait, so the held line comes due in
  // between and is dropped because b has spoken.
  Step(20);
  EXPECT_FALSE(ActorSoundStatus::Of(*a)->reserveSound().reserved);
  EXPECT_EQ(launcher->balloons.size(), 1u);
  // A dropped line does not count as spoken, so a's own mark stays clear.
  EXPECT_FALSE(ActorSoundStatus::Of(*a)->playedOnceVoice());
}

// The characters are asked in the reverse of their speaking order, so two lines are already held
// when c speaks. Both must be dropped when their waits end, not only those asked later.
TEST_F(CharacterVoiceTest, TheEarliestSpeakerAskedLastStillSilencesTheHeldLines) {
  Actor* a = Speaker("a", 21);
  Actor* b = Speaker("b", 22);
  Actor* c = Speaker("c", 23);
  Order(a, 0.9f);
  Order(b, 0.5f);
  Order(c, 0.1f);
  EXPECT_FALSE(SoundService::PlayPersonVoice(*a, Situation::HitBuffAbility));
  EXPECT_FALSE(SoundService::PlayPersonVoice(*b, Situation::HitBuffAbility));
  EXPECT_TRUE(SoundService::PlayPersonVoice(*c, Situation::HitBuffAbility));
  Step(30);
  ASSERT_EQ(launcher->balloons.size(), 1u);
  EXPECT_EQ(launcher->balloons[0].name, "c");
  EXPECT_FALSE(ActorSoundStatus::Of(*a)->reserveSound().reserved);
  EXPECT_FALSE(ActorSoundStatus::Of(*b)->reserveSound().reserved);
}

// The order alone does not silence anybody. c is last, but a and b are never asked for this heal,
// so c's line is played when its wait runs out.
TEST_F(CharacterVoiceTest, AHeldLinePlaysAfterItsStaggerWhenNobodySpokeFirst) {
  Actor* a = Speaker("a", 21);
  Actor* b = Speaker("b", 22);
  Actor* c = Speaker("c", 23);
  Order(a, 0.1f);
  Order(b, 0.2f);
  Order(c, 0.3f);
  EXPECT_FALSE(SoundService::PlayPersonVoice(*c, Situation::HitHealAbility));
  EXPECT_FLOAT_EQ(ActorSoundStatus::Of(*c)->reserveSound().waitTime, 0.1f);
  Step(5);  // 0.083 s
  EXPECT_TRUE(launcher->balloons.empty());
  // Eight frames make about 0.133 s, past the 0.1 s wait that five frames had not reached.
  Step(3);
  ASSERT_EQ(launcher->balloons.size(), 1u);
  EXPECT_EQ(launcher->balloons[0].name, "c");
  EXPECT_TRUE(ActorSoundStatus::Of(*c)->playedOnceVoice());

  // Until the next reset nobody says a once-only line; a reset lets them again.
  EXPECT_FALSE(SoundService::PlayPersonVoice(*a, Situation::HitHealAbility));
  // One character's mark blocks the whole group, as a has just been refused because of c, so the
  // reset has to go over all of them.
  for (Actor* actor : {a, b, c}) ActorSoundStatus::Of(*actor)->Reset();
  EXPECT_FALSE(ActorSoundStatus::Of(*c)->playedOnceVoice());
  // Placed at the front again, so the line is spoken at once and not held.
  Order(a, 0.0f);
  EXPECT_TRUE(SoundService::PlayPersonVoice(*a, Situation::HitHealAbility));
  // Other situations are never held back.
  EXPECT_TRUE(SoundService::PlayPersonVoice(*b, Situation::MissionStart));
}

// The once-only rule is shared between the situations: after a's debuff line, b's heal line is
// refused as well. The missing balloon does not matter, since the rule looks at what was spoken.
TEST_F(CharacterVoiceTest, ADebuffLineObeysTheOnceOnlyRuleWithoutABalloon) {
  Actor* a = Speaker("a", 21);
  Actor* b = Speaker("b", 22);
  Order(a, 0.1f);
  Order(b, 0.6f);
  EXPECT_TRUE(SoundService::PlayPersonVoice(*a, Situation::HitDebuffAbility));
  EXPECT_TRUE(launcher->balloons.empty());
  EXPECT_FALSE(SoundService::PlayPersonVoice(*b, Situation::HitHealAbility));
  // Ten frames are longer than the wait of a held line, so a balloon that came late would be seen
  // here.
  Step(10);
  EXPECT_TRUE(launcher->balloons.empty());
}

TEST_F(CharacterVoiceTest, RandomSituationVoiceSpeaksThroughOneCandidate) {
  Actor* a = Speaker("a", 21);
  Actor* b = Speaker("b", 22);
  Actor* c = Speaker("c", 23);
  std::map<std::string, int> speakers;
  for (int i = 0; i < 300; ++i) {
    // The last argument leaves b out of the draw; only a and c may be chosen.
    SoundService::RandomSituationVoice(Situation::MyKilledEnemy, true, b);
    // Every call must give exactly one line. Asserting this also keeps back() below from being
    // used on an empty list.
    ASSERT_EQ(launcher->balloons.size(), static_cast<size_t>(i + 1));
    ++speakers[launcher->balloons.back().name];
  }
  EXPECT_EQ(speakers.count("b"), 0u);
  // About 150 of the 300 lines are expected for each of the two, with a standard deviation near 9,
  // so 100 is a loose lower limit.
  EXPECT_GT(speakers["a"], 100);
  EXPECT_GT(speakers["c"], 100);

  launcher->balloons.clear();
  // An empty candidate list is allowed and says nothing.
  SoundService::RandomSituationVoice(std::vector<Actor*>{}, Situation::MyKilledEnemy);
  EXPECT_TRUE(launcher->balloons.empty());
  SoundService::RandomSituationVoice(std::vector<Actor*>{a}, Situation::MyKilledEnemy);
  ASSERT_EQ(launcher->balloons.size(), 1u);
  (void)c;
}

// Four calls give three balloons: the null actor is skipped without an error, and the other three
// use situations that show a balloon.
TEST_F(CharacterVoiceTest, ThePresentationObjectSpeaksThroughTheSoundService) {
  Actor* hero = Speaker("hero", 23);
  auto* presentation = engine::SceneObject::Create("presentation")->AddComponent<Presentation::BattlePresentation>();
  EXPECT_TRUE(presentation->PlayPersonVoice(*hero, PersonVoiceSituation::Switch));
  presentation->PlayPersonVoice(hero, static_cast<int32_t>(Situation::MyDead));
  presentation->PlayPersonVoice(nullptr, static_cast<int32_t>(Situation::MyDead));
  presentation->RandomSituationVoice({hero}, static_cast<int32_t>(Situation::PartyKilledEnemy));
  EXPECT_EQ(launcher->balloons.size(), 3u);
}

// The choice is stored in the service and read back afterwards as the group's asset path and the
// clip name. With one speaker and one Result number the draw has a single outcome, so both strings
// can be compared directly.
TEST_F(CharacterVoiceTest, TheResultVoiceIsOneCharactersResultLine) {
  Speaker("hero", 23, {{Situation::Result, "", {133}}});
  SoundService::ChoiceResultVoice();
  EXPECT_EQ(SoundService::resultVoiceGroupAsset(), "sound/voice/0230NR");
  EXPECT_EQ(SoundService::resultVoiceClipName(), "0230NR-SN0133");
}

}  // namespace
}  // namespace Battle::testing
