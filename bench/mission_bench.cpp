// The battle description of a creation reply over master tables of 100 or 10,000 monster rows
// (half as many skill groups): the look-ups go through the tables' indexes, so the larger tables
// should cost about the same. And one result report built and written.
#include <benchmark/benchmark.h>
#include <memory>
#include <string>
#include <vector>

#include "battle/flow/BattleCounter.h"
#include "data/master/MasterData.h"
#include "data/master/MasterGroups.h"
#include "data/master/MissionRows.h"
#include "data/records/MissionCheckRecord.h"
#include "engine/World.h"
#include "net/lists/GameData.h"
#include "net/models/EntityMemberCharacter.h"
#include "net/models/EntityMemberMonster.h"
#include "net/models/EntityMission.h"
#include "net/models/EntityStoryArea.h"
#include "net/models/EntityUserCharacter.h"
#include "net/models/EntityUserDeck.h"
#include "net/models/ResponseBattleCreate.h"
#include "net/player/User.h"
#include "outgame/mission/AreaList.h"
#include "outgame/mission/BattleControllerBackend.h"
#include "outgame/mission/ResultDetailBuilder.h"
#include "platform/DateTime.h"

namespace {

using namespace Ostrel::Network::Models;
using Ostrel::Network::User;

// Sets up the master tables and the player's state for one table size. The ids 1, 10 and 11 must
// stay the same in the master rows, the player's characters, the deck and the characters made by
// Reply, since these refer to each other by id.
void Install(int32_t monsters) {
  auto person = std::make_shared<Master::Person>();
  for (int32_t id : {1, 10, 11}) {
    auto c = std::make_shared<Master::mst_characters>();
    c->id = id;
    c->category = id == 1 ? 1 : 2;
    person->mst_characters.push_back(c);
  }
  auto mission = std::make_shared<Master::Mission>();
  auto row = std::make_shared<Master::mst_missions>();
  row->id = 1;
  row->wave_count = 3;
  mission->mst_missions.push_back(row);
  // Each monster gets a category of its own with the same id, so both tables grow together and a
  // link from monster to category is a look-up among as many rows as there are monsters.
  for (int32_t i = 0; i < monsters; ++i) {
    auto category = std::make_shared<Master::mst_monster_categories>();
    category->id = i + 1;
    mission->mst_monster_categories.push_back(category);
    auto m = std::make_shared<Master::mst_monsters>();
    m->id = i + 1;
    m->mst_monster_category_id = i + 1;
    m->vitality = 1000;
    mission->mst_monsters.push_back(m);
  }
  // Just the first half of the monsters get a skill. Group and skill are matched through the equal
  // monster and category ids and the same number: i = 4 gives monster 5 number 2, and a skill of
  // category 5 with number 2.
  for (int32_t i = 0; i < monsters / 2; ++i) {
    auto g = std::make_shared<Master::mst_monster_skill_groups>();
    g->mst_monster_id = i + 1;
    g->mst_monster_skill_number = 1 + i % 3;
    mission->mst_monster_skill_groups.push_back(g);
    auto s = std::make_shared<Master::mst_monster_skills>();
    s->mst_monster_category_id = i + 1;
    s->number = 1 + i % 3;
    mission->mst_monster_skills.push_back(s);
  }
  Master::MasterData::SetPerson(person);
  Master::MasterData::SetMission(mission);
  // Rebuilds the look-ups from the rows, so it has to come after both groups are set.
  Master::MasterData::Reset();
  // Fresh maps replace those of an earlier run, so the player's state doesn't depend on which
  // table size ran before.
  User::SetCharacters(std::make_shared<User::CharacterMap>());
  User::SetBuddies(std::make_shared<User::BuddyMap>());
  User::SetWeapons(std::make_shared<User::WeaponMap>());
  User::SetDecks(std::make_shared<User::DeckMap>());
  for (int32_t id : {1, 10, 11}) {
    auto c = std::make_shared<EntityUserCharacter>();
    c->mst_character_id = id;
    c->level = 20;
    User::characters()->TryAdd(id, c);
  }
  auto deck = std::make_shared<EntityUserDeck>();
  deck->number = 1;
  deck->mst_character_id1 = 1;
  deck->mst_character_id2 = 10;
  deck->mst_character_id3 = 11;
  User::decks()->TryAdd(1, deck);
}

// Enemies spread over the whole table, the last rows included.
ResponseBattleCreate Reply(int32_t monsters) {
  ResponseBattleCreate reply;
  reply.battle_id = "bench";
  reply.characters.emplace();
  for (int32_t id : {1, 10, 11}) {
    auto c = std::make_shared<EntityMemberCharacter>();
    c->mst_character_id = id;
    reply.characters->push_back(c);
  }
  reply.monsters.emplace();
  // Twelve enemies at both table sizes, so the size of the reply stays constant and a difference
  // in time comes from the tables.
  for (int32_t i = 0; i < 12; ++i) {
    auto m = std::make_shared<EntityMemberMonster>();
    m->member_id = i;
    // 7919 shares no factor with 100 or 10000, so the twelve ids are distinct. With 100 rows they
    // begin 1, 20, 39, 58; with 10000 they begin 1, 7920, 5839, 3758. Of the twelve, 6 and 5
    // respectively lie in the lower half, which has skills.
    m->mst_monster_id = 1 + (i * 7919) % monsters;
    m->level = 10;
    // Four enemies for each of the waves 1 to 3, in keeping with the wave count of the mission row
    // in Install.
    m->wave_no = 1 + i % 3;
    reply.monsters->push_back(m);
  }
  return reply;
}

void BM_CreateBattleInfo(benchmark::State& state) {
  const auto monsters = static_cast<int32_t>(state.range(0));
  Install(monsters);
  const ResponseBattleCreate reply = Reply(monsters);
  for (auto _ : state) {
    // Install gives both the mission row and the deck the number 1, which is what the two last
    // arguments refer to.
    auto info = OutGame::Mission::BattleControllerBackend::CreateBattleInfo(reply, 1, 1);
    benchmark::DoNotOptimize(info);
  }
}
BENCHMARK(BM_CreateBattleInfo)->Arg(100)->Arg(10000);

void BM_ResultDetail(benchmark::State& state) {
  Battle::BattleCounter::CountData counts;
  counts.linkAid = 3;
  counts.wavesFinishedTurn = {4, 9, 15};
  for (int32_t id : {1, 10, 11}) {
    Battle::ResultDetail::Character c;
    c.character_id = id;
    // Multiplying by ten keeps the skill ids of the three characters apart: 11 to 13, 101 to 103
    // and 111 to 113.
    c.skills = {{id * 10 + 1, 2}, {id * 10 + 2, 0}, {id * 10 + 3, 1}};
    counts.allies.push_back(c);
  }
  counts.buddies = {{40, {{401, 1}}}, {41, {{402, 0}}}, {42, {{403, 2}}}};
  counts.support = Battle::ResultDetail::Support{"", 43, 1};
  counts.deadOpponentIDs = {1, 2, 3, 4, 5, 6, 7, 8};
  const auto local = *platform::DateTime::FromParts(2017, 3, 2, 9, 5, 7);
  for (auto _ : state) {
    using OutGame::Mission::ResultDetailBuilder;
    // Building the report and writing it as JSON are timed together, so the result is the sum of
    // both steps.
    const auto detail = ResultDetailBuilder::Build(counts, BattleResultType::Win, 1, "helper", local, 2.0f);
    std::string text = ResultDetailBuilder::ToJson(detail);
    benchmark::DoNotOptimize(text);
  }
}
BENCHMARK(BM_ResultDetail);

}  // namespace

// Every area row's state of a story list (master look-ups, the server lists and the checked
// missions), and one row's ids checked against records of growing size.
namespace {
namespace rows {

using Ostrel::Network::Lists::GameData;
namespace Models = Ostrel::Network::Models;

// `areas` story kinds, each in Normal and Hard, ten missions per variant, all open.
void StoryData(int areas) {
  auto group = std::make_shared<Master::Mission>();
  auto lists = std::make_shared<GameData::StoryAreaLists>();
  for (int mode = 1; mode <= 2; ++mode) {
    auto list = std::make_shared<GameData::StoryAreaMap>();
    for (int a = 0; a < areas; ++a) {
      // The mode sits above the area index, so ids stay unique while there are fewer than 100000
      // areas: mode 2, area 3 gives 200003. The same index serves as the area kind in both modes,
      // which pairs the Normal row with the Hard one.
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
        // The last digit is the mission's index, so area 200003 owns 2000030 to 2000039. More than
        // ten missions per area would run into the ids of the next area.
        mission->id = id * 10 + m;
        mission->mst_area_id = id;
        mission->mission_type = 1;
        group->mst_missions.push_back(mission);
        auto entry = std::make_shared<Models::EntityMission>();
        entry->mission_id = mission->id;
        record->missions->push_back(entry);
      }
      // The list is keyed by the same area id as the master row, and the outer map by mode; the
      // two sides can be joined through these keys.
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
  // Left empty, so no mission counts as checked when the row views are made.
  data::record::MissionCheckRecord record;
  const platform::DateTime now = *platform::DateTime::FromParts(2026, 6, 1);
  for (auto _ : state) {
    // Made anew in each pass, so the time covers both listing the entries and working out the
    // state of each row. With an argument of 500 there are 1000 area rows, as each kind comes in
    // two modes.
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
  // The ten ids added last, newest first: with 50 records they run from 343 down to 280. All of
  // them are in the record, so the check can't end early on a missing id. The argument must be at
  // least 10, or the ids turn negative.
  for (std::int32_t i = 0; i < 10; ++i) row.push_back(static_cast<std::int32_t>((state.range(0) - 1 - i) * 7));
  for (auto _ : state) benchmark::DoNotOptimize(record.IsCheckedID(row));
}
BENCHMARK(BM_MissionChecked)->Arg(50)->Arg(5000);

}  // namespace rows
}  // namespace
