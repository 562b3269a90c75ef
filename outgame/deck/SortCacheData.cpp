/*
 * Holds one process-wide list of settings per record type, searched by list kind, and answers
 * on/off questions about a filter record. A look-up finds the stored entry, or stores a default
 * one first, and returns a clone, so edits stay unseen until the clone goes back through
 * UpdateCasheData. On the filter side, groups are expanded into category lists and these into
 * single categories; only the single-category overload with isOff alters the list. There is no
 * locking, so look-ups and updates must not overlap across threads.
 */
#include "outgame/deck/SortCacheData.h"

#include <algorithm>

#include "engine/World.h"

namespace OutGame {
namespace {

template <class T>
std::vector<std::shared_ptr<T>>& Stored() {
  // Kept for the process; the world reset empties it so that each test starts afresh.
  static std::vector<std::shared_ptr<T>> list;
  // A static too, so the hook is registered once per T, on the first call for that T. The lambda
  // needs no capture because the list has static storage.
  static engine::ResetHookRegistration reset([] { list.clear(); });
  return list;
}

template <class T>
std::shared_ptr<T> Find(SortDefine::SortCasheType type) {
  for (const auto& entry : Stored<T>())
    if (entry && entry->CasheType() == type) return entry;
  return nullptr;
}

// Keeps at most one entry per kind as long as a stored object's kind is not changed afterwards.
// The pointer is stored as it is, so a caller that keeps its own goes on editing the remembered
// entry.
template <class T>
void Update(std::shared_ptr<T> data) {
  if (!data) return;
  auto& list = Stored<T>();
  for (auto& entry : list) {
    if (entry && entry->CasheType() == data->CasheType()) {
      // The return must follow at once: data is null after the move, and the next comparison would
      // dereference it.
      entry = std::move(data);
      return;
    }
  }
  list.push_back(std::move(data));
}

}  // namespace

bool FilterCacheData::IsOff(FilterDefine::FilterCategory category) const {
  return std::find(DisableFilterList_.begin(), DisableFilterList_.end(), category) != DisableFilterList_.end();
}

bool FilterCacheData::UpdateDisableFilterList(FilterDefine::FilterCategory category) {
  // The new state is worked out before the list changes: a category that is in the list gives off
  // = false and is erased, one that is not gives true and is appended.
  const bool off = !IsOff(category);
  UpdateDisableFilterList(category, off);
  return off;
}

void FilterCacheData::UpdateDisableFilterList(FilterDefine::FilterCategory category, bool isOff) {
  if (isOff) {
    // The check keeps a repeated switch-off from adding a duplicate. Switching on a category that
    // is not listed erases nothing.
    if (!IsOff(category)) DisableFilterList_.push_back(category);
  } else {
    std::erase(DisableFilterList_, category);
  }
}

void FilterCacheData::UpdateDisableFilterList(const std::vector<FilterDefine::FilterCategory>& categories, bool isOff) {
  for (const auto category : categories) UpdateDisableFilterList(category, isOff);
}

void FilterCacheData::UpdateDisableFilterList(FilterDefine::FilterGroup group, bool isOff) {
  switch (group) {
    case FilterDefine::FilterGroup::Rarity:
      UpdateDisableFilterList(FilterDefine::RarityFilterCategories(), isOff);
      break;
    case FilterDefine::FilterGroup::Element:
      UpdateDisableFilterList(FilterDefine::ElementFilterCategories(), isOff);
      break;
    case FilterDefine::FilterGroup::None:
      UpdateDisableFilterList(FilterDefine::RarityFilterCategories(), isOff);
      // Agrees with IsBuddyAllOff and IsBuddyAllOn, which look at rarity alone. A character list
      // gets both groups changed here, although the None queries below answer false for it.
      if (CoreAssetType() != GameDefine::CoreAssetType::Buddy)
        UpdateDisableFilterList(FilterDefine::ElementFilterCategories(), isOff);
      break;
    default: break;
  }
}

bool FilterCacheData::AllIncludesConfirmDisableFilterList(const std::vector<FilterDefine::FilterCategory>& categories) const {
  return std::all_of(categories.begin(), categories.end(), [this](auto c) { return IsOff(c); });
}

bool FilterCacheData::ContainsConfirmDisableFilterList(const std::vector<FilterDefine::FilterCategory>& categories) const {
  // Means that none of the categories is off, which is not the opposite of the test above: with
  // one of two switched off, both return false.
  return std::none_of(categories.begin(), categories.end(), [this](auto c) { return IsOff(c); });
}

bool FilterCacheData::IsAllOffForFilterGroup(FilterDefine::FilterGroup group) const {
  switch (group) {
    case FilterDefine::FilterGroup::Rarity: return IsRarityAllOff();
    case FilterDefine::FilterGroup::Element: return IsElementAllOff();
    case FilterDefine::FilterGroup::None:
      switch (CoreAssetType()) {
        case GameDefine::CoreAssetType::Soulbrand: return IsSoulbrandAllOff();
        case GameDefine::CoreAssetType::Buddy: return IsBuddyAllOff();
        default: return false;
      }
    default: return false;
  }
}

bool FilterCacheData::IsAllOnForFilterGroup(FilterDefine::FilterGroup group) const {
  switch (group) {
    case FilterDefine::FilterGroup::Rarity: return IsRarityAllOn();
    case FilterDefine::FilterGroup::Element: return IsElementAllOn();
    case FilterDefine::FilterGroup::None:
      switch (CoreAssetType()) {
        case GameDefine::CoreAssetType::Soulbrand: return IsSoulbrandAllOn();
        case GameDefine::CoreAssetType::Buddy: return IsBuddyAllOn();
        default: return false;
      }
    default: return false;
  }
}

std::shared_ptr<SortCacheData> SortCacheDataManager::FindCacheData(SortDefine::SortCasheType type) {
  auto entry = Find<SortCacheData>(type);
  if (!entry) {
    entry = std::make_shared<SortCacheData>(type, SortDefine::GetDefaultSortCategory(type), false);
    // The default is stored first and cloned below, so even the first caller gets a copy and not
    // the stored entry.
    UpdateCasheData(entry);
  }
  return entry->Clone();
}

void SortCacheDataManager::UpdateCasheData(std::shared_ptr<SortCacheData> data) { Update(std::move(data)); }

std::shared_ptr<FilterCacheData> FilterCacheDataManager::FindCacheData(SortDefine::SortCasheType type) {
  auto entry = Find<FilterCacheData>(type);
  if (!entry) {
    entry = std::make_shared<FilterCacheData>(type);
    UpdateCasheData(entry);
  }
  return entry->Clone();
}

void FilterCacheDataManager::UpdateCasheData(std::shared_ptr<FilterCacheData> data) { Update(std::move(data)); }

}  // namespace OutGame
