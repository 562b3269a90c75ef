#include "battle/resources/BattleResources.h"

#include <algorithm>
#include <set>

#include "app/sound/AudioManager.h"
#include "battle/actors/ActorExtension.h"
#include "battle/flow/ActorData.h"
#include "battle/flow/BuddyData.h"
#include "battle/presentation/IEffectManager.h"
#include "battle/presentation/PerformanceSettings.h"
#include "battle/presentation/PersonVoiceSettings.h"
#include "battle/resources/ActorAssets.h"
#include "battle/resources/BattleAssetBundleSettings.h"
#include "battle/resources/BattleAssets.h"
#include "battle/resources/MapAssets.h"
#include "battle/resources/MapRecipe.h"
#include "battle/resources/SkillAssets.h"
#include "battle/skill/SkillRecipe.h"
#include "engine/Resources.h"
#include "engine/TextAsset.h"

namespace Battle {

ENGINE_REGISTER_TYPE(BattleResources);

using Label = BattleResources::Label;
using ::AssetBundles::AssetBundleManager;

const Label BattleResources::MapRecipe{"map/recipe", "{0}"};
const Label BattleResources::CharacterModelRecipe{"character/recipe/{0}", "{0}"};
const Label BattleResources::EnemyModelRecipe{"enemy/recipe/{0}", "{0}"};
const Label BattleResources::FemaleMotion{"character/f_motion", "F_{0}"};
const Label BattleResources::WeaponMotion{"character/motion", "{0}"};
const Label BattleResources::WeaponSettings{"character/common/weaponsettings", "{0}"};
const Label BattleResources::WeaponModelRecipe{"weapon/recipe", "{0}"};
const Label BattleResources::WeaponMesh{"weapon/model/{0}/{1}",
                                        "assets/AssetBundles/weapon/model/{0}/{1}/{2:0000}/{0}.fbx"};
const Label BattleResources::WeaponTexture{"weapon/model/{0}/{1}",
                                           "assets/AssetBundles/weapon/model/{0}/{1}/{2:0000}/Texture/Color{3}/{0}.tga"};
const Label BattleResources::WeaponNormalAttackEffect{"actionheader/character", "{0}_Normal_{1}"};
const Label BattleResources::WeaponContinueHeaderFirst{"actionheader/character", "Common_Continue_First_{0}"};
const Label BattleResources::PlayerSkillActionHeader{"actionheader/character", "{2}"};
const Label BattleResources::PlayerWinActionHeader{"actionheader/character", "win_{0}_{1}_{2}"};
const Label BattleResources::NonPlayerSkillActionHeader{"actionheader/npc", "{1}"};
const Label BattleResources::NonPlayerWinActionHeader{"actionheader/npc", "{0}_win"};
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

const std::vector<Label>& BattleResources::AssetBundleLabelsInfo_ForReferenceCountUpDown_DuringBattle() {
  static const std::vector<Label> list{AssetBundleEffect};
  return list;
}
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

const std::vector<std::pair<SoulbrandPart, std::string>>& BattleResources::SoulbrandPartName() {
  static const std::vector<std::pair<SoulbrandPart, std::string>> table{
      {SoulbrandPart::ShortRange, "Blade"}, {SoulbrandPart::LongRange, "Nozzle"}, {SoulbrandPart::Shield, "Shield"}};
  return table;
}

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

void BattleResources::Awake() { Create(false, cachedSceneObject()); }

void BattleResources::Start() {
  skillIcons = foundation::SafeArray<SpriteRef>(engine::Resources::LoadAll<engine::Sprite>(kSkillIconsPath));
  statusIcons.clear();
  for (const auto& [ailment, name] : StatusIconNames()) AddSprite(name, statusIcons);
  parameterIcons.clear();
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
  map.emplace(name, spriteAtlas ? spriteAtlas->GetSprite(name) : nullptr);
}

engine::Sprite* BattleResources::GetStatusIcon(StatusAilments ailment) {
  BattleResources* self = Instance();
  return self ? GetIcon(ailment, StatusIconNames(), self->statusIcons, "") : nullptr;
}

engine::Sprite* BattleResources::GetSkillCategoryIcon(SkillCategory category) {
  BattleResources* self = Instance();
  if (!self || self->skillIcons.Length() == 0) return nullptr;
  return self->skillIcons[static_cast<int>(category)].Get();
}

BattleAssets* BattleResources::GetBattleAssets() {
  BattleResources* self = Instance();
  return self ? self->battleAssets_.get() : nullptr;
}
void BattleResources::SetBattleAssets(std::shared_ptr<BattleAssets> assets) {
  if (BattleResources* self = Instance()) self->battleAssets_ = std::move(assets);
}
MapAssets* BattleResources::GetMapAssets(const std::string& mapId) {
  BattleResources* self = Instance();
  if (!self) return nullptr;
  auto it = self->mapAssets_.find(mapId);
  return it == self->mapAssets_.end() ? nullptr : it->second.get();
}
ActorAssets* BattleResources::GetActorAssets(const ActorData& actor) {
  BattleResources* self = Instance();
  if (!self) return nullptr;
  // Enemies share the cache by member id, whatever their 64-bit id.
  auto& cache = ActorExtension::IsCharacter(actor.type) ? self->characterAssets_ : self->enemyAssets_;
  const int64_t key = ActorExtension::IsCharacter(actor.type) ? actor.id : static_cast<int64_t>(actor.memberId);
  auto it = cache.find(key);
  return it == cache.end() ? nullptr : it->second.get();
}
SkillAssets* BattleResources::GetBuddyAssets(const BuddyData& buddy) {
  BattleResources* self = Instance();
  if (!self) return nullptr;
  auto it = self->buddyAssets_.find({buddy.id, buddy.linkSupport.level});
  return it == self->buddyAssets_.end() ? nullptr : it->second.get();
}

std::shared_ptr<MapAssets> BattleResources::GetMapAssetsShared(const std::string& mapId) {
  BattleResources* self = Instance();
  if (!self) return nullptr;
  auto it = self->mapAssets_.find(mapId);
  return it == self->mapAssets_.end() ? nullptr : it->second;
}
bool BattleResources::AddMapAssets(const std::string& mapId, std::shared_ptr<MapAssets> assets) {
  return mapAssets_.try_emplace(mapId, std::move(assets)).second;
}
bool BattleResources::AddActorAssets(const ActorData& actor, std::unique_ptr<ActorAssets> assets) {
  if (ActorExtension::IsCharacter(actor.type)) return characterAssets_.try_emplace(actor.id, std::move(assets)).second;
  return enemyAssets_.try_emplace(static_cast<int64_t>(actor.memberId), std::move(assets)).second;
}
void BattleResources::SetBuddyAssets(const BuddyData& buddy, std::unique_ptr<SkillAssets> assets) {
  buddyAssets_[{buddy.id, buddy.linkSupport.level}] = std::move(assets);
}

std::vector<std::string> BattleResources::StageBundleNames(const std::vector<Label>& labels) {
  std::vector<std::string> names;
  for (const Label& label : labels)
    if (auto name = label.GetAssetBundleName()) names.push_back(*name);
  return names;
}

void BattleResources::ReferenceCountUpCommonAssetBundles_Inside(const std::vector<std::string>& assetBundleNames) {
  for (const std::string& name : assetBundleNames) AssetBundleManager::LoadAssetBundle(name);
}

engine::Routine BattleResources::ReferenceCountDownCommonAssetBundles_Inside(std::vector<std::string> assetBundleNames,
                                                                             std::function<void()> callback) {
  for (const std::string& name : assetBundleNames) {
    const std::string formal = AssetBundleManager::GetFormalAssetBundleName(name);
    // The manager counts down only a loaded bundle: wait while it is still on its way.
    while (true) {
      std::string error;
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

bool BattleResources::IsSafeResourceName(const std::string& name) {
  if (name.empty()) return false;
  size_t start = 0;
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
  if (!self || self->battleAssets_) co_return;
  auto assets = std::make_shared<BattleAssets>();
  assets->linkAidRecipe = self->linkAidRecipe;
  BattleAssets* filling = assets.get();
  co_await LoadAssetAsync<Presentation::PerformanceSettings>(
      PerformanceSettingsInfo, [filling](Presentation::PerformanceSettings* settings) {
        filling->performanceSettings = settings;
      });
  if (!filling->performanceSettings) engine::Debug::LogWarning("battle performance settings missing");
  SetBattleAssets(std::move(assets));
}

engine::Routine BattleResources::LoadBattleCommonAssetsAsync() {
  BattleResources* self = Instance();
  if (!self) co_return;
  co_await self->StartRoutine(self->LoadBattleCommonAssetsAsyncInside());
}

engine::Routine BattleResources::LoadBattleCommonAssetsAsyncInside() {
  // Held from the first template to the last, across both table loads.
  AssetBundleManager::LoadAssetBundle(buffEffectAssetBundleName);
  co_await LoadSkillEffectAsync(BuffEffectAssetBundleNames(), 1);
  co_await LoadSkillEffectAsync(DebuffEffectAssetBundleNames(), 2);
  co_await LoadEffectInPerformanceSettings();
  co_await LoadBattleAssetBundleSettings();
  AssetBundleManager::UnloadAssetBundle(buffEffectAssetBundleName, true);
}

engine::Routine BattleResources::LoadSkillEffectAsync(EffectNameTable buffAssetNameDic, int32_t effectType) {
  while (!app::GameApp::isReady()) co_await engine::WaitForNextFrame{};
  const std::string bundle = buffEffectAssetBundleName;
  AssetBundleManager::LoadAssetBundle(bundle);
  for (const auto& [kind, templateName] : buffAssetNameDic) {
    auto op = AssetBundleManager::LoadAssetAsync(bundle, templateName, engine::AssetTypeQuery::Any());
    engine::Ref<engine::Object> asset;
    if (op) {
      co_await engine::WaitUntil{[op] { return op->IsDone(); }};
      asset = op->GetAsset();
      AssetBundleManager::UnloadAssetBundle(bundle, true);
    }
    if (!asset) {
      // The rows after a missing template stay without an effect.
      engine::Debug::LogWarning("effect template missing: " + templateName);
      AssetBundleManager::UnloadAssetBundle(bundle, true);
      co_return;
    }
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
    if (settings) {
      for (const auto& effect : (*settings).*list) {
        auto* effects = Presentation::IEffectManager::Instance();
        if (effects && effect) effects->AddPoolEffect(effect.Get());
      }
    }
    co_await engine::WaitForNextFrame{};
  }
}

engine::Routine BattleResources::LoadBattleAssetBundleSettings() {
  if (BattleAssetBundleSettings::Instance()) co_return;
  BattleResources* self = Instance();
  if (!self) co_return;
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
  if (!filling->recipe) engine::Debug::LogWarning("map recipe missing: " + mapId);
  if (BattleResources* self = Instance()) self->AddMapAssets(mapId, std::move(assets));
}

void BattleResources::UnloadAll() {
  if (BattleResources* self = Instance()) self->Dispose();
}

void BattleResources::Dispose() {
  UnloadResourcesAsset(spriteAtlas);
  linkAidRecipe.reset();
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
  BaseSystem::Audio::AudioClipManager* clipStore =
      AudioManager::IsExist() ? AudioManager::Instance()->audioClipManager() : nullptr;
  if (clipStore)
    for (const std::string& group : groups) clipStore->UnloadClips(group);
}

void BattleResources::OnDestroy() {
  Dispose();
  if (Instance() == this) Release();
}

}  // namespace Battle
