#pragma once
// The remembered sort and filter settings of each list kind, for the life of the process.
// Look-ups hand out copies; a changed copy reaches the memory only through UpdateCasheData.
#include <memory>
#include <vector>

#include "outgame/deck/FilterDefine.h"
#include "outgame/deck/SortDefine.h"

namespace OutGame {

class SortCacheData {
 public:
  SortCacheData(SortDefine::SortCasheType casheType, SortDefine::SortCategory category, bool isAscended)
      : CasheType_(casheType), SelectedSortCategory_(category), IsAscended_(isAscended) {}

  SortDefine::SortCasheType CasheType() const { return CasheType_; }
  void SetCasheType(SortDefine::SortCasheType value) { CasheType_ = value; }
  SortDefine::SortCategory SelectedSortCategory() const { return SelectedSortCategory_; }
  void SetSelectedSortCategory(SortDefine::SortCategory value) { SelectedSortCategory_ = value; }
  bool IsAscended() const { return IsAscended_; }
  void SetIsAscended(bool value) { IsAscended_ = value; }
  GameDefine::CoreAssetType CoreAssetType() const { return SortDefine::GetCoreAssetTypeForSortCasheType(CasheType_); }
  std::shared_ptr<SortCacheData> Clone() const { return std::make_shared<SortCacheData>(*this); }

 private:
  SortDefine::SortCasheType CasheType_;
  SortDefine::SortCategory SelectedSortCategory_;
  bool IsAscended_;
};

class FilterCacheData {
 public:
  explicit FilterCacheData(SortDefine::SortCasheType casheType) : CasheType_(casheType) {}

  SortDefine::SortCasheType CasheType() const { return CasheType_; }
  void SetCasheType(SortDefine::SortCasheType value) { CasheType_ = value; }
  // Switched off, in the order they were switched off; each at most once.
  const std::vector<FilterDefine::FilterCategory>& DisableFilterList() const { return DisableFilterList_; }
  GameDefine::CoreAssetType CoreAssetType() const { return SortDefine::GetCoreAssetTypeForSortCasheType(CasheType_); }
  std::shared_ptr<FilterCacheData> Clone() const { return std::make_shared<FilterCacheData>(*this); }

  // Toggles one category; true when it is now switched off.
  bool UpdateDisableFilterList(FilterDefine::FilterCategory category);
  void UpdateDisableFilterList(FilterDefine::FilterCategory category, bool isOff);
  void UpdateDisableFilterList(const std::vector<FilterDefine::FilterCategory>& categories, bool isOff);
  // Rarity, Element, or None (rarity, then element unless a buddy list); other groups change nothing.
  void UpdateDisableFilterList(FilterDefine::FilterGroup group, bool isOff);

  // Both true for an empty list.
  bool AllIncludesConfirmDisableFilterList(const std::vector<FilterDefine::FilterCategory>& categories) const;
  bool ContainsConfirmDisableFilterList(const std::vector<FilterDefine::FilterCategory>& categories) const;

  bool IsRarityAllOff() const { return AllIncludesConfirmDisableFilterList(FilterDefine::RarityFilterCategories()); }
  bool IsElementAllOff() const { return AllIncludesConfirmDisableFilterList(FilterDefine::ElementFilterCategories()); }
  bool IsRarityAllOn() const { return ContainsConfirmDisableFilterList(FilterDefine::RarityFilterCategories()); }
  bool IsElementAllOn() const { return ContainsConfirmDisableFilterList(FilterDefine::ElementFilterCategories()); }
  bool IsBuddyAllOff() const { return IsRarityAllOff(); }
  bool IsBuddyAllOn() const { return IsRarityAllOn(); }
  bool IsSoulbrandAllOff() const { return IsRarityAllOff() && IsElementAllOff(); }
  bool IsSoulbrandAllOn() const { return IsRarityAllOn() && IsElementAllOn(); }
  // Rarity, Element, or None by the list's asset type (false for characters); false otherwise.
  bool IsAllOffForFilterGroup(FilterDefine::FilterGroup group) const;
  bool IsAllOnForFilterGroup(FilterDefine::FilterGroup group) const;

 private:
  bool IsOff(FilterDefine::FilterCategory category) const;

  SortDefine::SortCasheType CasheType_;
  std::vector<FilterDefine::FilterCategory> DisableFilterList_;
};

class SortCacheDataManager {
 public:
  // A copy; the first look-up of a type stores its default key, descending.
  static std::shared_ptr<SortCacheData> FindCacheData(SortDefine::SortCasheType type);
  // Stores the object itself, in place of the entry of its type or appended.
  static void UpdateCasheData(std::shared_ptr<SortCacheData> data);
};

class FilterCacheDataManager {
 public:
  // A copy; the first look-up of a type stores it with every filter on.
  static std::shared_ptr<FilterCacheData> FindCacheData(SortDefine::SortCasheType type);
  static void UpdateCasheData(std::shared_ptr<FilterCacheData> data);
};

}  // namespace OutGame
