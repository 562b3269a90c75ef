#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Routine.h"
#include "engine/ui/Sprite.h"
#include "foundation/ComponentSingleton.h"
#include "foundation/SafeArray.h"
#include "ui/SafeArrayBegin1.h"

namespace BaseSystem::UI {

// The shared sprite sheets of the lobby, loaded from the built-in resources once when the
// holder starts, one sheet per frame, and the completion rule of its bundle sprite loads.
// Screens that read the sheets wait for isLoadDone.
class QoUICommonResources : public foundation::ComponentSingleton<QoUICommonResources> {
 public:
  using Sprite = engine::Ref<engine::Sprite>;
  using Sheet = foundation::SafeArray<Sprite>;
  using Sheet1 = SafeArrayBegin1<Sprite>;

  // The sprite names of the actor parameters' buff and debuff icons, by parameter name.
  static const std::vector<std::pair<std::string, std::string>>& ParameterSpriteNames();
  static constexpr const char* PARAMETER_ICON_PATH = "sprite/BuffDebuffIcon/";

  bool isLoadDone() const { return _isLoadDone; }

  Sheet qoIconBases, qoIconItemBase, qoIconFrames;
  Sheet1 rarityTags;
  Sheet attackTypeIcons, skillTypeIcons, assetTypeIcons;
  Sheet1 motifIcons;
  Sheet relationshipIcons;
  Sprite iconRemoveEquipment, iconBlank;
  Sheet characterCardFrames, characterCardBases, elementIcons, genderIcons, costIcons, playerFaces;
  Sheet EffectAmountIcons, EffectTargetIcons, WeaponPassiveSkillIcons;
  Sheet1 profileImages, GashaRarityTags;
  // Sprite name to sprite; a sprite that is missing is kept as none.
  std::map<std::string, Sprite> parameterIcons;

  // Loads the built-in sprite "sprite/BuffDebuffIcon/<name>" into the map unless the name is
  // already there.
  static void AddSprite(const std::string& name, std::map<std::string, Sprite>& map);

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
  // Person 1 is the player character: 1 for a male player, 0 for a female one.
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
  // Lottery event id to one sprite per featured item, in order of arrival.
  std::map<int32_t, std::vector<Sprite>> GashaHotItemSprites;

  static void DescribeFields(auto&) {}

 protected:
  engine::Routine StartAsync() override;

 private:
  static engine::Routine LoadSheets(engine::Ref<QoUICommonResources> self);

  bool _isLoadDone = false;
  // Arrivals so far per hot-item event: the next slot to fill.
  std::map<int32_t, size_t> _hotItemArrivals;
};

}  // namespace BaseSystem::UI
