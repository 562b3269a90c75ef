/*
 * Fixed tables that lead from an asset type to its filter groups and from a group to its
 * categories. FilterPanel walks both in turn and pairs categories with buttons by position, so the
 * order of a list decides which button gets which category. Each list is built on first use and
 * kept for the life of the program.
 */
#include "outgame/deck/FilterDefine.h"

namespace OutGame {
namespace {
using F = FilterDefine::FilterCategory;
using G = FilterDefine::FilterGroup;
}  // namespace

const std::vector<F>& FilterDefine::RarityFilterCategories() {
  static const std::vector<F> list{F::Rarity_5, F::Rarity_4, F::Rarity_3, F::Rarity_2, F::Rarity_1};
  return list;
}

const std::vector<F>& FilterDefine::AttackElementFilterCategories() {
  // Crush comes before Penetration here, unlike in the enum, so the second button of the row gets
  // Crush.
  static const std::vector<F> list{F::Slash, F::Crush, F::Penetration};
  return list;
}

const std::vector<F>& FilterDefine::ElementFilterCategories() {
  static const std::vector<F> list{F::Fire, F::Ice, F::Thunder, F::God, F::None};
  return list;
}

const std::vector<G>& FilterDefine::BuddyFilterGroups() {
  static const std::vector<G> list{G::Rarity};
  return list;
}

const std::vector<G>& FilterDefine::SoulbrandFilterGroups() {
  static const std::vector<G> list{G::Rarity, G::AttackElement, G::Element};
  return list;
}

const std::vector<G>& FilterDefine::CharacterFilterGroups() {
  static const std::vector<G> list{G::Rarity, G::AttackElement, G::Element};
  return list;
}

std::vector<G> FilterDefine::GetFilterGroups(GameDefine::CoreAssetType type) {
  switch (type) {
    case GameDefine::CoreAssetType::Character: return CharacterFilterGroups();
    case GameDefine::CoreAssetType::Buddy: return BuddyFilterGroups();
    case GameDefine::CoreAssetType::Soulbrand: return SoulbrandFilterGroups();
    default: return {};
  }
}

const std::vector<F>& FilterDefine::GetFilterCategories(G group) {
  switch (group) {
    case G::Element: return ElementFilterCategories();
    case G::AttackElement: return AttackElementFilterCategories();
    // The returned reference must outlive the call, so the fallback is a static list as well, not
    // a temporary.
    default: return RarityFilterCategories();
  }
}

}  // namespace OutGame
