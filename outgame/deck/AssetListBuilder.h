#pragma once
// The one way every list of owned characters, buddies and weapons is built from its list
// kind's remembered settings: each switched-off category's filter in list order, an ascending
// sort with the key's comparer (ties by master id), and the whole list reversed for
// descending order.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "net/models/EntityUserBuddy.h"
#include "net/models/EntityUserCharacter.h"
#include "net/models/EntityUserWeapon.h"
#include "outgame/deck/IDComparer.h"
#include "outgame/deck/SortDefine.h"

namespace OutGame {

class AssetListBuilder {
 public:
  using EntityUserCharacter = Ostrel::Network::Models::EntityUserCharacter;
  using EntityUserBuddy = Ostrel::Network::Models::EntityUserBuddy;
  using EntityUserWeapon = Ostrel::Network::Models::EntityUserWeapon;
  template <class Record>
  using List = std::vector<std::shared_ptr<Record>>;

  static List<EntityUserCharacter> Build(SortDefine::SortCasheType type, List<EntityUserCharacter> list);
  static List<EntityUserBuddy> Build(SortDefine::SortCasheType type, List<EntityUserBuddy> list);
  // Weapons whose id is in exclusionIdList (may be null) pass every filter.
  static List<EntityUserWeapon> Build(SortDefine::SortCasheType type, List<EntityUserWeapon> list,
                                      const std::vector<std::string>* exclusionIdList = nullptr);

  // Sorts in place. Each entry's key is read once (master rows included), and equal keys keep
  // their input order before the reversal, so the same input always gives the same order.
  template <class Record>
  static void Sort(List<Record>& list, const IComparer<Record>& comparer, bool isAscended) {
    struct Keyed {
      SortKey key;
      std::shared_ptr<Record> entry;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(list.size());
    for (auto& entry : list) {
      const SortKey key = entry ? comparer.Key(*entry) : SortKey{};
      keyed.push_back({key, std::move(entry)});
    }
    std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) { return a.key < b.key; });
    for (size_t i = 0; i < keyed.size(); ++i) list[i] = std::move(keyed[i].entry);
    if (!isAscended) std::reverse(list.begin(), list.end());
  }
};

}  // namespace OutGame
