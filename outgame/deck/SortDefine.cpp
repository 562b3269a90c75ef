/*
 * Ties asset types, remembered list kinds and sort keys together through fixed tables. An asset
 * type picks the row of keys a list offers; a list kind leads back to its asset type and to its
 * default key by numeric range, then by map. The ranges are written out in two functions and rest
 * on the enum's numbers, so a new or renumbered kind has to be fitted into both and into the
 * matching map. The tables are function statics, built on first use, and the references handed out
 * stay valid while the program runs.
 */
#include "outgame/deck/SortDefine.h"

namespace OutGame {
namespace {

using C = SortDefine::SortCategory;
using T = SortDefine::SortCasheType;
using GameDefine::CoreAssetType;

int32_t Value(T type) { return static_cast<int32_t>(type); }

SortDefine::SortCategory Lookup(const std::map<T, C>& map, T type) {
  // A kind that is missing from its map yields None; find neither throws nor inserts.
  const auto it = map.find(type);
  return it == map.end() ? C::None : it->second;
}

}  // namespace

const std::vector<C>& SortDefine::BuddySortCategories() {
  static const std::vector<C> list{C::Obtained, C::Vitality, C::Attack, C::Defence, C::Rarity, C::Level};
  return list;
}

const std::vector<C>& SortDefine::SoulbrandSortCategories() {
  static const std::vector<C> list{C::Obtained, C::Vitality, C::Attack, C::Defence,
                                   C::Rarity,   C::Level,    C::SoulbrandGrowLevel};
  return list;
}

const std::vector<C>& SortDefine::CharacterSortCategories() {
  static const std::vector<C> list{C::Vitality,   C::Attack,        C::Defence,  C::CriticalPower,
                                   C::CriticalRate, C::ResistFire,  C::ResistIce, C::ResistThunder,
                                   C::ResistGod,  C::Rarity,        C::Level,    C::CharacterGrowLevel};
  return list;
}

// Not empty in spite of its name: these three keys are the fallback of GetSortCategories for an
// asset type other than the three it names.
const std::vector<C>& SortDefine::EmptySortCategory() {
  static const std::vector<C> list{C::Obtained, C::Rarity, C::Level};
  return list;
}

const std::map<T, C>& SortDefine::BuddyDefaultSort() {
  static const std::map<T, C> map{
      {T::BuddyCoreAsset, C::Obtained}, {T::BuddyDeckEditor, C::Obtained}, {T::BuddyProfile, C::Rarity}};
  return map;
}

const std::map<T, C>& SortDefine::SoulbrandDefaultSort() {
  static const std::map<T, C> map{{T::SoulbrandCoreAsset, C::Obtained},
                                  {T::SoulbrandDeckEditor, C::Obtained},
                                  {T::SubSoulbrantDeckEditor, C::Obtained},
                                  {T::SoulbrandMaterial, C::Obtained},
                                  {T::SoulbrandModification, C::Obtained}};
  return map;
}

const std::map<T, C>& SortDefine::CharacterDefaultSort() {
  // Both defaults are keys of the character row above. Obtained is not in that row, so as a
  // default here it would match no button in the sort panel.
  static const std::map<T, C> map{{T::CharacterCoreAsset, C::Rarity}, {T::CharacterDeckEditor, C::Level}};
  return map;
}

const std::vector<C>& SortDefine::GetSortCategories(CoreAssetType type) {
  switch (type) {
    case CoreAssetType::Character: return CharacterSortCategories();
    case CoreAssetType::Buddy: return BuddySortCategories();
    case CoreAssetType::Soulbrand: return SoulbrandSortCategories();
    default: return EmptySortCategory();
  }
}

T SortDefine::GetSortCasheTypeForCoreAsset(CoreAssetType type) {
  switch (type) {
    case CoreAssetType::Character: return T::CharacterCoreAsset;
    case CoreAssetType::Buddy: return T::BuddyCoreAsset;
    case CoreAssetType::Soulbrand: return T::SoulbrandCoreAsset;
    default: return T::None;
  }
}

T SortDefine::GetSortCasheTypeForCommonCoreAssetList(CoreAssetType type, bool isRemove) {
  switch (type) {
    case CoreAssetType::Character: return T::CharacterDeckEditor;
    // Only buddies depend on isRemove, so their two lists remember separate settings; for the
    // other asset types the flag makes no difference.
    case CoreAssetType::Buddy: return isRemove ? T::BuddyDeckEditor : T::BuddyProfile;
    case CoreAssetType::Soulbrand: return T::SoulbrandDeckEditor;
    default: return T::None;
  }
}

CoreAssetType SortDefine::GetCoreAssetTypeForSortCasheType(T type) {
  const int32_t v = Value(type);
  // SubSoulbrantDeckEditor is 8 and so the last weapon kind. None (0) and the user lists 11 to 13
  // fall through to Buddy.
  if (v >= 4 && v <= 8) return CoreAssetType::Soulbrand;
  if (v == 9 || v == 10) return CoreAssetType::Character;
  return CoreAssetType::Buddy;
}

C SortDefine::GetDefaultSortCategory(T type) {
  const int32_t v = Value(type);
  // The ranges match those above, but the fallback differs: FollowList (11) counts as Buddy there,
  // yet its default key here is None.
  if (v >= 1 && v <= 3) return Lookup(BuddyDefaultSort(), type);
  if (v >= 4 && v <= 8) return Lookup(SoulbrandDefaultSort(), type);
  if (v == 9 || v == 10) return Lookup(CharacterDefaultSort(), type);
  return C::None;
}

}  // namespace OutGame
