/*
 * Loads shared sprites, keeps them and picks the right one for a game value. Built-in sheets
 * arrive step by step from StartAsync, icon sets from asset bundles in a separate routine, and
 * single bundle sprites on request through LoadBundleSprite, which pairs each finished load with a
 * release. The three Update methods keep caches in line with the caller's current list: they put
 * an empty slot in first and let the load fill it later. The choosers turn enum values into sheet
 * indexes or icon names, and give null while the sheet or icon they need is not loaded.
 */
#include "ui/QoUICommonResources.h"

#include <exception>
#include <memory>

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "app/ServiceSlot.h"
#include "data/assetbundles/AssetBundleManager.h"
#include "ui/BundleSpriteSource.h"
#include "net/player/IPlayerAssets.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "ui/resources/ShopPictures.h"

namespace QoUI {
namespace {

// "D<width>": the number zero-padded to the width, the sign in front.
std::string Digits(int32_t value, size_t width) {
  // Widened before taking the absolute value, because the lowest int32_t has no positive
  // counterpart in 32 bits. With width 3, 7 becomes "007", -7 becomes "-007" and 1234 stays
  // "1234".
  std::string digits = std::to_string(std::llabs(static_cast<long long>(value)));
  if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
  return value < 0 ? "-" + digits : digits;
}

// The sprites keep the order LoadAll returns them in, and the choosers index by that order.
std::shared_ptr<std::vector<QoUICommonResources::Sprite>> LoadSheet(std::string_view path) {
  return std::make_shared<std::vector<QoUICommonResources::Sprite>>(engine::Resources::LoadAll<engine::Sprite>(path));
}

}  // namespace

const std::vector<std::pair<Battle::ActorParameterType, std::string>>& QoUICommonResources::ParameterIconNames() {
  using P = Battle::ActorParameterType;
  // The names are parts of asset paths, so their spelling has to match the assets. Two names serve
  // two parameters each, which leaves 17 distinct names for 19 entries. GetIcon takes the first
  // entry that matches its key.
  static const std::vector<std::pair<P, std::string>> names = {
      {P::Hp, "hp"},
      {P::Attack, "attack"},
      {P::Defense, "defense"},
      {P::CriticalPower, "critical_power"},
      {P::CriticalProbability, "critical_probability"},
      {P::ResistNone, "regist_none"},
      {P::ResistFire, "regist_fire"},
      {P::ResistIce, "regist_ice"},
      {P::ResistThunder, "regist_thunder"},
      {P::ResistGod, "regist_god"},
      {P::ResistDebuff, "debuff_resist_rate"},
      {P::ResistDebuffAndBadStatusAilments, "debuff_resist_rate"},
      {P::Hate, "hate"},
      {P::BurstGauge, "burst_charge"},
      {P::DebuffSuccessOdds, "debuff_success_rate"},
      {P::BadStatusAilmentsSuccessOdds, "status_ailment_success_rate"},
      {P::DebuffsAndBadStatusAilmentsSuccessOdds, "debuff_success_rate"},
      {P::HealRate, "heal"},
      {P::DamageTaken, "damage_taken"},
  };
  return names;
}

void QoUICommonResources::AddSprite(const std::string& name, std::map<std::string, Sprite>& map) {
  // Names shared by two parameters come through here twice; the second pass stops at this test. A
  // name whose sprite was not found is also present, so it is not looked up again.
  if (map.contains(name)) return;
  map.emplace(name, engine::Resources::Load<engine::Sprite>(std::string(PARAMETER_ICON_PATH) + name));
}

using BaseSystem::UI::BundleSpriteSource;

void QoUICommonResources::OnInitialize() {
  // Registers the holder under the interface, so the badges can ask for icons without knowing this
  // class.
  app::ServiceSlot<ui::IWeaponPassiveSkillIcons>::Set(this, this);
  QoUI::ShopPictures::Install();
}

void QoUICommonResources::OnFinalize() {
  // The slot is cleared only while it still points here; a holder that registered later keeps its
  // place.
  if (app::ServiceSlot<ui::IWeaponPassiveSkillIcons>::Get() == this) app::ServiceSlot<ui::IWeaponPassiveSkillIcons>::Clear();
}

// The routine is a static function that gets a Ref, so it reaches the holder through that handle
// and not through a raw this pointer.
engine::Routine QoUICommonResources::StartAsync() { return LoadSheets(engine::Ref<QoUICommonResources>(this)); }

// Fills the members one after another, so during start-up some sheets are ready while others are
// still empty. A new sheet belongs before the flag at the end, with a frame's wait of its own to
// spread the loading cost.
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
  // All parameter icons load within one step: an "_up" and a "_down" sprite for each distinct
  // name, 34 in total.
  for (const auto& [parameter, name] : ParameterIconNames()) {
    AddSprite(name + "_up", self->parameterIcons);
    AddSprite(name + "_down", self->parameterIcons);
  }
  co_await engine::WaitForNextFrame{};
  // Set last, so a true flag means that each step above has run. It says nothing about the bundle
  // icon sets, which LoadIconSets fills on its own schedule.
  self->_isLoadDone = true;
}

void QoUICommonResources::CompleteSpriteLoad(engine::Sprite* sprite, const std::function<void(engine::Sprite*)>& callback,
                                             const std::function<void()>& release) {
  // The release sits in a destructor so that it runs on a normal return and on an exception alike.
  // It must not throw itself: destructors are noexcept by default, and an exception leaving one
  // ends the program.
  struct ReleaseOnExit {
    const std::function<void()>& release;
    ~ReleaseOnExit() {
      if (release) release();
    }
  } guard{release};
  // Runs while the bundle reference is still held, so the callback can take its own hold on the
  // sprite before the release.
  if (callback) callback(sprite);
}

void QoUICommonResources::LoadBundleSprite(const std::string& bundleName, const std::string& assetName,
                                           SpriteCallback callback) {
  // The name and the callback are captured by value because the load may finish after this call
  // has returned. The inner release lambda may refer to the captured name, since
  // CompleteSpriteLoad uses it before it returns.
  BundleSpriteSource::Current().Load(bundleName, assetName, [bundleName, callback = std::move(callback)](engine::Sprite* sprite) {
    CompleteSpriteLoad(sprite, callback, [&bundleName] { BundleSpriteSource::Current().Release(bundleName); });
  });
}

void QoUICommonResources::LoadMonsterSprite(int32_t id, SpriteCallback callback) {
  // Id 7 asks for "ar_007".
  LoadBundleSprite("sprite/Monsters", "ar_" + Digits(id, 3), std::move(callback));
}

void QoUICommonResources::LoadMonsterButtonSprite(int32_t id, SpriteCallback callback) {
  // The button picture has its own prefix and lives in the mission bundle: id 7 asks for
  // "ar_button_normal_007".
  LoadBundleSprite("Mission", "ar_button_normal_" + Digits(id, 3), std::move(callback));
}

void QoUICommonResources::LoadPersonButtonSprite(int32_t id, SpriteCallback callback) {
  // The gender is read now, at the request, not when the sprite arrives.
  LoadPersonButtonSprite(id, IPlayerAssets::IsFemalePlayer(), std::move(callback));
}

void QoUICommonResources::LoadPersonButtonSprite(int32_t id, bool femalePlayer, SpriteCallback callback) {
  // Only id 1 depends on the gender: it gives "dic0000" for a female player and "dic0001"
  // otherwise. Other ids pass unchanged, so 12 gives "dic0012".
  if (id == 1) id = femalePlayer ? 0 : 1;
  LoadBundleSprite("Sprite/Person", "dic" + Digits(id, 4), std::move(callback));
}

void QoUICommonResources::LoadMissionImageSprite(const std::string& name, SpriteCallback callback) {
  // No load starts for an empty name, so there is no bundle reference to release and the callback
  // is called directly, before this method returns.
  if (name.empty()) {
    if (callback) callback(nullptr);
    return;
  }
  LoadBundleSprite("Mission", name, std::move(callback));
}

void QoUICommonResources::LoadDeckCharacters(int32_t id, SpriteCallback callback) {
  // Id 5 asks for "cc005".
  LoadBundleSprite("sprite/Characters", "cc" + Digits(id, 3), std::move(callback));
}

void QoUICommonResources::LoadGashaKindButton(int32_t eventId, int32_t groupId, SpriteCallback callback) {
  // Each button has a bundle of its own, named after the asset, and the numbers are not padded:
  // event 12 with group 3 gives "ga_btn_12_3" for the asset and for the last part of the bundle
  // path.
  const std::string asset = "ga_btn_" + std::to_string(eventId) + "_" + std::to_string(groupId);
  LoadBundleSprite("gasha/gashakindbutton/" + asset, asset, std::move(callback));
}

void QoUICommonResources::LoadGashaHotItemSprite(int32_t eventId, int32_t itemType, int32_t itemId, SpriteCallback callback) {
  // Event 12, type 4, item 1001 gives "ga_hot_12_4_1001", again both as asset and as the end of
  // the bundle path.
  const std::string asset =
      "ga_hot_" + std::to_string(eventId) + "_" + std::to_string(itemType) + "_" + std::to_string(itemId);
  LoadBundleSprite("gasha/gashahotitem/" + asset, asset, std::move(callback));
}

void QoUICommonResources::LoadExchangeShopTabButton(int32_t shopId, const std::string& flag, SpriteCallback callback) {
  // The flag stands before the id, and all shops share one bundle: shop 5 switched on gives
  // "ex_shop_btn_on_5".
  LoadBundleSprite("sprite/ui/exchangeshop", "ex_shop_btn_" + flag + "_" + std::to_string(shopId), std::move(callback));
}

void QoUICommonResources::UpdateGashaGroupSprite(const std::vector<LotteryEvent>* events, const std::function<void()>& callback) {
  if (!events) return;
  for (const LotteryEvent& event : *events) {
    // A key that is present counts as loaded or requested. When several events share a group, the
    // first one listed supplies the sprite. A failed load keeps its empty slot and is not
    // requested again while the group stays listed.
    if (GashaGroupButtonSprites.contains(event.group_id)) continue;
    // The slot has to exist before the request, because the completion fills an existing slot and
    // never adds one.
    GashaGroupButtonSprites.emplace(event.group_id, Sprite());
    const int32_t group = event.group_id;
    // Captures a Ref and a copy of the group id, not the event, since the caller's list may be
    // gone when the sprite arrives.
    LoadGashaKindButton(event.id, group, [self = engine::Ref<QoUICommonResources>(this), group](engine::Sprite* sprite) {
      if (!self || !sprite) return;
      // A group dropped while its sprite was on the way stays dropped.
      if (auto slot = self->GashaGroupButtonSprites.find(group); slot != self->GashaGroupButtonSprites.end())
        slot->second = sprite;
    });
  }
  // Pruning compares with the whole list, so an empty list clears the cache.
  std::erase_if(GashaGroupButtonSprites, [events](const auto& entry) {
    return std::none_of(events->begin(), events->end(), [&entry](const LotteryEvent& e) { return e.group_id == entry.first; });
  });
  if (callback) callback();
}

void QoUICommonResources::UpdateExchangeShopGroupSprite(const std::vector<int32_t>* shopIds) {
  if (!shopIds) return;
  for (int32_t id : *shopIds) {
    // Testing the "on" map is enough, because both maps get their keys together here and lose them
    // by the same rule below.
    if (ExchangeShopGroupButtonOnSprite.contains(id)) continue;
    ExchangeShopGroupButtonOnSprite.emplace(id, Sprite());
    ExchangeShopGroupButtonOffSprite.emplace(id, Sprite());
    // Two independent loads per shop; each completion carries its own flag and so finds its own
    // map. One may fail without affecting the other.
    for (bool on : {true, false}) {
      LoadExchangeShopTabButton(id, on ? "on" : "off",
                                [self = engine::Ref<QoUICommonResources>(this), id, on](engine::Sprite* sprite) {
                                  if (!self || !sprite) return;
                                  auto& map = on ? self->ExchangeShopGroupButtonOnSprite : self->ExchangeShopGroupButtonOffSprite;
                                  if (auto slot = map.find(id); slot != map.end()) slot->second = sprite;
                                });
    }
  }
  // One predicate serves both maps, which keeps their key sets equal.
  auto unlisted = [shopIds](const auto& entry) {
    return std::find(shopIds->begin(), shopIds->end(), entry.first) == shopIds->end();
  };
  std::erase_if(ExchangeShopGroupButtonOnSprite, unlisted);
  std::erase_if(ExchangeShopGroupButtonOffSprite, unlisted);
}

void QoUICommonResources::UpdateGashaHotItemSprite(const std::vector<LotteryEvent>* events, const std::function<void()>& callback) {
  if (!events) return;
  for (const LotteryEvent& event : *events) {
    // A known event keeps its slots as they are, even if its featured items have changed since; it
    // has to drop out of the list once to be built anew.
    if (GashaHotItemSprites.contains(event.id)) continue;
    // All slots are created up front, one per featured item, so a completion can write to its
    // index in any order.
    GashaHotItemSprites.emplace(event.id, std::vector<Sprite>(event.hotItem.size()));
    // Say event 7 is built as generation 1, dropped, then listed again as generation 2. A sprite
    // still on its way from the first round finds slots under key 7, but 1 differs from 2 and it
    // is discarded.
    const uint64_t generation = ++_nextGeneration;
    _hotItemGeneration[event.id] = generation;
    const int32_t key = event.id;
    for (size_t slot = 0; slot < event.hotItem.size(); ++slot) {
      const LotteryEvent::HotItem& item = event.hotItem[slot];
      // Each featured item's sprite goes to that item's own slot, whatever order the loads
      // complete in; a failed load leaves its slot empty.
      LoadGashaHotItemSprite(event.id, item.item_type, item.item_id,
                             [self = engine::Ref<QoUICommonResources>(this), key, slot, generation](engine::Sprite* sprite) {
                               if (!self || !sprite) return;
                               auto slots = self->GashaHotItemSprites.find(key);
                               if (slots == self->GashaHotItemSprites.end()) return;
                               auto current = self->_hotItemGeneration.find(key);
                               if (current == self->_hotItemGeneration.end() || current->second != generation) return;
                               // The index is checked against the slots that exist now before it
                               // is written.
                               if (slot < slots->second.size()) slots->second[slot] = sprite;
                             });
    }
  }
  std::erase_if(GashaHotItemSprites, [events](const auto& entry) {
    return std::none_of(events->begin(), events->end(), [&entry](const LotteryEvent& e) { return e.id == entry.first; });
  });
  // Has to follow the pruning above, because it keeps exactly the generations whose event still
  // has slots.
  std::erase_if(_hotItemGeneration, [this](const auto& entry) { return !GashaHotItemSprites.contains(entry.first); });
  if (callback) callback();
}

// --- bundle icon sets ---------------------------------------------------------------------------

engine::Routine QoUICommonResources::LoadAssetBundlesAssets() { return LoadIconSets(engine::Ref<QoUICommonResources>(this)); }

// Works through the bundles in turn, each waiting for the one before, and replaces a set only when
// its new sprites are complete. Until then readers see the former set.
engine::Routine QoUICommonResources::LoadIconSets(engine::Ref<QoUICommonResources> self) {
  using AssetBundles::AssetBundleManager;
  while (!AssetBundleManager::IsInitialized()) co_await engine::WaitForNextFrame{};
  for (const char* bundle : {CHARACTER_ICON_BUNDLE, BUDDY_ICON_BUNDLE, SOULBRAND_ICON_BUNDLE, ITEM_ICON_BUNDLE}) {
    auto op = AssetBundleManager::LoadAssetsAsync(bundle, engine::AssetTypeQuery::Of<engine::Sprite>());
    // Without an operation there is nothing to wait for; the next bundle is tried.
    if (!op) continue;
    // The lambda holds its own copy of the operation handle, which is polled across frames.
    co_await engine::WaitWhile{[op] { return op->KeepWaiting(); }};
    // The holder may have been destroyed during the wait, so the handle is tested before the
    // members are touched.
    if (!self) co_return;
    std::vector<Sprite> sprites;
    for (engine::Sprite* sprite : op->GetAssets<engine::Sprite>()) sprites.emplace_back(sprite);
    std::string error;
    // Success is judged by whether the manager holds the bundle under its formal name, not by the
    // number of sprites received.
    const bool loaded =
        AssetBundleManager::GetLoadedAssetBundle(AssetBundleManager::GetFormalAssetBundleName(bundle), error, false) != nullptr;
    // A bundle that did not load leaves its set as it was.
    if (!loaded) continue;
    // Sorting makes the index depend on the sprite's name and not on the order within the bundle;
    // sprites with equal names keep their relative order.
    std::stable_sort(sprites.begin(), sprites.end(),
                     [](const Sprite& a, const Sprite& b) { return a->Name() < b->Name(); });
    auto shared = std::make_shared<std::vector<Sprite>>(std::move(sprites));
    const std::string_view name = bundle;
    // Compares text, not pointers, because name is a string_view. The last branch takes whatever
    // is left, so a fifth bundle in the loop needs its own branch or it would replace iconItems.
    if (name == CHARACTER_ICON_BUNDLE) self->iconCharacters = shared;
    else if (name == BUDDY_ICON_BUNDLE) self->iconBuddies = shared;
    else if (name == SOULBRAND_ICON_BUNDLE) self->iconSoulbrands = shared;
    else self->iconItems = shared;
    // Reached only by a bundle that did load, after its sprites have been stored in the set.
    AssetBundleManager::UnloadAssetBundle(bundle, true);
  }
}

// --- icon choosers ------------------------------------------------------------------------------

engine::Sprite* QoUICommonResources::WarbinderAssetTypeIcon() const { return SpriteAt(assetTypeIcons, 0); }
engine::Sprite* QoUICommonResources::DividerAssetTypeIcon() const { return SpriteAt(assetTypeIcons, 1); }

engine::Sprite* QoUICommonResources::GetSoulbrandAssetTypeIcon(GameDefine::SoulbrandType type) const {
  using S = GameDefine::SoulbrandType;
  using A = AssetTypeIcon;
  // Stays empty for a type without a case, which leads to null below. The mapping is spelled out
  // by name, so it relies on no numeric relation between the two enums; Spear, for example,
  // becomes index 7 and Scythe index 6.
  std::optional<A> icon;
  switch (type) {
    case S::Short: icon = A::Short; break;
    case S::Long: icon = A::Long; break;
    case S::Buster: icon = A::Buster; break;
    case S::Hammer: icon = A::Hummer; break;
    case S::Spear: icon = A::Spear; break;
    case S::Scythe: icon = A::Scythe; break;
    case S::Scissors: icon = A::Scissors; break;
    case S::Drill: icon = A::drill; break;
    case S::Sniper: icon = A::Sniper; break;
    case S::Assault: icon = A::Assault; break;
    case S::Blast: icon = A::Blast; break;
    case S::Shotgun: icon = A::Shotgun; break;
    case S::Bow: icon = A::Bow; break;
    case S::Cannon: icon = A::Cannon; break;
    default: break;
  }
  return icon ? SpriteAt(assetTypeIcons, static_cast<int>(*icon)) : nullptr;
}

engine::Sprite* QoUICommonResources::GetWeaponPassiveSkillIcon(Battle::ResonanceEffectCondition condition) const {
  using C = Battle::ResonanceEffectCondition;
  const int value = static_cast<int>(condition);
  // Conditions with a fixed picture are settled first, from the attack and element sheets. The
  // others fall through to the range tests, which work on the numeric value.
  switch (condition) {
    case C::SlashType: return SpriteAt(attackTypeIcons, 1);
    case C::PenetrationType: return SpriteAt(attackTypeIcons, 2);
    case C::CrushType: return SpriteAt(attackTypeIcons, 3);
    case C::FireElement: return SpriteAt(elementIcons, 1);
    case C::IceElement: return SpriteAt(elementIcons, 2);
    case C::ThunderElement: return SpriteAt(elementIcons, 3);
    case C::GodElement: return SpriteAt(elementIcons, 4);
    case C::NoneElement: return SpriteAt(elementIcons, 0);
    // Answered here with no icon, so it cannot reach the crush mark at the end.
    case C::GenderUnknown: return nullptr;
    default: break;
  }
  // The distance from Player is the sheet index: Player gives 0 and the next value 1. The
  // conditions in this range therefore have to keep the order of WeaponPassiveSkillIcon.
  if (value >= static_cast<int>(C::Player) && value <= static_cast<int>(C::Female))
    return SpriteAt(WeaponPassiveSkillIcons, value - static_cast<int>(C::Player));
  // Shifts the condition into the weapon codes that start at 101: WeaponShort gives 101, the value
  // after it 102. A code without a case in GetSoulbrandAssetTypeIcon ends as null.
  if (value >= static_cast<int>(C::WeaponShort) && value <= static_cast<int>(C::WeaponDrill))
    return GetSoulbrandAssetTypeIcon(static_cast<GameDefine::SoulbrandType>(101 + value - static_cast<int>(C::WeaponShort)));
  // The same shift for the codes from 201 on, so WeaponSniper gives 201 and the next value 202.
  if (value >= static_cast<int>(C::WeaponSniper) && value <= static_cast<int>(C::WeaponCannon))
    return GetSoulbrandAssetTypeIcon(static_cast<GameDefine::SoulbrandType>(201 + value - static_cast<int>(C::WeaponSniper)));
  // None and any unknown condition show the crush mark.
  return SpriteAt(attackTypeIcons, 3);
}

engine::Sprite* QoUICommonResources::GetWeaponPassiveSkillEffectTargetIcon(Battle::ResonanceEffectTargetParameter target,
                                                                          WeaponPassiveSkillEffectVectorType vector) const {
  using T = Battle::ResonanceEffectTargetParameter;
  using P = Battle::ActorParameterType;
  std::optional<P> type;
  const int value = static_cast<int>(target);
  // Several targets may share one parameter: DamageAttack and Attack both show the attack icon,
  // DamageDefense and Defense the defense icon.
  switch (target) {
    case T::DamageAttack:
    case T::Attack: type = P::Attack; break;
    case T::DamageDefense:
    case T::Defense: type = P::Defense; break;
    case T::HP: type = P::Hp; break;
    case T::CriticalProbability: type = P::CriticalProbability; break;
    case T::CriticalPower: type = P::CriticalPower; break;
    case T::ResistFire: type = P::ResistFire; break;
    case T::ResistIce: type = P::ResistIce; break;
    case T::ResistThunder: type = P::ResistThunder; break;
    case T::ResistGod: type = P::ResistGod; break;
    case T::ResistNone: type = P::ResistNone; break;
    case T::HealUpRate: type = P::HealRate; break;
    default:
      // A whole range of resistances shares one picture, the "debuff_resist_rate" icon. A target
      // added between the two ends gets it as well.
      if (value >= static_cast<int>(T::ResistPoision) && value <= static_cast<int>(T::ResistDebuffAll))
        type = P::ResistDebuffAndBadStatusAilments;
      break;
  }
  // HP with UP ends at the icon "hp_up"; a target without a parameter gives null whatever the
  // vector.
  return type ? GetBuffDebuffIcon(*type, vector) : nullptr;
}

engine::Sprite* QoUICommonResources::GetBuffDebuffIcon(Battle::ActorParameterType type, WeaponPassiveSkillEffectVectorType vector) {
  // Only the two directions have icons, so None, Any and unknown numbers give null.
  switch (vector) {
    case WeaponPassiveSkillEffectVectorType::UP: return GetBuffIcon(type);
    case WeaponPassiveSkillEffectVectorType::Down: return GetDebBuffIcon(type);
    default: return nullptr;
  }
}

engine::Sprite* QoUICommonResources::GetBuffIcon(Battle::ActorParameterType type) {
  // Static, so it goes through the single holder and gives null when none exists. Attack leads to
  // the key "attack_up".
  QoUICommonResources* self = IsExist() ? instance() : nullptr;
  return self ? GetIcon(type, ParameterIconNames(), self->parameterIcons, "_up") : nullptr;
}

engine::Sprite* QoUICommonResources::GetDebBuffIcon(Battle::ActorParameterType type) {
  // The same lookup in the same map with the other suffix, such as "attack_down".
  QoUICommonResources* self = IsExist() ? instance() : nullptr;
  return self ? GetIcon(type, ParameterIconNames(), self->parameterIcons, "_down") : nullptr;
}

engine::Sprite* QoUICommonResources::GetWeaponPassiveSkillIcon(int32_t condition) {
  // The cast picks the enum overload, where a number outside the known conditions ends at the
  // crush mark and not at null.
  return GetWeaponPassiveSkillIcon(static_cast<Battle::ResonanceEffectCondition>(condition));
}

engine::Sprite* QoUICommonResources::GetWeaponPassiveSkillEffectTargetIcon(int32_t target, int32_t vector) {
  // Plain numbers are accepted: vector 1 means UP and 2 means Down, while an unknown target or
  // vector gives null.
  return GetWeaponPassiveSkillEffectTargetIcon(static_cast<Battle::ResonanceEffectTargetParameter>(target),
                                               static_cast<WeaponPassiveSkillEffectVectorType>(vector));
}

engine::Sprite* QoUICommonResources::EffectAmountIcon(int32_t amountType) {
  // Checks both ends of the range, whereas SpriteAt tests only for an empty sheet. Before the
  // sheet is loaded its length is 0, so any amount type gives null.
  if (amountType < 0 || amountType >= EffectAmountIcons.Length()) return nullptr;
  return EffectAmountIcons[amountType].Get();
}

ENGINE_REGISTER_TYPE(QoUICommonResources);

}  // namespace QoUI
