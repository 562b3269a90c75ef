/*
 * Scripts and records the three services that damage code asks for rolls, presentation and battle
 * state. A test calls Install, which puts a fresh fake into the service slot and returns a
 * reference to it. Before the action the test fills the public queues, maps and sets through that
 * reference, and afterwards it reads the counters and recorded lists from the same object. Nothing
 * here resets those records, so a new Install is the way to start from empty ones.
 */
#pragma once
// Stand-ins for the random source, the presentation and the battle context of the damage step:
// every roll is scripted, every text, voice and cut is recorded.
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "app/ServiceSlot.h"
#include "battle/actors/Actor.h"
#include "battle/actors/IActorCombatContext.h"
#include "battle/actors/IActorCombatPresentation.h"
#include "battle/actors/IBattleRandom.h"

namespace Battle::testing {

// Draws come from the queues; an empty queue answers the fallback and counts a miss.
class ScriptedBattleRandom : public IBattleRandom {
 public:
  float Value() override {
    // Counted before the queue is looked at, so scripted and fallback draws both add one: with
    // values {0.1f}, two calls return 0.1f then 0.5f and leave valueDraws at 2.
    ++valueDraws;
    if (values.empty()) return fallbackValue;
    const float v = values.front();
    values.pop_front();
    return v;
  }
  float Range(float minInclusive, float maxInclusive) override {
    ++floatRangeDraws;
    lastFloatRange = {minInclusive, maxInclusive};
    // A set spread is returned as it stands, without clamping to the bounds; unset, the roll is
    // the lowest one allowed.
    return spread.value_or(minInclusive);
  }
  int32_t Range(int32_t minInclusive, int32_t maxExclusive) override {
    ++intRangeDraws;
    lastIntRange = {minInclusive, maxExclusive};
    // The lower bound is always a legal answer for a non-empty range, while a queued number is not
    // checked against either bound.
    if (ints.empty()) return minInclusive;
    const int32_t v = ints.front();
    ints.pop_front();
    return v;
  }

  // The local shared_ptr ends with this call, so the returned reference lives only as long as the
  // share given to the slot.
  static ScriptedBattleRandom& Install() {
    auto fake = std::make_shared<ScriptedBattleRandom>();
    app::ServiceSlot<IBattleRandom>::Set(fake);
    return *fake;
  }

  std::deque<float> values;
  float fallbackValue = 0.5f;
  std::optional<float> spread;
  std::deque<int32_t> ints;
  int valueDraws = 0;
  int floatRangeDraws = 0;
  int intRangeDraws = 0;
  std::pair<float, float> lastFloatRange{};
  std::pair<int32_t, int32_t> lastIntRange{};
};

class FakeCombatPresentation : public IActorCombatPresentation {
 public:
  HitStopMode hitStop(Actor&) override { return hitStopMode; }
  StumbleType stumbleType(Actor&) override { return stumble; }
  std::optional<WeaponForm> weaponForm(Actor& actor) override {
    // Looked up with find rather than operator[], which would add an entry and turn "no form" into
    // a default one.
    if (auto it = forms.find(&actor); it != forms.end()) return it->second;
    return std::nullopt;
  }
  std::optional<WeaponForm> weaponDefaultForm(Actor& actor) override {
    if (auto it = defaultForms.find(&actor); it != defaultForms.end()) return it->second;
    return std::nullopt;
  }
  std::optional<PlayingScript> playingScript(Actor& actor) override {
    if (auto it = scripts.find(&actor); it != scripts.end()) return it->second;
    return std::nullopt;
  }
  void CutAction(Actor& actor) override { cuts.push_back(&actor); }
  void GenerateMovingMissText(Actor& actor) override { missTexts.push_back(&actor); }
  void GenerateDownText(Actor& actor) override { downTexts.push_back(&actor); }
  void GenerateResistText(Actor& actor) override { resistTexts.push_back(&actor); }
  bool PlayPersonVoice(Actor& actor, PersonVoiceSituation situation) override {
    voices.emplace_back(&actor, situation);
    // Reports success for every request, so callers never see a voice refused.
    return true;
  }

  static FakeCombatPresentation& Install() {
    auto fake = std::make_shared<FakeCombatPresentation>();
    app::ServiceSlot<IActorCombatPresentation>::Set(fake);
    return *fake;
  }

  HitStopMode hitStopMode = HitStopMode::None;
  StumbleType stumble = StumbleType::None;
  std::map<Actor*, WeaponForm> forms;
  std::map<Actor*, WeaponForm> defaultForms;
  std::map<Actor*, PlayingScript> scripts;
  std::vector<Actor*> cuts;
  std::vector<Actor*> missTexts;
  std::vector<Actor*> downTexts;
  std::vector<Actor*> resistTexts;
  std::vector<std::pair<Actor*, PersonVoiceSituation>> voices;
};

class FakeCombatContext : public IActorCombatContext {
 public:
  int32_t SpecialWeakness(Actor& enemy) override {
    if (auto it = weaknesses.find(&enemy); it != weaknesses.end()) return it->second;
    // An actor without an entry answers -1, which keeps it distinct from a stored 0.
    return -1;
  }
  bool IsBurst(Actor& character) override { return bursting.count(&character) > 0; }

  static FakeCombatContext& Install() {
    auto fake = std::make_shared<FakeCombatContext>();
    app::ServiceSlot<IActorCombatContext>::Set(fake);
    return *fake;
  }

  std::map<Actor*, int32_t> weaknesses;
  std::set<Actor*> bursting;
};

}  // namespace Battle::testing
