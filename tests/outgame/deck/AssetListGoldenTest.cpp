// Every sort key in both orders, several filter sets and every automatic selection kind over
// the forty-asset fixture, against one golden file.
#include <gtest/gtest.h>

#include <sstream>

#include "outgame/deck/AssetListBuilder.h"
#include "outgame/deck/AutoSelector.h"
#include "outgame/deck/SortCacheData.h"
#include "tests/outgame/deck/DeckFixture.h"
#include "tests/support/GoldenFile.h"

namespace deck_test {
namespace {

using namespace OutGame;
using Cache = SortDefine::SortCasheType;
using Key = SortDefine::SortCategory;
using F = FilterDefine::FilterCategory;
using Kind = AutoSelector::SelectType;

// Copies a user map's values into a vector, in the map's own iteration order. That order is the
// input order AssetListBuilder gets.
template <class Map>
auto Values(const std::shared_ptr<Map>& map) {
  std::vector<typename Map::mapped_type> list;
  for (const auto& [key, value] : *map) list.push_back(value);
  return list;
}

// Characters are named by master ID alone. Buddies and weapons also carry their own ID, so two
// copies of the same master can be told apart in the golden text.
std::string Name(const EntityUserCharacter& c) { return "c" + std::to_string(c.mst_character_id); }
std::string Name(const EntityUserBuddy& b) { return b.id + "/" + std::to_string(b.mst_buddy_id); }
std::string Name(const EntityUserWeapon& w) { return w.id + "/" + std::to_string(w.mst_weapon_id); }

// Writes a space before each name and one line break at the end, so an empty list still gives a
// line of its own.
template <class List>
std::string Names(const List& list) {
  std::string out;
  for (const auto& e : list) out += " " + Name(*e);
  return out + "\n";
}

// Stores the sort and the filter a list will be built with, so it has to run before the matching
// Build. The filter object is new on each call, and an empty list turns nothing off.
void Set(Cache cache, Key key, bool ascending, const std::vector<F>& off) {
  SortCacheDataManager::UpdateCasheData(std::make_shared<SortCacheData>(cache, key, ascending));
  auto filter = std::make_shared<FilterCacheData>(cache);
  filter->UpdateDisableFilterList(off, true);
  FilterCacheDataManager::UpdateCasheData(filter);
}

class AssetListGoldenTest : public DeckTest {};

TEST_F(AssetListGoldenTest, EveryKeyOrderFilterSetAndAutoKind) {
  std::ostringstream out;
  struct Kind_ {
    const char* name;
    Cache cache;
    GameDefine::CoreAssetType type;
  } kinds[] = {{"characters", Cache::CharacterDeckEditor, GameDefine::CoreAssetType::Character},
               {"buddies", Cache::BuddyCoreAsset, GameDefine::CoreAssetType::Buddy},
               {"weapons", Cache::SoulbrandCoreAsset, GameDefine::CoreAssetType::Soulbrand}};
  // Picks the user's map by asset type; weapons take the default branch.
  const auto build = [](Cache cache, GameDefine::CoreAssetType type) {
    switch (type) {
      case GameDefine::CoreAssetType::Character: return Names(AssetListBuilder::Build(cache, Values(User::characters())));
      case GameDefine::CoreAssetType::Buddy: return Names(AssetListBuilder::Build(cache, Values(User::buddies())));
      default: return Names(AssetListBuilder::Build(cache, Values(User::weapons())));
    }
  };
  for (const auto& k : kinds) {
    out << "== " << k.name << "\n";
    // The copy is extended below, so the keys the list really offers come first in the golden
    // file.
    auto keys = SortDefine::GetSortCategories(k.type);
    // Keys no list of this kind offers, the empty comparer among them.
    keys.insert(keys.end(), {Key::Obtained, Key::SkillLevel, Key::GuardPower});
    for (const auto key : keys) {
      for (const bool ascending : {true, false}) {
        Set(k.cache, key, ascending, {});
        out << "key " << static_cast<int>(key) << (ascending ? " asc :" : " desc:") << build(k.cache, k.type);
      }
    }
    // Categories to turn off, alone and mixed across rarity, attack type and element. The last set
    // turns off all six rarities.
    const std::vector<std::vector<F>> filterSets = {
        {F::Rarity_5},
        {F::Rarity_6},
        {F::Slash},
        {F::Fire, F::Ice},
        {F::Rarity_3, F::Crush, F::None},
        {F::Rarity_1, F::Rarity_2, F::Rarity_3, F::Rarity_4, F::Rarity_5, F::Rarity_6},
    };
    for (const auto& off : filterSets) {
      // Key and order stay fixed here, so differences between these lines come from the filter
      // alone.
      Set(k.cache, Key::Attack, false, off);
      out << "off";
      for (const auto f : off) out << " " << static_cast<int>(f);
      out << ":" << build(k.cache, k.type);
    }
  }
  // The weapon list with the deck's sub weapons exempt from its filters.
  Set(Cache::SubSoulbrantDeckEditor, Key::Level, false, {F::Fire, F::Rarity_2});
  const std::vector<std::string> exempt{"w00", "w02"};
  out << "== sub weapons, w00 and w02 exempt:"
      << Names(AssetListBuilder::Build(Cache::SubSoulbrantDeckEditor, Values(User::weapons()), &exempt));

  // The last value is a raw 7 cast to the enum, which records what a kind outside the four named
  // ones selects.
  for (const auto kind : {Kind::Attack, Kind::Defence, Kind::Vitality, Kind::Balance, static_cast<Kind>(7)}) {
    out << "auto " << static_cast<int>(kind) << " buddies:" << Names(AutoSelector::GetBuddy(kind));
    out << "auto " << static_cast<int>(kind) << " weapons:" << Names(AutoSelector::GetSubSoulbrond(kind, "w03"));
  }
  // Everything is compared in one go. Keys, filters and kinds are printed as numbers, so
  // renumbering one of those enums changes the golden file even when the lists stay the same.
  engine::testing::ExpectGoldenFile(out.str(), std::string(GAME_SOURCE_DIR) + "/tests/outgame/data/asset_lists.golden.txt");
}

}  // namespace
}  // namespace deck_test
