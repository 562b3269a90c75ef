#include "ui/QoUICommonResources.h"

#include <exception>
#include <memory>

#include <algorithm>
#include <cstdlib>

#include "ui/BundleSpriteSource.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"

namespace BaseSystem::UI {
namespace {

// "D<width>": the number zero-padded to the width, the sign in front.
std::string Digits(int32_t value, size_t width) {
  std::string digits = std::to_string(std::llabs(static_cast<long long>(value)));
  if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
  return value < 0 ? "-" + digits : digits;
}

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
                                           SpriteCallback callback) {
  BundleSpriteSource::Current().Load(bundleName, assetName, [bundleName, callback = std::move(callback)](engine::Sprite* sprite) {
    CompleteSpriteLoad(sprite, callback, [&bundleName] { BundleSpriteSource::Current().Release(bundleName); });
  });
}

void QoUICommonResources::LoadMonsterSprite(int32_t id, SpriteCallback callback) {
  LoadBundleSprite("sprite/Monsters", "ar_" + Digits(id, 3), std::move(callback));
}

void QoUICommonResources::LoadMonsterButtonSprite(int32_t id, SpriteCallback callback) {
  LoadBundleSprite("Mission", "ar_button_normal_" + Digits(id, 3), std::move(callback));
}

void QoUICommonResources::LoadPersonButtonSprite(int32_t id, bool femalePlayer, SpriteCallback callback) {
  if (id == 1) id = femalePlayer ? 0 : 1;
  LoadBundleSprite("Sprite/Person", "dic" + Digits(id, 4), std::move(callback));
}

void QoUICommonResources::LoadMissionImageSprite(const std::string& name, SpriteCallback callback) {
  if (name.empty()) {
    if (callback) callback(nullptr);
    return;
  }
  LoadBundleSprite("Mission", name, std::move(callback));
}

void QoUICommonResources::LoadDeckCharacters(int32_t id, SpriteCallback callback) {
  LoadBundleSprite("sprite/Characters", "cc" + Digits(id, 3), std::move(callback));
}

void QoUICommonResources::LoadGashaKindButton(int32_t eventId, int32_t groupId, SpriteCallback callback) {
  const std::string asset = "ga_btn_" + std::to_string(eventId) + "_" + std::to_string(groupId);
  LoadBundleSprite("gasha/gashakindbutton/" + asset, asset, std::move(callback));
}

void QoUICommonResources::LoadGashaHotItemSprite(int32_t eventId, int32_t itemType, int32_t itemId, SpriteCallback callback) {
  const std::string asset =
      "ga_hot_" + std::to_string(eventId) + "_" + std::to_string(itemType) + "_" + std::to_string(itemId);
  LoadBundleSprite("gasha/gashahotitem/" + asset, asset, std::move(callback));
}

void QoUICommonResources::LoadExchangeShopTabButton(int32_t shopId, const std::string& flag, SpriteCallback callback) {
  LoadBundleSprite("sprite/ui/exchangeshop", "ex_shop_btn_" + flag + "_" + std::to_string(shopId), std::move(callback));
}

void QoUICommonResources::UpdateGashaGroupSprite(const std::vector<LotteryEvent>* events, const std::function<void()>& callback) {
  if (!events) return;
  for (const LotteryEvent& event : *events) {
    if (GashaGroupButtonSprites.contains(event.group_id)) continue;
    GashaGroupButtonSprites.emplace(event.group_id, Sprite());
    const int32_t group = event.group_id;
    LoadGashaKindButton(event.id, group, [self = engine::Ref<QoUICommonResources>(this), group](engine::Sprite* sprite) {
      if (!self || !sprite) return;
      // A group dropped while its sprite was on the way stays dropped.
      if (auto slot = self->GashaGroupButtonSprites.find(group); slot != self->GashaGroupButtonSprites.end())
        slot->second = sprite;
    });
  }
  std::erase_if(GashaGroupButtonSprites, [events](const auto& entry) {
    return std::none_of(events->begin(), events->end(), [&entry](const LotteryEvent& e) { return e.group_id == entry.first; });
  });
  if (callback) callback();
}

void QoUICommonResources::UpdateExchangeShopGroupSprite(const std::vector<int32_t>* shopIds) {
  if (!shopIds) return;
  for (int32_t id : *shopIds) {
    if (ExchangeShopGroupButtonOnSprite.contains(id)) continue;
    ExchangeShopGroupButtonOnSprite.emplace(id, Sprite());
    ExchangeShopGroupButtonOffSprite.emplace(id, Sprite());
    for (bool on : {true, false}) {
      LoadExchangeShopTabButton(id, on ? "on" : "off",
                                [self = engine::Ref<QoUICommonResources>(this), id, on](engine::Sprite* sprite) {
                                  if (!self || !sprite) return;
                                  auto& map = on ? self->ExchangeShopGroupButtonOnSprite : self->ExchangeShopGroupButtonOffSprite;
                                  if (auto slot = map.find(id); slot != map.end()) slot->second = sprite;
                                });
    }
  }
  auto unlisted = [shopIds](const auto& entry) {
    return std::find(shopIds->begin(), shopIds->end(), entry.first) == shopIds->end();
  };
  std::erase_if(ExchangeShopGroupButtonOnSprite, unlisted);
  std::erase_if(ExchangeShopGroupButtonOffSprite, unlisted);
}

void QoUICommonResources::UpdateGashaHotItemSprite(const std::vector<LotteryEvent>* events, const std::function<void()>& callback) {
  if (!events) return;
  for (const LotteryEvent& event : *events) {
    if (GashaHotItemSprites.contains(event.id)) continue;
    GashaHotItemSprites.emplace(event.id, std::vector<Sprite>(event.hotItem.size()));
    _hotItemArrivals[event.id] = 0;
    const int32_t key = event.id;
    for (const LotteryEvent::HotItem& item : event.hotItem) {
      LoadGashaHotItemSprite(event.id, item.item_type, item.item_id,
                             [self = engine::Ref<QoUICommonResources>(this), key](engine::Sprite* sprite) {
                               if (!self) return;
                               auto slots = self->GashaHotItemSprites.find(key);
                               if (slots == self->GashaHotItemSprites.end()) return;
                               // Slots fill in order of arrival; a failed load leaves its slot empty.
                               size_t& next = self->_hotItemArrivals[key];
                               if (next < slots->second.size()) slots->second[next] = sprite;
                               ++next;
                             });
    }
  }
  std::erase_if(GashaHotItemSprites, [events](const auto& entry) {
    return std::none_of(events->begin(), events->end(), [&entry](const LotteryEvent& e) { return e.id == entry.first; });
  });
  std::erase_if(_hotItemArrivals, [this](const auto& entry) { return !GashaHotItemSprites.contains(entry.first); });
  if (callback) callback();
}

ENGINE_REGISTER_TYPE(QoUICommonResources);

}  // namespace BaseSystem::UI
