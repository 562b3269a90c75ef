// Every area row's state of a story list (master look-ups, the server lists and the checked
// missions), and one row's ids checked against records of growing size.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "data/master/MasterData.h"
#include "data/master/MasterGroups.h"
#include "data/master/MissionRows.h"
#include "data/records/MissionCheckRecord.h"
#include "engine/World.h"
#include "net/lists/GameData.h"
#include "net/models/EntityMission.h"
#include "net/models/EntityStoryArea.h"
#include "outgame/mission/AreaList.h"
#include "platform/DateTime.h"

namespace {

using Ostrel::Network::Lists::GameData;
namespace Models = Ostrel::Network::Models;

// `areas` story kinds, each in Normal and Hard, ten missions per variant, all open.
void StoryData(int areas) {
  auto group = std::make_shared<Master::Mission>();
  auto lists = std::make_shared<GameData::StoryAreaLists>();
  for (int mode = 1; mode <= 2; ++mode) {
    auto list = std::make_shared<GameData::StoryAreaMap>();
    for (int a = 0; a < areas; ++a) {
      const int id = mode * 100000 + a;
      auto area = std::make_shared<Master::mst_areas>();
      area->id = id;
      area->area_type = 1;
      area->mode = mode;
      area->area_kind = a;
      area->area_image1 = "area";
      group->mst_areas.push_back(area);
      auto record = std::make_shared<Models::EntityStoryArea>();
      record->area_id = id;
      record->missions.emplace();
      for (int m = 0; m < 10; ++m) {
        auto mission = std::make_shared<Master::mst_missions>();
        mission->id = id * 10 + m;
        mission->mst_area_id = id;
        mission->mission_type = 1;
        group->mst_missions.push_back(mission);
        auto entry = std::make_shared<Models::EntityMission>();
        entry->mission_id = mission->id;
        record->missions->push_back(entry);
      }
      list->GetOrAdd(id) = record;
    }
    lists->GetOrAdd(mode) = list;
  }
  Master::MasterData::SetMission(group);
  Master::MasterData::Reset();
  GameData::SetStoryAreaLists(lists);
}

void BM_AreaRowStates(benchmark::State& state) {
  engine::World::Reset();
  StoryData(static_cast<int>(state.range(0)));
  data::record::MissionCheckRecord record;
  const platform::DateTime now = *platform::DateTime::FromParts(2026, 6, 1);
  for (auto _ : state) {
    const auto entries = OutGame::Mission::AreaList::MakeStoryEntries(OutGame::Mission::MissionTabKind::Scenario);
    int shown = 0;
    for (const auto& lineup : *entries)
      shown += OutGame::Mission::AreaList::MakeRowView(lineup, &record, now).showNewIcon ? 1 : 0;
    benchmark::DoNotOptimize(shown);
  }
  state.SetComplexityN(state.range(0));
  engine::World::Reset();
}
BENCHMARK(BM_AreaRowStates)->Arg(50)->Arg(500);

void BM_MissionChecked(benchmark::State& state) {
  data::record::MissionCheckRecord record;
  std::vector<std::int32_t> all;
  for (std::int32_t id = 0; id < state.range(0); ++id) all.push_back(id * 7);
  record.AddID(all);
  std::vector<std::int32_t> row;
  for (std::int32_t i = 0; i < 10; ++i) row.push_back(static_cast<std::int32_t>((state.range(0) - 1 - i) * 7));
  for (auto _ : state) benchmark::DoNotOptimize(record.IsCheckedID(row));
}
BENCHMARK(BM_MissionChecked)->Arg(50)->Arg(5000);

}  // namespace
