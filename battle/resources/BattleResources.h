#pragma once
// The battle scene's store of everything a battle takes from asset bundles, and the shared
// bundle references held across each stage's many single-asset loads.
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/GameApp.h"
#include "data/battle/ActorParameterType.h"
#include "battle/actors/StatusAilments.h"
#include "data/battle/SkillData.h"
#include "data/battle/WeaponData.h"
#include "battle/resources/SoulbrandType.h"
#include "data/assetbundles/AssetBundleLabelInfo.h"
#include "data/assetbundles/AssetBundleManager.h"
#include "engine/AudioClip.h"
#include "engine/Behaviour.h"
#include "engine/Debug.h"
#include "engine/RefList.h"
#include "engine/Routine.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteAtlas.h"
#include "foundation/collections/SafeArray.h"
#include "foundation/behaviours/SingletonBehaviour.h"

namespace engine {
class AnimationClip;
class Texture;
}  // namespace engine

namespace sequencer {
class CutScene;
}

namespace Battle {

namespace Skill {
class SkillRecipe;
}

struct ActorData;
struct BuddyData;
class ActionHeader;
class ActorAssets;
class BattleAssets;
class BattleResourceLoader;
class IRoundResources;
class CachedEnemySkillRecipes;
class MapAssets;
class MotionEventArgs;
class SkillAssets;
namespace Presentation {
class PersonVoiceSettings;
}
class WeaponMeshData;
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
  static constexpr const char* kSkillIconsPath = "Sprite/IconAbility";
  static constexpr const char* kLinkAidRecipePath = "DataAsset/Skill/LinkAid";

  // Insertion-ordered tables; several ailments share an icon name.
  using StatusIconTable = std::vector<std::pair<StatusAilments, std::string>>;
  using EffectNameTable = std::vector<std::pair<ActorParameterType, std::string>>;
  static const StatusIconTable& StatusIconNames();
  static const EffectNameTable& BuffEffectAssetBundleNames();
  static const EffectNameTable& DebuffEffectAssetBundleNames();

  static const std::vector<Label>& AssetBundleLabelsInfo_ForReferenceCountUpDown_DuringBattle();
  static const std::vector<Label>& AssetBundleLabelsInfo_ForReferenceCountUpDown_BattleStateInit();
  static const std::vector<Label>& AssetBundleLabelsInfo_ForReferenceCountUpDown_RoundStateInit();

  using SpriteRef = engine::Ref<engine::Sprite>;
  using AssetMap = std::map<ActorParameterType, engine::Ref<engine::Object>>;
  using VoiceSettingsMap = std::map<int32_t, engine::Ref<Presentation::PersonVoiceSettings>>;

  BattleResources();
  ~BattleResources() override;

  // --- fields ------------------------------------------------------------------------------
  SpriteRef burstIcon;                               // set in the scene
  engine::Ref<engine::SpriteAtlas> spriteAtlas;      // set in the scene: the ailment icons by name
  engine::RefList<engine::Sprite> attackedNumbers;  // set in the scene: the enemy order numbers
  foundation::SafeArray<SpriteRef> skillIcons;       // by SkillCategory value
  std::map<std::string, SpriteRef> statusIcons;      // by icon name
  std::map<std::string, SpriteRef> parameterIcons;   // nothing fills it
  std::shared_ptr<Skill::SkillRecipe> linkAidRecipe;
  // Compared by owner, never by address: a new set may take the place of one that died.
  std::vector<std::weak_ptr<ActorAssets>> loadedPerformanceAssets;
  AssetMap buffEffectAssets;
  AssetMap debuffEffectAssets;
  std::unique_ptr<VoiceSettingsMap> personVoiceSettings;  // gone after Dispose
  std::map<std::string, std::vector<engine::Ref<engine::AudioClip>>> personVoiceClips;  // by voice group

  // --- lookups -------------------------------------------------------------------------------
  static BattleAssets* GetBattleAssets();
  static std::shared_ptr<BattleAssets> GetSharedBattleAssets();
  static void SetBattleAssets(std::shared_ptr<BattleAssets> assets);
  static MapAssets* GetMapAssets(const std::string& mapId);
  // The same entry, for the battle information's map entries to share.
  static std::shared_ptr<MapAssets> GetSharedMapAssets(const std::string& mapId);
  static ActorAssets* GetActorAssets(const ActorData& actor);
  static SkillAssets* GetBuddyAssets(const BuddyData& buddy);
  // The cached buddy set itself, for the battle information's buddy entries to share.
  static std::shared_ptr<SkillAssets> GetSharedBuddyAssets(const BuddyData& buddy);
  // None for None, for a combination of flags and for an icon the atlas lacks.
  static engine::Sprite* GetStatusIcon(StatusAilments ailment);
  // A category outside the sheet (Any is -1) gives the first sprite.
  static engine::Sprite* GetSkillCategoryIcon(SkillCategory category);
  // The atlas sprite of a name, unless the name is already a key.
  void AddSprite(const std::string& name, std::map<std::string, SpriteRef>& map);

  // Inserts keep the entry already there, as the loaders' unique-key inserts do.
  bool AddMapAssets(const std::string& mapId, std::shared_ptr<MapAssets> assets);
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

  // --- battle-wide, common and map assets ----------------------------------------------------
  // Makes the battle-wide set unless one is stored; a missing performance settings asset leaves
  // its field empty.
  static engine::Routine LoadBattleAssetsAsync();
  static engine::Routine LoadBattleCommonAssetsAsync();
  engine::Routine LoadBattleCommonAssetsAsyncInside();
  // Effect type 1 fills the buff templates, 2 the debuff ones; the first missing template ends
  // the table.
  static engine::Routine LoadSkillEffectAsync(EffectNameTable buffAssetNameDic, int32_t effectType);
  static engine::Routine LoadEffectInPerformanceSettings();
  // Once per process. When the settings do not load the routine ends all the same, logs the
  // miss and leaves the error that BattleSettingsMissing() reports.
  static engine::Routine LoadBattleAssetBundleSettings();
  // The map recipe of a map id, unless cached; a missing recipe still leaves an entry.
  static engine::Routine LoadMapAssetsAsync(std::string mapId);

  // The battle set-up cannot go on without the bundle settings: it takes its error path.
  static bool BattleSettingsMissing();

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
  // One weapon part to load: its kind, resource id, group and where its mesh and texture go.
  struct WeaponPartLoad {
    SoulbrandType type;
    std::string resourceId;
    SoulbrandPart group;
    WeaponMeshData* mesh;
  };
  // The meshes of every part first, then their textures.
  static engine::Routine LoadWeaponPartsAsync(std::array<WeaponPartLoad, 3> parts, engine::Behaviour* routineCaller);
  static engine::Routine LoadLargeCharacterSprite(int64_t spriteId, std::function<void(engine::Sprite*)> onLoad);
  // Ends at once and calls nothing back.
  static engine::Routine LoadAssetAsyncDummy();

  // --- performance headers, voices and buddies ----------------------------------------------
  using CutSceneCallback = std::function<void(sequencer::CutScene*)>;
  // The headers played around an actor (win, boss entrance, deaths, activation, downs, called
  // entrance) and a character's voices, once per set.
  static engine::Routine LoadActorPerformanceAssetsAsync(std::shared_ptr<ActorAssets> assets, ActorData actor);
  // A non-player character without a resource id has no win header: nothing is loaded.
  static engine::Routine LoadWinActionHeader(ActorData actor, HeaderCallback onLoad);
  static engine::Routine LoadBossAppearActionHeaderAsync(ActorData actor, HeaderCallback onLoad);
  static engine::Routine LoadEnemyDeadActionHeaderAsync(ActorData actor, HeaderCallback onLoad);
  static engine::Routine LoadEnemyFastDeadActionHeaderAsync(ActorData actor, HeaderCallback onLoad);
  static engine::Routine LoadActivationActionHeaderAsync(ActorData actor, HeaderCallback onLoad);
  static engine::Routine LoadDownRecoveryActionHeaderAsync(ActorData actor, HeaderCallback onLoad);
  static engine::Routine LoadDownActionHeaderAsync(ActorData actor, HeaderCallback onLoad);
  static engine::Routine LoadAppearFromInvokeActionHeaderAsync(ActorData actor, HeaderCallback onLoad);
  static engine::Routine LoadEnemyAppearCutSceneAsync(ActorData actor, CutSceneCallback onLoad);
  static engine::Routine LoadEnemyDeadCutSceneAsync(ActorData actor, CutSceneCallback onLoad);
  // Waits for the voice settings only; the clip group arrives whenever the clip store has it.
  static engine::Routine LoadPersonVoiceAsync(int32_t personID, GameDefine::GenderType gender);
  // A buddy's link-support set at the skill's level: icons, recipe, header and voices.
  static engine::Routine LoadBuddyAssetsAsync(BuddyData buddy);
  static engine::Routine LoadLargeBuddySprite(int32_t spriteId, std::function<void(engine::Sprite*)> onLoad);
  // The header word of a divider skill: "max" from the level limit on, else "min".
  static std::string DividerHeaderSuffix(int32_t level);

  // --- life ----------------------------------------------------------------------------------
  static void UnloadAll();
  void Dispose();
  // Give the held assets back to the engine, which frees them once nothing else holds them.
  template <class T>
  static void UnloadResourcesAsset(engine::Ref<T>& asset) {
    asset.Reset();
  }
  template <class C>
  static void UnloadResourcesAssets(C& collection) {
    collection.clear();
  }

  std::vector<std::string>& loadedBudles() { return loadedBudles_; }

  static void DescribeFields(auto& f) {
    f.Field("burstIcon", &BattleResources::burstIcon);
    f.Field("spriteAtlas", &BattleResources::spriteAtlas);
    f.Field("attackedNumbers", &BattleResources::attackedNumbers);
  }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  // A skill recipe stored as its JSON data file under the bundle and asset names.
  static engine::Routine LoadSkillRecipeTextAsync(std::string bundle, std::string asset, RecipeCallback onLoad);
  static std::vector<std::string> StageBundleNames(const std::vector<Label>& labels);

  std::shared_ptr<BattleAssets> battleAssets_;
  std::map<std::string, std::shared_ptr<MapAssets>> mapAssets_;
  // Shared, so that loads started for a set stay safe when the set is dropped.
  std::map<int64_t, std::shared_ptr<ActorAssets>> characterAssets_;
  std::map<int64_t, std::shared_ptr<ActorAssets>> enemyAssets_;
  std::map<std::pair<int64_t, int32_t>, std::shared_ptr<SkillAssets>> buddyAssets_;
  std::vector<std::string> loadedBudles_;
  std::unique_ptr<BattleResourceLoader> loader_;
  std::unique_ptr<CachedEnemySkillRecipes> enemySkillRecipes_;
  std::unique_ptr<IRoundResources> roundResources_;
};

}  // namespace Battle
