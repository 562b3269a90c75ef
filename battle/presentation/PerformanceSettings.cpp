/*
 * Answers the presentation's questions about the settings asset and fills the turn's record from
 * it. Lookups by actor turn the actor into a height class and go on to the overload that indexes a
 * list, where At makes a bad index a null result. FillView replaces object references by their
 * names, and NamedCutScene takes such a cut scene name back to the asset's reference.
 */
#include "battle/presentation/PerformanceSettings.h"

#include "battle/presentation/ActorNodes.h"

namespace Battle::Presentation {

namespace {

// The index is signed and wide so that a negative value is still seen as negative here and gives
// null, as does one past the end. An empty slot within the list also gives null, so callers can't
// tell the cases apart.
template <class T>
T* At(const engine::RefList<T>& list, int64_t index) {
  if (index < 0 || index >= static_cast<int64_t>(list.size())) return nullptr;
  return list[static_cast<size_t>(index)].Get();
}

std::vector<std::string> Names(const PerformanceSettings::Effects& effects) {
  std::vector<std::string> names;
  names.reserve(effects.size());
  // An empty slot becomes an empty string instead of being skipped, so name i still belongs to
  // effect i and to entry i of the lists passed along with it.
  for (const auto& e : effects) names.push_back(e ? e->Name() : std::string());
  return names;
}

// An unset cut scene gives an empty name, which NamedCutScene answers with null.
std::string NameOf(const engine::Ref<sequencer::CutScene>& cut) { return cut ? cut->Name() : std::string(); }

}  // namespace

sequencer::CutScene* PerformanceSettings::VorrakDownCutScene(ActorSizeType h) const {
  return At(vorrakDownCutScenes, static_cast<int64_t>(h));
}
sequencer::CutScene* PerformanceSettings::VorrakDowningCutScene(ActorSizeType h) const {
  return At(vorrakDowningCutScenes, static_cast<int64_t>(h));
}
sequencer::CutScene* PerformanceSettings::VorrakRecoveryDownCutScene(ActorSizeType h) const {
  return At(vorrakRecoveryDownCutScenes, static_cast<int64_t>(h));
}
sequencer::CutScene* PerformanceSettings::ChooseActionPhaseCutScene(ActorSizeType h) const {
  return At(chooseActionPhaseCutScenes, static_cast<int64_t>(h));
}

// The list starts at one character: a count of 3 reads element 2. A count of 0 gives index -1,
// which At rejects, so it ends at element 0, as does a count past the end or one whose slot is
// empty.
sequencer::CutScene* PerformanceSettings::AllBurstChargeCutScene(int32_t chargeableCount) const {
  if (sequencer::CutScene* cut = At(allBurstChageCutScene, static_cast<int64_t>(chargeableCount) - 1)) return cut;
  return At(allBurstChageCutScene, 0);
}

engine::Vector3 PerformanceSettings::GetEnemyStatusAilmentEffectScaleAtHeadPosition(ActorSizeType h) const {
  // The unsigned cast turns a negative class into a huge index, so the one comparison below covers
  // both ends.
  const auto index = static_cast<size_t>(h);
  if (index >= enemyStatusAilmentEffectScaleAtHeadPosition.size()) return {1.0f, 1.0f, 1.0f};
  return enemyStatusAilmentEffectScaleAtHeadPosition[index];
}

sequencer::CutScene* PerformanceSettings::VorrakDownCutScene(const Actor& a) const {
  return VorrakDownCutScene(ActorNodes::HeightClass(a));
}
sequencer::CutScene* PerformanceSettings::VorrakDowningCutScene(const Actor& a) const {
  return VorrakDowningCutScene(ActorNodes::HeightClass(a));
}
sequencer::CutScene* PerformanceSettings::VorrakRecoveryDownCutScene(const Actor& a) const {
  return VorrakRecoveryDownCutScene(ActorNodes::HeightClass(a));
}
sequencer::CutScene* PerformanceSettings::ChooseActionPhaseCutScene(const Actor& a) const {
  return ChooseActionPhaseCutScene(ActorNodes::HeightClass(a));
}
// The actor plays no part in the choice; only the count does.
sequencer::CutScene* PerformanceSettings::AllBurstChargeCutScene(const Actor&, int32_t chargeableCount) const {
  return AllBurstChargeCutScene(chargeableCount);
}
engine::Vector3 PerformanceSettings::GetEnemyStatusAilmentEffectScaleAtHeadPosition(const Actor& a) const {
  return GetEnemyStatusAilmentEffectScaleAtHeadPosition(ActorNodes::HeightClass(a));
}

// Writes the ailment families, the ailment position fixes and two cut scene names into the record;
// its other members are left as they were. The helpers fill AilmentEffectSettings by position, so
// the argument order matters: names, character positions, scales and times, then enemy positions
// and times.
void PerformanceSettings::FillView(Battle::PerformanceSettings& view) const {
  auto both = [](const Effects& e, const Points& cp, const Points& cs, const Times& ct, const Points& ep,
                 const Times& et) { return AilmentEffectSettings{Names(e), cp, cs, ct, ep, et}; };
  // For families without separate enemy values; the two enemy lists stay empty.
  auto single = [](const Effects& e, const Points& p, const Points& s, const Times& t) {
    return AilmentEffectSettings{Names(e), p, s, t, {}, {}};
  };
  view.poison = both(poisonEffect, poisonCharacterEffectOffsetPosition, poisonCharacterEffectOffsetScale,
                     poisonCharacterEffectFinishTime, poisonEnemyEffectOffsetPosition, poisonEnemyEffectFinishTime);
  view.stun = both(stunEffect, stunCharacterEffectOffsetPosition, stunCharacterEffectOffsetScale,
                   stunCharacterEffctFinishTime, stunEnemyEffectOffsetPosition, stunEnemyEffectFinishTime);
  view.blindness = both(blindnessEffect, blindnessCharacterEffectOffsetPosition, blindnessCharacterEffectOffsetScale,
                        blindnessCharacterEffctFinishTime, blindnessEnemyEffectOffsetPosition,
                        blindnessEnemyEffectFinishTime);
  view.seal = both(sealEffect, sealCharacterEffectOffsetPosition, sealCharacterEffectOffsetScale,
                   sealCharacterEffctFinishTime, sealEnemyEffectOffsetPosition, sealEnemyEffectFinishTime);
  // The reverse case: brake has enemy values only, so the three character lists are empty.
  view.brake = both(brakeEffect, {}, {}, {}, brakeEnemyEffectOffsetPosition, brakeEnemyEffectFinishTime);
  view.interference = single(interferenceEffect, interferenceCharacterEffectOffsetPosition,
                             interferenceCharacterEffectOffsetScale, interferenceCharacterEffctFinishTime);
  view.burstSeal = single(burstSealEffect, burstSealCharacterEffectOffsetPosition, burstSealCharacterEffectOffsetScale,
                          burstSealCharacterEffctFinishTime);
  view.shield = single(shieldEffect, shieldCharacterEffectOffsetPosition, shieldCharacterEffectOffsetScale,
                       shieldCharacterEffctFinishTime);
  view.debuffDisable = single(debuffDisableEffect, debuffDisableCharacterEffectOffsetPosition,
                              debuffDisableCharacterEffectOffsetScale, debuffDisableCharacterEffctFinishTime);
  view.sleep = single(sleepEffect, sleepEffectOffsetPosition, sleepEffectOffsetScale, sleepEffctFinishTime);
  view.sleepLoop =
      single(sleepLoopEffect, sleepLoopEffectOffsetPosition, sleepLoopEffectOffsetScale, sleepLoopEffctFinishTime);
  view.confusion =
      single(confusionEffect, confusionEffectOffsetPosition, confusionEffectOffsetScale, confusionEffctFinishTime);
  view.drain = single(drainEffect, drainEffectOffsetPosition, drainEffectOffsetScale, drainEffctFinishTime);
  view.regenerate =
      single(regenerateEffect, regenerateEffectOffsetPosition, regenerateEffectOffsetScale, regenerateEffctFinishTime);
  // Keys and positions are matched by index, so the two lists have to be copied together.
  view.fixStatusAilmentEffectKeyList = fixStatusAilmentEffectKeyList;
  view.fixStatusAilmentEffectPositionList = fixStatusAilmentEffectPositionList;
  view.statusAilmentCharacterCutScene = NameOf(statusAilmentCharacterCutScene);
  view.poisonDamageCutScene = NameOf(poisonDamageCutScene);
}

ENGINE_REGISTER_TYPE(PerformanceSettings);

// The count is the index itself, with no shift by one as in AllBurstChargeCutScene: 3 reads
// element 3.
sequencer::CutScene* PerformanceSettings::PersonCutScene(int32_t count) const { return At(xPersonCutScene, count); }

// Tries the field names first and the cut scenes' own names second, so a field name wins even if
// some cut scene carries the same name. Among equal own names the earlier table row wins.
sequencer::CutScene* PerformanceSettings::NamedCutScene(const std::string& name) const {
  using Member = engine::Ref<sequencer::CutScene> PerformanceSettings::*;
  // Pointers to members keep the table independent of the instance, so one static copy serves all
  // assets and the current reference is read at each call.
  static const std::pair<const char*, Member> kNamed[] = {
      {"battleStartCutScene", &PerformanceSettings::battleStartCutScene},
      {"waveStartCutScene", &PerformanceSettings::waveStartCutScene},
      {"continueCutScene", &PerformanceSettings::continueCutScene},
      {"continueDecideCutScene", &PerformanceSettings::continueDecideCutScene},
      {"charaDowningCutScene", &PerformanceSettings::charaDowningCutScene},
      {"statusAilmentCharacterCutScene", &PerformanceSettings::statusAilmentCharacterCutScene},
      {"poisonDamageCutScene", &PerformanceSettings::poisonDamageCutScene},
  };
  // A field name that matches ends the search even when its reference is unset; the result is then
  // null and the second pass isn't tried.
  for (const auto& [key, member] : kNamed)
    if (name == key) return (this->*member).Get();
  // The turn's view names them by the cut scenes' own names.
  for (const auto& [key, member] : kNamed)
    if (const sequencer::CutScene* cut = (this->*member).Get(); cut && !name.empty() && cut->Name() == name)
      return (this->*member).Get();
  return nullptr;
}

}  // namespace Battle::Presentation
