#pragma once
// The filter categories (one property value each) and the groups the dialog shows them in.
#include <cstdint>
#include <vector>

#include "app/GameDefine.h"

namespace OutGame {

class FilterDefine {
 public:
  enum class FilterCategory : int32_t {
    Rarity_1 = 0,
    Rarity_2 = 1,
    Rarity_3 = 2,
    Rarity_4 = 3,
    Rarity_5 = 4,
    Rarity_6 = 5,
    Slash = 6,
    Penetration = 7,
    Crush = 8,
    None = 9,
    Fire = 10,
    Ice = 11,
    Thunder = 12,
    God = 13,
  };
  enum class FilterGroup : int32_t { None = -1, Element = 0, AttackElement = 1, Rarity = 2 };

  // Rarity_6 is in no group: the dialog has no button for it, the filters still serve it.
  static const std::vector<FilterCategory>& RarityFilterCategories();
  static const std::vector<FilterCategory>& AttackElementFilterCategories();
  static const std::vector<FilterCategory>& ElementFilterCategories();
  static const std::vector<FilterGroup>& BuddyFilterGroups();
  static const std::vector<FilterGroup>& SoulbrandFilterGroups();
  static const std::vector<FilterGroup>& CharacterFilterGroups();

  // A fresh empty list for a type without groups.
  static std::vector<FilterGroup> GetFilterGroups(GameDefine::CoreAssetType type);
  // Rarity for None and any unknown group.
  static const std::vector<FilterCategory>& GetFilterCategories(FilterGroup group);
};

}  // namespace OutGame
