/*
 * Ranks the player's buddies or weapons by raw stats and returns the best of them as automatic
 * deck picks. The Get methods copy the player's records out of User and pass them to the Select
 * methods, which bind the comparers and the Balance counts to one shared template. A single-stat
 * kind takes the top of one ranking, while Balance merges three rankings without picking a record
 * twice.
 */
#include "outgame/deck/AutoSelector.h"

#include <algorithm>
#include <unordered_set>

#include "net/player/User.h"
#include "outgame/deck/BuddyComparers.h"
#include "outgame/deck/SoulbrandComparers.h"

namespace OutGame {
namespace {

using Ostrel::Network::User;
// Caps the single-ranking kinds; Balance is bounded by its own counts instead, 1 + 1 + 2 for
// buddies and 4 + 4 + 4 for weapons.
constexpr size_t MAX_PICKS = 12;

// Strongest first: ascending, then reversed, so equal stats go to the higher master id. Equal
// entries keep a fixed order, so the same records always give the same picks.
template <class List, class Comparer>
List Rank(List list, const Comparer& comparer) {
  using Entry = typename List::value_type;
  // The call to front() stands inside decltype and is not evaluated, so an empty list is fine
  // here.
  std::vector<std::pair<decltype(comparer.Keys(*list.front())), Entry>> keyed;
  keyed.reserve(list.size());
  for (auto& entry : list) keyed.emplace_back(comparer.Keys(*entry), std::move(entry));
  // Compares the keys alone, so the order does not depend on pointer values, which can differ
  // between runs.
  std::stable_sort(keyed.begin(), keyed.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
  for (size_t i = 0; i < keyed.size(); ++i) list[i] = std::move(keyed[i].second);
  std::reverse(list.begin(), list.end());
  return list;
}

template <class List>
List FirstOf(List list, size_t count) {
  if (list.size() > count) list.resize(count);
  return list;
}

// Adds the first `count` ranked entries not yet picked.
template <class List>
void PickFrom(const List& ranked, size_t count, List& picks, std::unordered_set<const void*>& picked) {
  // Identity is the record's address, so two copies of one master id can both be picked. A record
  // already picked does not use up the count: if one buddy leads both attack and defence, the
  // defence pass takes the runner-up.
  for (const auto& entry : ranked) {
    if (count == 0) return;
    if (picked.insert(entry.get()).second) {
      picks.push_back(entry);
      --count;
    }
  }
}

template <class List, class Attack, class Defence, class Vitality, class Other>
List Select(AutoSelector::SelectType kind, List list, size_t balanceAttack, size_t balanceDefence,
            size_t balanceVitality) {
  // Must come first, because Rank dereferences each entry.
  std::erase(list, nullptr);
  switch (kind) {
    case AutoSelector::SelectType::Attack: return FirstOf(Rank(std::move(list), Attack()), MAX_PICKS);
    case AutoSelector::SelectType::Defence: return FirstOf(Rank(std::move(list), Defence()), MAX_PICKS);
    case AutoSelector::SelectType::Vitality: return FirstOf(Rank(std::move(list), Vitality()), MAX_PICKS);
    case AutoSelector::SelectType::Balance: {
      List picks;
      std::unordered_set<const void*> picked;
      // Each pass ranks a fresh copy of the full list, so the list must not be moved here. Attack
      // picks first and the later passes fill up around it.
      PickFrom(Rank(list, Attack()), balanceAttack, picks, picked);
      PickFrom(Rank(list, Defence()), balanceDefence, picks, picked);
      PickFrom(Rank(list, Vitality()), balanceVitality, picks, picked);
      return picks;
    }
  }
  // Reached for a kind outside the four enumerators; with BuddyComparers::AutoComparer as Other,
  // the highest master ids come first.
  return FirstOf(Rank(std::move(list), Other()), MAX_PICKS);
}

// A missing map gives an empty list, and null records are left out.
template <class Map>
auto Values(const std::shared_ptr<Map>& map) {
  std::vector<typename Map::mapped_type> list;
  if (!map) return list;
  list.reserve(map->size());
  for (const auto& [key, value] : *map)
    if (value) list.push_back(value);
  return list;
}

}  // namespace

AutoSelector::BuddyList AutoSelector::SelectBuddies(SelectType kind, BuddyList buddies) {
  return Select<BuddyList, BuddyComparers::AutoAttackComparer, BuddyComparers::AutoDefenceComparer,
                BuddyComparers::AutoVitalityComparer, BuddyComparers::AutoComparer>(kind, std::move(buddies), 1, 1, 2);
}

AutoSelector::WeaponList AutoSelector::SelectSubSoulbrands(SelectType kind, WeaponList weapons) {
  return Select<WeaponList, SoulbrandComparers::AutoAttackComparer, SoulbrandComparers::AutoDefenceComparer,
                SoulbrandComparers::AutoVitalityComparer, SoulbrandComparers::AutoComparer>(kind, std::move(weapons), 4,
                                                                                          4, 4);
}

AutoSelector::BuddyList AutoSelector::GetBuddy(SelectType kind) { return SelectBuddies(kind, Values(User::buddies())); }

AutoSelector::WeaponList AutoSelector::GetSubSoulbrond(SelectType kind, const std::string& userWeaponId) {
  auto weapons = Values(User::weapons());
  // Removed before ranking, so the main weapon does not take up one of the counted places.
  std::erase_if(weapons, [&userWeaponId](const auto& w) { return w->id == userWeaponId; });
  return SelectSubSoulbrands(kind, std::move(weapons));
}

}  // namespace OutGame
