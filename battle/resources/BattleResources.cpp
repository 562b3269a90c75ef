/*
 * Loads and caches what a battle shares, behind static calls that reach the one store through
 * Instance. A load turns ids into a bundle and an asset name through a Label, waits for the asset,
 * writes it into a set and files that set in a cache, where the Get calls find it. Bundles common
 * to a stage are counted up before its loads and down after them, so they stay open in between.
 * Awake offers the store's helpers as services, and Dispose empties the caches.
 */
#include "battle/resources/BattleResources.h"

#include <algorithm>
#include <array>
#include <set>

#include "app/sound/AudioManager.h"
#include "battle/actors/ActorExtension.h"
#include "data/battle/ActorData.h"
#include "battle/flow/BuddyData.h"
#include "battle/resources/BattleRoundResources.h"
#include "battle/presentation/IEffectManager.h"
#include "battle/presentation/PerformanceSettings.h"
#include "battle/presentation/PersonVoiceSettings.h"
#include "battle/resources/ActionHeader.h"
#include "battle/resources/ActorAssets.h"
#include "battle/resources/ActorModelRecipe.h"
#include "battle/resources/BattleAssetBundleSettings.h"
#include "battle/resources/BattleAssets.h"
#include "battle/resources/BattleResourceLoader.h"
#include "battle/resources/CachedEnemySkillRecipes.h"
#include "battle/resources/MapAssets.h"
#include "battle/resources/MapRecipe.h"
#include "battle/resources/MotionEventArgs.h"
#include "battle/resources/PassiveSkillAssets.h"
#include "battle/resources/ResourceValueNames.h"
#include "battle/resources/SkillAssets.h"
#include "battle/resources/WeaponModelRecipe.h"
#include "battle/resources/WeaponSettings.h"
#include "battle/skill/SkillRecipe.h"
#include "engine/Resources.h"
#include "engine/TextAsset.h"
#include "engine/animation/AnimationClip.h"
#include "engine/bundles/BundleArchive.h"
#include "engine/ui/Texture.h"
#include "ui/QoUICommonResources.h"

namespace Battle {

ENGINE_REGISTER_TYPE(BattleResources);

using Label = BattleResources::Label;
using ::AssetBundles::AssetBundleManager;

// The first text of a Label is the bundle pattern and the second the asset pattern. Both are
// filled from the same argument list, so {0} means the same value in either, and a pattern may
// leave arguments unused.
const Label BattleResources::MapRecipe{"map/recipe", "{0}"};
const Label BattleResources::CharacterModelRecipe{"character/recipe/{0}", "{0}"};
const Label BattleResources::EnemyModelRecipe{"enemy/recipe/{0}", "{0}"};
const Label BattleResources::FemaleMotion{"character/f_motion", "F_{0}"};
const Label BattleResources::WeaponMotion{"character/motion", "{0}"};
const Label BattleResources::WeaponSettings{"character/common/weaponsettings", "{0}"};
const Label BattleResources::WeaponModelRecipe{"weapon/recipe", "{0}"};
// The arguments are the part's word, the weapon kind and the model number. The part word serves
// twice, as a folder and as the file name, so for a blade the path ends in Blade.fbx.
const Label BattleResources::WeaponMesh{"weapon/model/{0}/{1}",
                                        "assets/AssetBundles/weapon/model/{0}/{1}/{2:0000}/{0}.fbx"};
const Label BattleResources::WeaponTexture{"weapon/model/{0}/{1}",
                                           "assets/AssetBundles/weapon/model/{0}/{1}/{2:0000}/Texture/Color{3}/{0}.tga"};
const Label BattleResources::WeaponNormalAttackEffect{"actionheader/character", "{0}_Normal_{1}"};
const Label BattleResources::WeaponContinueHeaderFirst{"actionheader/character", "Common_Continue_First_{0}"};
// The callers hand over three arguments, skill kind, weapon kind and finished name, and this
// pattern takes just the third.
const Label BattleResources::PlayerSkillActionHeader{"actionheader/character", "{2}"};
const Label BattleResources::PlayerWinActionHeader{"actionheader/character", "win_{0}_{1}_{2}"};
const Label BattleResources::NonPlayerSkillActionHeader{"actionheader/npc", "{1}"};
const Label BattleResources::NonPlayerWinActionHeader{"actionheader/npc", "{0}_win"};
// The skill id is padded to five digits: skill 42 of a model gives the model id followed by
// _00042.
const Label BattleResources::EnemySkillActionHeader{"actionheader/enemy/{0}", "{0}_{1:00000}"};
const Label BattleResources::DividerSkillActionHeader{"actionheader/divider/divider_{0}_{1}", "divider_{0}_{1}_{2}"};
const Label BattleResources::AppearBossActionHeader{"actionheader/enemy/{0}", "{0}_area_in"};
const Label BattleResources::DeadEnemyActionHeader{"actionheader/enemy/{0}", "{0}_dead"};
const Label BattleResources::FastDeadEnemyActionHeader{"actionheader/enemy/{0}", "{0}_dead_short"};
const Label BattleResources::ActivationActionHeader{"actionheader/enemy/{0}", "{0}_activation"};
const Label BattleResources::DownRecoveryActionHeader{"actionheader/enemy/{0}", "{0}_down_recovery"};
const Label BattleResources::DownActionHeader{"actionheader/enemy/{0}", "{0}_down"};
const Label BattleResources::AppearFromInvokeActionHeader{"actionheader/enemy/{0}", "{0}_Fellow_call"};
const Label BattleResources::AppearEnemyCutScene{"cutscene/enemy/{0}", "{0}"};
const Label BattleResources::DeadEnemyCutScene{"cutscene/enemy/{0}", "{0}"};
const Label BattleResources::CharacterSkillRecipe{"skill/{0}", "{0}_{1}"};
// Used for skills with a level, which is padded to two digits: level 3 ends the name in _03. The
// pattern above serves level 0.
const Label BattleResources::CharacterSkillLevelRecipe{"skill/{0}", "{0}_{1}_{2:00}"};
const Label BattleResources::EnemySkillRecipe{"skill/enemy", "{0}_{1:00000}"};
const Label BattleResources::SkillAbility{"skill/ability", "{0}"};
const Label BattleResources::SkillBurst{"skill/burst", "{0}"};
const Label BattleResources::CharacterIcon{"sprite/characters", "cc{0:000}"};
const Label BattleResources::CharacterMiniIcon{"sprite/icons/characters", "ci{0:000}"};
const Label BattleResources::BuddyIcon{"sprite/icons/buddies", "bi{0:0000}"};
const Label BattleResources::EnemyIcon{"sprite/monsters", "ar_{0:000}"};
const Label BattleResources::LargeCharacterSprite{"sprite/largecharacters", "cl{0:000}"};
const Label BattleResources::LargeBuddySprite{"sprite/buddies", "dc{0:0000}"};
const Label BattleResources::PerformanceSettingsInfo{"cutscene/performancesettings", "performancesettings"};
const Label BattleResources::PersonVoiceSettings{"character/personvoicesettings", "person_{0}"};
const Label BattleResources::AssetBundleSettings{"battle", "battleassetbundlesettings"};
const Label BattleResources::AssetBundleEffect{"effect", "{0}"};
const std::string BattleResources::buffEffectAssetBundleName = "effect";
const std::string BattleResources::allBurstChargeActionHeaderSuffix = "_All_Pladation";

// The effect bundle is in all three stage lists, and each stage counts it for itself. When the
// start or a round gives its count back, the one taken here still keeps the bundle open.
const std::vector<Label>& BattleResources::AssetBundleLabelsInfo_ForReferenceCountUpDown_DuringBattle() {
  static const std::vector<Label> list{AssetBundleEffect};
  return list;
}
// A label stands for its whole bundle here, so one label is enough where several share it:
// WeaponNormalAttackEffect also covers the continue, skill and win headers in
// actionheader/character. A label listed twice would be counted twice, both up and down.
const std::vector<Label>& BattleResources::AssetBundleLabelsInfo_ForReferenceCountUpDown_BattleStateInit() {
  static const std::vector<Label> list{MapRecipe,         FemaleMotion,          WeaponMotion,
                                       WeaponSettings,    WeaponModelRecipe,     WeaponNormalAttackEffect,
                                       NonPlayerSkillActionHeader, SkillAbility, SkillBurst,
                                       CharacterIcon,     CharacterMiniIcon,     BuddyIcon,
                                       LargeCharacterSprite, LargeBuddySprite,   PerformanceSettingsInfo,
                                       PersonVoiceSettings, AssetBundleEffect};
  return list;
}
const std::vector<Label>& BattleResources::AssetBundleLabelsInfo_ForReferenceCountUpDown_RoundStateInit() {
  static const std::vector<Label> list{EnemySkillRecipe, EnemyIcon, AssetBundleEffect};
  return list;
}

// Several ailments may share one picture: the three disabling kinds use "debuff_disable" and both
// hate kinds use "hate". Start goes through these rows to fill the icon map, so an ailment without
// a row gets no sprite loaded there.
const BattleResources::StatusIconTable& BattleResources::StatusIconNames() {
  using S = StatusAilments;
  static const StatusIconTable table{
      {S::Poison, "poison"},
      {S::Stun, "stun"},
      {S::Confusion, "confusion"},
      {S::Blindness, "blindness"},
      {S::Seal, "seal"},
      {S::Interference, "interference"},
      {S::Sleep, "sleep"},
      {S::Brake, "brake"},
      {S::BurstSeal, "burst_seal"},
      {S::Drain, "drain"},
      {S::Regenerate, "regenerate"},
      {S::Shield, "guard"},
      {S::DebuffDisable, "debuff_disable"},
      {S::BadStatusAilmentsDisable, "debuff_disable"},
      {S::DebuffAndBadStatusAilmentsDisable, "debuff_disable"},
      {S::HateUp, "hate"},
      {S::HateDown, "hate"},
      {S::DamageTaken, "damage_taken"},
  };
  return table;
}

// Row order matters little while all templates exist, but LoadSkillEffectAsync stops at the first
// missing one and the kinds after it get no effect. Two kinds may name the same template, as both
// heal kinds do.
const BattleResources::EffectNameTable& BattleResources::BuffEffectAssetBundleNames() {
  using P = ActorParameterType;
  static const EffectNameTable table{
      {P::Attack, "efc_common_attackup_st_01"},
      {P::Defense, "efc_common_defenseup_st_01"},
      {P::CriticalPower, "efc_common_criticaldamageup_st_01"},
      {P::CriticalProbability, "efc_common_criticalup_st_01"},
      {P::ResistFire, "efc_fire_resistup_st_01"},
      {P::ResistIce, "efc_ice_resistup_st_01"},
      {P::ResistThunder, "efc_thunder_resistup_st_01"},
      {P::ResistGod, "efc_light_resistup_st_01"},
      {P::ResistNone, "efc_common_resiststatusup_st_01"},
      {P::HealRate, "efc_common_heal_st_01"},
      {P::HealUpperLimitRate, "efc_common_heal_st_01"},
      {P::DebuffsAndBadStatusAilmentsSuccessOdds, "efc_common_statusup_st_01"},
      {P::ResistDebuffAndBadStatusAilments, "efc_common_statusup_st_01"},
      {P::Hate, "efc_common_hateup_st_01"},
      {P::DamageTaken, "efc_common_defense_st_01"},
  };
  return table;
}

// HealRate, HealUpperLimitRate and DamageTaken have a row in the buff table but none here, so a
// lookup of these among the debuff effects finds nothing.
const BattleResources::EffectNameTable& BattleResources::DebuffEffectAssetBundleNames() {
  using P = ActorParameterType;
  static const EffectNameTable table{
      {P::Attack, "efc_common_attackdown_st_01"},
      {P::Defense, "efc_common_defensedown_st_01"},
      {P::CriticalPower, "efc_common_criticaldamagedown_st_01"},
      {P::CriticalProbability, "efc_common_criticaldown_st_01"},
      {P::ResistFire, "efc_fire_resistdown_st_01"},
      {P::ResistIce, "efc_ice_resistdown_st_01"},
      {P::ResistThunder, "efc_thunder_resistdown_st_01"},
      {P::ResistGod, "efc_light_resistdown_st_01"},
      {P::ResistNone, "efc_common_resiststatusdown_st_01"},
      {P::DebuffsAndBadStatusAilmentsSuccessOdds, "efc_common_statusdown_st_01"},
      {P::ResistDebuffAndBadStatusAilments, "efc_common_statusdown_st_01"},
      {P::Hate, "efc_common_hatedown_st_01"},
  };
  return table;
}

BattleResources::BattleResources() : personVoiceSettings(std::make_unique<VoiceSettingsMap>()) {}
BattleResources::~BattleResources() = default;

void BattleResources::Awake() {
  Create(false, cachedSceneObject());
  // A second store in the scene stops here, so it does not replace the services of the one already
  // installed.
  if (Instance() != this) return;
  // The battle states and the enemy planner reach the cache through these while the store exists.
  loader_ = std::make_unique<BattleResourceLoader>();
  // The slot is given a bare pointer, while the store owns the loader through loader_; the same
  // holds for the two services below. The store is passed as well, as the owner they belong to.
  app::ServiceSlot<IBattleResourceLoader>::Set(loader_.get(), this);
  enemySkillRecipes_ = std::make_unique<CachedEnemySkillRecipes>();
  app::ServiceSlot<IEnemySkillRecipes>::Set(enemySkillRecipes_.get(), this);
  roundResources_ = std::make_unique<BattleRoundResources>();
  app::ServiceSlot<IRoundResources>::Set(roundResources_.get(), this);
}

void BattleResources::Start() {
  skillIcons = foundation::SafeArray<SpriteRef>(engine::Resources::LoadAll<engine::Sprite>(kSkillIconsPath));
  statusIcons.clear();
  // Names that occur in more than one row are added once, because AddSprite skips a name it
  // already has.
  for (const auto& [ailment, name] : StatusIconNames()) AddSprite(name, statusIcons);
  parameterIcons.clear();
  // Reset first, so that a missing or unreadable text leaves null and not an earlier recipe.
  // LoadBattleAssetsAsync later copies whatever stands here into the battle's asset set.
  linkAidRecipe.reset();
  if (auto text = engine::Resources::Load<engine::TextAsset>(kLinkAidRecipePath)) {
    std::string error;
    linkAidRecipe = Skill::SkillRecipe::FromJson(text->Text(), &error);
    if (!linkAidRecipe) engine::Debug::LogError(std::string("link-aid recipe unreadable: ") + error);
  } else {
    engine::Debug::LogError(std::string("link-aid recipe missing: ") + kLinkAidRecipePath);
  }
}

void BattleResources::AddSprite(const std::string& name, std::map<std::string, SpriteRef>& map) {
  if (map.contains(name)) return;
  // A name without a sprite, or any name while there is no atlas, is stored as null. The entry
  // then counts as present, and later calls with that name do not look again.
  map.emplace(name, spriteAtlas ? spriteAtlas->GetSprite(name) : nullptr);
}

engine::Sprite* BattleResources::GetStatusIcon(StatusAilments ailment) {
  BattleResources* self = Instance();
  return self ? BaseSystem::UI::QoUICommonResources::GetIcon(ailment, StatusIconNames(), self->statusIcons) : nullptr;
}

engine::Sprite* BattleResources::GetSkillCategoryIcon(SkillCategory category) {
  BattleResources* self = Instance();
  if (!self || self->skillIcons.Length() == 0) return nullptr;
  // The category's number is the index, so the icons must have been loaded in the order of the
  // enum.
  return self->skillIcons[static_cast<int>(category)].Get();
}

BattleAssets* BattleResources::GetBattleAssets() {
  BattleResources* self = Instance();
  return self ? self->battleAssets_.get() : nullptr;
}
std::shared_ptr<BattleAssets> BattleResources::GetSharedBattleAssets() {
  BattleResources* self = Instance();
  return self ? self->battleAssets_ : nullptr;
}
void BattleResources::SetBattleAssets(std::shared_ptr<BattleAssets> assets) {
  if (BattleResources* self = Instance()) self->battleAssets_ = std::move(assets);
}
// These three lend a bare pointer that lives only as long as some shared holder does. Code that
// waits in between should take the shared form, since Dispose drops the cache's hold.
MapAssets* BattleResources::GetMapAssets(const std::string& mapId) { return GetSharedMapAssets(mapId).get(); }
ActorAssets* BattleResources::GetActorAssets(const ActorData& actor) { return GetSharedActorAssets(actor).get(); }
SkillAssets* BattleResources::GetBuddyAssets(const BuddyData& buddy) { return GetSharedBuddyAssets(buddy).get(); }

std::shared_ptr<SkillAssets> BattleResources::GetSharedBuddyAssets(const BuddyData& buddy) {
  BattleResources* self = Instance();
  if (!self) return nullptr;
  // The link-support level is part of the key: the same buddy at levels 1 and 2 has two separate
  // sets, and asking for level 2 does not find the set of level 1.
  auto it = self->buddyAssets_.find({buddy.id, buddy.linkSupport.level});
  return it == self->buddyAssets_.end() ? nullptr : it->second;
}

std::shared_ptr<MapAssets> BattleResources::GetSharedMapAssets(const std::string& mapId) {
  BattleResources* self = Instance();
  if (!self) return nullptr;
  auto it = self->mapAssets_.find(mapId);
  return it == self->mapAssets_.end() ? nullptr : it->second;
}
// The first set filed under an id stays. A later one is dropped and the result is false, so two
// overlapping loads of one map do not swap the set under those who already use it.
bool BattleResources::AddMapAssets(const std::string& mapId, std::shared_ptr<MapAssets> assets) {
  return mapAssets_.try_emplace(mapId, std::move(assets)).second;
}
bool BattleResources::AddActorAssets(const ActorData& actor, std::unique_ptr<ActorAssets> assets) {
  return AddActorAssets(actor, std::shared_ptr<ActorAssets>(std::move(assets)));
}
// Must pick cache and key just as GetSharedActorAssets does, or a set would be filed where no
// lookup finds it. As with maps, the first set wins and false reports a duplicate.
bool BattleResources::AddActorAssets(const ActorData& actor, std::shared_ptr<ActorAssets> assets) {
  if (ActorExtension::IsCharacter(actor.type)) return characterAssets_.try_emplace(actor.id, std::move(assets)).second;
  return enemyAssets_.try_emplace(static_cast<int64_t>(actor.memberId), std::move(assets)).second;
}
std::shared_ptr<ActorAssets> BattleResources::GetSharedActorAssets(const ActorData& actor) {
  BattleResources* self = Instance();
  if (!self) return nullptr;
  // Enemies share the cache by member id, whatever their 64-bit id.
  auto& cache = ActorExtension::IsCharacter(actor.type) ? self->characterAssets_ : self->enemyAssets_;
  const int64_t key = ActorExtension::IsCharacter(actor.type) ? actor.id : static_cast<int64_t>(actor.memberId);
  auto it = cache.find(key);
  return it == cache.end() ? nullptr : it->second;
}
// Unlike the map and actor sets, an existing set is replaced here. Holders of the old shared
// pointer keep the old set.
void BattleResources::SetBuddyAssets(const BuddyData& buddy, std::unique_ptr<SkillAssets> assets) {
  buddyAssets_[{buddy.id, buddy.linkSupport.level}] = std::move(assets);
}

// Labels that yield no bundle name are left out. Order and repeats are kept, and both the count-up
// and the count-down use this list, so the two touch each bundle equally often.
std::vector<std::string> BattleResources::StageBundleNames(const std::vector<Label>& labels) {
  std::vector<std::string> names;
  for (const Label& label : labels)
    if (auto name = label.GetAssetBundleName()) names.push_back(*name);
  return names;
}

// Does not wait for the bundles to arrive. That is why the count-down below has to cope with a
// bundle that is still loading.
void BattleResources::ReferenceCountUpCommonAssetBundles_Inside(const std::vector<std::string>& assetBundleNames) {
  for (const std::string& name : assetBundleNames) AssetBundleManager::LoadAssetBundle(name);
}

// The names are taken by value because the routine runs on over several frames, after the caller's
// list is gone. The bundles are handled one after another, so one that is slow to load delays
// those behind it, and the callback comes after the last.
engine::Routine BattleResources::ReferenceCountDownCommonAssetBundles_Inside(std::vector<std::string> assetBundleNames,
                                                                             std::function<void()> callback) {
  for (const std::string& name : assetBundleNames) {
    const std::string formal = AssetBundleManager::GetFormalAssetBundleName(name);
    // The manager counts down only a loaded bundle: wait while it is still on its way.
    while (true) {
      std::string error;
      // Two things end the wait: the bundle is there, or the manager reports an error. Without the
      // second test a failed bundle would hold the routine forever.
      if (AssetBundleManager::GetLoadedAssetBundle(formal, error, true) || !error.empty()) break;
      co_await engine::WaitForNextFrame{};
    }
    AssetBundleManager::UnloadAssetBundle(name, true);
  }
  if (callback) callback();
}

void BattleResources::ReferenceCountUpCommonAssetBundles_DuringBattle() {
  ReferenceCountUpCommonAssetBundles_Inside(StageBundleNames(AssetBundleLabelsInfo_ForReferenceCountUpDown_DuringBattle()));
}
void BattleResources::ReferenceCountUpCommonAssetBundles_BattleStateInit() {
  ReferenceCountUpCommonAssetBundles_Inside(
      StageBundleNames(AssetBundleLabelsInfo_ForReferenceCountUpDown_BattleStateInit()));
}
void BattleResources::ReferenceCountUpCommonAssetBundles_RoundStateInit() {
  ReferenceCountUpCommonAssetBundles_Inside(StageBundleNames(AssetBundleLabelsInfo_ForReferenceCountUpDown_RoundStateInit()));
}
engine::Routine BattleResources::ReferenceCountDownCommonAssetBundles_DuringBattle() {
  return ReferenceCountDownCommonAssetBundles_Inside(
      StageBundleNames(AssetBundleLabelsInfo_ForReferenceCountUpDown_DuringBattle()), [] {});
}
engine::Routine BattleResources::ReferenceCountDownCommonAssetBundles_BattleStateInit() {
  return ReferenceCountDownCommonAssetBundles_Inside(
      StageBundleNames(AssetBundleLabelsInfo_ForReferenceCountUpDown_BattleStateInit()), [] {});
}
engine::Routine BattleResources::ReferenceCountDownCommonAssetBundles_RoundStateInit() {
  return ReferenceCountDownCommonAssetBundles_Inside(
      StageBundleNames(AssetBundleLabelsInfo_ForReferenceCountUpDown_RoundStateInit()), [] {});
}

// Lists each bundle the start and round stages need, followed by its dependencies, without
// repeats. The during-battle list is not walked: its single bundle, effect, is in both of the
// others and still comes out once. The set answers whether a name was seen, while the vector keeps
// the order in which names were found.
std::vector<std::string> BattleResources::GetAssetBundles_ForTutorialDownload() {
  std::vector<std::string> out;
  std::set<std::string> seen;
  auto add = [&](const std::string& name) {
    if (seen.insert(name).second) out.push_back(name);
  };
  for (const auto* list : {&AssetBundleLabelsInfo_ForReferenceCountUpDown_BattleStateInit(),
                           &AssetBundleLabelsInfo_ForReferenceCountUpDown_RoundStateInit()}) {
    for (const std::string& name : StageBundleNames(*list)) {
      const std::string formal = AssetBundleManager::GetFormalAssetBundleName(name);
      add(formal);
      for (const std::string& dependency : AssetBundleManager::GetAllDependencies(formal)) add(dependency);
    }
  }
  return out;
}

// Accepts segments of ASCII letters, digits, underscore, dot and hyphen, parted by single slashes.
// So "map/recipe" passes, while "/map", "map//recipe", "map/../recipe" and a name with a space,
// colon or backslash do not.
bool BattleResources::IsSafeResourceName(const std::string& name) {
  if (name.empty()) return false;
  size_t start = 0;
  // The bound includes the size so that a trailing slash is caught: for "map/" the second turn
  // starts at 4, which equals the size, and finds an empty segment. For "map" the start moves to
  // 4, past the size of 3, and the loop ends.
  while (start <= name.size()) {
    size_t end = name.find('/', start);
    if (end == std::string::npos) end = name.size();
    const std::string segment = name.substr(start, end - start);
    if (segment.empty() || segment == "." || segment == "..") return false;
    for (char c : segment) {
      const char l = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
      const bool ok = (l >= 'a' && l <= 'z') || (l >= '0' && l <= '9') || l == '_' || l == '.' || l == '-';
      if (!ok) return false;
    }
    start = end + 1;
  }
  return true;
}

engine::Routine BattleResources::LoadBattleAssetsAsync() {
  BattleResources* self = Instance();
  // A set that is already there is kept, be it from an earlier load or handed in through
  // SetBattleAssets.
  if (!self || self->battleAssets_) co_return;
  auto assets = std::make_shared<BattleAssets>();
  assets->linkAidRecipe = self->linkAidRecipe;
  // The callback writes through a bare pointer, which holds because this routine keeps the shared
  // one until its wait is over.
  BattleAssets* filling = assets.get();
  co_await LoadAssetAsync<Presentation::PerformanceSettings>(
      PerformanceSettingsInfo, [filling](Presentation::PerformanceSettings* settings) {
        filling->performanceSettings = settings;
      });
  if (!filling->performanceSettings) engine::Debug::LogWarning("battle performance settings missing");
  // Filed even without performance settings: the battle goes on, and
  // LoadEffectInPerformanceSettings then finds nothing to pool.
  SetBattleAssets(std::move(assets));
}

engine::Routine BattleResources::LoadBattleCommonAssetsAsync() {
  BattleResources* self = Instance();
  if (!self) co_return;
  // Started on the store and then awaited, so the store is the host of the work while the caller
  // still resumes only after it has ended.
  co_await self->StartRoutine(self->LoadBattleCommonAssetsAsyncInside());
}

engine::Routine BattleResources::LoadBattleCommonAssetsAsyncInside() {
  // Held from the first template to the last, across both table loads.
  AssetBundleManager::LoadAssetBundle(buffEffectAssetBundleName);
  // The number picks the target map inside LoadSkillEffectAsync: 1 fills the buff effects and 2
  // the debuff effects.
  co_await LoadSkillEffectAsync(BuffEffectAssetBundleNames(), 1);
  co_await LoadSkillEffectAsync(DebuffEffectAssetBundleNames(), 2);
  // Reads the performance settings out of the battle asset set, so that set must have been loaded
  // or handed in before this routine runs.
  co_await LoadEffectInPerformanceSettings();
  co_await LoadBattleAssetBundleSettings();
  AssetBundleManager::UnloadAssetBundle(buffEffectAssetBundleName, true);
}

engine::Routine BattleResources::LoadSkillEffectAsync(EffectNameTable buffAssetNameDic, int32_t effectType) {
  while (!app::GameApp::isReady()) co_await engine::WaitForNextFrame{};
  const std::string bundle = buffEffectAssetBundleName;
  // One reference for the whole loop. It is given back on both ways out: after the last row, and
  // before the early return on a missing template.
  AssetBundleManager::LoadAssetBundle(bundle);
  for (const auto& [kind, templateName] : buffAssetNameDic) {
    auto op = AssetBundleManager::LoadAssetAsync(bundle, templateName, engine::AssetTypeQuery::Any());
    engine::Ref<engine::Object> asset;
    if (op) {
      co_await engine::WaitUntil{[op] { return op->IsDone(); }};
      asset = op->GetAsset();
      // Pairs with the LoadAssetAsync above, once per request that was handed out. The asset is
      // taken into a Ref first, and the loop's own reference keeps the bundle open for the next
      // row.
      AssetBundleManager::UnloadAssetBundle(bundle, true);
    }
    if (!asset) {
      // The rows after a missing template stay without an effect.
      engine::Debug::LogWarning("effect template missing: " + templateName);
      AssetBundleManager::UnloadAssetBundle(bundle, true);
      co_return;
    }
    // The store is looked up again after the wait, since it may have gone meanwhile. The pool
    // below is filled whether or not the store is still there.
    if (BattleResources* self = Instance()) {
      if (effectType == 2) self->debuffEffectAssets[kind] = asset.Get();
      else if (effectType == 1) self->buffEffectAssets[kind] = asset.Get();
    }
    if (auto* effects = Presentation::IEffectManager::Instance()) effects->AddPoolEffect(asset.Get());
  }
  AssetBundleManager::UnloadAssetBundle(bundle, true);
  co_await engine::WaitForNextFrame{};
}

engine::Routine BattleResources::LoadEffectInPerformanceSettings() {
  // Without an effect manager there is no pool to fill, so the routine ends after one frame and
  // does not look at the settings.
  if (!Presentation::IEffectManager::Instance()) {
    co_await engine::WaitForNextFrame{};
    co_return;
  }
  BattleAssets* battle = GetBattleAssets();
  engine::Ref<Presentation::PerformanceSettings> settings = battle ? battle->performanceSettings.Get() : nullptr;
  if (!settings) {
    engine::Debug::LogWarning("no performance settings: no ailment effects to pool");
    co_await engine::WaitForNextFrame{};
    co_return;
  }
  using List = engine::RefList<engine::SceneObject> Presentation::PerformanceSettings::*;
  for (List list : {&Presentation::PerformanceSettings::poisonEffect, &Presentation::PerformanceSettings::stunEffect,
                    &Presentation::PerformanceSettings::sleepEffect,
                    &Presentation::PerformanceSettings::sleepLoopEffect}) {
    // Checked anew for each list, because a frame passes between two lists and the settings may be
    // gone by then. Without them the remaining turns only wait.
    if (settings) {
      for (const auto& effect : (*settings).*list) {
        auto* effects = Presentation::IEffectManager::Instance();
        if (effects && effect) effects->AddPoolEffect(effect.Get());
      }
    }
    // One list per frame spreads the pooling out; an empty list costs its frame too, so the four
    // lists take four frames. The single effects further down are pooled together without a wait.
    co_await engine::WaitForNextFrame{};
  }
  // The observer's own effects (heal, charges, removals) are warmed too, so their first showing
  // takes a pooled copy instead of instantiating mid-battle.
  using Single = engine::Ref<engine::SceneObject> Presentation::PerformanceSettings::*;
  for (Single single : {&Presentation::PerformanceSettings::heal, &Presentation::PerformanceSettings::burstCharge,
                        &Presentation::PerformanceSettings::removeAllBuffs,
                        &Presentation::PerformanceSettings::removeAllStatusAilments,
                        &Presentation::PerformanceSettings::removeAllDebuffsAndStatusAilments,
                        &Presentation::PerformanceSettings::abilityCharge,
                        &Presentation::PerformanceSettings::chargeGaugeCharge}) {
    if (!settings) break;
    auto* effects = Presentation::IEffectManager::Instance();
    if (const engine::Ref<engine::SceneObject>& effect = (*settings).*single; effects && effect)
      effects->AddPoolEffect(effect.Get());
  }
}

engine::Routine BattleResources::LoadBattleAssetBundleSettings() {
  // The settings belong to the process, not to the store, and Dispose leaves them in place. A
  // later battle therefore returns here without a load.
  if (BattleAssetBundleSettings::Instance()) co_return;
  BattleResources* self = Instance();
  if (!self) co_return;
  // Started as a routine of its own and not awaited directly, so that the loop below can watch
  // both the settings and whether the load is still running.
  engine::RoutineHandle load = self->StartRoutine(LoadAssetAsync<BattleAssetBundleSettings>(
      AssetBundleSettings, [](BattleAssetBundleSettings* settings) { BattleAssetBundleSettings::SetInstance(settings); }));
  // The wait ends with the load: a settings asset that never came must not hold the battle.
  while (!BattleAssetBundleSettings::Instance() && load.IsRunning()) co_await engine::WaitForNextFrame{};
  if (!BattleAssetBundleSettings::Instance())
    engine::Debug::LogError(std::string("battle bundle settings missing: ") + BattleAssetBundleSettings::kBundleName +
                            " / " + BattleAssetBundleSettings::kAssetName);
}

bool BattleResources::BattleSettingsMissing() { return BattleAssetBundleSettings::Instance() == nullptr; }

engine::Routine BattleResources::LoadMapAssetsAsync(std::string mapId) {
  if (!Instance() || GetMapAssets(mapId)) co_return;
  auto assets = std::make_unique<MapAssets>();
  MapAssets* filling = assets.get();
  co_await LoadAssetAsync<Battle::MapRecipe>(MapRecipe, mapId,
                                             [filling](Battle::MapRecipe* recipe) { filling->recipe = recipe; }, nullptr);
  // A set without a recipe is filed all the same. Later calls for this map find it and do not load
  // again until the cache is emptied.
  if (!filling->recipe) engine::Debug::LogWarning("map recipe missing: " + mapId);
  if (BattleResources* self = Instance()) self->AddMapAssets(mapId, std::move(assets));
}

void BattleResources::UnloadAll() {
  if (BattleResources* self = Instance()) self->Dispose();
}

// Runs through UnloadAll when a battle is left and again from OnDestroy, so each step has to work
// on state that is already empty. Clearing a map ends only the cache's share of a set: a battle
// that still holds the shared pointer keeps its assets.
void BattleResources::Dispose() {
  UnloadResourcesAsset(spriteAtlas);
  linkAidRecipe.reset();
  // Created in the constructor and dropped here, so it is null from the first Dispose on and has
  // to be tested.
  if (personVoiceSettings) {
    UnloadResourcesAssets(*personVoiceSettings);
    personVoiceSettings.reset();
  }
  loadedBudles_.clear();
  battleAssets_.reset();
  mapAssets_.clear();
  characterAssets_.clear();
  enemyAssets_.clear();
  buddyAssets_.clear();
  buffEffectAssets.clear();
  debuffEffectAssets.clear();
  // The clip lists stay; the clip store forgets each group once.
  std::vector<std::string> groups;
  for (const auto& [group, clips] : personVoiceClips) groups.push_back(group);
  using BaseSystem::Audio::AudioManager;
  // Existence is asked before Instance is used, since the audio manager may be gone by the time
  // the store is destroyed.
  BaseSystem::Audio::AudioClipManager* clipStore =
      AudioManager::IsExist() ? AudioManager::Instance()->audioClipManager() : nullptr;
  if (clipStore)
    for (const std::string& group : groups) clipStore->UnloadClips(group);
}

void BattleResources::OnDestroy() {
  Dispose();
  // A second store that Awake turned away is destroyed too, and must not release the installed
  // one.
  if (Instance() == this) Release();
}

}  // namespace Battle

namespace Battle {

// --- skill recipes and action headers -------------------------------------------------------------

namespace {

using platform::text::FormatArg;

// The search resumes behind the inserted text, so a replacement that contains the searched word is
// not replaced again and the loop ends. An empty search word would match at each position, hence
// the early return.
void ReplaceAll(std::string& text, std::string_view from, const std::string& to) {
  if (from.empty()) return;
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}

}  // namespace

// Enemies are named by model and skill id, whatever the level. For characters the skill kind picks
// both the bundle and the start of the asset name, and level 0 means a recipe without a level in
// its name.
void BattleResources::SkillRecipeName(const ActorData& actor, const SkillData& skill, std::optional<std::string>& bundle,
                                      std::optional<std::string>& asset) {
  if (!ActorExtension::IsCharacter(actor.type)) {
    EnemySkillRecipe.GetName(bundle, asset, actor.modelId, skill.id);
  } else if (skill.level != 0) {
    CharacterSkillLevelRecipe.GetName(bundle, asset, ResourceValueNames::Of(skill.type), skill.recipeId, skill.level);
  } else {
    CharacterSkillRecipe.GetName(bundle, asset, ResourceValueNames::Of(skill.type), skill.recipeId);
  }
}

// The id is a pattern whose words "elementals", "blade" and "weapon" are filled in. If the
// element's word were Fire and the blade's word K1, "Elementals_Blade_01" would be lowered to
// "elementals_blade_01", then become "Fire_blade_01" and "Fire_K1_01". Element and blade come from
// the short weapon, while "weapon" takes the kind of the default weapon.
std::string BattleResources::PlayerSkillActionHeaderName(const ActorData& actor, const SkillData& skill,
                                                         bool allBurstChargeAction) {
  // Lowered before the search so that the words are found in any case. The inserted words keep
  // their own case, and a later replacement also sees the text an earlier one put in.
  std::string name = engine::AsciiLower(skill.actionHeaderId);
  ReplaceAll(name, "elementals", ResourceValueNames::Of(actor.weaponShort.elementType));
  ReplaceAll(name, "blade", ResourceValueNames::WeaponKindWord(actor.weaponShort));
  ReplaceAll(name, "weapon", ResourceValueNames::Of(actor.defaultWeapon().type));
  if (allBurstChargeAction) name += allBurstChargeActionHeaderSuffix;
  return name;
}

bool BattleResources::SkillActionHeaderName(const ActorData& actor, int32_t index, bool allBurstChargeAction,
                                            std::optional<std::string>& bundle, std::optional<std::string>& asset) {
  // Cleared first, so that a false result leaves both names empty and not with values from an
  // earlier call.
  bundle.reset();
  asset.reset();
  if (index < 0 || static_cast<size_t>(index) >= actor.activeSkills.size()) return false;
  const SkillData& skill = actor.activeSkills[static_cast<size_t>(index)];
  if (ActorExtension::IsPlayer(actor.type)) {
    PlayerSkillActionHeader.GetName(bundle, asset, ResourceValueNames::Of(skill.type),
                                    ResourceValueNames::Of(actor.defaultWeapon().type),
                                    PlayerSkillActionHeaderName(actor, skill, allBurstChargeAction));
  } else if (ActorExtension::IsNonPlayer(actor.type)) {
    std::string name = skill.actionHeaderId;
    if (allBurstChargeAction) name += allBurstChargeActionHeaderSuffix;
    NonPlayerSkillActionHeader.GetName(bundle, asset, actor.resourceId, name);
  } else {
    // The all-burst-charge flag has no effect on enemies: they have one header per skill id.
    EnemySkillActionHeader.GetName(bundle, asset, actor.modelId, skill.id);
  }
  return true;
}

// Actor and skill are taken by value because the load goes on after the caller's objects may have
// changed or gone.
engine::Routine BattleResources::LoadSkillRecipeAsync(ActorData actor, SkillData skill, RecipeCallback onLoad) {
  std::optional<std::string> bundle, asset;
  SkillRecipeName(actor, skill, bundle, asset);
  co_await LoadSkillRecipeTextAsync(bundle.value_or(""), asset.value_or(""), std::move(onLoad));
}

engine::Routine BattleResources::LoadSkillRecipeTextAsync(std::string bundle, std::string asset, RecipeCallback onLoad) {
  co_await LoadAssetAsync<engine::TextAsset>(
      std::move(bundle), asset,
      [onLoad, asset](engine::TextAsset* text) {
        std::string error;
        std::shared_ptr<Skill::SkillRecipe> recipe = Skill::SkillRecipe::FromJson(text->Text(), &error);
        // Text that does not parse is logged and onLoad is not called, so the caller's recipe
        // stays as it was. Callers have to treat an unset recipe as a possible outcome.
        if (!recipe) {
          engine::Debug::LogWarning("skill recipe " + asset + " does not read: " + error);
          return;
        }
        // A recipe that carries no name takes that of its text asset, so later messages can still
        // tell which one it is.
        if (recipe->Name().empty()) recipe->SetName(text->Name());
        if (onLoad) onLoad(std::move(recipe));
      },
      nullptr);
}

engine::Routine BattleResources::LoadSkillActionHeaderAsync(ActorData actor, int32_t index, bool allBurstChargeAction,
                                                            HeaderCallback onLoad) {
  std::optional<std::string> bundle, asset;
  // With an index outside the active skills the routine ends without calling onLoad. For an actor
  // with two skills, 0 and 1 load and 2 is logged.
  if (!SkillActionHeaderName(actor, index, allBurstChargeAction, bundle, asset)) {
    engine::Debug::LogWarning("no active skill " + std::to_string(index) + " for actor " + std::to_string(actor.id));
    co_return;
  }
  co_await LoadAssetAsync<ActionHeader>(bundle.value_or(""), asset.value_or(""), std::move(onLoad), nullptr);
}

// Uses the non-player label for any kind of actor: the header is sought in actionheader/npc under
// its plain id, without the word replacement that a player's active skills get. The argument array
// is a temporary that lives until the awaited load has ended, because both belong to one
// expression.
engine::Routine BattleResources::LoadPassiveSkillActionHeaderAsync(ActorData actor, std::string actionHeaderId,
                                                                   HeaderCallback onLoad) {
  co_await LoadAssetAsync<ActionHeader>(NonPlayerSkillActionHeader, std::span<const FormatArg>(std::array<FormatArg, 2>{
                                                                        FormatArg(actor.resourceId),
                                                                        FormatArg(actionHeaderId)}),
                                        std::move(onLoad), nullptr);
}

// --- replacement motions --------------------------------------------------------------------------

std::optional<std::string> BattleResources::WeaponMotionName(const std::string& weaponClipName,
                                                             const std::string& kindWord) {
  // Bundle asset names come lower-cased, so the marker is found in any case.
  const std::string lower = engine::AsciiLower(weaponClipName);
  // The lowered copy serves only to find the place; the result is cut from the original, whose
  // length is the same. For "Attack01_Arms_Sword" the marker is at 8, so the first 14 characters
  // "Attack01_Arms_" stay, and the kind word "Axe" gives "Attack01_Arms_Axe". The last marker
  // counts if there are several.
  const size_t at = lower.rfind("_arms_");
  if (at == std::string::npos) return std::nullopt;
  return weaponClipName.substr(0, at + 6) + kindWord;
}

// The name is that of the current body clip, and the label puts F_ in front: "Run" asks for
// "F_Run". The callback shares ownership of the event, so the event is still there when the clip
// arrives.
engine::Routine BattleResources::LoadFemaleMotion(std::shared_ptr<MotionEventArgs> motion, std::string name) {
  co_await LoadAssetAsync<engine::AnimationClip>(
      FemaleMotion, name, std::function<void(engine::AnimationClip*)>([motion](engine::AnimationClip* clip) {
        if (motion) motion->SetMotion(clip);
      }),
      nullptr);
}

engine::Routine BattleResources::LoadWeaponMotion(std::shared_ptr<MotionEventArgs> motion, std::string name) {
  co_await LoadAssetAsync<engine::AnimationClip>(
      WeaponMotion, name, std::function<void(engine::AnimationClip*)>([motion](engine::AnimationClip* clip) {
        if (motion) motion->SetArmsMotion(clip);
      }),
      nullptr);
}

// Exchanges the clips inside a loaded header to suit the actor: body clips for a female skeleton,
// then arms clips for the blade's kind. It may run beside the actor's own load, so it first waits
// until the model recipe is there or its load has ended. recipeLoadEnded matters when the recipe
// is missing, as the wait would otherwise not end.
engine::Routine BattleResources::LoadActionHeaderAppendMotion(ActorData actor, std::shared_ptr<ActorAssets> assets,
                                                              engine::Ref<ActionHeader> actionHeader) {
  if (!assets) co_return;
  while (!assets->recipe && !assets->recipeLoadEnded) co_await engine::WaitForNextFrame{};
  if (!actionHeader) {
    engine::Debug::LogWarning("no action header for the motions of actor " + std::to_string(actor.id));
    co_return;
  }
  // The header's own list may change while clips load; walk a copy.
  const std::vector<std::shared_ptr<MotionEventArgs>> events(actionHeader->motionArgs.begin(),
                                                             actionHeader->motionArgs.end());
  // A missing recipe costs only the female clips; the arms clips below depend on the weapon and
  // are still exchanged.
  if (!assets->recipe) {
    engine::Debug::LogWarning("model recipe missing for actor " + std::to_string(actor.id) +
                              ": no female clips for " + actionHeader->Name());
  } else if (assets->recipe->SkeletonType() == ActorModelSkeletonType::Character_Female) {
    for (const auto& args : events)
      if (args && args->charaMotion) co_await LoadFemaleMotion(args, args->charaMotion->Name());
  }
  const std::string kindWord = ResourceValueNames::WeaponKindWord(actor.weaponShort);
  for (const auto& args : events) {
    // An arms clip is exchanged only if the event asks for it and has a clip whose name can be
    // changed. A clip without the marker is logged and keeps its place.
    if (!args || !args->isNeedToChangeWeaponMotion || !args->weaponMotion) continue;
    std::optional<std::string> name = WeaponMotionName(args->weaponMotion->Name(), kindWord);
    if (!name) {
      engine::Debug::LogWarning("arms clip without _Arms_: " + args->weaponMotion->Name());
      continue;
    }
    co_await LoadWeaponMotion(args, *name);
  }
}

// --- weapon parts ---------------------------------------------------------------------------------

const std::map<SoulbrandPart, std::string>& BattleResources::SoulbrandPartName() {
  // The words go into the mesh and texture paths as folder and file name, so they must match the
  // bundles. A part without a row here loads nothing.
  static const std::map<SoulbrandPart, std::string> names{
      {SoulbrandPart::ShortRange, "Blade"}, {SoulbrandPart::LongRange, "Nozzle"}, {SoulbrandPart::Shield, "Shield"}};
  return names;
}

// Ends at once. The weapon loads return it when there is nothing to load, so their callers can
// await the result in either case; onLoad is not called then.
engine::Routine BattleResources::LoadAssetAsyncDummy() { co_return; }

engine::Routine BattleResources::LoadWeaponModelRecipeAsync(WeaponData weapon,
                                                            std::function<void(Battle::WeaponModelRecipe*)> onLoad,
                                                            engine::Behaviour* routineCaller) {
  return LoadAssetAsync<Battle::WeaponModelRecipe>(BattleResources::WeaponModelRecipe, ResourceValueNames::Of(weapon.type),
                                           std::move(onLoad), routineCaller);
}

engine::Routine BattleResources::LoadWeaponSettingsAsync(WeaponData weapon, std::function<void(Battle::WeaponSettings*)> onLoad,
                                                         engine::Behaviour* routineCaller) {
  return LoadAssetAsync<Battle::WeaponSettings>(BattleResources::WeaponSettings, ResourceValueNames::Of(weapon.type),
                                                std::move(onLoad), routineCaller);
}

engine::Routine BattleResources::LoadWeaponNormalAttackEffectAsync(WeaponData weapon, HeaderCallback onLoad,
                                                                   engine::Behaviour* routineCaller) {
  const std::string kind = ResourceValueNames::Of(weapon.type);
  const std::string element = ResourceValueNames::Of(weapon.elementType);
  const std::array<FormatArg, 2> args{FormatArg(kind), FormatArg(element)};
  return LoadAssetAsync<ActionHeader>(WeaponNormalAttackEffect, std::span<const FormatArg>(args), std::move(onLoad),
                                      routineCaller);
}

// Named by the weapon's kind alone, whereas the normal attack above also goes by element.
engine::Routine BattleResources::LoadWeaponContinueHeaderFirstAsync(WeaponData weapon, HeaderCallback onLoad,
                                                                    engine::Behaviour* routineCaller) {
  return LoadAssetAsync<ActionHeader>(WeaponContinueHeaderFirst, ResourceValueNames::Of(weapon.type), std::move(onLoad),
                                      routineCaller);
}

engine::Routine BattleResources::LoadWeaponMeshAsync(SoulbrandType type, std::string resourceId,
                                                     SoulbrandPart weaponGroup,
                                                     std::function<void(engine::SceneObject*)> onLoad,
                                                     engine::Behaviour* routineCaller) {
  auto part = SoulbrandPartName().find(weaponGroup);
  // The first four characters of the id are the model number, so a shorter id has no model to load
  // and the caller's mesh data stays untouched.
  if (part == SoulbrandPartName().end() || resourceId.size() < 4) return LoadAssetAsyncDummy();
  const std::string kind = ResourceValueNames::Of(type);
  const std::string model = resourceId.substr(0, 4);
  const std::array<FormatArg, 3> args{FormatArg(part->second), FormatArg(kind), FormatArg(model)};
  return LoadAssetAsync<engine::SceneObject>(WeaponMesh, std::span<const FormatArg>(args), std::move(onLoad),
                                             routineCaller);
}

// Runs in two passes: the meshes of all parts first, then the textures, so a texture is set on
// mesh data whose model load has ended. The parts carry bare pointers, and what they point to must
// live until the routine ends.
engine::Routine BattleResources::LoadWeaponPartsAsync(std::array<WeaponPartLoad, 3> parts,
                                                      engine::Behaviour* routineCaller) {
  for (const WeaponPartLoad& part : parts) {
    WeaponMeshData* mesh = part.mesh;
    const std::string id = part.resourceId;
    co_await LoadWeaponMeshAsync(
        part.type, id, part.group, [mesh, id](engine::SceneObject* model) { mesh->SetMeshParent(model, id); },
        routineCaller);
  }
  for (const WeaponPartLoad& part : parts) {
    WeaponMeshData* mesh = part.mesh;
    co_await LoadWeaponTextureAsync(part.type, part.resourceId, part.group,
                                    [mesh](engine::Texture* texture) { mesh->SetTexture(texture); }, routineCaller);
  }
}

engine::Routine BattleResources::LoadWeaponMeshAsync(WeaponData weapon, SoulbrandPart weaponGroup,
                                                     std::function<void(engine::SceneObject*)> onLoad,
                                                     engine::Behaviour* routineCaller) {
  return LoadWeaponMeshAsync(weapon.type, weapon.resourceId, weaponGroup, std::move(onLoad), routineCaller);
}

engine::Routine BattleResources::LoadWeaponTextureAsync(SoulbrandType type, std::string resourceId,
                                                        SoulbrandPart weaponGroup,
                                                        std::function<void(engine::Texture*)> onLoad,
                                                        engine::Behaviour* routineCaller) {
  auto part = SoulbrandPartName().find(weaponGroup);
  // The last character of the id is the colour. "00123" gives model 0012 and the folder Color3,
  // while "00120" loads no texture at all and leaves the mesh data without one from here.
  if (part == SoulbrandPartName().end() || resourceId.size() < 4 || resourceId.back() == '0')
    return LoadAssetAsyncDummy();
  const std::string kind = ResourceValueNames::Of(type);
  const std::string model = resourceId.substr(0, 4);
  const std::string colour(1, resourceId.back());
  const std::array<FormatArg, 4> args{FormatArg(part->second), FormatArg(kind), FormatArg(model), FormatArg(colour)};
  return LoadAssetAsync<engine::Texture>(WeaponTexture, std::span<const FormatArg>(args), std::move(onLoad),
                                         routineCaller);
}

engine::Routine BattleResources::LoadWeaponTextureAsync(WeaponData weapon, SoulbrandPart weaponGroup,
                                                        std::function<void(engine::Texture*)> onLoad,
                                                        engine::Behaviour* routineCaller) {
  return LoadWeaponTextureAsync(weapon.type, weapon.resourceId, weaponGroup, std::move(onLoad), routineCaller);
}

engine::Routine BattleResources::LoadLargeCharacterSprite(int64_t spriteId, std::function<void(engine::Sprite*)> onLoad) {
  return LoadAssetAsync<engine::Sprite>(LargeCharacterSprite, spriteId, std::move(onLoad), nullptr);
}

}  // namespace Battle

// --- actor assets ---------------------------------------------------------------------------------

namespace Battle {

namespace {

// Starts a load beside the running routine, hosted by the store.
void StartOnStore(engine::Routine routine) {
  if (BattleResources* self = BattleResources::Instance()) self->StartRoutine(std::move(routine));
}

}  // namespace

// Fills one ActorAssets set step by step and files it in the cache at the end. Characters get
// sprites, a model recipe and the whole weapon; other actors get an icon and a model recipe.
// Skills follow for both. A part that does not load leaves its field empty and the rest goes on,
// so users of the set must check its fields.
engine::Routine BattleResources::LoadActorAssetsAsync(ActorData actor) {
  if (!Instance() || GetActorAssets(actor)) co_return;
  const bool character = ActorExtension::IsCharacter(actor.type);
  const int64_t spriteId = actor.spriteId();
  auto assets = std::make_shared<ActorAssets>();
  // The callbacks awaited here write through this bare pointer, which the routine's own shared
  // pointer keeps valid. Work started on the store captures the shared pointer itself, because it
  // may outlast this routine.
  ActorAssets* a = assets.get();

  if (character) {
    co_await LoadAssetAsync<engine::Sprite>(CharacterIcon, spriteId, [a](engine::Sprite* s) { a->icon = s; }, nullptr);
    co_await LoadAssetAsync<engine::Sprite>(CharacterMiniIcon, spriteId, [a](engine::Sprite* s) { a->miniIcon = s; },
                                            nullptr);
    co_await LoadAssetAsync<ActorModelRecipe>(CharacterModelRecipe, actor.modelId,
                                              [a](ActorModelRecipe* r) { a->recipe = r; }, nullptr);
    // Set whether or not the recipe came. The motion routines wait for one or the other, so
    // leaving it unset after a failed load would keep them waiting.
    a->recipeLoadEnded = true;
    if (!a->recipe) engine::Debug::LogWarning("model recipe missing: " + actor.modelId);
    co_await LoadLargeCharacterSprite(spriteId, [a](engine::Sprite* s) { a->fullBodySprite = s; });
    co_await LoadWeaponModelRecipeAsync(actor.weaponShort, [a](Battle::WeaponModelRecipe* r) { a->weapon.baseRecipe = r; },
                                        nullptr);

    const bool shortForm = actor.defaultForm == WeaponForm::Short;
    co_await LoadWeaponSettingsAsync(
        actor.weaponShort,
        [a, assets, actor, shortForm](Battle::WeaponSettings* settings) {
          a->weapon.shortSettings = settings;
          // The burst-start motions are prepared for the default form only: from the short
          // settings for Short, and from the long settings for any other form.
          if (shortForm && settings->burstStartHeader())
            StartOnStore(LoadActionHeaderAppendMotion(actor, assets, settings->burstStartHeader()));
        },
        nullptr);
    co_await LoadWeaponSettingsAsync(
        actor.weaponLong,
        [a, assets, actor, shortForm](Battle::WeaponSettings* settings) {
          a->weapon.longSettings = settings;
          if (!shortForm && settings->burstStartHeader())
            StartOnStore(LoadActionHeaderAppendMotion(actor, assets, settings->burstStartHeader()));
        },
        nullptr);

    // Long and Guard both attack with the long weapon.
    const WeaponData& attackWeapon = shortForm ? actor.weaponShort : actor.weaponLong;
    co_await LoadWeaponNormalAttackEffectAsync(
        attackWeapon,
        [a, assets, actor, shortForm](ActionHeader* header) {
          (shortForm ? a->weapon.shortNormalAttack : a->weapon.longNormalAttack) = header;
          // Started beside this routine and not awaited, so the set may already be filed while
          // these clips are still being exchanged.
          StartOnStore(LoadActionHeaderAppendMotion(actor, assets, header));
        },
        nullptr);
    co_await LoadWeaponContinueHeaderFirstAsync(
        attackWeapon,
        [a, assets, actor](ActionHeader* header) {
          a->weapon.continueHeaderFirst = header;
          StartOnStore(LoadActionHeaderAppendMotion(actor, assets, header));
        },
        nullptr);

    // The mesh targets lie inside the set that this routine holds, which meets the need of
    // LoadWeaponPartsAsync for pointers that stay valid across its waits.
    co_await LoadWeaponPartsAsync(
        {WeaponPartLoad{actor.weaponShort.type, actor.weaponShort.resourceId, SoulbrandPart::ShortRange,
                        &a->weapon.shortModel},
         WeaponPartLoad{actor.weaponLong.type, actor.weaponLong.resourceId, SoulbrandPart::LongRange,
                        &a->weapon.longModel},
         WeaponPartLoad{actor.weaponShield.type, actor.weaponShield.resourceId, SoulbrandPart::Shield,
                        &a->weapon.shieldModel}},
        nullptr);
  } else {
    co_await LoadAssetAsync<engine::Sprite>(EnemyIcon, spriteId, [a](engine::Sprite* s) { a->icon = s; }, nullptr);
    co_await LoadAssetAsync<ActorModelRecipe>(EnemyModelRecipe, actor.modelId,
                                              [a](ActorModelRecipe* r) { a->recipe = r; }, nullptr);
    a->recipeLoadEnded = true;
    if (!a->recipe) engine::Debug::LogWarning("model recipe missing: " + actor.modelId);
  }

  // All entries are made before the first load, so skills[i] belongs to activeSkills[i] even if a
  // skill is passed over below. The entries are held by shared pointer, so the address taken in
  // the loop does not move.
  for (size_t i = 0; i < actor.activeSkills.size(); ++i) a->skills.push_back(std::make_shared<SkillAssets>());
  for (size_t i = 0; i < actor.activeSkills.size(); ++i) {
    const SkillData& skill = actor.activeSkills[i];
    SkillAssets* s = a->skills[i].get();
    // The first skill is the burst whatever its own category.
    if (character) s->icon = GetSkillCategoryIcon(i == 0 ? SkillCategory::Burst : skill.category);
    co_await LoadSkillRecipeAsync(actor, skill, [s](std::shared_ptr<const Skill::SkillRecipe> r) { s->recipe = std::move(r); });
    co_await LoadSkillActionHeaderAsync(actor, static_cast<int32_t>(i), false,
                                        [s](ActionHeader* header) { s->actionHeader = header; });
    // The header's load has ended: a header that did not come is not waited for.
    if (!s->actionHeader) {
      engine::Debug::LogWarning("action header missing: skill " + std::to_string(skill.id) + " of actor " +
                                std::to_string(actor.id));
      continue;
    }
    // Awaited here, unlike the weapon headers above, so the clips of one skill are done before the
    // next skill begins.
    co_await LoadActionHeaderAppendMotion(actor, assets, s->actionHeader);
  }

  for (size_t i = 0; i < actor.passiveSkills.size(); ++i) a->passiveSkills.push_back(std::make_shared<PassiveSkillAssets>());
  for (size_t i = 0; i < actor.passiveSkills.size(); ++i) {
    const SkillData& skill = actor.passiveSkills[i];
    PassiveSkillAssets* p = a->passiveSkills[i].get();
    co_await LoadSkillRecipeAsync(actor, skill, [p](std::shared_ptr<const Skill::SkillRecipe> r) { p->recipe = std::move(r); });
    // A passive skill may have no action; an empty id means there is none, and neither a load nor
    // a warning follows.
    if (!skill.actionHeaderId.empty())
      co_await LoadPassiveSkillActionHeaderAsync(actor, skill.actionHeaderId,
                                                 [p](ActionHeader* header) { p->actionHeader = header; });
  }

  if (character) {
    // The all-burst-charge header is named from the second skill; a character without one has none.
    if (actor.activeSkills.size() < 2) {
      engine::Debug::LogWarning("no second skill for the all-burst-charge header of actor " + std::to_string(actor.id));
    } else {
      co_await LoadSkillActionHeaderAsync(actor, 1, true, [a](ActionHeader* header) { a->allBurstChargeActionHeader = header; });
      if (a->allBurstChargeActionHeader) co_await LoadActionHeaderAppendMotion(actor, assets, a->allBurstChargeActionHeader);
      else engine::Debug::LogWarning("all-burst-charge header missing for actor " + std::to_string(actor.id));
    }
  }

  // Filed last, so a lookup does not find a set that is still being filled by this routine. Two
  // loads of the same actor that overlap both run to the end, and AddActorAssets keeps the set
  // that is filed first.
  if (BattleResources* self = Instance()) self->AddActorAssets(actor, assets);
}

}  // namespace Battle
