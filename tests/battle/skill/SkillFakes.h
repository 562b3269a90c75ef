/*
 * Tests fill the public fields to script the answers, run the skill code, and read the recorded
 * calls back from the same objects. Nothing here decides by itself: lists, weights and results
 * come from the test, and callbacks are either dropped or held until the test runs them.
 */
#pragma once
// Recording stand-ins for the pieces a skill is made of: effects, targets with fixed objects,
// conditions that scale or block by a table, and triggers.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/skill/ISkillBattleServices.h"
#include "battle/skill/ISkillEffect.h"
#include "battle/skill/ISkillEffectCondition.h"
#include "battle/skill/ISkillEffectTrigger.h"
#include "battle/skill/ISkillTarget.h"
#include "engine/Object.h"

namespace Battle::Skill::testing {

// One record of an object and the weight that reached it, used by both the effect and the
// condition fakes. The pointer is kept for comparison only and is not owned.
struct Applied {
  engine::Object* target;
  float weight;
};

class RecordingEffect : public ISkillEffect {
 public:
  explicit RecordingEffect(std::string name = "") : name(std::move(name)) {}
  void Apply(engine::Object*, engine::Object* target, float weight) override { applied.push_back({target, weight}); }
  float valueLowerLimit() const override { return 0.0f; }
  float valueUpperLimit() const override { return 0.0f; }
  std::string name;
  std::vector<Applied> applied;
};

class FixedTarget : public ISkillTarget {
 public:
  explicit FixedTarget(std::vector<engine::Object*> chosen = {}) : chosen(std::move(chosen)) {}
  std::vector<engine::Object*> objects() const override { return objects_; }
  void SetObjects(const std::vector<engine::Object*>& objects) override { objects_ = objects; }
  // Giving `chosen` to the constructor is not enough: `objects()` stays empty until Update copies
  // the list or SetObjects sets one.
  void Update(engine::Object*) override {
    ++updates;
    objects_ = chosen;
  }
  std::optional<std::vector<Actor*>> Targets(engine::Object*) override { return std::vector<Actor*>{}; }
  std::vector<engine::Object*> chosen;
  int updates = 0;
  std::string name;

 private:
  std::vector<engine::Object*> objects_;
};

// Sets the weight to a fixed value per object (when listed) and passes or fails per object.
class TableCondition : public ISkillEffectCondition {
 public:
  bool any() const override { return any_; }
  bool Evaluate(engine::Object*, engine::Object* target, float& weight) override {
    // The weight is noted before the table changes it. If 1.0 arrives and the table holds 0.5,
    // `seen` shows 1.0 and the caller goes on with 0.5, even when the result is false.
    seen.push_back({target, weight});
    if (auto it = weights.find(target); it != weights.end()) weight = it->second;
    // Objects without an entry get the common `result`, which passes unless a test changes it.
    auto it = results.find(target);
    return it == results.end() ? result : it->second;
  }
  bool any_ = false;
  bool result = true;
  std::map<engine::Object*, bool> results;
  std::map<engine::Object*, float> weights;
  std::vector<Applied> seen;
  std::string name;
};

// Keeps its role and enabled state but can never fire, since it throws the callback away. It suits
// tests that look at how triggers are wired, not at what they set off.
class FakeTrigger : public ISkillEffectTrigger {
 public:
  bool enabled() const override { return enabled_; }
  void SetEnabled(bool value) override { enabled_ = value; }
  SkillEffectTrigger::EventType eventType() const override { return eventType_; }
  void SetEventType(SkillEffectTrigger::EventType value) override { eventType_ = value; }
  // Each subscription gets the same id, so ids cannot tell listeners apart here.
  uint64_t AddOnEvent(std::function<void()>) override { return 1; }
  void RemoveOnEvent(uint64_t) override {}
  void Clear() override {}
  void Reset() override {}
  bool enabled_ = false;
  SkillEffectTrigger::EventType eventType_ = SkillEffectTrigger::EventType::OnEnable;
  std::string name;
};

class FakeSkillBattleServices : public ISkillBattleServices {
 public:
  bool IsBeginTurn() const override { return beginTurn; }
  void BuildSequence() override {
    // Counted before the hook runs, so code inside the hook already sees the new number.
    ++rebuilds;
    if (onBuildSequence) onBuildSequence();
  }
  void UpdateTargetLines() override { ++targetLines; }
  void GenerateMissText(Actor& actor) override { misses.push_back(&actor); }
  std::vector<Actor*> GetExecutionSkillTargetsByActor(Actor&) override { return executionTargets; }
  // The choice stays open until the test calls `pending` with an actor. A second request before
  // that replaces the first.
  void SelectActor(const std::vector<Actor*>& candidates, std::function<void(Actor*)> callback) override {
    offered = candidates;
    pending = std::move(callback);
  }

  bool IsMatchBurstChargeActionHeader(Actor&, ActionHeader* actionHeader) const override {
    // Compares by address, and the null check comes first so that a missing header does not match
    // while `burstScript` is still null.
    return actionHeader && actionHeader == burstScript;
  }

  static FakeSkillBattleServices& Install() {
    auto fake = std::make_shared<FakeSkillBattleServices>();
    app::ServiceSlot<ISkillBattleServices>::Set(fake);
    // The local pointer ends here, so the returned reference is good only as long as the service
    // slot holds the fake.
    return *fake;
  }

  bool beginTurn = false;
  int rebuilds = 0;
  // Runs inside each rebuild, where a test plays what the rebuild sets off.
  std::function<void()> onBuildSequence;
  int targetLines = 0;
  std::vector<Actor*> misses;
  std::vector<Actor*> executionTargets;
  std::vector<Actor*> offered;
  std::function<void(Actor*)> pending;
  ActionHeader* burstScript = nullptr;
};

}  // namespace Battle::Skill::testing
