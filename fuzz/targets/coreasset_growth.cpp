// The growth arithmetic of core-asset entries over growth tables, records and Fc taken from the
// input: extreme levels and limits, negative and huge table entries, experience per Fc of any
// sign. What it promises: nothing divides by the rate, no point is refunded, nothing is
// produced from nothing, the simulated level stays between the record's and its limit, and the
// stats at another level are the current ones whenever the level is refused.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>

#include "data/master/MasterData.h"
#include "data/master/MistressParameterUtility.h"
#include "fuzz/FuzzSupport.h"
#include "net/models/EntityUserBuddy.h"
#include "net/models/EntityUserCharacter.h"
#include "net/models/EntityUserCurrency.h"
#include "net/models/EntityUserWeapon.h"
#include "net/player/User.h"
#include "outgame/coreassets/CoreAssetContent.h"

namespace {

using Ostrel::Network::User;
using Ostrel::Network::Models::EntityUserBuddy;
using Ostrel::Network::Models::EntityUserCharacter;
using Ostrel::Network::Models::EntityUserWeapon;
using OutGame::CoreAssets::CoreAssetContent;

// Both ends serve twice: Value hands them out as extreme draws, and Levels clamps to them.
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();

// Five of the eight choices are fixed edge numbers, so extremes come up often, and 5, 6 and 7 fall
// to the default for a free draw. When the input has run out, the range call returns its lower
// bound 0, so each further Value is kMax.
int32_t Value(FuzzedDataProvider& in) {
  switch (in.ConsumeIntegralInRange<int>(0, 7)) {
    case 0: return kMax;
    case 1: return kMin;
    case 2: return 0;
    case 3: return 1;
    case 4: return -1;
    default: return in.ConsumeIntegral<int32_t>();
  }
}

// A level and a limit at most `spread` levels above it (the simulations walk level by level).
void Levels(FuzzedDataProvider& in, int32_t& level, int32_t& limit) {
  level = Value(in);
  // A negative spread puts the limit below the level, a state the checks must also cope with; the
  // top of 300 bounds the steps of a level-by-level walk.
  const int64_t spread = in.ConsumeIntegralInRange<int64_t>(-5, 300);
  // The sum is made in 64 bits because a 32-bit one could overflow. Level 2147483647 with spread
  // 300 gives 2147483947, which the clamp brings back to 2147483647.
  limit = static_cast<int32_t>(std::clamp<int64_t>(int64_t{level} + spread, kMin, kMax));
}

// Puts one entry through the growth calls and checks each answer against the entry's own level,
// limit and stats. Nothing is assumed about the arguments: fc, addExp and newLevel may be negative
// or extreme.
void Check(const CoreAssetContent& entry, int32_t fc, int32_t addExp, int32_t newLevel) {
  int32_t level = 0, exp = 0;
  entry.SimulateAddExp(addExp, level, exp);
  if (entry.isBuddy() || entry.isSoulbrand()) {
    FUZZ_REQUIRE(level >= entry.level());
    // The upper bound is the larger of the two because Levels can make a limit below the level.
    // With level 10 and limit 5 the result has to stay at 10.
    FUZZ_REQUIRE(level <= std::max(entry.level(), entry.levelLimit()));
  } else {
    // An entry that is neither buddy nor soulbrand has no simulated growth, so both outputs must
    // be zero, whatever addExp was.
    FUZZ_REQUIRE(level == 0 && exp == 0);
  }

  // Starting at -1 shows whether the call writes both outputs: one left alone would fail the
  // checks for zero or more below.
  int32_t consumed = -1, produced = -1;
  const int32_t reached = entry.SimulateLevelToConsumeAllFc(fc, consumed, produced);
  FUZZ_REQUIRE(consumed >= 0);
  // With a negative fc the bound becomes 0, and together with the check above it that leaves 0 as
  // the sole allowed consumption.
  FUZZ_REQUIRE(consumed <= std::max(fc, 0));
  FUZZ_REQUIRE(produced >= 0);
  if (entry.isBuddy() || entry.isSoulbrand()) {
    FUZZ_REQUIRE(reached >= entry.level());
    FUZZ_REQUIRE(reached <= std::max(entry.level(), entry.levelLimit()));
    // Fc may be spent only when a level is gained; a remainder too small for the next level has to
    // stay with the user.
    if (reached == entry.level()) FUZZ_REQUIRE(consumed == 0);
    if (Ostrel::Param::MistressParameterUtility::GetExpPerFc(entry.type()) <= 0) FUZZ_REQUIRE(consumed == 0);
  } else {
    FUZZ_REQUIRE(reached == 0 && consumed == 0 && produced == 0);
  }
  // This holds for each kind of entry, and >= also takes in a level that already lies above its
  // limit.
  if (entry.level() >= entry.levelLimit()) {
    FUZZ_REQUIRE(entry.CalcExpForLevelUp() == 0);
    FUZZ_REQUIRE(!entry.CanEnhanceByFc());
  }
  (void)entry.CanEnhanceByItem();

  int32_t hp = 0, ap = 0, dp = 0;
  const bool ok = entry.GetNewLevelHpApDp(newLevel, hp, ap, dp);
  // The outputs start at 0, so a refusal has to fill in the current stats and not just return
  // false.
  if (!ok) FUZZ_REQUIRE(hp == entry.hp() && ap == entry.ap() && dp == entry.dp());
  if (ok) FUZZ_REQUIRE(newLevel >= 1 && newLevel <= entry.levelLimit());
  // Asking for the level the entry already has must give its recorded stats, so the calculation
  // has to agree with the record at that point.
  if (ok && newLevel == entry.level()) FUZZ_REQUIRE(hp == entry.hp() && ap == entry.ap() && dp == entry.dp());

  std::optional<std::array<OutGame::CoreAssets::GrowthConsumptionMaterial::Data, 4>> rows;
  const bool held = entry.GetEvolutionMaterialsInfo(rows);
  if (held) FUZZ_REQUIRE(rows.has_value());
  // Rows may be present while held is false, as when a material is short, so the amounts are
  // compared only when held is true.
  if (rows)
    for (const auto& row : *rows) FUZZ_REQUIRE(!held || row.posessions >= row.consumption);
}

}  // namespace

// Builds growth tables, master rows and user records from the input, installs them in the shared
// static holders, and only then wraps one weapon, one buddy and one character for Check. The draws
// come from one stream, so moving or adding one changes what existing corpus inputs mean.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::WorldScope world;
  FuzzedDataProvider in(data, size);

  auto growth = std::make_unique<Ostrel::Param::MistressParameter>();
  // One fill value is drawn per table, then each entry takes either it or its own draw. After the
  // input ends ConsumeBool gives false, so the rest of the table is flat.
  for (auto* table : {&growth->characterNextLevelExp, &growth->buddyNextLevelExp, &growth->soulbrandNextLevelExp}) {
    const int32_t fill = Value(in);
    for (auto& entry : *table) entry = in.ConsumeBool() ? Value(in) : fill;
  }
  growth->buddyEnhancementExpPerFc = Value(in);
  growth->soulbrandEnhancementExpPerFc = Value(in);
  // Braces fix the order of the four draws from left to right, so an input yields the same row
  // with any compiler. The signed type lets negative amounts in.
  for (auto& rarity : growth->awakeningMaterialsTable)
    for (auto& step : rarity.materialsTable) step = {in.ConsumeIntegral<int16_t>(), in.ConsumeIntegral<int16_t>(),
                                                      in.ConsumeIntegral<int16_t>(), in.ConsumeIntegral<int16_t>()};
  for (auto& rarity : growth->modificationMaterialsTable)
    for (auto& step : rarity.materialsTable) step = {in.ConsumeIntegral<int16_t>(), in.ConsumeIntegral<int16_t>(),
                                                      in.ConsumeIntegral<int16_t>(), in.ConsumeIntegral<int16_t>()};
  Ostrel::Param::MistressParameterUtility::SetParam(growth.get());

  auto person = std::make_shared<Master::Person>();
  auto weapon = std::make_shared<Master::Weapon>();
  auto group = std::make_shared<Master::mst_weapon_groups>();
  // The ids tie the rows together: weapon 10 belongs to group 1, the character's fixed weapon is
  // 10, and the user records below name weapon 10 and buddy 3. Changing one id alone breaks such a
  // link.
  group->id = 1;
  group->rarity = Value(in);
  group->element_type = in.ConsumeIntegralInRange<int32_t>(-2, 6);
  group->increment_vitality = Value(in);
  group->increment_attack = Value(in);
  group->increment_defense = Value(in);
  weapon->mst_weapon_groups.push_back(group);
  auto weaponRow = std::make_shared<Master::mst_weapons>();
  weaponRow->id = 10;
  weaponRow->mst_weapon_group_id = 1;
  weapon->mst_weapons.push_back(weaponRow);
  auto chara = std::make_shared<Master::mst_characters>();
  // The user's character record copies this id further down, so it finds its master row with
  // either choice.
  chara->id = in.ConsumeBool() ? 1 : 2;
  chara->rarity = Value(in);
  chara->fixed_equip_weapon_id = 10;
  chara->increment_vitality = Value(in);
  person->mst_characters.push_back(chara);
  auto buddyRow = std::make_shared<Master::mst_buddies>();
  buddyRow->id = 3;
  buddyRow->rarity = Value(in);
  buddyRow->increment_attack = Value(in);
  person->mst_buddies.push_back(buddyRow);
  Master::MasterData::SetPerson(person);
  Master::MasterData::SetWeapon(weapon);
  Master::MasterData::Reset();

  auto currency = std::make_shared<Ostrel::Network::Models::EntityUserCurrency>();
  currency->fc = Value(in);
  currency->exp_buddy = Value(in);
  User::ItemSource<Ostrel::Network::Models::EntityUserCurrency> source(currency);
  User::RefreshCurrency(source);
  auto materials = std::make_shared<User::ItemMap>();
  for (int id : {1, 2, 3, 13}) materials->TryAdd(id, Value(in));
  User::SetMaterialItems(materials);

  auto w = std::make_shared<EntityUserWeapon>();
  w->id = "w";
  w->mst_weapon_id = 10;
  Levels(in, w->level, w->level_limit);
  w->exp = Value(in);
  w->grow_level = Value(in);
  w->vitality = Value(in);
  auto b = std::make_shared<EntityUserBuddy>();
  b->id = "b";
  b->mst_buddy_id = 3;
  Levels(in, b->level, b->level_limit);
  b->exp = Value(in);
  auto c = std::make_shared<EntityUserCharacter>();
  c->mst_character_id = chara->id;
  Levels(in, c->level, c->level_limit);
  c->exp = Value(in);
  c->grow_rank = Value(in);
  // Drawn apart from currency->fc, so a simulation can be asked to spend more or less than the
  // user's record holds.
  const int32_t fc = Value(in);
  const int32_t addExp = Value(in);
  const int32_t newLevel = Value(in);
  // The range 0 to 127 covers each combination of the seven lowest bits.
  const auto conditions = static_cast<CoreAssetContent::Conditions>(in.ConsumeIntegralInRange<int32_t>(0, 127));
  Check(CoreAssetContent(w, conditions), fc, addExp, newLevel);
  Check(CoreAssetContent(b, conditions), fc, addExp, newLevel);
  Check(CoreAssetContent(c, conditions), fc, addExp, newLevel);
  // The growth object is still owned here and is freed on return, so its pointer is withdrawn
  // first; otherwise the next input could meet a dangling one.
  Ostrel::Param::MistressParameterUtility::SetParam(nullptr);
  return 0;
}
