// The headers played around an actor, persons' voices and buddies' link-support sets, loaded
// through the resource cache from bundles written for the test.
#include <gtest/gtest.h>

#include <memory>
#include <new>
#include <string>
#include <vector>

#include "app/sound/AudioManager.h"
#include "data/battle/ActorData.h"
#include "battle/flow/BattleInfo.h"
#include "battle/flow/BuddyData.h"
#include "battle/flow/IBattleResourceLoader.h"
#include "battle/presentation/PersonVoiceSettings.h"
#include "battle/presentation/SoundService.h"
#include "battle/resources/ActionHeader.h"
#include "battle/resources/ActorAssets.h"
#include "battle/resources/BattleResources.h"
#include "battle/resources/SkillAssets.h"
#include "engine/AudioClip.h"
#include "sequencer/CutScene.h"
#include "tests/app/sound/SoundTestSupport.h"
#include "tests/battle/resources/BattleContentFixture.h"

namespace {

using Battle::ActorData;
using Battle::ActorType;
using Battle::BattleResources;
using Battle::BuddyData;
using GameDefine::ElementType;
using GameDefine::GenderType;
using GameDefine::SoulbrandType;
using Battle::Presentation::SoundService;

// Writes small bundles, loads them through the BattleResources routines and checks which asset
// lands in which field. A test first puts its content, then calls Publish, and then runs a routine
// with RunOnStore and RunToEnd; LoadPerformance and LoadBuddy wrap these last steps. Buddy sets,
// voice settings, voice clips and the list of finished performance sets live in the shared
// BattleResources instance, so a later load in the same test meets what an earlier one left.
// Counting fake_->started before and after a load shows whether it was answered without a
// download.
constexpr const char* kHeader = "Battle.ActionHeader";

// An empty reference becomes "-", so a missing header can be compared in the same list as the
// loaded ones.
std::string NameOf(const engine::Ref<Battle::ActionHeader>& header) { return header ? header->Name() : "-"; }

class PerformanceAssetsLoadTest : public battle_test::BattleContentTest {
 protected:
  // The header names come from modelId alone, as "em012" plus a suffix; id and memberId do not
  // appear in them. A rate of 0 stands for an enemy that is never downed.
  static ActorData Enemy(ActorType type, float burstChangeHpRate) {
    ActorData a;
    a.type = type;
    a.id = 900;
    a.memberId = 3;
    a.modelId = "em012";
    a.burstChangeHpRate = burstChangeHpRate;
    return a;
  }
  // Publishes all seven headers, even those a plain enemy must not get. An empty field then means
  // that the loader did not ask, not that the asset was absent.
  void PutEnemyHeaders() {
    for (const char* suffix : {"area_in", "dead", "dead_short", "activation", "down_recovery", "down", "fellow_call"})
      PutData("actionheader/enemy/em012", std::string("em012_") + suffix, kHeader);
  }
  // Without a set a fresh one is made. Passing a set that is already loaded runs the routine on it
  // again, which is how the tests check that the second run does nothing.
  std::shared_ptr<Battle::ActorAssets> LoadPerformance(const ActorData& actor,
                                                       std::shared_ptr<Battle::ActorAssets> assets = nullptr) {
    if (!assets) assets = std::make_shared<Battle::ActorAssets>();
    auto handle = RunOnStore(BattleResources::LoadActorPerformanceAssetsAsync(assets, actor));
    EXPECT_TRUE(RunToEnd(handle));
    return assets;
  }
  // Returns the cache's own entry, so two calls can be compared by address to see whether they met
  // the same one.
  Battle::SkillAssets* LoadBuddy(const BuddyData& buddy) {
    auto handle = RunOnStore(BattleResources::LoadBuddyAssetsAsync(buddy));
    EXPECT_TRUE(RunToEnd(handle));
    return BattleResources::GetBuddyAssets(buddy);
  }
  // These values shape the asset names: recipe "77" at level 10 gives divider_77_10, and link
  // support 512 with header id "lsA_b" gives divider_00512_lsa, padded to five digits, in lower
  // case and without the part from the underscore on.
  static BuddyData Buddy(int64_t id, int32_t level) {
    BuddyData b;
    b.id = id;
    b.personID = 25;
    b.linkSupport.id = 512;
    b.linkSupport.recipeId = "77";
    b.linkSupport.actionHeaderId = "lsA_b";
    b.linkSupport.level = level;
    return b;
  }
};

TEST_F(PerformanceAssetsLoadTest, EnemiesLoadTheirHeadersByKind) {
  PutEnemyHeaders();
  Publish();
  struct Case {
    const char* name;
    ActorType type;
    float rate;
    std::vector<std::string> headers;  // boss entrance, dead, short dead, activation, down recovery, down, called
  };
  // With the same content published, the plain enemy at rate 0 goes without the entrance and both
  // down headers, while the boss at 0.5 gets all seven.
  const std::vector<Case> cases = {
      {"plain enemy that is never downed", ActorType::Zako, 0.0f,
       {"-", "em012_dead", "em012_dead_short", "em012_activation", "-", "-", "em012_fellow_call"}},
      {"boss that can be downed", ActorType::Boss, 0.5f,
       {"em012_area_in", "em012_dead", "em012_dead_short", "em012_activation", "em012_down_recovery", "em012_down",
        "em012_fellow_call"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto a = LoadPerformance(Enemy(c.type, c.rate));
    // The order of the fields here must match the order of the names in Case::headers, since the
    // lists are compared place by place.
    EXPECT_EQ((std::vector<std::string>{NameOf(a->appearBossActionHeader), NameOf(a->deadEnemyActionHeader),
                                        NameOf(a->fastDeadEnemyActionHeader), NameOf(a->activationActionHeader),
                                        NameOf(a->downRecoveryActionHeader), NameOf(a->downActionHeader),
                                        NameOf(a->appearFromInvoke)}),
              c.headers);
    EXPECT_FALSE(a->winActionHeader);
  }
  EXPECT_TRUE(NothingLoaded());
}

TEST_F(PerformanceAssetsLoadTest, EnemyCutScenesLoadByModelWhenAsked) {
  PutData("cutscene/enemy/em012", "em012", "CutScene");
  Publish();
  std::vector<std::string> loaded;
  // The scene is handed over through this callback and not stored in an asset set, so the test
  // keeps the names itself.
  auto collect = [&loaded](sequencer::CutScene* scene) { loaded.push_back(scene->Name()); };
  const ActorData enemy = Enemy(ActorType::Boss, 0.0f);
  EXPECT_TRUE(RunToEnd(RunOnStore(BattleResources::LoadEnemyAppearCutSceneAsync(enemy, collect))));
  EXPECT_TRUE(RunToEnd(RunOnStore(BattleResources::LoadEnemyDeadCutSceneAsync(enemy, collect))));
  // Both routines read the one scene published for the model, so the same name arrives twice.
  EXPECT_EQ(loaded, (std::vector<std::string>{"em012", "em012"}));
  // The performance routine leaves them to whoever needs them.
  auto assets = LoadPerformance(enemy);
  EXPECT_FALSE(assets->appearEnemyScene);
  EXPECT_FALSE(assets->deadCutScene);
}

TEST_F(PerformanceAssetsLoadTest, ASetIsDoneOnce) {
  PutEnemyHeaders();
  Publish();
  auto assets = LoadPerformance(Enemy(ActorType::Zako, 0.0f));
  const size_t downloads = fake_->started.size();
  // The field is emptied by hand as a marker: a second load would fill it again and raise the
  // download count, and neither happens.
  assets->deadEnemyActionHeader.Reset();
  LoadPerformance(Enemy(ActorType::Zako, 0.0f), assets);
  EXPECT_EQ(fake_->started.size(), downloads);
  EXPECT_FALSE(assets->deadEnemyActionHeader);
  EXPECT_EQ(BattleResources::Instance()->loadedPerformanceAssets.size(), 1u);
}

// A set that died must not make a new one at its address count as loaded.
TEST_F(PerformanceAssetsLoadTest, ANewSetAtADeadOnesAddressIsLoaded) {
  PutEnemyHeaders();
  Publish();
  // Raw storage in which both sets are built in turn, so that the second has exactly the address
  // of the first.
  alignas(Battle::ActorAssets) unsigned char place[sizeof(Battle::ActorAssets)];
  auto at = [&] {
    // The deleter runs only the destructor, because the memory is this function's buffer and must
    // not be given to delete.
    return std::shared_ptr<Battle::ActorAssets>(new (place) Battle::ActorAssets(),
                                                [](Battle::ActorAssets* dead) { dead->~ActorAssets(); });
  };
  auto first = LoadPerformance(Enemy(ActorType::Zako, 0.0f), at());
  EXPECT_EQ(NameOf(first->deadEnemyActionHeader), "em012_dead");
  // The first set has to be gone before at() builds the next one, or two live objects would share
  // the storage.
  first.reset();
  auto second = LoadPerformance(Enemy(ActorType::Zako, 0.0f), at());
  EXPECT_EQ(NameOf(second->deadEnemyActionHeader), "em012_dead");
  second.reset();
  // Two sets were loaded and both are dead by now, yet a single entry is left: the first one's has
  // been dropped, the second one's is still listed.
  EXPECT_EQ(BattleResources::Instance()->loadedPerformanceAssets.size(), 1u);
}

TEST_F(PerformanceAssetsLoadTest, CharactersLoadTheirWinHeaderAndVoiceSettings) {
  PutData("actionheader/character", "win_short_buster_female", kHeader);
  PutData("actionheader/npc", "npc07_win", kHeader);
  PutData("character/personvoicesettings", "person_001fnr", "Battle.PersonVoiceSettings");
  PutData("character/personvoicesettings", "person_0070nr", "Battle.PersonVoiceSettings");
  Publish();

  ActorData player;
  player.type = ActorType::Player;
  player.id = 1;
  player.personId = 1;
  player.gender = GenderType::Female;
  player.defaultForm = Battle::WeaponForm::Short;
  // The win header is named from form, soulbrand and gender: Short, Buster and Female give
  // win_short_buster_female. The element and the weapon's id string leave no trace in it.
  player.weaponShort = {SoulbrandType::Buster, ElementType::Fire, "01232"};
  auto p = LoadPerformance(player);
  EXPECT_EQ(NameOf(p->winActionHeader), "win_short_buster_female");
  EXPECT_FALSE(p->deadEnemyActionHeader);

  ActorData npc;
  npc.type = ActorType::NonPlayer;
  npc.id = 7;
  npc.personId = 7;
  // An NPC's win header is this id plus "_win", so personId has no part in it.
  npc.resourceId = "npc07";
  EXPECT_EQ(NameOf(LoadPerformance(npc)->winActionHeader), "npc07_win");

  // Without a resource id there is no win header; a person without settings gets no entry.
  npc.resourceId.clear();
  // No settings are published for person 8. The load must still run to its end, which
  // LoadPerformance checks.
  npc.personId = 8;
  EXPECT_FALSE(LoadPerformance(npc)->winActionHeader);

  // Voice settings are kept per person in the shared instance and not in the actor's own set, so
  // one look covers all three loads.
  const auto& voices = *BattleResources::Instance()->personVoiceSettings;
  ASSERT_TRUE(voices.contains(1));
  EXPECT_EQ(voices.at(1)->Name(), "person_001fnr");
  ASSERT_TRUE(voices.contains(7));
  EXPECT_FALSE(voices.contains(8));
}

TEST_F(PerformanceAssetsLoadTest, VoiceClipsArriveFromTheClipStore) {
  Publish();
  auto* audio = engine::SceneObject::Create("Audio")->AddComponent<BaseSystem::Audio::AudioManager>();
  auto loader = std::make_shared<sound_test::ScriptedClipLoader>();
  audio->SetAudioClipLoader(loader);
  engine::AudioClip clip("0250NR_001", 10, 1, 100);

  auto handle = RunOnStore(BattleResources::LoadPersonVoiceAsync(25, GenderType::Male));
  // The routine ends while the request is still unanswered: it starts the loading of the clips but
  // does not wait for them.
  EXPECT_TRUE(RunToEnd(handle));
  ASSERT_EQ(loader->requests.size(), 1u);
  EXPECT_EQ(loader->requests[0].target, "sound/voice/0250NR");
  EXPECT_EQ(loader->requests[0].name, "0250NR");
  // The group may come after the routine has ended.
  EXPECT_FALSE(BattleResources::Instance()->personVoiceClips.contains("0250NR"));
  // Answering request 0 now is what puts the group into personVoiceClips, with no further frame
  // run.
  loader->Deliver(0, {&clip});
  ASSERT_TRUE(BattleResources::Instance()->personVoiceClips.contains("0250NR"));
  EXPECT_EQ(BattleResources::Instance()->personVoiceClips["0250NR"].size(), 1u);

  // A group the store holds already answers at once.
  BattleResources::Instance()->personVoiceClips.clear();
  // Asking for the other gender still finds the group, because person 25 has one group for both.
  auto again = RunOnStore(BattleResources::LoadPersonVoiceAsync(25, GenderType::Female));
  EXPECT_TRUE(RunToEnd(again));
  EXPECT_EQ(loader->requests.size(), 1u);
  EXPECT_EQ(BattleResources::Instance()->personVoiceClips["0250NR"].size(), 1u);
  // The clip is a local of this test, so the map and the store are emptied before it goes out of
  // scope; otherwise they could keep pointers to a dead object.
  BattleResources::Instance()->personVoiceClips.clear();
  audio->audioClipManager()->UnloadClipsAll();
}

TEST(SoundServiceTest, VoiceGroupsFollowThePersonAndThePlayersGender) {
  EXPECT_EQ(SoundService::PersonVoiceGroup(1, GenderType::Male), "001mNR");
  EXPECT_EQ(SoundService::PersonVoiceGroup(1, GenderType::Female), "001fNR");
  // For person 1 an unknown gender falls to the female group.
  EXPECT_EQ(SoundService::PersonVoiceGroup(1, GenderType::Unknown), "001fNR");
  // The id is padded to three digits and a 0 takes the place of the gender letter: 25 becomes 025,
  // then 0, then NR.
  EXPECT_EQ(SoundService::PersonVoiceGroup(25, GenderType::Male), "0250NR");
  // Three digits are a minimum width, so a longer id is not cut.
  EXPECT_EQ(SoundService::PersonVoiceGroup(1234, GenderType::Male), "12340NR");
  EXPECT_EQ(SoundService::PersonVoiceGroupAsset(25, GenderType::Male), "sound/voice/0250NR");
}

TEST_F(PerformanceAssetsLoadTest, ABuddyGetsIconsRecipeHeaderAndVoiceSettings) {
  PutSprite("sprite/icons/buddies", "bi0042");
  PutSprite("sprite/buddies", "dc0042");
  PutText("skill/divider", "divider_77_10", R"({"name": "link 77"})");
  PutData("actionheader/divider/divider_00512_lsa", "divider_00512_lsa_max", kHeader);
  PutData("character/personvoicesettings", "person_0250nr", "Battle.PersonVoiceSettings");
  Publish();
  Battle::SkillAssets* s = LoadBuddy(Buddy(42, 10));
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->icon->Name(), "bi0042");
  EXPECT_EQ(s->fullBodySprite->Name(), "dc0042");
  ASSERT_TRUE(s->recipe);
  EXPECT_EQ(s->recipe->Name(), "divider_77_10");
  EXPECT_EQ(NameOf(s->actionHeader), "divider_00512_lsa_max");
  EXPECT_EQ(s->personID, 25);
  EXPECT_EQ(s->buddyID, 42);
  EXPECT_TRUE(BattleResources::Instance()->personVoiceSettings->contains(25));
  // This holds while the buddy's set is still cached and its assets can still be read, so keeping
  // a set does not keep the bundles counted here.
  EXPECT_TRUE(NothingLoaded());

  // The same buddy is cached by its skill level: another level is another entry.
  const size_t downloads = fake_->started.size();
  // The same address and an unchanged download count together show that the entry was reused, not
  // rebuilt with equal content.
  EXPECT_EQ(LoadBuddy(Buddy(42, 10)), s);
  EXPECT_EQ(fake_->started.size(), downloads);
  EXPECT_NE(LoadBuddy(Buddy(42, 9)), s);
}

TEST_F(PerformanceAssetsLoadTest, BuddyNamesFollowLevelLimitAndIdWidths) {
  // An id beyond 32 bits, 4294967338, tells the two picture names apart: the icon uses the full
  // number, while the full-body sprite uses only the low 32 bits, 42, and so reads dc0042.
  const int64_t wide = (int64_t{1} << 32) + 42;
  PutSprite("sprite/icons/buddies", "bi" + std::to_string(wide));
  PutSprite("sprite/buddies", "dc0042");
  PutText("skill/divider", "divider_77_00", R"({"name": "level 0"})");
  PutText("skill/divider", "divider_77_09", R"({"name": "level 9"})");
  PutData("actionheader/divider/divider_00512_lsa", "divider_00512_lsa_min", kHeader);
  Publish();

  // Level 9 is padded to "09" in the recipe name and, being below 10, takes the min header.
  Battle::SkillAssets* below = LoadBuddy(Buddy(wide, 9));
  ASSERT_NE(below, nullptr);
  EXPECT_EQ(NameOf(below->actionHeader), "divider_00512_lsa_min");
  EXPECT_EQ(below->recipe->Name(), "divider_77_09");
  EXPECT_EQ(below->icon->Name(), "bi" + std::to_string(wide));
  EXPECT_EQ(below->fullBodySprite->Name(), "dc0042");

  // Level 0 is a real level with a recipe named "00", not a sign that the buddy has none.
  Battle::SkillAssets* zero = LoadBuddy(Buddy(wide, 0));
  ASSERT_NE(zero, nullptr);
  ASSERT_TRUE(zero->recipe);
  EXPECT_EQ(zero->recipe->Name(), "divider_77_00");

  // The suffix changes at 10, and levels above it stay at max.
  EXPECT_EQ(BattleResources::DividerHeaderSuffix(9), "min");
  EXPECT_EQ(BattleResources::DividerHeaderSuffix(10), "max");
  EXPECT_EQ(BattleResources::DividerHeaderSuffix(11), "max");
}

TEST_F(PerformanceAssetsLoadTest, AMissingPartLeavesItsFieldEmptyAndTheBuddyIsCachedAllTheSame) {
  PutSprite("sprite/icons/buddies", "bi0042");
  Publish();
  BuddyData buddy = Buddy(42, 3);
  // A header id without an underscore must also get through the naming; no header is published for
  // it, so its field stays empty.
  buddy.linkSupport.actionHeaderId = "plain";
  Battle::SkillAssets* s = LoadBuddy(buddy);
  ASSERT_NE(s, nullptr);
  EXPECT_TRUE(s->icon);
  EXPECT_FALSE(s->fullBodySprite);
  EXPECT_FALSE(s->recipe);
  EXPECT_FALSE(s->actionHeader);
}

TEST_F(PerformanceAssetsLoadTest, TheBattleStagesLoadBuddiesAndPerformancesWithTheirActors) {
  PutData("battle", "battleassetbundlesettings", "Battle.BattleAssetBundleSettings");
  PutSprite("sprite/icons/buddies", "bi0042");
  PutData("actionheader/npc", "npc07_win", kHeader);
  PutEnemyHeaders();
  Publish();
  Battle::IBattleResourceLoader* loader = Battle::IBattleResourceLoader::Get();
  ASSERT_NE(loader, nullptr);

  Battle::BattleInfo info;
  // The assets pointer starts null and the loader fills it in place, so info has to outlive the
  // routine.
  info.buddies.push_back({nullptr, Buddy(42, 10)});
  ActorData npc;
  npc.type = ActorType::NonPlayer;
  npc.id = 7;
  npc.resourceId = "npc07";
  info.characters.push_back({nullptr, npc});
  bool failed = false;
  EXPECT_TRUE(RunToEnd(RunOnStore(loader->LoadBattle(&info, [&failed] { failed = true; }))));
  EXPECT_FALSE(failed);
  ASSERT_TRUE(info.buddies[0].assets);
  // The battle entry shares the cached set and holds no copy of it.
  EXPECT_EQ(info.buddies[0].assets.get(), BattleResources::GetBuddyAssets(info.buddies[0].data));
  EXPECT_EQ(info.buddies[0].assets->icon->Name(), "bi0042");
  ASSERT_TRUE(info.characters[0].assets);
  EXPECT_EQ(NameOf(info.characters[0].assets->winActionHeader), "npc07_win");
  EXPECT_TRUE(RunToEnd(RunOnStore(loader->ReleaseBattleStart())));

  // Enemies belong to the round and are loaded by a call of their own, after the battle's start
  // has been released.
  Battle::RoundInfo round;
  round.enemies.push_back({nullptr, Enemy(ActorType::Zako, 0.0f)});
  EXPECT_TRUE(RunToEnd(RunOnStore(loader->LoadRound(&round))));
  ASSERT_TRUE(round.enemies[0].assets);
  EXPECT_EQ(NameOf(round.enemies[0].assets->deadEnemyActionHeader), "em012_dead");
  // Leaving is a plain call here, not a routine run to its end, so a few frames are pumped
  // afterwards to let anything it started run.
  loader->LeaveBattle();
  Pump(5);
}

}  // namespace
