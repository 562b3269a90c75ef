#pragma once
// Named sets of named assets, loaded and removed as sets; names resolve over all loaded sets in
// constant time, a set loaded later winning a shared name.
#include <algorithm>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Corvel {

template <class TAsset>
class IAssetSet {
 public:
  virtual ~IAssetSet() = default;
  virtual std::string GetName() const = 0;
  virtual int GetAssetCount() const = 0;
  virtual std::string GetAssetName(int index) const = 0;
  virtual TAsset* GetAsset(int index) const = 0;
};

// Holds the sets and assets without owning them: their owner keeps them while loaded.
template <class TAsset>
class AssetSetDatabase {
 public:
  using Set = IAssetSet<TAsset>;

  int SetCount() const { return static_cast<int>(setList.size()); }
  std::vector<TAsset*> Assets() const {
    std::vector<TAsset*> all;
    all.reserve(assetOrder.size());
    for (const std::string& name : assetOrder) all.push_back(assetMap.at(name));
    return all;
  }
  std::vector<std::string> SetNames() const {
    std::vector<std::string> names;
    for (const Set* set : setList) names.push_back(set->GetName());
    return names;
  }

  bool AddSet(Set* set) {
    if (!set || setMap.contains(set->GetName())) return false;
    setList.push_back(set);
    setMap.emplace(set->GetName(), set);
    MapAssets(*set);
    return true;
  }
  bool HasSet(const Set* set) const { return set && std::find(setList.begin(), setList.end(), set) != setList.end(); }
  Set* RemoveSet(std::string_view setName) {
    const auto found = setMap.find(std::string(setName));
    if (found == setMap.end()) return nullptr;
    Set* removed = found->second;
    setMap.erase(found);
    std::erase(setList, removed);
    assetMap.clear();
    assetOrder.clear();
    for (const Set* set : setList) MapAssets(*set);
    return removed;
  }
  Set* GetSet(int index) const {
    return index >= 0 && index < SetCount() ? setList[static_cast<size_t>(index)] : nullptr;
  }
  Set* FindSet(std::string_view name) const {
    const auto found = setMap.find(std::string(name));
    return found == setMap.end() ? nullptr : found->second;
  }
  TAsset* FindAsset(std::string_view name) const {
    const auto found = assetMap.find(std::string(name));
    return found == assetMap.end() ? nullptr : found->second;
  }

  std::vector<Set*> setList;
  std::unordered_map<std::string, Set*> setMap;
  std::unordered_map<std::string, TAsset*> assetMap;
  // The asset names in first-insertion order: a name overwritten keeps its place.
  std::vector<std::string> assetOrder;

 private:
  void MapAssets(const Set& set) {
    for (int i = 0; i < set.GetAssetCount(); ++i)
      if (TAsset* asset = set.GetAsset(i)) {
        std::string name = set.GetAssetName(i);
        if (name.empty()) continue;
        auto [slot, added] = assetMap.insert_or_assign(name, asset);
        if (added) assetOrder.push_back(std::move(name));
      }
  }
};

}  // namespace Corvel
