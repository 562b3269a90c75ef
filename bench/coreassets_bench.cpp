// The cost of making the core-asset screen's weapon list (3,000 weapons, 20 decks in force,
// Equipped asked, one filter switched off, the default sort) beside sorting the same records
// with the same comparer alone.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/ICurrentSelections.h"
#include "app/ServiceSlot.h"
#include "data/master/MasterData.h"
#include "engine/World.h"
#include "net/models/EntityUserDeck.h"
#include "net/models/EntityUserWeapon.h"
#include "net/player/User.h"
#include "outgame/coreassets/CoreAssetContent.h"
#include "outgame/deck/SortCacheData.h"
#include "outgame/deck/SoulbrandComparers.h"
#include "platform/DateTime.h"

namespace {

using Ostrel::Network::User;
using Ostrel::Network::Models::EntityUserDeck;
using Ostrel::Network::Models::EntityUserWeapon;
using OutGame::CoreAssets::CoreAssetContent;
using Cache = OutGame::SortDefine::SortCasheType;

// Answers the service's questions with fixed values: edit deck 0, and the deck numbers that the
// set-up fills in.
struct Selections : app::ICurrentSelections {
  std::optional<std::vector<int>> numbers;
  int CurrentEditDeckNumber() const override { return 0; }
  const std::optional<std::vector<int>>& DeckNumbersForCAList() const override { return numbers; }
};

// Forty weapon forms in ten groups of rarity 1 to 5; weapons obtained a minute apart.
void SetUp(int count) {
  engine::World::Reset();
  auto weapon = std::make_shared<Master::Weapon>();
  for (int g = 0; g < 10; ++g) {
    auto group = std::make_shared<Master::mst_weapon_groups>();
    group->id = 100 + g;
    // Ten groups over five rarities put two groups on each; groups 0 and 5 have rarity 1.
    group->rarity = 1 + g % 5;
    group->physics_element_type = 1 + g % 3;
    group->element_type = g % 5;
    weapon->mst_weapon_groups.push_back(group);
    for (int f = 0; f < 4; ++f) {
      auto row = std::make_shared<Master::mst_weapons>();
      // Group 3, form 2 becomes id 1032. The user weapons below compute their ids by the same
      // rule.
      row->id = 1000 + g * 10 + f;
      row->mst_weapon_group_id = group->id;
      weapon->mst_weapons.push_back(row);
    }
  }
  Master::MasterData::SetWeapon(weapon);
  Master::MasterData::Reset();

  auto weapons = std::make_shared<User::WeaponMap>();
  const auto start = *platform::DateTime::FromParts(2030, 1, 1, 0, 0, 0, 0, platform::DateTimeKind::Utc);
  for (int i = 0; i < count; ++i) {
    auto w = std::make_shared<EntityUserWeapon>();
    w->id = "w" + std::to_string(i);
    // Lands on an existing row: i = 3 gives group 21 % 10 = 1 and form 3, id 1013. As 7 and 10
    // share no factor, the groups are used evenly.
    w->mst_weapon_id = 1000 + (i * 7 % 10) * 10 + i % 4;
    w->level = 1 + i % 50;
    w->level_limit = 50;
    // Scatters the times so the records are not created in sorted order: with 3,000 weapons, i = 1
    // is 1,919 minutes after the start. No two share a minute, since 7919 is prime and does not
    // divide the count.
    w->created_at = start.AddSeconds(60.0 * ((i * 7919) % count));
    weapons->TryAdd(w->id, w);
  }
  User::SetWeapons(weapons);
  auto decks = std::make_shared<User::DeckMap>();
  auto selections = std::make_shared<Selections>();
  // An empty list, not an absent one: the loop below pushes into it through the optional.
  selections->numbers = std::vector<int>();
  for (int d = 1; d <= 20; ++d) {
    auto deck = std::make_shared<EntityUserDeck>();
    deck->number = d;
    // Main weapons are w13 to w260, so the count must exceed 260 for them to exist. With 3,000
    // weapons the decks name 259 different ones, w143 being both a main and a sub weapon.
    deck->EditSoulbrand("w" + std::to_string(d * 13));
    for (int s = 0; s < 12; ++s) deck->EditSubSoulbrand(s, "w" + std::to_string((d * 12 + s) * 11 % count));
    decks->TryAdd(d, deck);
    selections->numbers->push_back(d);
  }
  User::SetDecks(decks);
  app::ServiceSlot<app::ICurrentSelections>::Set(selections);
  auto filter = OutGame::FilterCacheDataManager::FindCacheData(Cache::SoulbrandCoreAsset);
  filter->UpdateDisableFilterList(OutGame::FilterDefine::FilterCategory::Rarity_1, true);
  // The changed filter is handed back to its manager before a benchmark asks for the list.
  OutGame::FilterCacheDataManager::UpdateCasheData(filter);
}

void BM_MakeContentsList(benchmark::State& state) {
  SetUp(static_cast<int>(state.range(0)));
  // Made once, outside the loop; each iteration pays for ToList alone.
  const auto list = CoreAssetContent::MakeContentsList(GameDefine::CoreAssetType::Soulbrand, CoreAssetContent::ForUse::Ordinary,
                                                       Cache::SoulbrandCoreAsset, CoreAssetContent::Conditions::Equipped);
  for (auto _ : state) {
    auto entries = list->ToList();
    benchmark::DoNotOptimize(entries.data());
  }
  // Counts the weapons owned, not the entries that come out, so the rate compares directly with
  // BM_SortRecordsOnly.
  state.SetItemsProcessed(state.iterations() * state.range(0));
  engine::World::Reset();
}
BENCHMARK(BM_MakeContentsList)->Arg(3000)->Unit(benchmark::kMicrosecond);

// Sorts all the records, with no filter or deck check, as the measure to hold the list against.
void BM_SortRecordsOnly(benchmark::State& state) {
  SetUp(static_cast<int>(state.range(0)));
  std::vector<std::shared_ptr<EntityUserWeapon>> records;
  for (const auto& [id, w] : *User::weapons()) records.push_back(w);
  const auto sort = OutGame::SortCacheDataManager::FindCacheData(Cache::SoulbrandCoreAsset);
  const auto comparer = OutGame::SoulbrandComparers::SelectSoulbrandComparer(sort->SelectedSortCategory());
  for (auto _ : state) {
    // Each round needs a fresh copy, as sorting an already sorted vector is different work. The
    // copying of the shared pointers is therefore part of the time.
    auto copy = records;
    // std::sort needs a strict order, so equal records, where Compare gives 0, must yield false.
    std::sort(copy.begin(), copy.end(), [&](const auto& x, const auto& y) { return comparer->Compare(*x, *y) < 0; });
    benchmark::DoNotOptimize(copy.data());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
  engine::World::Reset();
}
BENCHMARK(BM_SortRecordsOnly)->Arg(3000)->Unit(benchmark::kMicrosecond);

}  // namespace
