#pragma once
// The sort keys and remembered list kinds that every character, buddy and weapon list shares.
#include <cstdint>
#include <map>
#include <vector>

#include "app/GameDefine.h"

namespace OutGame {

class SortDefine {
 public:
  enum class SortCategory : int32_t {
    None = -1,
    Obtained = 0,
    Rarity = 1,
    Level = 2,
    SoulbrandGrowLevel = 3,
    CharacterGrowLevel = 4,
    Vitality = 5,
    Attack = 6,
    Defence = 7,
    SkillLevel = 8,
    CriticalPower = 9,
    CriticalRate = 10,
    GuardPower = 11,
    ResistFire = 12,
    ResistIce = 13,
    ResistThunder = 14,
    ResistGod = 15,
    BuddyAbilityLevel = 16,
  };

  // One value per list whose settings are remembered.
  enum class SortCasheType : int32_t {
    None = 0,
    BuddyCoreAsset = 1,
    BuddyDeckEditor = 2,
    BuddyProfile = 3,
    SoulbrandCoreAsset = 4,
    SoulbrandMaterial = 5,
    SoulbrandModification = 6,
    SoulbrandDeckEditor = 7,
    SubSoulbrantDeckEditor = 8,
    CharacterCoreAsset = 9,
    CharacterDeckEditor = 10,
    FollowList = 11,
    FollowerList = 12,
    UserSearch = 13,
  };

  // In the order of the dialog's buttons.
  static const std::vector<SortCategory>& BuddySortCategories();
  static const std::vector<SortCategory>& SoulbrandSortCategories();
  static const std::vector<SortCategory>& CharacterSortCategories();
  static const std::vector<SortCategory>& EmptySortCategory();
  static const std::map<SortCasheType, SortCategory>& BuddyDefaultSort();
  static const std::map<SortCasheType, SortCategory>& SoulbrandDefaultSort();
  static const std::map<SortCasheType, SortCategory>& CharacterDefaultSort();

  static const std::vector<SortCategory>& GetSortCategories(GameDefine::CoreAssetType type);
  static SortCasheType GetSortCasheTypeForCoreAsset(GameDefine::CoreAssetType type);
  static SortCasheType GetSortCasheTypeForCommonCoreAssetList(GameDefine::CoreAssetType type, bool isRemove);
  // 1 to 3 Buddy, 4 to 8 Soulbrand, 9 and 10 Character, every other value Buddy.
  static GameDefine::CoreAssetType GetCoreAssetTypeForSortCasheType(SortCasheType type);
  // None outside 1 to 10.
  static SortCategory GetDefaultSortCategory(SortCasheType type);
};

}  // namespace OutGame
