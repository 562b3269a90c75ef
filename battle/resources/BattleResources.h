#pragma once
// The battle scene's store of everything a battle takes from asset bundles, and the shared
// bundle references held across each stage's many single-asset loads.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/StartupInitializer.h"
#include "data/assetbundles/AssetBundleLabelInfo.h"
#include "data/assetbundles/AssetBundleManager.h"
#include "engine/Behaviour.h"
#include "engine/Debug.h"
#include "engine/Routine.h"
#include "foundation/SingletonBehaviour.h"

namespace Battle {

struct ActorData;
struct BuddyData;
class ActorAssets;
class BattleAssets;
class MapAssets;
class SkillAssets;

class BattleResources : public foundation::SingletonBehaviour<BattleResources> {
 public:
  using Label = Tarn::AssetBundles::AssetBundleLabelInfo;

  // Naming contract of the asset server's content.
  static const Label MapRecipe, CharacterModelRecipe, EnemyModelRecipe, FemaleMotion, WeaponMotion, WeaponSettings,
      WeaponModelRecipe, WeaponMesh, WeaponTexture, WeaponNormalAttackEffect, WeaponContinueHeaderFirst,
      PlayerSkillActionHeader, PlayerWinActionHeader, NonPlayerSkillActionHeader, NonPlayerWinActionHeader,
      EnemySkillActionHeader, DividerSkillActionHeader, AppearBossActionHeader, DeadEnemyActionHeader,
      FastDeadEnemyActionHeader, ActivationActionHeader, DownRecoveryActionHeader, DownActionHeader,
      AppearFromInvokeActionHeader, AppearEnemyCutScene, DeadEnemyCutScene, CharacterSkillRecipe,
      CharacterSkillLevelRecipe, EnemySkillRecipe, SkillAbility, SkillBurst, CharacterIcon, CharacterMiniIcon,
      BuddyIcon, EnemyIcon, LargeCharacterSprite, LargeBuddySprite, PerformanceSettingsInfo, PersonVoiceSettings,
      AssetBundleSettings, AssetBundleEffect;
  static const std::string buffEffectAssetBundleName;
  static const std::string allBurstChargeActionHeaderSuffix;

  static const std::vector<Label>& AssetBundleLabelsInfo_ForReferenceCountUpDown_DuringBattle();
  static const std::vector<Label>& AssetBundleLabelsInfo_ForReferenceCountUpDown_BattleStateInit();
  static const std::vector<Label>& AssetBundleLabelsInfo_ForReferenceCountUpDown_RoundStateInit();

  ~BattleResources() override;

  // --- lookups -------------------------------------------------------------------------------
  static BattleAssets* GetBattleAssets();
  static void SetBattleAssets(std::shared_ptr<BattleAssets> assets);
  static MapAssets* GetMapAssets(const std::string& mapId);
  static ActorAssets* GetActorAssets(const ActorData& actor);
  static SkillAssets* GetBuddyAssets(const BuddyData& buddy);

  // Inserts keep the entry already there, as the loaders' unique-key inserts do.
  bool AddMapAssets(const std::string& mapId, std::unique_ptr<MapAssets> assets);
  bool AddActorAssets(const ActorData& actor, std::unique_ptr<ActorAssets> assets);
  // The later buddy entry wins.
  void SetBuddyAssets(const BuddyData& buddy, std::unique_ptr<SkillAssets> assets);

  // --- stage references ----------------------------------------------------------------------
  static void ReferenceCountUpCommonAssetBundles_DuringBattle();
  static void ReferenceCountUpCommonAssetBundles_BattleStateInit();
  static void ReferenceCountUpCommonAssetBundles_RoundStateInit();
  static engine::Routine ReferenceCountDownCommonAssetBundles_DuringBattle();
  static engine::Routine ReferenceCountDownCommonAssetBundles_BattleStateInit();
  static engine::Routine ReferenceCountDownCommonAssetBundles_RoundStateInit();
  static void ReferenceCountUpCommonAssetBundles_Inside(const std::vector<std::string>& assetBundleNames);
  static engine::Routine ReferenceCountDownCommonAssetBundles_Inside(std::vector<std::string> assetBundleNames,
                                                                     std::function<void()> callback);

  // Formal names (with dependencies) of every stage bundle, each once, for the first download.
  static std::vector<std::string> GetAssetBundles_ForTutorialDownload();

  // Names built from server or master-data texts must stay inside the bundle tree.
  static bool IsSafeResourceName(const std::string& name);

  // --- single-asset load ---------------------------------------------------------------------
  template <class T>
  static engine::Routine LoadAssetAsync(const Label& label, std::function<void(T*)> onLoad) {
    std::optional<std::string> bundle, asset;
    label.GetName(bundle, asset);
    return LoadAssetAsync<T>(bundle.value_or(""), asset.value_or(""), std::move(onLoad), nullptr);
  }
  template <class T, class A>
  static engine::Routine LoadAssetAsync(const Label& label, const A& argument, std::function<void(T*)> onLoad,
                                        engine::Behaviour* routineCaller) {
    std::optional<std::string> bundle, asset;
    label.GetName(bundle, asset, argument);
    return LoadAssetAsync<T>(bundle.value_or(""), asset.value_or(""), std::move(onLoad), routineCaller);
  }
  template <class T>
  static engine::Routine LoadAssetAsync(const Label& label, std::span<const platform::text::FormatArg> arguments,
                                        std::function<void(T*)> onLoad, engine::Behaviour* routineCaller) {
    std::optional<std::string> bundle, asset;
    label.GetName(bundle, asset, arguments);
    return LoadAssetAsync<T>(bundle.value_or(""), asset.value_or(""), std::move(onLoad), routineCaller);
  }
  template <class T>
  static engine::Routine LoadAssetAsync(std::string bundleName, std::string assetName, std::function<void(T*)> onLoad,
                                        engine::Behaviour* /*routineCaller*/) {
    while (!app::GameApp::isReady()) co_await engine::WaitForNextFrame{};
    if (bundleName.empty() || assetName.empty()) co_return;
    if (!IsSafeResourceName(bundleName) || !IsSafeResourceName(assetName)) {
      engine::Debug::LogWarning("battle resource name refused: " + bundleName + " / " + assetName);
      co_return;
    }
    auto op = ::AssetBundles::AssetBundleManager::LoadAssetAsync(bundleName, assetName,
                                                                 engine::AssetTypeQuery::Of<T>());
    if (!op) co_return;
    co_await engine::WaitUntil{[op] { return op->IsDone(); }};
    T* loaded = op->template GetAsset<T>();
    ::AssetBundles::AssetBundleManager::UnloadAssetBundle(bundleName, true);
    if (loaded && onLoad) onLoad(loaded);
  }

  // The map recipe of a map id, unless cached; a missing recipe still leaves an entry.
  static engine::Routine LoadMapAssetsAsync(std::string mapId);

  // --- life ----------------------------------------------------------------------------------
  static void UnloadAll();
  void Dispose();

  std::vector<std::string>& loadedBudles() { return loadedBudles_; }

 protected:
  void OnDestroy() override;

 private:
  static std::vector<std::string> StageBundleNames(const std::vector<Label>& labels);

  std::shared_ptr<BattleAssets> battleAssets_;
  std::map<std::string, std::unique_ptr<MapAssets>> mapAssets_;
  std::map<int64_t, std::unique_ptr<ActorAssets>> characterAssets_;
  std::map<int64_t, std::unique_ptr<ActorAssets>> enemyAssets_;
  std::map<std::pair<int64_t, int32_t>, std::unique_ptr<SkillAssets>> buddyAssets_;
  std::vector<std::string> loadedBudles_;
};

}  // namespace Battle
