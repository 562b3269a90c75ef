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
#include "battle/flow/SkillData.h"
#include "battle/flow/WeaponData.h"
#include "battle/resources/SoulbrandType.h"
#include "data/assetbundles/AssetBundleLabelInfo.h"
#include "data/assetbundles/AssetBundleManager.h"
#include "engine/Behaviour.h"
#include "engine/Debug.h"
#include "engine/Routine.h"
#include "engine/ui/Sprite.h"
#include "foundation/SafeArray.h"
#include "foundation/SingletonBehaviour.h"

namespace engine {
class AnimationClip;
class Texture;
}  // namespace engine

namespace Battle {

namespace Skill {
class SkillRecipe;
}

struct ActorData;
struct BuddyData;
class ActionHeader;
class ActorAssets;
class BattleAssets;
class MapAssets;
class MotionEventArgs;
class SkillAssets;
class WeaponModelRecipe;
class WeaponSettings;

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
  bool AddActorAssets(const ActorData& actor, std::shared_ptr<ActorAssets> assets);
  // The cached set itself, for holders that outlive a lookup (the battle's actors).
  static std::shared_ptr<ActorAssets> GetSharedActorAssets(const ActorData& actor);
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

  // --- skill icons ---------------------------------------------------------------------------
  // The icon sheet of skill categories, indexed by category value.
  foundation::SafeArray<engine::Ref<engine::Sprite>> skillIcons;
  // A category outside the sheet gives its first sprite; none while the sheet is empty.
  static engine::Sprite* GetSkillCategoryIcon(SkillCategory category);

  // --- skill recipes and action headers ------------------------------------------------------
  using RecipeCallback = std::function<void(std::shared_ptr<const Skill::SkillRecipe>)>;
  using HeaderCallback = std::function<void(ActionHeader*)>;
  // Recipes are stored as their JSON data files; one that does not read calls nothing back.
  static engine::Routine LoadSkillRecipeAsync(ActorData actor, SkillData skill, RecipeCallback onLoad);
  static engine::Routine LoadSkillActionHeaderAsync(ActorData actor, int32_t index, bool allBurstChargeAction,
                                                    HeaderCallback onLoad);
  static engine::Routine LoadPassiveSkillActionHeaderAsync(ActorData actor, std::string actionHeaderId,
                                                           HeaderCallback onLoad);
  // The label and arguments the loads above use; false when the actor has no skill at `index`.
  static void SkillRecipeName(const ActorData& actor, const SkillData& skill, std::optional<std::string>& bundle,
                              std::optional<std::string>& asset);
  static bool SkillActionHeaderName(const ActorData& actor, int32_t index, bool allBurstChargeAction,
                                    std::optional<std::string>& bundle, std::optional<std::string>& asset);
  // A player's header name: the template lower-cased, its words filled from the weapons.
  static std::string PlayerSkillActionHeaderName(const ActorData& actor, const SkillData& skill,
                                                 bool allBurstChargeAction);

  // --- replacement motions -------------------------------------------------------------------
  // Female body clips and weapon-kind arms clips for one header's motion events. Waits for the
  // model recipe only while its load has not ended.
  static engine::Routine LoadActionHeaderAppendMotion(ActorData actor, std::shared_ptr<ActorAssets> assets,
                                                      engine::Ref<ActionHeader> actionHeader);
  static engine::Routine LoadFemaleMotion(std::shared_ptr<MotionEventArgs> motion, std::string name);
  static engine::Routine LoadWeaponMotion(std::shared_ptr<MotionEventArgs> motion, std::string name);
  // The arms clip name for a weapon kind word; none for a clip name without "_Arms_".
  static std::optional<std::string> WeaponMotionName(const std::string& weaponClipName, const std::string& kindWord);

  // --- actor assets --------------------------------------------------------------------------
  // Fills and caches an actor's set, unless its key is cached.
  static engine::Routine LoadActorAssetsAsync(ActorData actor);
  static const std::map<SoulbrandPart, std::string>& SoulbrandPartName();

  // Weapon part loaders; the bundle read is hosted on `routineCaller` when given.
  static engine::Routine LoadWeaponModelRecipeAsync(WeaponData weapon, std::function<void(Battle::WeaponModelRecipe*)> onLoad,
                                                    engine::Behaviour* routineCaller);
  static engine::Routine LoadWeaponSettingsAsync(WeaponData weapon, std::function<void(Battle::WeaponSettings*)> onLoad,
                                                 engine::Behaviour* routineCaller);
  static engine::Routine LoadWeaponNormalAttackEffectAsync(WeaponData weapon, HeaderCallback onLoad,
                                                           engine::Behaviour* routineCaller);
  static engine::Routine LoadWeaponContinueHeaderFirstAsync(WeaponData weapon, HeaderCallback onLoad,
                                                            engine::Behaviour* routineCaller);
  // A resource id names the model by its first four characters and the colour by its last; one
  // shorter than four characters, or a group without a part word, loads nothing.
  static engine::Routine LoadWeaponMeshAsync(SoulbrandType type, std::string resourceId, SoulbrandPart weaponGroup,
                                             std::function<void(engine::SceneObject*)> onLoad,
                                             engine::Behaviour* routineCaller);
  static engine::Routine LoadWeaponMeshAsync(WeaponData weapon, SoulbrandPart weaponGroup,
                                             std::function<void(engine::SceneObject*)> onLoad,
                                             engine::Behaviour* routineCaller);
  // Colour "0" is the model's own texture: nothing is loaded.
  static engine::Routine LoadWeaponTextureAsync(SoulbrandType type, std::string resourceId, SoulbrandPart weaponGroup,
                                                std::function<void(engine::Texture*)> onLoad,
                                                engine::Behaviour* routineCaller);
  static engine::Routine LoadWeaponTextureAsync(WeaponData weapon, SoulbrandPart weaponGroup,
                                                std::function<void(engine::Texture*)> onLoad,
                                                engine::Behaviour* routineCaller);
  static engine::Routine LoadLargeCharacterSprite(int64_t spriteId, std::function<void(engine::Sprite*)> onLoad);
  // Ends at once and calls nothing back.
  static engine::Routine LoadAssetAsyncDummy();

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
  // Shared, so that loads started for a set stay safe when the set is dropped.
  std::map<int64_t, std::shared_ptr<ActorAssets>> characterAssets_;
  std::map<int64_t, std::shared_ptr<ActorAssets>> enemyAssets_;
  std::map<std::pair<int64_t, int32_t>, std::unique_ptr<SkillAssets>> buddyAssets_;
  std::vector<std::string> loadedBudles_;
};

}  // namespace Battle
