#include "ui/QoUICommonResources.h"

#include <exception>
#include <memory>

#include "data/assetbundles/AssetBundleManager.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"

namespace BaseSystem::UI {
namespace {

std::shared_ptr<std::vector<QoUICommonResources::Sprite>> LoadSheet(std::string_view path) {
  return std::make_shared<std::vector<QoUICommonResources::Sprite>>(engine::Resources::LoadAll<engine::Sprite>(path));
}

}  // namespace

const std::vector<std::pair<std::string, std::string>>& QoUICommonResources::ParameterSpriteNames() {
  static const std::vector<std::pair<std::string, std::string>> names = {
      {"Attack", "attack"},
      {"BurstGauge", "burst_charge"},
      {"CriticalPower", "critical_power"},
      {"CriticalProbability", "critical_probability"},
      {"DebuffSuccessOdds", "debuff_success_rate"},
      {"BadStatusAilmentsSuccessOdds", "status_ailment_success_rate"},
      {"DebuffsAndBadStatusAilmentsSuccessOdds", "debuff_success_rate"},
      {"Defense", "defense"},
      {"Hate", "hate"},
      {"ResistFire", "regist_fire"},
      {"ResistGod", "regist_god"},
      {"ResistNone", "regist_none"},
      {"ResistIce", "regist_ice"},
      {"ResistThunder", "regist_thunder"},
      {"ResistDebuff", "debuff_resist_rate"},
      {"ResistDebuffAndBadStatusAilments", "debuff_resist_rate"},
      {"HealRate", "heal"},
      {"DamageTaken", "damage_taken"},
      {"Hp", "hp"},
  };
  return names;
}

void QoUICommonResources::AddSprite(const std::string& name, std::map<std::string, Sprite>& map) {
  if (map.contains(name)) return;
  map.emplace(name, engine::Resources::Load<engine::Sprite>(std::string(PARAMETER_ICON_PATH) + name));
}

engine::Routine QoUICommonResources::StartAsync() { return LoadSheets(engine::Ref<QoUICommonResources>(this)); }

engine::Routine QoUICommonResources::LoadSheets(engine::Ref<QoUICommonResources> self) {
  // One step per frame.
  self->qoIconBases = LoadSheet("Sprite/QoIconBases");
  co_await engine::WaitForNextFrame{};
  self->qoIconItemBase = LoadSheet("Sprite/QoItemBase");
  self->qoIconFrames = LoadSheet("Sprite/QoIconFrames");
  co_await engine::WaitForNextFrame{};
  self->rarityTags = LoadSheet("Sprite/QoIconRarities");
  co_await engine::WaitForNextFrame{};
  self->attackTypeIcons = LoadSheet("Sprite/AttackTypes");
  co_await engine::WaitForNextFrame{};
  self->skillTypeIcons = LoadSheet("Sprite/IconAbility");
  co_await engine::WaitForNextFrame{};
  self->assetTypeIcons = LoadSheet("Sprite/AssetTypeIcons");
  co_await engine::WaitForNextFrame{};
  self->motifIcons = LoadSheet("Sprite/MotifIcons");
  co_await engine::WaitForNextFrame{};
  self->relationshipIcons = LoadSheet("Sprite/Relationships");
  co_await engine::WaitForNextFrame{};
  self->iconRemoveEquipment = engine::Resources::Load<engine::Sprite>("Sprite/IconRemove");
  co_await engine::WaitForNextFrame{};
  self->iconBlank = engine::Resources::Load<engine::Sprite>("Sprite/Blank_smallbutton");
  co_await engine::WaitForNextFrame{};
  self->characterCardFrames = LoadSheet("Sprite/CardFrames");
  co_await engine::WaitForNextFrame{};
  self->characterCardBases = LoadSheet("Sprite/CardBases");
  co_await engine::WaitForNextFrame{};
  self->elementIcons = LoadSheet("Sprite/Elements");
  co_await engine::WaitForNextFrame{};
  self->genderIcons = LoadSheet("Sprite/GenderIcons");
  co_await engine::WaitForNextFrame{};
  self->costIcons = LoadSheet("Sprite/CommonCosts");
  co_await engine::WaitForNextFrame{};
  self->playerFaces = LoadSheet("Sprite/PlayerFaces");
  co_await engine::WaitForNextFrame{};
  self->EffectAmountIcons = LoadSheet("Sprite/EffectAmountIcon");
  co_await engine::WaitForNextFrame{};
  self->EffectTargetIcons = LoadSheet("Sprite/EffectTargetIcon");
  co_await engine::WaitForNextFrame{};
  self->WeaponPassiveSkillIcons = LoadSheet("Sprite/WeaponPassiveSkillEffectCondition");
  co_await engine::WaitForNextFrame{};
  self->profileImages = LoadSheet("Sprite/ProfileImages");
  co_await engine::WaitForNextFrame{};
  self->GashaRarityTags = LoadSheet("Sprite/GashaRarityTags");
  co_await engine::WaitForNextFrame{};
  for (const auto& [parameter, name] : ParameterSpriteNames()) {
    AddSprite(name + "_up", self->parameterIcons);
    AddSprite(name + "_down", self->parameterIcons);
  }
  co_await engine::WaitForNextFrame{};
  self->_isLoadDone = true;
}

void QoUICommonResources::CompleteSpriteLoad(engine::Sprite* sprite, const std::function<void(engine::Sprite*)>& callback,
                                             const std::function<void()>& release) {
  struct ReleaseOnExit {
    const std::function<void()>& release;
    ~ReleaseOnExit() {
      if (release) release();
    }
  } guard{release};
  if (callback) callback(sprite);
}

void QoUICommonResources::LoadBundleSprite(const std::string& bundleName, const std::string& assetName,
                                           std::function<void(engine::Sprite*)> callback) {
  AssetBundles::AssetBundleManager::LoadAssetAsync<engine::Sprite>(
      bundleName, assetName, [bundleName, callback = std::move(callback)](engine::Sprite* sprite) {
        CompleteSpriteLoad(sprite, callback,
                           [&bundleName] { AssetBundles::AssetBundleManager::UnloadAssetBundle(bundleName, true); });
      });
}

ENGINE_REGISTER_TYPE(QoUICommonResources);

}  // namespace BaseSystem::UI
