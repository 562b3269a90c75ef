/*
 * Declares the asset as plain public lists and references, which DescribeFields exposes under
 * their C++ names. Most lists are read by index, either a height class or a character count, and
 * the lookup methods hide the differing index rules and the handling of bad indices. The ailment
 * lists are grouped into families by name prefix, and FillView passes each family on as one unit.
 * Adding a field therefore means adding it to DescribeFields too, and to FillView or NamedCutScene
 * when the turn needs it.
 */
#pragma once
// The battle presentation's settings asset: cut scenes by the actor model's height class, the
// ailment effect families, the charge and buff effects and the per-model fixes. Loaded from the
// bundle "cutscene/performancesettings" by the resource cache; the turn's settings record is a
// view filled from it (FillView).
#include <string>
#include <vector>

#include "battle/resources/ActorModel.h"
#include "battle/turn/IPerformancePresentation.h"
#include "engine/Object.h"
#include "engine/RefList.h"
#include "engine/SceneObject.h"
#include "engine/math/MathJson.h"
#include "engine/math/Vector3.h"
#include "sequencer/CutScene.h"

namespace Battle {
// Used here by reference only, so the declaration is enough and the header needs no include for
// it.
class Actor;
}

namespace Battle::Presentation {

// Shares its short name with the turn's record, Battle::PerformanceSettings. Inside this namespace
// the bare name means the asset, so the record has to be written with its namespace.
class PerformanceSettings : public engine::Object {
 public:
  // Names the type without the Presentation namespace, so it differs from the C++ name; the two
  // can't be derived from each other.
  static constexpr const char* kTypeName = "Battle.PerformanceSettings";
  using CutScenes = engine::RefList<sequencer::CutScene>;
  using Effects = engine::RefList<engine::SceneObject>;
  using Points = std::vector<engine::Vector3>;
  using Times = std::vector<float>;

  // Element i belongs to the ActorSizeType of value i, so the order of the entries has to follow
  // the enum. The same holds for the choose-action list below.
  CutScenes vorrakDownCutScenes, vorrakDowningCutScenes, vorrakRecoveryDownCutScenes;
  CutScenes chooseActionPhaseCutScenes;
  // Element 0 is for one chargeable character and also the fallback, so it is the entry to fill
  // first. The spelling is part of the described field name.
  CutScenes allBurstChageCutScene;
  // Indexed by the count itself, unlike the burst charge list: two characters use element 2.
  CutScenes xPersonCutScene;
  // NamedCutScene has a table row for each of these; another single cut scene can't be found by
  // name until it gets a row there.
  engine::Ref<sequencer::CutScene> battleStartCutScene, waveStartCutScene, continueCutScene, continueDecideCutScene,
      charaDowningCutScene, statusAilmentCharacterCutScene, poisonDamageCutScene;
  // Holds scales, not positions, one per height class.
  Points enemyStatusAilmentEffectScaleAtHeadPosition;

  // The pattern of an ailment family: the effects, then offsets, scales and finish times for
  // characters, then the same for enemies. Entries are passed on in their list order, with empty
  // effect slots kept, so inserting an effect in the middle shifts it against the other lists.
  Effects poisonEffect;
  Points poisonCharacterEffectOffsetPosition, poisonCharacterEffectOffsetScale;
  Times poisonCharacterEffectFinishTime;
  // FillView puts the enemy positions and finish times into the last two lists of the family's
  // settings.
  Points poisonEnemyEffectOffsetPosition, poisonEnemyEffectOffsetScale;
  Times poisonEnemyEffectFinishTime;
  Effects stunEffect;
  Points stunCharacterEffectOffsetPosition, stunCharacterEffectOffsetScale;
  // The spelling "Effct" recurs in most families but not in poison's. The macro below turns it
  // into the described field name, so correcting it would change the name under which the data is
  // known.
  Times stunCharacterEffctFinishTime;
  Points stunEnemyEffectOffsetPosition, stunEnemyEffectOffsetScale;
  Times stunEnemyEffectFinishTime;
  // Sleep has one set of values with no split into character and enemy; FillView puts it where the
  // character values go and leaves the enemy lists empty.
  Effects sleepEffect;
  Points sleepEffectOffsetPosition, sleepEffectOffsetScale;
  Times sleepEffctFinishTime;
  // A family of its own with its own member in the record, not a variant chosen within the sleep
  // lists.
  Effects sleepLoopEffect;
  Points sleepLoopEffectOffsetPosition, sleepLoopEffectOffsetScale;
  Times sleepLoopEffctFinishTime;
  // Confusion, regenerate and drain follow the sleep pattern, with a single unsplit set of values.
  Effects confusionEffect;
  Points confusionEffectOffsetPosition, confusionEffectOffsetScale;
  Times confusionEffctFinishTime;
  Effects regenerateEffect;
  Points regenerateEffectOffsetPosition, regenerateEffectOffsetScale;
  Times regenerateEffctFinishTime;
  Effects drainEffect;
  Points drainEffectOffsetPosition, drainEffectOffsetScale;
  Times drainEffctFinishTime;
  // Blindness and seal are split into character and enemy values, like poison and stun.
  Effects blindnessEffect;
  Points blindnessCharacterEffectOffsetPosition, blindnessCharacterEffectOffsetScale;
  Times blindnessCharacterEffctFinishTime;
  Points blindnessEnemyEffectOffsetPosition, blindnessEnemyEffectOffsetScale;
  Times blindnessEnemyEffectFinishTime;
  Effects sealEffect;
  Points sealCharacterEffectOffsetPosition, sealCharacterEffectOffsetScale;
  Times sealCharacterEffctFinishTime;
  Points sealEnemyEffectOffsetPosition, sealEnemyEffectOffsetScale;
  Times sealEnemyEffectFinishTime;
  // Character values only, so the enemy lists of its settings are empty.
  Effects interferenceEffect;
  Points interferenceCharacterEffectOffsetPosition, interferenceCharacterEffectOffsetScale;
  Times interferenceCharacterEffctFinishTime;
  // The one family with enemy values only; its character lists are passed on empty.
  Effects brakeEffect;
  Points brakeEnemyEffectOffsetPosition, brakeEnemyEffectOffsetScale;
  Times brakeEnemyEffectFinishTime;
  // Burst seal, shield and debuff disable have character values only, like interference.
  Effects burstSealEffect;
  Points burstSealCharacterEffectOffsetPosition, burstSealCharacterEffectOffsetScale;
  Times burstSealCharacterEffctFinishTime;
  Effects shieldEffect;
  Points shieldCharacterEffectOffsetPosition, shieldCharacterEffectOffsetScale;
  Times shieldCharacterEffctFinishTime;
  Effects debuffDisableEffect;
  Points debuffDisableCharacterEffectOffsetPosition, debuffDisableCharacterEffectOffsetScale;
  Times debuffDisableCharacterEffctFinishTime;

  // One effect object each instead of a list, with no offsets or times beside it. FillView doesn't
  // hand these on, so they are reached through the asset itself.
  engine::Ref<engine::SceneObject> heal, burstCharge, removeAllBuffs, removeAllStatusAilments,
      removeAllDebuffsAndStatusAilments, abilityCharge, chargeGaugeCharge;
  // Parallel lists: model recipe names and their fixed buff effect scales, heights and ailment
  // effect positions.
  std::vector<std::string> fixBuffEffectScaleKeyList;
  // Value i belongs to key i of the list above; adding, removing or sorting has to be done in
  // both.
  std::vector<float> fixBuffEffectScaleValueList;
  std::vector<std::string> fixBuffEffectPositionYKeyList;
  // Has its own key list, so a model can have a fixed height without a fixed scale, and the
  // reverse.
  std::vector<float> fixBuffEffectPositionYValueList;
  std::vector<std::string> fixStatusAilmentEffectKeyList;
  // A full position per key, where the buff fix has only a height. This pair is the one FillView
  // copies into the record.
  Points fixStatusAilmentEffectPositionList;

  // --- by height class; a class past its array gives none (the scale: unchanged, one) -----
  sequencer::CutScene* VorrakDownCutScene(ActorSizeType height) const;
  sequencer::CutScene* VorrakDowningCutScene(ActorSizeType height) const;
  sequencer::CutScene* VorrakRecoveryDownCutScene(ActorSizeType height) const;
  sequencer::CutScene* ChooseActionPhaseCutScene(ActorSizeType height) const;
  // The entry for that many chargeable characters, else the first (none for an empty array).
  sequencer::CutScene* AllBurstChargeCutScene(int32_t chargeableCount) const;
  // Returned by value, so the result stays usable whatever later happens to the list.
  engine::Vector3 GetEnemyStatusAilmentEffectScaleAtHeadPosition(ActorSizeType height) const;
  // The same by the actor model's height class.
  sequencer::CutScene* VorrakDownCutScene(const Actor& actor) const;
  sequencer::CutScene* VorrakDowningCutScene(const Actor& actor) const;
  sequencer::CutScene* VorrakRecoveryDownCutScene(const Actor& actor) const;
  sequencer::CutScene* ChooseActionPhaseCutScene(const Actor& actor) const;
  // Has the same form as the other actor overloads, but the result depends on the count alone.
  sequencer::CutScene* AllBurstChargeCutScene(const Actor& actor, int32_t chargeableCount) const;
  engine::Vector3 GetEnemyStatusAilmentEffectScaleAtHeadPosition(const Actor& actor) const;

  // The turn's settings record, with effect templates and cut scenes by name.
  // Element `count` of the living-character list (element 0 unused); none outside it.
  sequencer::CutScene* PersonCutScene(int32_t count) const;
  // The one-each cut scenes by field name ("battleStartCutScene", ...) or by their own names (as
  // the turn's view gives them); none for another name.
  sequencer::CutScene* NamedCutScene(const std::string& name) const;

  // Carries effects and cut scenes over as names, with an empty string for an unset one. The
  // record is a snapshot: a later change to the asset shows in it only after another call.
  void FillView(Battle::PerformanceSettings& view) const;

  // The auto parameter makes this a template, so its body has to stay in the header; it follows
  // the class, next to the macro it uses.
  static void DescribeFields(auto& f);
};

// Makes the described name and the member pointer from one token, so they can't drift apart. It
// also means that renaming a member renames the described field.
#define PERFORMANCE_FIELD(name) f.Field(#name, &PerformanceSettings::name)
// Each data member has to be listed here, as nothing finds them by itself; one left out is not
// described to the visitor. The list follows the families and not strictly the order of
// declaration: poisonDamageCutScene, for example, stands with the poison fields.
void PerformanceSettings::DescribeFields(auto& f) {
  PERFORMANCE_FIELD(vorrakDownCutScenes); PERFORMANCE_FIELD(vorrakDowningCutScenes);
  PERFORMANCE_FIELD(vorrakRecoveryDownCutScenes); PERFORMANCE_FIELD(chooseActionPhaseCutScenes);
  PERFORMANCE_FIELD(allBurstChageCutScene); PERFORMANCE_FIELD(xPersonCutScene);
  PERFORMANCE_FIELD(battleStartCutScene); PERFORMANCE_FIELD(waveStartCutScene); PERFORMANCE_FIELD(continueCutScene);
  PERFORMANCE_FIELD(continueDecideCutScene); PERFORMANCE_FIELD(charaDowningCutScene);
  PERFORMANCE_FIELD(statusAilmentCharacterCutScene); PERFORMANCE_FIELD(enemyStatusAilmentEffectScaleAtHeadPosition);
  PERFORMANCE_FIELD(poisonEffect); PERFORMANCE_FIELD(poisonCharacterEffectOffsetPosition);
  PERFORMANCE_FIELD(poisonCharacterEffectOffsetScale); PERFORMANCE_FIELD(poisonCharacterEffectFinishTime);
  PERFORMANCE_FIELD(poisonEnemyEffectOffsetPosition); PERFORMANCE_FIELD(poisonEnemyEffectOffsetScale);
  PERFORMANCE_FIELD(poisonEnemyEffectFinishTime); PERFORMANCE_FIELD(poisonDamageCutScene);
  PERFORMANCE_FIELD(stunEffect); PERFORMANCE_FIELD(stunCharacterEffectOffsetPosition);
  PERFORMANCE_FIELD(stunCharacterEffectOffsetScale); PERFORMANCE_FIELD(stunCharacterEffctFinishTime);
  PERFORMANCE_FIELD(stunEnemyEffectOffsetPosition); PERFORMANCE_FIELD(stunEnemyEffectOffsetScale);
  PERFORMANCE_FIELD(stunEnemyEffectFinishTime);
  PERFORMANCE_FIELD(sleepEffect); PERFORMANCE_FIELD(sleepEffectOffsetPosition); PERFORMANCE_FIELD(sleepEffectOffsetScale);
  PERFORMANCE_FIELD(sleepEffctFinishTime);
  PERFORMANCE_FIELD(sleepLoopEffect); PERFORMANCE_FIELD(sleepLoopEffectOffsetPosition);
  PERFORMANCE_FIELD(sleepLoopEffectOffsetScale); PERFORMANCE_FIELD(sleepLoopEffctFinishTime);
  PERFORMANCE_FIELD(confusionEffect); PERFORMANCE_FIELD(confusionEffectOffsetPosition);
  PERFORMANCE_FIELD(confusionEffectOffsetScale); PERFORMANCE_FIELD(confusionEffctFinishTime);
  PERFORMANCE_FIELD(regenerateEffect); PERFORMANCE_FIELD(regenerateEffectOffsetPosition);
  PERFORMANCE_FIELD(regenerateEffectOffsetScale); PERFORMANCE_FIELD(regenerateEffctFinishTime);
  PERFORMANCE_FIELD(drainEffect); PERFORMANCE_FIELD(drainEffectOffsetPosition); PERFORMANCE_FIELD(drainEffectOffsetScale);
  PERFORMANCE_FIELD(drainEffctFinishTime);
  PERFORMANCE_FIELD(blindnessEffect); PERFORMANCE_FIELD(blindnessCharacterEffectOffsetPosition);
  PERFORMANCE_FIELD(blindnessCharacterEffectOffsetScale); PERFORMANCE_FIELD(blindnessCharacterEffctFinishTime);
  PERFORMANCE_FIELD(blindnessEnemyEffectOffsetPosition); PERFORMANCE_FIELD(blindnessEnemyEffectOffsetScale);
  PERFORMANCE_FIELD(blindnessEnemyEffectFinishTime);
  PERFORMANCE_FIELD(sealEffect); PERFORMANCE_FIELD(sealCharacterEffectOffsetPosition);
  PERFORMANCE_FIELD(sealCharacterEffectOffsetScale); PERFORMANCE_FIELD(sealCharacterEffctFinishTime);
  PERFORMANCE_FIELD(sealEnemyEffectOffsetPosition); PERFORMANCE_FIELD(sealEnemyEffectOffsetScale);
  PERFORMANCE_FIELD(sealEnemyEffectFinishTime);
  PERFORMANCE_FIELD(interferenceEffect); PERFORMANCE_FIELD(interferenceCharacterEffectOffsetPosition);
  PERFORMANCE_FIELD(interferenceCharacterEffectOffsetScale); PERFORMANCE_FIELD(interferenceCharacterEffctFinishTime);
  PERFORMANCE_FIELD(brakeEffect); PERFORMANCE_FIELD(brakeEnemyEffectOffsetPosition);
  PERFORMANCE_FIELD(brakeEnemyEffectOffsetScale); PERFORMANCE_FIELD(brakeEnemyEffectFinishTime);
  PERFORMANCE_FIELD(burstSealEffect); PERFORMANCE_FIELD(burstSealCharacterEffectOffsetPosition);
  PERFORMANCE_FIELD(burstSealCharacterEffectOffsetScale); PERFORMANCE_FIELD(burstSealCharacterEffctFinishTime);
  PERFORMANCE_FIELD(shieldEffect); PERFORMANCE_FIELD(shieldCharacterEffectOffsetPosition);
  PERFORMANCE_FIELD(shieldCharacterEffectOffsetScale); PERFORMANCE_FIELD(shieldCharacterEffctFinishTime);
  PERFORMANCE_FIELD(debuffDisableEffect); PERFORMANCE_FIELD(debuffDisableCharacterEffectOffsetPosition);
  PERFORMANCE_FIELD(debuffDisableCharacterEffectOffsetScale); PERFORMANCE_FIELD(debuffDisableCharacterEffctFinishTime);
  PERFORMANCE_FIELD(heal); PERFORMANCE_FIELD(burstCharge); PERFORMANCE_FIELD(removeAllBuffs);
  PERFORMANCE_FIELD(removeAllStatusAilments); PERFORMANCE_FIELD(removeAllDebuffsAndStatusAilments);
  PERFORMANCE_FIELD(abilityCharge); PERFORMANCE_FIELD(chargeGaugeCharge);
  PERFORMANCE_FIELD(fixBuffEffectScaleKeyList); PERFORMANCE_FIELD(fixBuffEffectScaleValueList);
  PERFORMANCE_FIELD(fixBuffEffectPositionYKeyList); PERFORMANCE_FIELD(fixBuffEffectPositionYValueList);
  PERFORMANCE_FIELD(fixStatusAilmentEffectKeyList); PERFORMANCE_FIELD(fixStatusAilmentEffectPositionList);
}
#undef PERFORMANCE_FIELD

}  // namespace Battle::Presentation
