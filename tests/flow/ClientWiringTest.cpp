// The client assembled: every service slot the product reads is filled by the running client
// itself. The client boots on the fixture's servers with the fixture's account and master data
// to the hub, then plays the fixture battle there with only the presentation and the player
// standing in; each slot is checked in the phase that reads it. A slot the product reads must
// be in one of the tables below: a new seam without an installer fails here until it has one,
// or is added on purpose to the list of seams later work fills.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/ApplicationEnvironment.h"
#include "app/IAdvertisingIdentifier.h"
#include "app/IAssetDownloadSteps.h"
#include "app/IBattleStaticState.h"
#include "app/ICommonCanvas.h"
#include "app/ICommonStatusBar.h"
#include "app/ICurrentSelections.h"
#include "battle/flow/IGameManager.h"
#include "app/IDisplayRouteTargets.h"
#include "app/IHelpDialogManager.h"
#include "app/IInputModule.h"
#include "app/ILobbyServices.h"
#include "app/IMainCamera.h"
#include "app/ISceneChangeState.h"
#include "app/ISceneScenario.h"
#include "app/ISignedInPlayer.h"
#include "app/ISignedInUser.h"
#include "app/IStartupReadiness.h"
#include "app/ISystemSoundPlayer.h"
#include "app/ITitleStartup.h"
#include "app/IUserLoading.h"
#include "app/IWindowStack.h"
#include "app/LocalAdvertisingIdentifier.h"
#include "app/ServiceSlot.h"
#include "app/text/TextServices.h"
#include "battle/actors/IActorBattleContext.h"
#include "battle/actors/IActorBuilder.h"
#include "battle/actors/IActorCombatContext.h"
#include "battle/actors/IBattleAutoMode.h"
#include "battle/actors/ISpecialStateRules.h"
#include "battle/actors/ISystemParameterLimits.h"
#include "battle/flow/IBattleManager.h"
#include "battle/flow/IFadeManager.h"
#include "battle/skill/ISkillBattleServices.h"
#include "battle/skill/IStatusAilmentSkillBuilder.h"
#include "battle/skill/effects/IInvokeEnemyBattle.h"
#include "battle/turn/IEnemySkillRecipes.h"
#include "battle/turn/IEnemyTurnActionFactory.h"
#include "battle/turn/ILinkSupportSkills.h"
#include "battle/turn/ITurnActionFactory.h"
#include "battle/turn/ITurnManager.h"
#include "data/assetbundles/IAssetBundleRetryDialog.h"
#include "data/master/MasterData.h"
#include "data/master/MasterDataLoader.h"
#include "data/records/RecordBanker.h"
#include "engine/Application.h"
#include "engine/World.h"
#include "flow/SceneChanger.h"
#include "flow/StartupInitializer.h"
#include "flow/StartupSteps.h"
#include "net/lists/IShopPictures.h"
#include "net/player/IPlayerAssets.h"
#include "net/services/NetServices.h"
#include "outgame/basecamp/BaseCampParts.h"
#include "outgame/basecamp/NormalLoginBonusDialog.h"
#include "outgame/lobby/IScenarioScriptManager.h"
#include "ui/ICommonDetailDialog.h"
#include "outgame/basecamp/SceneBaseCamp.h"
#include "outgame/lobby/MainInfoDialog.h"
#include "sequencer/IPartyCharacters.h"
#include "tests/support/BootFixtureServers.h"
#include "tests/support/BundleFixtures.h"
#include "tests/support/EngineTest.h"
#include "tests/support/WholeBattle.h"
#include "ui/IGrowthParameterTables.h"
#include "ui/IWeaponPassiveSkillIcons.h"

namespace {

using Check = std::function<bool()>;

// Makes a check that asks the slot again on each call and captures nothing, so a table built once
// can be run at the hub and again at every battle turn. It only tests for null: any implementation
// in the slot passes, whoever installed it.
template <class I>
Check Filled() {
  return [] { return app::ServiceSlot<I>::Get() != nullptr; };
}

// Filled by the start-up, the sign-in and the hub: checked once the hub stands.
const std::map<std::string, Check>& ClientSlots() {
  // Each key must be the bare interface name, because it is compared with what the source scan
  // captures, which has no namespace. AssetBundles::IAssetBundleRetryDialog is therefore listed as
  // "IAssetBundleRetryDialog". The table is built on the first call, but the slots are read only
  // when a check is run, so it may be built before anything is installed. If a key were written
  // twice, the map would keep only one of the two lines.
  static const std::map<std::string, Check> slots = {
      {"IAdvertisingIdentifier", Filled<app::IAdvertisingIdentifier>()},
      {"IAssetBundleRetryDialog", Filled<AssetBundles::IAssetBundleRetryDialog>()},
      {"IAssetDownloadSteps", Filled<app::IAssetDownloadSteps>()},
      {"ICommonCanvas", Filled<app::ICommonCanvas>()},
      {"ICommonStatusBar", Filled<app::ICommonStatusBar>()},
      {"ICurrentSelections", Filled<app::ICurrentSelections>()},
      {"IGameManager", Filled<Battle::IGameManager>()},
      {"IDisplayRouteTargets", Filled<app::IDisplayRouteTargets>()},
      {"IGrowthParameterTables", Filled<ui::IGrowthParameterTables>()},
      {"IInputModule", Filled<app::IInputModule>()},
      {"ILobbyServices", Filled<app::ILobbyServices>()},
      {"IMainCamera", Filled<app::IMainCamera>()},
      {"IPlayerAssets", Filled<QoUI::IPlayerAssets>()},
      {"ISceneChangeState", Filled<app::ISceneChangeState>()},
      {"IShopPictures", Filled<Ostrel::Network::Lists::IShopPictures>()},
      {"ISignedInPlayer", Filled<app::ISignedInPlayer>()},
      {"ISignedInUser", Filled<app::ISignedInUser>()},
      {"IStartupReadiness", Filled<app::IStartupReadiness>()},
      {"ISystemSoundPlayer", Filled<app::ISystemSoundPlayer>()},
      {"ITitleStartup", Filled<app::ITitleStartup>()},
      {"IUserLoading", Filled<app::IUserLoading>()},
      {"IWeaponPassiveSkillIcons", Filled<ui::IWeaponPassiveSkillIcons>()},
      {"IWindowStack", Filled<app::IWindowStack>()},
      {"IBaseCampBanners", Filled<OutGame::IBaseCampBanners>()},
      {"IBaseCampTalk", Filled<OutGame::IBaseCampTalk>()},
      {"IInformationDisplay", Filled<OutGame::IInformationDisplay>()},
      {"ILoginBonusDisplay", Filled<OutGame::ILoginBonusDisplay>()},
      {"ICommonDetailDialog", Filled<ui::ICommonDetailDialog>()},
      {"IScenarioScriptManager", Filled<OutGame::IScenarioScriptManager>()},
      {"ISceneScenario", Filled<app::ISceneScenario>()},
      {"IBattleStaticState", Filled<app::IBattleStaticState>()},
      {"IHelpDialogManager", Filled<app::IHelpDialogManager>()},
  };
  return slots;
}

// The registries of the text and network layers, which are no service slots.
const std::map<std::string, Check>& ClientRegistries() {
  using Ostrel::Network::Services::NetServices;
  // These keys are only labels for failure messages. The source scan never compares them, so they
  // can be worded freely, unlike the keys of the slot tables.
  static const std::map<std::string, Check> registries = {
      {"TextServices bundle loader", [] { return app::TextServices::BundleLoader() != nullptr; }},
      {"TextServices master", [] { return app::TextServices::Master() != nullptr; }},
      {"TextServices player", [] { return app::TextServices::Player() != nullptr; }},
      {"TextServices mapper", [] { return app::TextServices::Mapper() != nullptr; }},
      {"NetServices emergency message", [] { return NetServices::EmergencyMessage() != nullptr; }},
      {"NetServices common dialogue", [] { return NetServices::CommonDialogue() != nullptr; }},
      {"NetServices entity utility", [] { return NetServices::EntityUtility() != nullptr; }},
      {"NetServices weapon group", [] { return static_cast<bool>(NetServices::WeaponGroup()); }},
  };
  return registries;
}

// Filled by the battle for its life: checked at every turn of the fixture battle.
const std::map<std::string, Check>& BattleSlots() {
  // The keys follow the interface and not its header: IStatusAilmentSkillBuilderFactory comes from
  // IStatusAilmentSkillBuilder.h. The checks are meant to run from the battle's onRecord callback,
  // while the battle stands.
  static const std::map<std::string, Check> slots = {
      {"IActorBattleContext", Filled<Battle::IActorBattleContext>()},
      {"IActorBuilder", Filled<Battle::IActorBuilder>()},
      {"IActorCombatContext", Filled<Battle::IActorCombatContext>()},
      {"IBattleAutoMode", Filled<Battle::IBattleAutoMode>()},
      {"IBattleManager", Filled<Battle::IBattleManager>()},
      {"IEnemySkillRecipes", Filled<Battle::IEnemySkillRecipes>()},
      {"IEnemyTurnActionFactory", Filled<Battle::IEnemyTurnActionFactory>()},
      {"IFadeManager", Filled<Battle::IFadeManager>()},
      {"IInvokeEnemyBattle", Filled<Battle::Skill::Effects::IInvokeEnemyBattle>()},
      {"ILinkSupportSkills", Filled<Battle::ILinkSupportSkills>()},
      {"IPartyCharacters", Filled<sequencer::IPartyCharacters>()},
      {"ISkillBattleServices", Filled<Battle::Skill::ISkillBattleServices>()},
      {"ISpecialStateRules", Filled<Battle::ISpecialStateRules>()},
      {"IStatusAilmentSkillBuilderFactory", Filled<Battle::Skill::IStatusAilmentSkillBuilderFactory>()},
      {"ISystemParameterLimits", Filled<Battle::ISystemParameterLimits>()},
      {"ITurnActionFactory", Filled<Battle::ITurnActionFactory>()},
      {"ITurnManager", Filled<Battle::ITurnManager>()},
  };
  return slots;
}

// The seams that later work fills, each with what will fill it. The headless battle's stand-ins
// fill the battle's presentation ones meanwhile.
const std::map<std::string, std::string>& LaterSeams() {
  // Only the keys are tested; the texts are notes for the reader. When a seam gets its installer,
  // its line moves to the client's or the battle's table. Leaving it here as well makes the scan
  // test count two places for the name and fail.
  static const std::map<std::string, std::string> later = {
      // The battle scene's one presentation object (the presentation and HUD work).
      {"IActorActions", "the battle scene's action director"},
      {"IActorActionPresentation", "the battle scene's presentation object (fly texts, shared scripts)"},
      {"IActionEventServices", "the battle scene's presentation object (camera, effects, bullets, pushes)"},
      {"IActorEffectHandlers", "the battle scene's effect manager (damage, heal and effect texts)"},
      {"IActorCombatPresentation", "the battle scene's hit and fly-text presentation"},
      {"IActorDeathPresentation", "the battle scene's death and camera presentation"},
      {"IActorPresentation", "the battle scene's actor presentation"},
      {"IBattleCamera", "the battle scene's camera (cut-scene tracks)"},
      {"IPartyCutScenes", "the battle camera's party fitting and per-count cut scenes"},
      {"IActorMotionServices", "the battle actors' swing and transform pusher"},
      {"IBattleFlowServices", "the battle scene's loading, tips, dialogs and result screens"},
      {"IBattleInterfacePanels", "the battle interface (HUD)"},
      {"IHudServices", "the battle scene's presentation: the HUD's target lines and legal page (sounds work without)"},
      {"IBattlePositionFactory", "the battle scene's position factory"},
      {"IBattleSoundService", "the battle scene's sound service"},
      {"IScreenVibrator", "the battle scene's screen vibrator"},
      {"IStagingCommands", "the battle scene's cut-ins, win animation and darkening manager"},
      {"IEffectManager", "the battle scene's effect manager"},
      {"IPerformancePresentation", "the battle scene's performance presentation"},
      {"IRoundPresentation", "the battle scene's round presentation"},
      {"ISkillEffectPresentation", "the battle scene's skill-effect presentation"},
      {"ITurnActionPresentation", "the battle scene's turn-action presentation"},
      {"ITurnServices", "the battle interface's turn buttons and target lines"},
      // The battle scene's resource store installs these with itself (BattleResourcesTest); the
      // headless battle has no asset bundles and no store.
      {"IBattleResourceLoader", "the battle scene's resource store"},
      {"IRoundResources", "the battle scene's resource store"},
      {"IPostProcessingSetup", "the battle scene's map post-processing"},
      {"IBattleSettings", "the battle scene's settings object"},
      // The mission flow and its battle controllers.
      {"IBattleControllerBackend", "the mission scene's battle controllers"},
      // The lobby's screens.
      {"IDataBaseScene", "the lobby's database screen"},
      {"IDeckEditorScene", "the lobby's deck editor"},
  };
  return later;
}

// Filled only while their owner exists, or by their reader at its first read; each line names
// the owner. An override that tests and tools install leaves the built-in behaviour when empty.
const std::map<std::string, std::string>& OwnedOrOptional() {
  // No test here asks whether these slots are filled, neither at the hub nor during the battle,
  // since empty is a legal state for them. The scan test still requires that the product reads
  // each name and that no other table lists it.
  static const std::map<std::string, std::string> owned = {
      {"ITutorialFilter", "the tutorial's screen filter, while it is up"},
      {"ITutorialResultNext", "the tutorial manager, while it exists"},
      {"ITutorialSecondBattle", "the tutorial manager, while it exists"},
      {"ITutorialFilterOpener", "the tutorial manager, while it exists"},
      {"IHeadNormalApplier", "the head-normal controller of a shown character model"},
      {"IWeaponAssetsLoader", "the weapon builder, at its first read"},
      {"ICoreAssetsScene", "the core-asset screen, while it is up (empty: not inside it)"},
      {"IBattleRandom", "optional: the engine's shared seeded stream when empty"},
      {"IActorSelection", "the battle interface's actor selector, while the battle scene's HUD is up"},
      {"IVoiceChatLauncher", "the battle interface's window registry (voice balloons), while the battle scene's HUD is up"},
  };
  return owned;
}

// The interface names the product reads through a service slot: `ServiceSlot<…I…>::Get` and
// the interfaces' own `I…::Get()`.
std::set<std::string> SlotsTheProductReads() {
  // GAME_SOURCE_DIR has to be defined by the build as a string holding the root of the source
  // tree. The fixture battle's description is found through it too.
  const std::filesystem::path root(GAME_SOURCE_DIR);
  // The qualifiers are consumed outside the group, so `ServiceSlot<app::IWindowStack>::Get` yields
  // "IWindowStack". A capital must follow the I, which keeps a template parameter as in
  // `ServiceSlot<I>::Get` from counting as an interface. The closing \b rejects longer method
  // names that merely begin with Get.
  const std::regex slot(R"(ServiceSlot<\s*(?:\w+::)*(I[A-Z]\w*)\s*>::Get\b)");
  // This form needs the empty parentheses. `ui::IExample::Get()` yields "IExample", while
  // `Instance::Get()` does not match because a small letter follows its I. A
  // `ServiceSlot<...>::Get()` read is not matched here either, as the `>` stands between the name
  // and the colons.
  const std::regex own(R"(\b(I[A-Z]\w*)::Get\(\))");
  std::set<std::string> names;
  // Only these folders count as the product, so reads made by the tests are not collected. A new
  // top-level source folder has to be added here before its reads are checked. A listed folder
  // that does not exist makes the directory iterator throw, which fails the test instead of
  // quietly shrinking the set.
  for (const char* layer : {"engine", "platform", "foundation", "sequencer", "app", "data", "net", "ui", "chara",
                            "battle", "flow", "outgame", "apps"}) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root / layer)) {
      const std::string ext = entry.path().extension().string();
      if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
      // The slot template's own header is left out, so nothing written there about Get is taken
      // for a read by the product.
      if (entry.path().filename() == "ServiceSlot.h") continue;
      std::ifstream in(entry.path());
      std::stringstream text;
      text << in.rdbuf();
      // Matching goes line by line, so a read is collected when the interface name and its ::Get
      // stand on one line. An empty file yields no lines and adds nothing.
      for (std::string line; std::getline(text, line);) {
        // A cheap filter before the slow regular expressions. Both patterns contain a literal
        // "::Get", so no match is lost by skipping the other lines.
        if (line.find("::Get") == std::string::npos) continue;
        // Both patterns run over the whole line, so several reads on one line are all found. The
        // set folds repeated names into one.
        for (const std::regex* re : {&slot, &own})
          for (auto it = std::sregex_iterator(line.begin(), line.end(), *re); it != std::sregex_iterator(); ++it)
            names.insert((*it)[1].str());
      }
    }
  }
  return names;
}

// Compares the sources with the tables in both directions: each name read must be in exactly one
// table, and each name listed must still be read. Nothing is booted here, so the checks stored in
// the tables are not run.
TEST(ClientWiringTest, EverySlotTheProductReadsIsCheckedOrListedForLaterWork) {
  const std::set<std::string> read = SlotsTheProductReads();
  // Stops early when the scan found next to nothing. Otherwise the loop below would have little or
  // nothing to test, and the reverse comparison would report nearly every listed name as no longer
  // read, hiding the real cause.
  ASSERT_GT(read.size(), 40u) << "the sources were not found";
  for (const std::string& name : read) {
    // Each count is 0 or 1, so the sum is the number of tables that list the name. IFadeManager
    // gives 0 + 1 + 0 + 0 = 1 and passes; an unlisted name gives 0, and one left behind in a
    // second table gives 2.
    const int places = static_cast<int>(ClientSlots().count(name) + BattleSlots().count(name) +
                                        LaterSeams().count(name) + OwnedOrOptional().count(name));
    EXPECT_EQ(places, 1) << name << ": a slot the product reads needs its installer (and a line in the client's or "
                         << "the battle's table here), or a line on purpose among the seams later work fills";
  }
  // Nothing listed that the product no longer reads.
  for (const auto* table : {&LaterSeams(), &OwnedOrOptional()})
    for (const auto& [name, filler] : *table) EXPECT_TRUE(read.count(name)) << name << " is read nowhere any more";
  // These two tables need their own loop because they map to checks and not to texts, so their
  // pointers have a different type from those above.
  for (const auto* table : {&ClientSlots(), &BattleSlots()})
    for (const auto& [name, check] : *table) EXPECT_TRUE(read.count(name)) << name << " is read nowhere any more";
}

// The hub's pop-ups closed as a player would; true once the hub has started and the scene
// change is over.
bool HubStartedClosingItsPopups() {
  // Pump calls this function before every frame, so pop-ups that open one after another are each
  // met by a later call. A bonus dialog is clicked only when it has a tapWait object whose own
  // tapWait() holds; until then it is left for another frame.
  for (auto* bonus : engine::FindObjectsOfType<OutGame::NormalLoginBonusDialog>())
    if (bonus->tapWait() && bonus->tapWait()->tapWait()) bonus->tapWait()->OnClickButton();
  // An information dialog is closed only once it is open and has its reply; one still on its way
  // is left alone.
  for (auto* info : engine::FindObjectsOfType<OutGame::MainInfoDialog>())
    if (info->isOpened() && info->reply()) info->Close();
  // There is no hub instance until its scene exists. The null test turns that into "not yet", so
  // the caller goes on stepping frames.
  OutGame::SceneBaseCamp* hub = OutGame::SceneBaseCamp::instance();
  return hub && hub->isStarted() && app::SceneChanger::isReady();
}

// Boots the client on the fixture's servers and can boot it again within one test. The data folder
// and the servers are members, so they exist before SetUp, last through both boots and go only
// after TearDown.
class ClientWiringBootTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Start();
  }
  // Master data is held statically and would outlast this fixture, so the mission and the tables
  // are cleared here, before the engine's own teardown.
  void TearDown() override {
    Master::MasterData::SetMission(nullptr);
    Master::MasterData::Reset();
    EngineTest::TearDown();
  }

  // Runs once from SetUp and again in the middle of the test as a second launch of the app. The
  // world is reset, but the data path stays the same folder, so what the first launch saved is
  // there for the second. It only prepares the launch: the caller still has to run
  // StartupInitializer::Startup().
  void Start() {
    engine::World::Reset();
    engine::Application::SetPersistentDataPath(data_.Path().string());
    engine::Application::SetIsPlaying(true);
    engine::Application::SetPlatform(engine::RuntimePlatform::Android);
    // The current environment is copied, pointed at the fixture's game server and installed. This
    // has to come before the start-up runs, so that its requests go to the fixture.
    app::ApplicationEnvironment environment = *app::ApplicationEnvironment::Instance();
    environment.GameServer->ApiUrl = servers_.GameServerUrl();
    app::ApplicationEnvironment::SetInstance(std::move(environment));
    app::ServiceSlot<app::IAdvertisingIdentifier>::Set(std::make_shared<app::LocalAdvertisingIdentifier>());
    // On the second call the new steps are installed before the assignment drops the fixture's
    // hold on the old ones.
    steps_ = app::StartupSteps::Install();
  }

  // Frames with real time between them for the network, until `done` (or ten seconds).
  bool Pump(const std::function<bool()>& done) {
    // Every call gets its own ten seconds, measured on a clock that changes of the system time do
    // not move. The condition is tested before the deadline and before the first frame, so one
    // that already holds returns true without stepping. It is called once per round and may act as
    // well as test, as HubStartedClosingItsPopups does.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done()) {
      if (std::chrono::steady_clock::now() > until) return false;
      Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }

  // Uses EXPECT, so one run names every empty entry and not just the first. `where` tells the
  // phase apart, since the client's table is checked at the hub and again at each turn.
  static void ExpectFilled(const std::map<std::string, Check>& table, const std::string& where) {
    for (const auto& [name, filled] : table) EXPECT_TRUE(filled()) << name << " is empty " << where;
  }

  test_support::TempFolder data_;
  test_support::BootFixtureServers servers_;
  std::shared_ptr<app::StartupSteps> steps_;
};

// The order of the phases matters: the first launch creates the user record, the second signs in
// with it, the hub fills the last client slots, and the battle then runs on top of that client.
// The ASSERTs stop the test at the first phase that fails, because later ones would only repeat
// the failure.
TEST_F(ClientWiringBootTest, TheBootedClientAndItsBattleFillEverySlotTheyRead) {
  // A first start makes the records; the fixture's account then signs in with master data.
  app::StartupInitializer::Startup();
  ASSERT_TRUE(Pump([] { return app::GameApp::isReady(); }));
  auto* banker = data::record::RecordBanker::Instance();
  // The record must exist before the account can be put into it, hence the wait above. It is saved
  // before Start() so that the second launch finds the account in the data folder.
  banker->userRecord()->SetUserAccount(servers_.AccountUserId(), servers_.AccountSecret());
  banker->Save(banker->userRecord());
  Start();
  app::StartupInitializer::Startup();
  // Being ready is enough for the first launch. Here the start-up run must also have finished, as
  // the master data is tested right after it.
  ASSERT_TRUE(Pump([] { return app::GameApp::isReady() && app::StartupInitializer::Instance()->IsRunFinished(); }));
  ASSERT_TRUE(Master::MasterDataLoader::IsLoaded());
  app::SceneChanger::Next(OutGame::SceneBaseCamp::SCENE_NAME, 1.0f, false);
  ASSERT_TRUE(Pump(HubStartedClosingItsPopups));
  ExpectFilled(ClientSlots(), "at the hub");
  ExpectFilled(ClientRegistries(), "at the hub");

  // The fixture battle in the running client, every turn checked while it is played.
  Battle::testing::WholeBattle::Options options;
  // The battle must not reset the world, because the callback below expects the client's slots to
  // be still filled at every turn.
  options.resetWorld = false;
  options.record = false;
  int turns = 0;
  // Set before the options go to the battle's constructor. It holds `turns` by reference, which is
  // declared before the battle and so outlives it.
  options.onRecord = [&turns](const std::string& line) {
    // rfind with position 0 tests for a prefix. A line starting "turn 3" is counted, one starting
    // "turn banner" is not, and one that does not begin with "turn " is skipped.
    if (line.rfind("turn ", 0) != 0 || line.rfind("turn banner", 0) == 0) return;
    ++turns;
    // Checked inside the callback because these slots are filled for the life of the battle; a
    // check made after it could find them empty. The record line goes into the message and shows
    // which turn failed.
    ExpectFilled(BattleSlots(), "at " + line);
    ExpectFilled(ClientSlots(), "at " + line);
  };
  const auto description = Battle::testing::WholeBattle::LoadDescription(std::string(GAME_SOURCE_DIR) +
                                                                          "/tests/battle/data/skills_battle.json");
  Battle::testing::WholeBattle battle(description, options);
  battle.Build();
  ASSERT_TRUE(battle.Run());
  // Guards against an empty pass: had no turn line come through, none of the checks in the
  // callback would have run. At least six turns must have been seen.
  EXPECT_GT(turns, 5);
}

}  // namespace
