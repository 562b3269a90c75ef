// Building an owned-asset list (filters, then the key's sort and the reversal) beside the floor
// of sorting the same entries over integers read beforehand; and the automatic balance picks.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "data/master/MasterData.h"
#include "engine/World.h"
#include "net/models/EntityUserBuddy.h"
#include "net/models/EntityUserWeapon.h"
#include "net/player/User.h"
#include "outgame/deck/AssetListBuilder.h"
#include "outgame/deck/AutoSelector.h"
#include "outgame/deck/SortCacheData.h"
#include "platform/DateTime.h"

namespace {

using Ostrel::Network::User;
using Ostrel::Network::Models::EntityUserBuddy;
using Ostrel::Network::Models::EntityUserWeapon;
using OutGame::AssetListBuilder;
using Cache = OutGame::SortDefine::SortCasheType;
using Key = OutGame::SortDefine::SortCategory;
using F = OutGame::FilterDefine::FilterCategory;

// Forty weapon forms in ten groups over every rarity, attack type and element; ten buddy rows.
void MasterRows() {
  auto weapon = std::make_shared<Master::Weapon>();
  for (int g = 0; g < 10; ++g) {
    auto group = std::make_shared<Master::mst_weapon_groups>();
    group->id = 100 + g;
    group->rarity = 1 + g % 6;
    group->physics_element_type = g % 4;
    group->element_type = g % 5;
    weapon->mst_weapon_groups.push_back(group);
    for (int f = 0; f < 4; ++f) {
      auto row = std::make_shared<Master::mst_weapons>();
      // The id encodes group and form: g = 3, f = 2 gives weapon 1032 in group 103, with rarity 4.
      // Weapons relies on this scheme to name existing rows.
      row->id = 1000 + g * 10 + f;
      row->mst_weapon_group_id = group->id;
      weapon->mst_weapons.push_back(row);
    }
  }
  auto person = std::make_shared<Master::Person>();
  for (int b = 0; b < 10; ++b) {
    auto row = std::make_shared<Master::mst_buddies>();
    // Ids run from 40 to 49, the range BM_BuildBuddyList draws on; rarities go 1 to 6 and then 1
    // to 4.
    row->id = 40 + b;
    row->rarity = 1 + b % 6;
    person->mst_buddies.push_back(row);
  }
  Master::MasterData::SetWeapon(weapon);
  Master::MasterData::SetPerson(person);
  Master::MasterData::Reset();
}

// Makes the holding and registers it with User as well as returning it. The list and the map share
// the same entries, so a change through one shows in the other.
std::vector<std::shared_ptr<EntityUserWeapon>> Weapons(int count) {
  std::vector<std::shared_ptr<EntityUserWeapon>> list;
  auto map = std::make_shared<User::WeaponMap>();
  for (int i = 0; i < count; ++i) {
    auto w = std::make_shared<EntityUserWeapon>();
    w->id = "w" + std::to_string(i);
    // Multiplying by 7 visits all ten groups in a scattered order: i = 3 gives group 1, form 3, so
    // id 1013. Group and form are both odd or both even, as i is, so a holding uses twenty of the
    // forty forms.
    w->mst_weapon_id = 1000 + (i * 7 % 10) * 10 + i % 4;
    // Scatters the attacks so the sort does not get ordered input: i = 7 gives 55433 and i = 8
    // gives 3352. As 7919 shares no factor with 60000, no attack repeats within the first 60,000
    // entries.
    w->attack = (i * 7919) % 60000;
    w->vitality = (i * 104729) % 90000;
    w->defense = (i * 1299709) % 30000;
    list.push_back(w);
    map->TryAdd(w->id, w);
  }
  User::SetWeapons(map);
  return list;
}

void BM_BuildList(benchmark::State& state) {
  engine::World::Reset();
  MasterRows();
  const auto weapons = Weapons(static_cast<int>(state.range(0)));
  // Build is passed only the cache type and the entries, so the sort key and the filters have to
  // be stored under that same type before the loop.
  OutGame::SortCacheDataManager::UpdateCasheData(
      std::make_shared<OutGame::SortCacheData>(Cache::SoulbrandCoreAsset, Key::Attack, false));
  auto filter = std::make_shared<OutGame::FilterCacheData>(Cache::SoulbrandCoreAsset);
  // One filter each for rarity, attack type and element, so that all three kinds are in play.
  filter->UpdateDisableFilterList({F::Rarity_1, F::Slash, F::Fire}, true);
  OutGame::FilterCacheDataManager::UpdateCasheData(filter);
  for (auto _ : state) {
    auto built = AssetListBuilder::Build(Cache::SoulbrandCoreAsset, weapons);
    benchmark::DoNotOptimize(built.data());
  }
  // Counts the entries given to Build, not those left after filtering.
  state.SetItemsProcessed(state.iterations() * state.range(0));
  engine::World::Reset();
}
BENCHMARK(BM_BuildList)->Arg(5000)->Unit(benchmark::kMicrosecond);

// The floor: the same entries sorted by attack and master id read beforehand, then reversed.
void BM_SortOnly(benchmark::State& state) {
  engine::World::Reset();
  MasterRows();
  const auto weapons = Weapons(static_cast<int>(state.range(0)));
  // The keys lie beside the pointer, so a comparison never has to follow it to the weapon.
  struct Keyed {
    int64_t attack;
    int64_t masterId;
    std::shared_ptr<EntityUserWeapon> entry;
  };
  std::vector<Keyed> keyed;
  for (const auto& w : weapons) keyed.push_back({w->attack, w->mst_weapon_id, w});
  for (auto _ : state) {
    // Every pass needs a fresh unsorted copy, or later passes would sort data already in order.
    // The copying, reference counts included, is part of the measured time.
    auto copy = keyed;
    std::sort(copy.begin(), copy.end(), [](const Keyed& a, const Keyed& b) {
      // Equal attacks fall back to the master id. With the 5,000 entries used here the attacks all
      // differ, so the second key never decides.
      return a.attack != b.attack ? a.attack < b.attack : a.masterId < b.masterId;
    });
    std::reverse(copy.begin(), copy.end());
    benchmark::DoNotOptimize(copy.data());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
  engine::World::Reset();
}
BENCHMARK(BM_SortOnly)->Arg(5000)->Unit(benchmark::kMicrosecond);

void BM_BuildBuddyList(benchmark::State& state) {
  engine::World::Reset();
  MasterRows();
  std::vector<std::shared_ptr<EntityUserBuddy>> buddies;
  // A fixed start instead of the current time keeps the data the same on every run.
  const auto start = *platform::DateTime::FromParts(2030, 1, 1, 0, 0, 0, 0, platform::DateTimeKind::Utc);
  for (int i = 0; i < state.range(0); ++i) {
    auto b = std::make_shared<EntityUserBuddy>();
    b->id = "b" + std::to_string(i);
    b->mst_buddy_id = 40 + i % 10;
    // Spreads the creation times a minute apart in shuffled order: with 1,000 buddies, i = 1 lands
    // 919 minutes after the start, and no two share a time.
    b->created_at = start.AddSeconds(60.0 * ((i * 7919) % state.range(0)));
    buddies.push_back(b);
  }
  auto filter = std::make_shared<OutGame::FilterCacheData>(Cache::BuddyCoreAsset);
  filter->UpdateDisableFilterList(F::Rarity_2, true);
  OutGame::FilterCacheDataManager::UpdateCasheData(filter);
  for (auto _ : state) {
    auto built = AssetListBuilder::Build(Cache::BuddyCoreAsset, buddies);
    benchmark::DoNotOptimize(built.data());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
  engine::World::Reset();
}
// Registered under the weapon benchmark's name, so the two are told apart by their argument: 1000
// for buddies, 5000 for weapons.
BENCHMARK(BM_BuildBuddyList)->Name("BM_BuildList")->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_AutoBalance(benchmark::State& state) {
  engine::World::Reset();
  MasterRows();
  // The returned list is dropped because the call is made for its registration with User; the
  // selector below is passed no list.
  Weapons(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    // "w0" is the id of the first weapon made, so the holding must have at least one entry for it
    // to name an owned weapon.
    auto picks = OutGame::AutoSelector::GetSubSoulbrond(OutGame::AutoSelector::SelectType::Balance, "w0");
    benchmark::DoNotOptimize(picks.data());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
  engine::World::Reset();
}
BENCHMARK(BM_AutoBalance)->Arg(5000)->Unit(benchmark::kMicrosecond);

}  // namespace
