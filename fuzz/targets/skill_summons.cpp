// Skill recipe data files driven through the summons they describe: every entry of a summoning
// effect, in every formation slot, gives the battle member record the summon hands on (level
// and member id within the 32-bit range), and that record becomes an enemy's battle description
// over a monster row at the limits of its table values, as the battle builds every summon.
#include <cstdint>
#include <limits>
#include <memory>
#include <string>

#include "battle/flow/BattleInfoUtility.h"
#include "battle/skill/ActorSkillBuilder.h"
#include "battle/skill/SkillEffectArgs.h"
#include "battle/skill/SkillRecipe.h"
#include "battle/skill/effects/InvokeEnemy.h"
#include "data/master/MasterData.h"
#include "data/master/MasterGroups.h"
#include "fuzz/FuzzSupport.h"

namespace {

using Battle::Skill::Effects::InvokeEnemy;
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();

// The only monster row: unknown monsters fall back to it, so every summon is built over it.
void InstallMonster() {
  auto mission = std::make_shared<Master::Mission>();
  auto monster = std::make_shared<Master::mst_monsters>();
  monster->id = 1;
  monster->vitality = kMax;
  monster->increment_vitality = kMax;
  monster->attack = kMin;
  monster->increment_attack = kMax;
  monster->defense = 1;
  monster->increment_defense = kMin;
  mission->mst_monsters.push_back(monster);
  Master::MasterData::SetMission(mission);
  Master::MasterData::Reset();
}

void Summon(const Battle::Skill::EnemyInvokeData& entry) {
  const int32_t level = InvokeEnemy::SummonLevel(entry);
  for (int32_t slot = 0; slot <= InvokeEnemy::kMaxEnemyIndex; ++slot) {
    const auto member = InvokeEnemy::SummonedMember(entry, slot);
    FUZZ_REQUIRE(member.mst_monster_id == entry.id);
    FUZZ_REQUIRE(member.level == level);
    // The member id grows with the slot until it reaches the top of the range.
    const int64_t exact = int64_t{entry.id} + slot + 10000;
    FUZZ_REQUIRE(member.member_id == (exact > kMax ? kMax : exact));
    const Battle::ActorData data = Outgame::BattleInfoUtility::CreateEnemyData(member, false);
    FUZZ_REQUIRE(data.level == level);
    FUZZ_REQUIRE(data.memberId == member.member_id);
  }
  // The level is the scaled level truncated toward zero: never further from zero than it.
  const double scaled = static_cast<double>(entry.level) * (static_cast<double>(entry.coefficient) / 100.0);
  FUZZ_REQUIRE(scaled >= 0 ? level >= 0 && level <= scaled : level <= 0 && level >= scaled);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto recipe = Battle::Skill::SkillRecipe::FromJson(fuzz::AsText(data, size));
  if (!recipe) return 0;
  fuzz::WorldScope world;
  InstallMonster();
  Battle::Skill::ActorSkillBuilder builder(nullptr);
  for (const auto& group : recipe->groups) {
    if (!group) continue;
    for (const auto& entry : group->effects) {
      if (!entry || !entry->effect) continue;
      const Battle::Skill::SkillEffectArgs& args = *entry->effect;
      for (const auto& invoke : args.invokeData) Summon(invoke);
      // The effect the builder makes keeps the entries as read.
      auto effect = std::dynamic_pointer_cast<InvokeEnemy>(
          builder.CreateSkillEffect(Battle::Skill::SkillEffectType::InvokeEnemy, args));
      FUZZ_REQUIRE(effect && effect->enemyInvokeData().size() == args.invokeData.size());
    }
  }
  return 0;
}
