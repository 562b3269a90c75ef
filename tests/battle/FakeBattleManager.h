/*
 * Stands in for the battle manager by answering the interface from plain public fields, so a test
 * sets a field and the code under test reads it back on its next call. Round and map lookups
 * derive their entry from the description and the current round number. The round state has two
 * sources: the plain field and its own event, or, once a machine is assigned, that machine's state
 * and event. Listeners are added to and removed from whichever source is in force at the time of
 * the call.
 */
#pragma once
// A battle manager that only holds what the tests set.
#include <string>

#include "battle/flow/IBattleManager.h"
#include "battle/flow/StateMachine.h"
#include "battle/resources/MapField.h"
#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"

namespace Battle::testing {

class FakeBattleManager : public engine::Behaviour, public IBattleManager {
 public:
  Battle::BattleInfo info;
  bool hasInfo = true;
  int32_t round = 1;
  bool lose = false;
  bool skillCTSEAlreadyDone = false;
  int evaluateCount = 0;
  RoundState roundState = RoundState::Init;
  std::string battleState = "Main";
  std::string roundStateName = "Start";
  engine::Ref<engine::Transform> actorParent;
  engine::Ref<engine::Transform> mapParent;
  engine::Ref<MapField> map;
  engine::Ref<engine::SceneObject> cameraSet;
  IBattlePositionFactory* positions = nullptr;
  engine::Event<RoundState, RoundState> roundStateChange;
  // When set, the round state and its change event are the machine's.
  engine::Ref<StateMachine<RoundState>> roundMachine;

  // Counts the description's rounds even while hasInfo is false, unlike the three lookups that
  // return null then.
  int32_t RoundCount() const override { return info.RoundCount(); }
  int32_t roundNumber() const override { return round; }
  std::string BattleStateName() const override { return battleState; }
  std::string RoundStateName() const override { return roundStateName; }

  int32_t CurrentRound() const override { return round; }
  // Rounds count from 1. With three rounds described, round 3 gives index 2, while rounds 0 and 4
  // give null. The pointer goes into info.rounds, so adding or clearing rounds invalidates it.
  Battle::RoundInfo* RoundInfo() override {
    if (!hasInfo || round < 1 || round > info.RoundCount()) return nullptr;
    return &info.rounds[static_cast<size_t>(round - 1)];
  }
  // Clamps where RoundInfo refuses: with two maps, round 3 still gets index 1, the last map, and
  // round 0 gets index 0. Only a missing description or an empty map list gives null.
  const Battle::MapInfo* MapInfo() const override {
    if (!hasInfo || info.maps.empty()) return nullptr;
    const int32_t count = static_cast<int32_t>(info.maps.size());
    const int32_t r = round < 1 ? 1 : (round > count ? count : round);
    return &info.maps[static_cast<size_t>(r - 1)];
  }
  Battle::BattleInfo* BattleInfo() override { return hasInfo ? &info : nullptr; }
  bool Lose() const override { return lose; }
  void SetLose(bool value) override { lose = value; }
  engine::Transform* ActorParent() const override { return actorParent.Get(); }
  engine::Transform* MapParent() const override { return mapParent.Get(); }
  MapField* MapObject() const override { return map.Get(); }
  void SetMapObject(MapField* value) override { map = value; }
  engine::SceneObject* CameraSetObject() const override { return cameraSet.Get(); }
  void SetCameraSetObject(engine::SceneObject* value) override { cameraSet = value; }
  IBattlePositionFactory* battlePositionFactory() override { return positions; }
  bool SkillCTSEAlreadyDone() const override { return skillCTSEAlreadyDone; }
  void SetSkillCTSEAlreadyDone(bool done) override { skillCTSEAlreadyDone = done; }
  void EvaluateInvokedForceActivation() override { ++evaluateCount; }
  RoundState CurrentRoundState() const override { return roundMachine ? roundMachine->CurrentState() : roundState; }
  // Assign roundMachine before listeners are added. A token is removed from the source in force at
  // removal, so one taken from the other event would not match there.
  RoundStateChangeToken AddOnRoundStateChange(std::function<void(RoundState, RoundState)> listener) override {
    return roundMachine ? roundMachine->OnChangeState().Add(std::move(listener)) : roundStateChange.Add(std::move(listener));
  }
  void RemoveOnRoundStateChange(RoundStateChangeToken token) override {
    if (roundMachine)
      roundMachine->OnChangeState().Remove(token);
    else
      roundStateChange.Remove(token);
  }
};

}  // namespace Battle::testing
