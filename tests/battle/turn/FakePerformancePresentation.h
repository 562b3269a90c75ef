#pragma once
// A stand-in for the presentation settings, effects, cut scenes, motions and voices the
// presentation queue and the turn actions use; it records what it is asked.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/actors/Actor.h"
#include "battle/actors/StatusAilmentAction.h"
#include "battle/turn/IPerformancePresentation.h"

namespace Battle::testing {

// An answer of the presentation that ailment reactions rest on while it is false: setting it wakes
// them, as the presentation does when the enemy cursor comes on or an ailment effect is kept.
class WakingAnswer {
 public:
  WakingAnswer& operator=(bool value) {
    value_ = value;
    StatusAilmentAction::WakeResting();
    return *this;
  }
  operator bool() const { return value_; }

 private:
  bool value_ = false;
};

class FakePerformancePresentation : public IPerformancePresentation {
 public:
  FakePerformancePresentation() : s(Defaults()) {}
  const PerformanceSettings& settings() const override { return s; }
  void MakeEffect(const AilmentEffect& e) override {
    if (keepLog) effects.push_back(e);
  }
  void PlayDowningCutScene(Actor* actor) override {
    if (keepLog) cutScenes.push_back("down " + actor->Name());
  }
  void PlayCutScene(const std::string& name, Actor*) override {
    if (keepLog) cutScenes.push_back(name);
  }
  bool IsPlayingCutScene(const std::string&) const override { return false; }
  void PlayMotion(Actor* actor, MotionState motion) override { motions.emplace_back(actor, motion); }
  std::string ModelName(Actor* actor) const override { return actor->Name(); }
  engine::Vector3 EnemyEffectScaleAtHead(Actor*) const override { return {7, 7, 7}; }
  float ScriptTime(Actor*) const override { return scriptTime; }
  float defaultEffectDuration() const override { return 10.0f; }
  void RemoveStatusAilmentEffectObject(Actor* actor, StatusAilments ailment, float) override { removed.emplace_back(actor, ailment); }
  bool HasStatusAilmentEffectObjects(Actor*) const override { return holding; }
  bool IsShowingStatusAilmentEffect(Actor*) const override { return false; }
  bool IsEnemyCursorEnabled() const override { return cursor; }
  void AppearsFromInvoke(Actor* actor, std::function<void()> onEnd) override {
    appears.push_back(actor);
    if (playAppears) {
      playAppears(actor, std::move(onEnd));
      return;
    }
    appearEnd = std::move(onEnd);
  }
  void PlayPersonVoice(Actor* speaker, int32_t situation) override {
    if (!keepLog) return;
    voices.push_back(speaker->Name() + " " + std::to_string(situation));
  }
  void RandomSituationVoice(const std::vector<Actor*>& candidates, int32_t situation) override {
    if (!keepLog) return;
    std::string names;
    for (Actor* c : candidates) names += c->Name() + ",";
    voices.push_back("random of " + names + " " + std::to_string(situation));
  }

  // The settings every fake starts with, made once: each fake, and the test that changes them,
  // has its own copy.
  static const PerformanceSettings& Defaults() {
    static const PerformanceSettings defaults = [] {
      PerformanceSettings d;
      auto fill = [](AilmentEffectSettings& set, const std::string& key) {
        set.effect = {key + " first", key + " last"};
        set.characterOffsetPosition = {{1, 0, 0}, {2, 0, 0}};
        set.characterOffsetScale = {{1, 1, 1}, {2, 2, 2}};
        set.characterFinishTime = {1.0f, 2.0f};
        set.enemyOffsetPosition = {{0, 5, 0}, {0, 6, 0}};
        set.enemyFinishTime = {3.0f, 4.0f};
      };
      for (auto [set, key] : {std::pair{&d.poison, "poison"}, {&d.stun, "stun"}, {&d.blindness, "blind"},
                              {&d.seal, "seal"}, {&d.brake, "brake"}, {&d.interference, "interference"},
                              {&d.burstSeal, "burst seal"}, {&d.shield, "shield"}, {&d.debuffDisable, "debuff"},
                              {&d.sleep, "sleep"}, {&d.sleepLoop, "sleep loop"}, {&d.confusion, "confusion"},
                              {&d.drain, "drain"}, {&d.regenerate, "regenerate"}})
        fill(*set, key);
      d.poisonDamageCutScene = "poison cut";
      d.statusAilmentCharacterCutScene = "ailment cut";
      return d;
    }();
    return defaults;
  }

  static FakePerformancePresentation& Install() {
    auto fake = std::make_shared<FakePerformancePresentation>();
    app::ServiceSlot<IPerformancePresentation>::Set(fake);
    return *fake;
  }
  // Installs a fake just as fresh as Install's, made again from the one an earlier install left
  // when nothing holds it any more: a whole battle installs one each time, and a new one copies
  // every default setting into new storage (the largest part of a battle's fixture set-up).
  // The settings are the ones it was made with: callers of InstallAgain only read them, so a
  // battle does not copy them all again over themselves.
  static FakePerformancePresentation& InstallAgain() {
    static std::shared_ptr<FakePerformancePresentation> kept;
    if (kept && kept.use_count() == 1)
      kept->Restart();
    else
      kept = std::make_shared<FakePerformancePresentation>();
    app::ServiceSlot<IPerformancePresentation>::Set(kept);
    return *kept;
  }
  std::vector<std::string> EffectNames() const {
    std::vector<std::string> names;
    for (auto& e : effects) names.push_back(e.templateName);
    return names;
  }

  // Back to a new fake's state, keeping the storage: every member below but the settings is
  // reset here.
  void Restart() {
    effects.clear();
    cutScenes.clear();
    motions.clear();
    removed.clear();
    voices.clear();
    appears.clear();
    appearEnd = nullptr;
    scriptTime = 0.0f;
    playAppears = nullptr;
    holding = false;
    cursor = false;
    keepLog = true;
  }

  PerformanceSettings s;
  std::vector<AilmentEffect> effects;
  std::vector<std::string> cutScenes;
  std::vector<std::pair<Actor*, MotionState>> motions;
  std::vector<std::pair<Actor*, StatusAilments>> removed;
  std::vector<std::string> voices;
  std::vector<Actor*> appears;
  std::function<void()> appearEnd;
  float scriptTime = 0.0f;
  // Plays a summoned enemy's appearance; unset, the end waits in `appearEnd` for the test.
  std::function<void(Actor*, std::function<void()>)> playAppears;
  // Off, the effects, cut scenes and voices asked for are not kept: a battle that records nothing
  // reads none of them.
  bool keepLog = true;
  WakingAnswer holding;
  WakingAnswer cursor;
};

}  // namespace Battle::testing
