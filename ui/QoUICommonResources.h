#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/GameDefine.h"
#include "data/battle/ActorParameterType.h"
#include "data/battle/ResonanceEffectData.h"
#include "engine/Routine.h"
#include "engine/ui/Sprite.h"
#include "foundation/behaviours/ComponentSingleton.h"
#include "foundation/collections/SafeArray.h"
#include "ui/IWeaponPassiveSkillIcons.h"
#include "ui/SafeArrayBegin1.h"

namespace QoUI {

// The process-wide holder of the sprites many screens share. The built-in sheets load once
// when the holder starts, one sheet per frame, then isLoadDone; the bundle icon sets load when
// start-up runs LoadAssetBundlesAssets. Also the bundle sprite loaders and the lottery and
// exchange-shop sprite caches.
class QoUICommonResources : public foundation::ComponentSingleton<QoUICommonResources>,
                            public ui::IWeaponPassiveSkillIcons {
 public:
  using Sprite = engine::Ref<engine::Sprite>;
  using Sheet = foundation::SafeArray<Sprite>;
  using Sheet1 = BaseSystem::UI::SafeArrayBegin1<Sprite>;

  // The resources once they exist; null before.
  static QoUICommonResources* IfExists() { return IsExist() ? instance() : nullptr; }
  // A sheet's sprite; none while the sheet is empty (not loaded yet) rather than failing.
  template <class AnySheet>
  static engine::Sprite* SpriteAt(const AnySheet& sheet, int index) {
    return sheet.Length() == 0 ? nullptr : sheet[index].Get();
  }

  // Index into assetTypeIcons.
  enum class AssetTypeIcon : int32_t {
    Warbinder = 0, Divider = 1, Short = 2, Long = 3, Buster = 4, Hummer = 5, Scythe = 6, Spear = 7,
    Shotgun = 8, Sniper = 9, Assault = 10, Blast = 11, Scissors = 12, Bow = 13, drill = 14, Cannon = 15,
  };
  // Index into WeaponPassiveSkillIcons.
  enum class WeaponPassiveSkillIcon : int32_t {
    Player = 0, NotPlyer = 1, DeckLeft = 2, DeckCenter = 3, DeckRight = 4, Male = 5, Female = 6,
  };
  enum class WeaponPassiveSkillEffectVectorType : int32_t { None = 0, UP = 1, Down = 2, Any = 3 };

  // Actor parameter to the base name of its buff and debuff icons, in table order.
  static const std::vector<std::pair<Battle::ActorParameterType, std::string>>& ParameterIconNames();
  static constexpr const char* PARAMETER_ICON_PATH = "sprite/BuffDebuffIcon/";

  // The four bundles of icon sets, in loading order.
  static constexpr const char* CHARACTER_ICON_BUNDLE = "sprite/icons/characters";
  static constexpr const char* BUDDY_ICON_BUNDLE = "sprite/icons/buddies";
  static constexpr const char* SOULBRAND_ICON_BUNDLE = "sprite/icons/soulbrands";
  static constexpr const char* ITEM_ICON_BUNDLE = "sprite/icons/items";

  bool isLoadDone() const { return _isLoadDone; }

  // --- built-in sheets -------------------------------------------------------------------------
  Sheet qoIconBases, qoIconItemBase, qoIconFrames;
  Sheet1 rarityTags;
  Sheet attackTypeIcons, skillTypeIcons, assetTypeIcons;
  Sheet1 motifIcons;
  Sheet relationshipIcons;
  Sprite iconRemoveEquipment, iconBlank;
  Sheet characterCardFrames, characterCardBases, elementIcons, genderIcons, costIcons, playerFaces;
  Sheet EffectAmountIcons, EffectTargetIcons, WeaponPassiveSkillIcons;
  Sheet1 profileImages, GashaRarityTags;
  // Sprite name ("<base>_up", "<base>_down") to sprite; a sprite that is missing is kept as none.
  std::map<std::string, Sprite> parameterIcons;

  // --- bundle icon sets (sorted by sprite name) ------------------------------------------------
  Sheet iconCharacters, iconBuddies;
  Sheet1 iconSoulbrands, iconItems;

  // Loads the built-in sprite "sprite/BuffDebuffIcon/<name>" into the map unless the name is
  // already there.
  static void AddSprite(const std::string& name, std::map<std::string, Sprite>& map);

  // Waits for the asset-bundle manager, then loads the four icon sets one after another. A set
  // whose bundle fails to load keeps what it held.
  engine::Routine LoadAssetBundlesAssets();

  // --- icon choosers ---------------------------------------------------------------------------
  engine::Sprite* WarbinderAssetTypeIcon() const;
  engine::Sprite* DividerAssetTypeIcon() const;
  // None for a code that is not a short or long weapon form (shields included).
  engine::Sprite* GetSoulbrandAssetTypeIcon(GameDefine::SoulbrandType type) const;
  engine::Sprite* GetWeaponPassiveSkillIcon(Battle::ResonanceEffectCondition condition) const;
  engine::Sprite* GetWeaponPassiveSkillEffectTargetIcon(Battle::ResonanceEffectTargetParameter target,
                                                        WeaponPassiveSkillEffectVectorType vector) const;
  static engine::Sprite* GetBuffDebuffIcon(Battle::ActorParameterType type, WeaponPassiveSkillEffectVectorType vector);
  static engine::Sprite* GetBuffIcon(Battle::ActorParameterType type);
  static engine::Sprite* GetDebBuffIcon(Battle::ActorParameterType type);
  // None when `names` has no entry for the key; else the sprite stored under the name and the
  // suffix, or none.
  template <class Key>
  static engine::Sprite* GetIcon(const Key& key, const std::vector<std::pair<Key, std::string>>& names,
                                 const std::map<std::string, Sprite>& icons, std::string_view suffix = "") {
    for (const auto& [k, name] : names) {
      if (!(k == key)) continue;
      auto found = icons.find(name + std::string(suffix));
      return found == icons.end() ? nullptr : found->second.Get();
    }
    return nullptr;
  }

  // What the weapon passive-skill badges ask of these sheets.
  engine::Sprite* GetWeaponPassiveSkillIcon(int32_t condition) override;
  engine::Sprite* GetWeaponPassiveSkillEffectTargetIcon(int32_t target, int32_t vector) override;
  engine::Sprite* EffectAmountIcon(int32_t amountType) override;

  // The end of a bundle sprite load: the callback gets the sprite (none when the load failed),
  // then one reference of the bundle and its dependencies is given back through `release`,
  // also when the callback throws; the callback's exception is passed on after the release.
  static void CompleteSpriteLoad(engine::Sprite* sprite, const std::function<void(engine::Sprite*)>& callback,
                                 const std::function<void()>& release);
  // Loads one sprite from a bundle (through BundleSpriteSource) and completes it by the rule
  // above.
  using SpriteCallback = std::function<void(engine::Sprite*)>;
  static void LoadBundleSprite(const std::string& bundleName, const std::string& assetName, SpriteCallback callback);

  // --- bundle sprite loaders ---------------------------------------------------------------------
  static void LoadMonsterSprite(int32_t id, SpriteCallback callback);
  static void LoadMonsterButtonSprite(int32_t id, SpriteCallback callback);
  // Person 1 is the player character: 1 for a player who is not female, 0 for a female one.
  // The first form reads the signed-in player's gender (IPlayerAssets).
  static void LoadPersonButtonSprite(int32_t id, SpriteCallback callback);
  static void LoadPersonButtonSprite(int32_t id, bool femalePlayer, SpriteCallback callback);
  // An empty name calls back with none at once.
  static void LoadMissionImageSprite(const std::string& name, SpriteCallback callback);
  static void LoadDeckCharacters(int32_t id, SpriteCallback callback);
  static void LoadGashaKindButton(int32_t eventId, int32_t groupId, SpriteCallback callback);
  static void LoadGashaHotItemSprite(int32_t eventId, int32_t itemType, int32_t itemId, SpriteCallback callback);
  // `flag` is "on" or "off".
  static void LoadExchangeShopTabButton(int32_t shopId, const std::string& flag, SpriteCallback callback);

  // --- bundle sprite caches ------------------------------------------------------------------------
  // The fields of a lottery event that the caches read.
  struct LotteryEvent {
    struct HotItem {
      int32_t item_type = 0;
      int32_t item_id = 0;
    };
    int32_t id = 0;
    int32_t group_id = 0;
    std::vector<HotItem> hotItem;
  };
  // Each adds a placeholder and requests the sprites of every new key, drops the keys no
  // longer listed, and (the lottery ones) runs the callback at once, before the sprites
  // arrive. A none list does nothing.
  void UpdateGashaGroupSprite(const std::vector<LotteryEvent>* events, const std::function<void()>& callback);
  void UpdateExchangeShopGroupSprite(const std::vector<int32_t>* shopIds);
  void UpdateGashaHotItemSprite(const std::vector<LotteryEvent>* events, const std::function<void()>& callback);

  // Lottery group id to its kind-button sprite.
  std::map<int32_t, Sprite> GashaGroupButtonSprites;
  // Exchange-shop id to its tab sprites.
  std::map<int32_t, Sprite> ExchangeShopGroupButtonOnSprite;
  std::map<int32_t, Sprite> ExchangeShopGroupButtonOffSprite;
  // Lottery event id to one sprite per featured item, in the event's order of featured items.
  std::map<int32_t, std::vector<Sprite>> GashaHotItemSprites;

  static void DescribeFields(auto&) {}

 protected:
  void OnInitialize() override;
  void OnFinalize() override;
  engine::Routine StartAsync() override;

 private:
  static engine::Routine LoadSheets(engine::Ref<QoUICommonResources> self);
  static engine::Routine LoadIconSets(engine::Ref<QoUICommonResources> self);

  bool _isLoadDone = false;
  // Bumped whenever an event's hot-item slots are made anew, so that a late arrival for a
  // dropped entry cannot fill a newer one.
  std::map<int32_t, uint64_t> _hotItemGeneration;
  uint64_t _nextGeneration = 0;
};

}  // namespace QoUI

namespace BaseSystem::UI {
using QoUICommonResources = ::QoUI::QoUICommonResources;
}  // namespace BaseSystem::UI
