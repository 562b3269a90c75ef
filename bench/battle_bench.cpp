// The cost of recomputing an actor parameter as effects pile up on it, and of combining the
// resonance rates the damage step asks for.
#include <benchmark/benchmark.h>

#include <vector>

#include "battle/actors/IntActorParameter.h"
#include "battle/actors/ResonanceEffectContainer.h"
#include "battle/skill/SkillEffectSchedule.h"

namespace {

// One operator placed by a new effect (its refresh walks every operator present), then taken
// off again without a refresh so that the count stays at the argument.
void BM_ParameterRefresh(benchmark::State& state) {
  const int present = static_cast<int>(state.range(0));
  Battle::IntActorParameter parameter(1000, Battle::ActorParameterType::Attack, Battle::ParameterOperateMode::Correct,
                                      true);
  std::vector<int> effects(static_cast<std::size_t>(present) + 1);
  Battle::Skill::SkillEffectSchedule schedule;
  for (int i = 0; i < present; ++i) {
    parameter.Correct(&effects[static_cast<std::size_t>(i)], 0.01f, false);
    parameter.AddSchedule(&effects[static_cast<std::size_t>(i)], &schedule);
  }
  const void* added = &effects.back();
  for (auto _ : state) {
    parameter.Correct(added, 0.05f, false);
    parameter.AddSchedule(added, &schedule);
    benchmark::DoNotOptimize(parameter.value());
    parameter.RemoveOperators(added, false, &schedule);
  }
}
BENCHMARK(BM_ParameterRefresh)->Arg(0)->Arg(10)->Arg(100);

// Four categories with five conditions each, every condition holding one effect on the target.
void BM_ResonanceRate(benchmark::State& state) {
  using C = Battle::ResonanceEffectCondition;
  Battle::ActorData data;
  data.gender = GameDefine::GenderType::Female;
  data.deckPosition = 1;
  std::vector<Battle::ResonanceEffectData> records;
  const C conditions[] = {C::None, C::Female, C::DeckCenter, C::SlashType, C::WeaponHammer};
  for (int category = 0; category < 4; ++category) {
    for (C condition : conditions) {
      records.push_back({static_cast<Battle::VorrakCategoryType>(category), condition,
                         Battle::ResonanceEffectTargetParameter::Attack, 0.01f});
    }
  }
  Battle::ResonanceEffectContainer container(data, records);
  for (auto _ : state) {
    benchmark::DoNotOptimize(container.GetRateForParameter(Battle::ResonanceEffectTargetParameter::Attack));
  }
}
BENCHMARK(BM_ResonanceRate);

}  // namespace
