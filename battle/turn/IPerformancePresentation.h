#pragma once
// What the presentation commands and the ailment effect players need of the battle's
// presentation while it lives elsewhere: the presentation settings, effects, cut scenes,
// motions and the ailment effect objects the effect manager holds.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "app/ServiceSlot.h"
#include "battle/actors/MotionState.h"
#include "battle/actors/StatusAilments.h"
#include "engine/math/Vector3.h"

namespace Battle {

class Actor;

// One ailment's effect lists; a side that has no placement of its own leaves its lists empty.
// The single sets (sleep, confusion, drain, regenerate) use the character lists for any actor.
struct AilmentEffectSettings {
  std::vector<std::string> effect;
  std::vector<engine::Vector3> characterOffsetPosition;
  std::vector<engine::Vector3> characterOffsetScale;
  std::vector<float> characterFinishTime;
  std::vector<engine::Vector3> enemyOffsetPosition;
  std::vector<float> enemyFinishTime;
};

struct PerformanceSettings {
  AilmentEffectSettings poison, stun, blindness, seal, brake, interference, burstSeal, shield, debuffDisable;
  AilmentEffectSettings sleep, sleepLoop, confusion, drain, regenerate;
  // Parallel lists: enemy model names and their fixed effect positions.
  std::vector<std::string> fixStatusAilmentEffectKeyList;
  std::vector<engine::Vector3> fixStatusAilmentEffectPositionList;
  std::string statusAilmentCharacterCutScene;
  std::string poisonDamageCutScene;
};

struct AilmentEffect {
  std::string templateName;
  Actor* actor = nullptr;
  engine::Vector3 offset;
  engine::Vector3 scale;
  float playTime = 0.0f;
  bool isLoop = false;
  StatusAilments ailment = StatusAilments::None;
  bool isHeadPos = false;
  bool isRegenerate = false;
};

class IPerformancePresentation {
 public:
  virtual ~IPerformancePresentation() = default;
  virtual const PerformanceSettings& settings() const = 0;
  virtual void MakeEffect(const AilmentEffect& effect) = 0;
  // The down cut scene of a monster's height class, or the named one, played for the actor.
  virtual void PlayDowningCutScene(Actor* actor) = 0;
  virtual void PlayCutScene(const std::string& name, Actor* actor) = 0;
  virtual bool IsPlayingCutScene(const std::string& name) const = 0;
  virtual void PlayMotion(Actor* actor, MotionState motion) = 0;
  // The enemy model's name, for the fixed effect positions.
  virtual std::string ModelName(Actor* actor) const = 0;
  virtual engine::Vector3 EnemyEffectScaleAtHead(Actor* actor) const = 0;
  virtual float ScriptTime(Actor* actor) const = 0;
  virtual float defaultEffectDuration() const = 0;
  // None removes every ailment effect object of the actor.
  virtual void RemoveStatusAilmentEffectObject(Actor* actor, StatusAilments ailment, float delay) = 0;
  virtual bool HasStatusAilmentEffectObjects(Actor* actor) const = 0;
  virtual bool IsShowingStatusAilmentEffect(Actor* actor) const = 0;
  // A voice of the speaker for a situation (MyKilledEnemy 28, PartyKilledEnemy 29, MyDead 30,
  // PartyDead 31); the random one picks a speaker among the candidates.
  virtual void PlayPersonVoice(Actor* speaker, int32_t situation) = 0;
  virtual void RandomSituationVoice(const std::vector<Actor*>& candidates, int32_t situation) = 0;
  // The summoned enemy's appear script; `onEnd` runs when it has ended.
  virtual void AppearsFromInvoke(Actor* actor, std::function<void()> onEnd) = 0;
  // The miss text over an actor (a skill's chance that failed); nothing where no texts are shown.
  virtual void GenerateMissText(Actor* /*actor*/) {}
  // The battle interface's enemy cursor is shown (its battle display).
  virtual bool IsEnemyCursorEnabled() const = 0;

  static IPerformancePresentation* Get() { return app::ServiceSlot<IPerformancePresentation>::Get(); }
};

}  // namespace Battle
