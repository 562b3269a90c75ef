#pragma once
// The fixture battle's bundles, packed by the project's packer and served by the scripted asset
// server, and the battle description that loads them: one character with weapons and skills, two
// maps, and one enemy in each of two rounds.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/ServiceSlot.h"
#include "data/battle/ActorData.h"
#include "battle/flow/BattleInfo.h"
#include "battle/flow/IBattleResourceLoader.h"
#include "battle/flow/IRoundResources.h"
#include "battle/resources/BattleResources.h"
#include "data/assetbundles/AssetBundleManager.h"
#include "engine/Application.h"
#include "engine/FrameDriver.h"
#include "engine/SceneObject.h"
#include "engine/bundles/BundleArchive.h"
#include "platform/bundles/BundleCache.h"
#include "platform/http/HttpClient.h"
#include "tests/battle/resources/FixtureActors.h"
#include "tests/battle/resources/ReadyStartup.h"
#include "tests/support/BundleFixtures.h"
#include "tests/support/ScriptedAssetServer.h"

namespace Battle::testing {

// The bundles under `root`, served at /1/Android/; `names` gets every bundle's name.
inline void ServeFixtureBattleBundles(const std::filesystem::path& root, test_support::ScriptedAssetServer& server,
                                      bool withSettings, std::vector<std::string>* names) {
  namespace fs = std::filesystem;
  std::map<std::string, std::map<std::string, std::string>> bundles;
  for (const auto* list : {&BattleResources::AssetBundleLabelsInfo_ForReferenceCountUpDown_BattleStateInit(),
                           &BattleResources::AssetBundleLabelsInfo_ForReferenceCountUpDown_RoundStateInit()})
    for (const auto& label : *list) bundles[*label.GetAssetBundleName()]["readme.txt"] = "stage bundle";
  for (const auto* table :
       {&BattleResources::BuffEffectAssetBundleNames(), &BattleResources::DebuffEffectAssetBundleNames()})
    for (const auto& [kind, name] : *table) bundles["effect"][name + ".prefab"] = R"({"name": ")" + name + R"("})";
  bundles["shared/effectshader"]["shader.txt"] = "effect shader";
  if (withSettings)
    bundles["battle"]["battleassetbundlesettings.asset"] = R"({"type": "Battle.BattleAssetBundleSettings"})";
  else
    bundles["battle"]["readme.txt"] = "no settings";
  bundles["cutscene/performancesettings"]["performancesettings.asset"] =
      R"({"type": "Battle.PerformanceSettings", "fields": {"fixBuffEffectScaleKeyList": ["e001"],
         "fixBuffEffectScaleValueList": [2.0]}})";
  bundles["map/recipe"]["m001.asset"] = R"({"type": "Battle.MapRecipe", "fields": {"cameraFOV": 41}})";
  bundles["map/recipe"]["m002.asset"] = R"({"type": "Battle.MapRecipe", "fields": {"cameraFOV": 52}})";
  auto data = [](const std::string& type, const std::string& fields = "{}") {
    return R"({"type": ")" + type + R"(", "fields": )" + fields + "}";
  };
  const std::string sprite = R"({"width": 4, "height": 4})";
  const std::string header = data("Battle.ActionHeader");
  // The character: icons, model recipe, weapons of three kinds, two active and two passive skills.
  bundles["sprite/characters"]["cc007.sprite.json"] = sprite;
  bundles["sprite/icons/characters"]["ci007.sprite.json"] = sprite;
  bundles["sprite/largecharacters"]["cl007.sprite.json"] = sprite;
  bundles["character/recipe/pc_0007"]["pc_0007.asset"] = data("Battle.ActorModelRecipe", R"({"skeletonType": 1})");
  bundles["weapon/recipe"]["buster.asset"] = data("Battle.WeaponModelRecipe");
  bundles["character/common/weaponsettings"]["buster.asset"] = data("Battle.WeaponSettings");
  bundles["character/common/weaponsettings"]["sniper.asset"] = data("Battle.WeaponSettings");
  for (const char* name : {"buster_normal_fire", "common_continue_first_buster", "skill_buster_fire_01",
                           "ability_buster_02", "ability_buster_02_all_pladation"})
    bundles["actionheader/character"][std::string(name) + ".asset"] = header;
  bundles["actionheader/npc"]["passive_aura.asset"] = header;
  bundles["skill/burst"]["burst_900.txt"] = R"({"name": "burst 900"})";
  bundles["skill/ability"]["ability_123_03.txt"] = R"({"name": "ability 123"})";
  bundles["skill/character"]["character_55.txt"] = R"({"name": "aura"})";
  bundles["skill/character"]["character_56.txt"] = R"({"name": "quiet"})";
  // Two enemies of one model, one per round.
  bundles["sprite/monsters"]["ar_900.sprite.json"] = sprite;
  bundles["sprite/monsters"]["ar_901.sprite.json"] = sprite;
  bundles["enemy/recipe/em012"]["em012.asset"] = data("Battle.ActorModelRecipe");
  bundles["skill/enemy"]["em012_00042.txt"] = "{}";
  bundles["actionheader/enemy/em012"]["em012_00042.asset"] = header;
  // The monster the whole battle with skills summons.
  bundles["enemy/recipe/em050"]["em050.asset"] = data("Battle.ActorModelRecipe");
  bundles["actionheader/enemy/em050"]["readme.txt"] = "no headers";

  const fs::path served = root / "served" / "Android";
  std::vector<tools::BundlePacker::BundleFile> files;
  for (const auto& [name, content] : bundles) {
    const fs::path folder = root / "content" / name;
    for (const auto& [file, text] : content) test_support::WriteText(folder / file, text);
    std::vector<std::string> deps;
    if (name == "effect") deps.push_back("shared/effectshader.bundle");
    files.push_back({name + ".bundle", test_support::PackBundle(folder, served / (name + ".bundle"), deps), deps});
    names->push_back(name + ".bundle");
  }
  // Weapon models are named by their content path, which the packer's file names cannot carry:
  // these bundles are written with the archive writer the packer uses.
  const std::string mesh =
      R"({"name": "part", "children": [{"name": "mesh", "components": [{"type": "engine.SkinnedMeshRenderer"}]}]})";
  const std::map<std::string, std::vector<engine::BundleArchive::InputAsset>> models{
      {"weapon/model/blade/buster",
       {{"assets/assetbundles/weapon/model/blade/buster/0123/blade.fbx", engine::BundleAssetType::Template, mesh},
        {"assets/assetbundles/weapon/model/blade/buster/0123/texture/color2/blade.tga",
         engine::BundleAssetType::Texture, R"({"width": 8, "height": 8})"}}},
      {"weapon/model/nozzle/sniper",
       {{"assets/assetbundles/weapon/model/nozzle/sniper/0204/nozzle.fbx", engine::BundleAssetType::Template, mesh}}},
      {"weapon/model/shield/buckler",
       {{"assets/assetbundles/weapon/model/shield/buckler/0305/shield.fbx", engine::BundleAssetType::Template, mesh}}},
  };
  for (const auto& [name, assets] : models) {
    const fs::path file = served / (name + ".bundle");
    ASSERT_TRUE(tools::BundlePacker::WriteFile(file, engine::BundleArchive::Write({}, assets, std::nullopt)));
    files.push_back({name + ".bundle", file, {}});
    names->push_back(name + ".bundle");
  }
  std::string error;
  auto manifest = tools::BundlePacker::PackManifest(files, &error);
  ASSERT_TRUE(manifest) << error;
  tools::BundlePacker::WriteFile(served / "Android", *manifest);
  server.ServeFolder("/1/Android/", served);
}

// The references the loaded bundle `formal` holds now; 0 when it is not loaded.
inline int FixtureBundleReferences(const std::string& formal) {
  std::string error;
  auto* b = AssetBundles::AssetBundleManager::GetLoadedAssetBundle(formal, error, false);
  return b ? b->m_ReferencedCount : 0;
}

inline Battle::BattleInfo FixtureBattleInfo() {
  Battle::BattleInfo info;
  info.maps = {Battle::MapInfo{"m001", nullptr}, Battle::MapInfo{"m002", nullptr}};
  info.characters.push_back({nullptr, battle_test::FixtureCharacter()});
  info.rounds.resize(2);
  for (int32_t round = 0; round < 2; ++round)
    info.rounds[round].enemies.push_back({nullptr, battle_test::FixtureEnemy(round)});
  return info;
}

}  // namespace Battle::testing

namespace Battle::testing {

// The battle scene's resource store over the fixture's bundles, for a whole battle whose rounds
// load their actors through the real cache. Every bundle is fetched and held once before the
// battle, so that the rounds' loads find them in memory and take no network time: the course
// stays that of the seeded battle. The battle's own set-up stays with the flow stand-in, whose
// lines the golden logs hold; the store's battle loader is therefore taken out again.
class FixtureBundleStore {
 public:
  FixtureBundleStore() = default;
  FixtureBundleStore(const FixtureBundleStore&) = delete;
  FixtureBundleStore& operator=(const FixtureBundleStore&) = delete;

  // On the battle's fresh world, before its services: the bundle manager, the started client
  // and the store in the scene.
  void Install() {
    if (names_.empty()) ServeFixtureBattleBundles(tmp_.Path(), server_, true, &names_);
    engine::Application::SetPlatform(engine::RuntimePlatform::Android);
    AssetBundles::AssetBundleManager::SetDownloader(std::make_shared<platform::BundleCache>(tmp_.Path() / "cache", &http_));
    AssetBundles::AssetBundleManager::AllClear(true);
    AssetBundles::AssetBundleManager::SetSourceAssetBundleURL(server_.BaseUrl() + "/1/");
    auto op = AssetBundles::AssetBundleManager::Initialize(AssetBundles::Utility::GetPlatformName());
    Pump([&op] { return op->IsDone(); });
    ASSERT_TRUE(op->IsDone());
    // The manager names bundles without their file suffix.
    for (const std::string& name : names_)
      AssetBundles::AssetBundleManager::LoadAssetBundle(name.substr(0, name.size() - std::string(".bundle").size()));
    Pump([this] {
      for (const std::string& name : names_)
        if (FixtureBundleReferences(name) == 0) return false;
      return true;
    });
    // A dependency holds one more for each bundle that needs it.
    for (const std::string& name : names_) {
      before_[name] = FixtureBundleReferences(name);
      ASSERT_GT(before_[name], 0) << name;
    }
    battle_test::StartUpAtOnce();
    engine::SceneObject::Create("BattleResources")->AddComponent<BattleResources>();
    app::ServiceSlot<IBattleResourceLoader>::Clear();
    ASSERT_NE(IRoundResources::Get(), nullptr);
  }

  // The description's enemies take the fixture's enemy model, whose bundles the server holds.
  static void UseFixtureModels(BattleInfo& info) {
    for (RoundInfo& round : info.rounds)
      for (ActorInfo& enemy : round.enemies) enemy.data.modelId = battle_test::FixtureEnemy().modelId;
  }

  // The references every bundle holds beyond those taken before the battle.
  std::map<std::string, int> HeldByTheBattle() const {
    std::map<std::string, int> held;
    for (const auto& [name, before] : before_)
      if (int n = FixtureBundleReferences(name) - before) held[name] = n;
    return held;
  }

  test_support::ScriptedAssetServer& server() { return server_; }

 private:
  void Pump(const std::function<bool()>& done) {
    for (int i = 0; i < 3000 && !done(); ++i) {
      engine::FrameDriver::Step(1.0f / 30.0f);
      http_.Wait(2);
    }
  }

  test_support::TempFolder tmp_;
  test_support::ScriptedAssetServer server_;
  platform::HttpClient http_;
  std::vector<std::string> names_;
  std::map<std::string, int> before_;
};

}  // namespace Battle::testing
