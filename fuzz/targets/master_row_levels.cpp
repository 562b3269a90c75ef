// Master-data group documents driven through the code that builds on their rows: a monster's
// battle parameters at a level (every enemy and every summon), a monster parameter row's level
// data, the owned-entity records a buddy, character or weapon row describes at a level with
// their level limits, and the detail dialog's values of those rows over growth tables at the
// limits. Levels are the range's ends, the first levels, and values taken from the rows.
#include <cstdint>
#include <limits>
#include <memory>
#include <span>
#include <vector>

#include "app/ServiceSlot.h"
#include "data/battle/GameValue.h"
#include "data/master/MasterData.h"
#include "data/master/MasterGroupReader.h"
#include "data/master/MasterGroups.h"
#include "fuzz/FuzzSupport.h"
#include "net/player/EntityUserFactory.h"
#include "ui/CommonDetailContentData.h"
#include "ui/IGrowthParameterTables.h"

namespace {

constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();

// Growth tables with nothing but extreme values: character limits sit at the top of the range and
// soulbrand limits at the bottom, so sums built on them are pushed towards overflow in both
// directions. The getters return references to the members, so the tables must outlive their
// readers.
struct LimitTables : ui::IGrowthParameterTables {
  std::vector<int32_t> top{kMax, kMax, kMax, kMax, kMax, kMax}, bottom{kMin, kMin, kMin, kMin, kMin};
  const std::vector<int32_t>& characterLevelLimitTable() const override { return top; }
  const std::vector<int32_t>& characterLevelLimitIncreasingTable() const override { return top; }
  const std::vector<int32_t>& soulbrandLevelLimitTable() const override { return bottom; }
  const std::vector<int32_t>& soulbrandLevelLimitIncreasingTable() const override { return bottom; }
};

// A non-empty error text from the reader means failure; the partly filled group is then dropped
// and null returned.
template <class Group>
std::shared_ptr<Group> Read(std::span<const uint8_t> bytes) {
  auto group = std::make_shared<Group>();
  if (!Master::ReadGroup(bytes, *group).empty()) return nullptr;
  return group;
}

// The ends of the range expose wrapping in steps such as level - 1 or level + 1. The last entry
// comes from the row, so the input can choose a level itself.
std::vector<int32_t> Levels(int32_t fromRow) { return {kMin, -1, 0, 1, 2, 100, kMax - 1, kMax, fromRow}; }

// Level 1 is the base: it must give the row's own values, converted by ToGameValue. Fire
// resistance must not change with level, and hp must stay at the base for every level, negative
// ones included, when its increment is zero.
void Monster(const Master::mst_monsters& row) {
  const auto first = row.CreateMonsterParameterData(1);
  FUZZ_REQUIRE(first.hp == Battle::ToGameValue(row.vitality));
  FUZZ_REQUIRE(first.attack == Battle::ToGameValue(row.attack));
  FUZZ_REQUIRE(first.defense == Battle::ToGameValue(row.defense));
  for (int32_t level : Levels(row.id)) {
    const auto p = row.CreateMonsterParameterData(level);
    if (row.increment_vitality == 0) FUZZ_REQUIRE(p.hp == first.hp);
    FUZZ_REQUIRE(p.resistFire == row.resist_fire);
  }
}

// Unlike in Monster, hp is compared with the row's number directly. The levels kMin, -1, 0 and 1
// must all give the level 1 hp; higher ones are run without a check on their result.
void MonsterParameters(const Master::mst_monster_parameters& row) {
  Battle::ActorData first;
  Master::mst_monster_parameters_extensions::SetLevelData(row, 1, first);
  FUZZ_REQUIRE(first.parameter.hp == row.vitality);
  FUZZ_REQUIRE(first.parameter.resistGod == row.regist_god);
  for (int32_t level : Levels(row.id)) {
    // A fresh actor for each level keeps values of the previous level from satisfying the check.
    Battle::ActorData actor;
    Master::mst_monster_parameters_extensions::SetLevelData(row, level, actor);
    if (level <= 1) FUZZ_REQUIRE(actor.parameter.hp == first.parameter.hp);
  }
}

// An exp of 999 marks a record at its limit, and the test works both ways: level 100 of 100 must
// carry 999, and level 2 of 100 must not.
template <class Record>
void RequireMarker(const Record& r) {
  FUZZ_REQUIRE((r.exp == 999) == (r.level == r.level_limit));
}

void Person(const Master::Person& person) {
  using namespace Ostrel::Network::Models;
  for (const auto& row : person.mst_buddies) {
    if (!row) continue;
    for (int32_t level : Levels(row->skill_level_limit)) {
      const auto r = CreateEntityUserBuddy(*row, level, 1);
      FUZZ_REQUIRE(r.level == level);
      RequireMarker(r);
    }
    // Building the content is the whole test here; no value is compared.
    for (bool max : {false, true}) ui::CommonDetailContentData shown(row.get(), max);
  }
  for (const auto& row : person.mst_characters) {
    if (!row) continue;
    for (int32_t level : Levels(row->rarity))
      for (int32_t grow : {0, 4, 7}) {
        const auto r = CreateEntityUserCharacter(*row, level, grow);
        // At level kMax this also catches a bonus that wraps, since the sum would turn negative.
        FUZZ_REQUIRE(r.level >= level);  // the grow rank's bonus only adds
        RequireMarker(r);
      }
    for (bool max : {false, true}) ui::CommonDetailContentData shown(row.get(), max);
  }
}

// Takes its rows from MasterData and not from an argument, so SetWeapon has to run first; without
// a weapon table it does nothing.
void Weapons() {
  using namespace Ostrel::Network::Models;
  const auto weapons = Master::MasterData::Weapons();
  if (!weapons) return;
  for (const auto& [id, row] : *weapons) {
    if (!row) continue;
    for (int32_t level : Levels(row->grow_level_limit()))
      for (int32_t growLevel : {kMin, 0, 4, kMax, row->rarity()})
        for (bool isMax : {false, true}) {
          const auto r = CreateEntityUserWeapon(*row, level, growLevel, isMax);
          // With isMax set the record's level may differ from the one asked for, so only the
          // marker is checked then.
          if (!isMax) FUZZ_REQUIRE(r.level == level);
          RequireMarker(r);
        }
    for (bool max : {false, true}) ui::CommonDetailContentData shown(row.get(), max);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto bytes = fuzz::AsBytes(data, size);
  // The same bytes are tried as four group types, and each that reads is driven on its own. If
  // none reads, the input ends before a world is set up.
  auto mission = Read<Master::Mission>(bytes);
  auto monster = Read<Master::Monster>(bytes);
  auto person = Read<Master::Person>(bytes);
  auto weapon = Read<Master::Weapon>(bytes);
  if (!mission && !monster && !person && !weapon) return 0;
  fuzz::WorldScope world;
  app::ServiceSlot<ui::IGrowthParameterTables>::Set(std::make_shared<LimitTables>());
  if (mission)
    for (const auto& row : mission->mst_monsters)
      if (row) Monster(*row);
  if (monster) {
    for (const auto& row : monster->mst_monsters)
      if (row) Monster(*row);
    for (const auto& row : monster->mst_monster_parameters)
      if (row) MonsterParameters(*row);
  }
  // Both groups are handed over even when null. Person below takes its group directly and so needs
  // the null check, while Weapons checks the table it fetches.
  Master::MasterData::SetPerson(person);
  Master::MasterData::SetWeapon(weapon);
  Master::MasterData::Reset();
  if (person) Person(*person);
  Weapons();
  return 0;
}
