/*
 * Turns owned characters, buddies or weapons into a display list, using the sort and filter
 * settings remembered for the given SortCasheType. The three Build overloads take the same path:
 * look up both settings, run the list through the filter of each disabled category, then sort.
 * They differ in the filter and comparer family they pick.
 */
#include "outgame/deck/AssetListBuilder.h"

#include "outgame/deck/BuddyComparers.h"
#include "outgame/deck/BuddyFilters.h"
#include "outgame/deck/CharacterComparers.h"
#include "outgame/deck/CharacterFilters.h"
#include "outgame/deck/SortCacheData.h"
#include "outgame/deck/SoulbrandComparers.h"
#include "outgame/deck/SoulbrandFilters.h"

namespace OutGame {

AssetListBuilder::List<AssetListBuilder::EntityUserCharacter> AssetListBuilder::Build(SortDefine::SortCasheType type,
                                                                                    List<EntityUserCharacter> list) {
  const auto sort = SortCacheDataManager::FindCacheData(type);
  const auto filter = FilterCacheDataManager::FindCacheData(type);
  // The list is moved into a filter and assigned back, so each filter works on what the one before
  // it left.
  for (const auto category : filter->DisableFilterList())
    list = CharacterFilters::SelelctFilter(category)->Filiter(std::move(list));
  // The selected comparer is a temporary that lives until the end of this statement, so Sort may
  // use the reference but must not keep it.
  Sort(list, *CharacterComparers::SelectCharacterComparer(sort->SelectedSortCategory()), sort->IsAscended());
  return list;
}

AssetListBuilder::List<AssetListBuilder::EntityUserBuddy> AssetListBuilder::Build(SortDefine::SortCasheType type,
                                                                                List<EntityUserBuddy> list) {
  const auto sort = SortCacheDataManager::FindCacheData(type);
  const auto filter = FilterCacheDataManager::FindCacheData(type);
  for (const auto category : filter->DisableFilterList())
    list = BuddyFilters::SelelctFilter(category)->Filiter(std::move(list));
  Sort(list, *BuddyComparers::SelectBuddyComparer(sort->SelectedSortCategory()), sort->IsAscended());
  return list;
}

AssetListBuilder::List<AssetListBuilder::EntityUserWeapon> AssetListBuilder::Build(
    SortDefine::SortCasheType type, List<EntityUserWeapon> list, const std::vector<std::string>* exclusionIdList) {
  const auto sort = SortCacheDataManager::FindCacheData(type);
  const auto filter = FilterCacheDataManager::FindCacheData(type);
  // The same exclusionIdList goes to each filter, since a weapon spared by one and dropped by the
  // next would still be missing.
  for (const auto category : filter->DisableFilterList())
    list = SoulbrandFilters::SelelctFilter(category)->Filiter(std::move(list), exclusionIdList);
  Sort(list, *SoulbrandComparers::SelectSoulbrandComparer(sort->SelectedSortCategory()), sort->IsAscended());
  return list;
}

}  // namespace OutGame
