#pragma once
// Takes the acting actor's distance before its script plays: reserves the header's range move,
// runs the side's pre-action, and moves the actors when the battle camera next starts a cut
// scene, so the jump hides behind the camera cut.
#include <functional>

#include "battle/actors/ActorBehaviour.h"
#include "battle/presentation/PlayScriptInfo.h"
#include "battle/resources/ActionHeader.h"
#include "engine/Event.h"
#include "engine/math/Vector3.h"

namespace Battle {

class Actor;

using PreActionCallback = std::function<void(ActionHeader*)>;

class IActionAssist {
 public:
  virtual ~IActionAssist() = default;
  virtual void PreAction(PlayScriptInfo& playInfo, PreActionCallback onFinishPreAction) = 0;
};

class PlayerActionAssist : public ActorBehaviour, public IActionAssist {
 public:
  // Holds the script's time until the callback lets it run.
  void PreAction(PlayScriptInfo& playInfo, PreActionCallback onFinishPreAction) override;

 private:
  engine::Ref<ActionHeader> _actionHeader;
  PlayScriptInfo* _playInfo = nullptr;
};

class EnemyActionAssist : public ActorBehaviour, public IActionAssist {
 public:
  void PreAction(PlayScriptInfo& playInfo, PreActionCallback onFinishPreAction) override;

 private:
  engine::Ref<ActionHeader> _actionHeader;
  PlayScriptInfo* _playInfo = nullptr;
};

class ActionAssistant : public ActorBehaviour {
 public:
  // Reserves the script's range move for the next cut-scene start and runs the pre-action.
  void PreAction(PlayScriptInfo& playInfo, PreActionCallback onFinishPreAction);
  // The reserved range move; run at the battle camera's cut-scene start.
  void RangeMove();

  // actor at the range position towards target: the bodies' radii plus range apart.
  static void SetRangePosition(Actor& actor, Actor& target, float range);
  // actor range from the field's centre, on the far side from its opponents' centre.
  static void SetCenterPosition(Actor& actor, float range);
  // calculatedRange from targetPosition towards basePosition, at the target's height.
  static engine::Vector3 RangePosition(const engine::Vector3& basePosition, const engine::Vector3& targetPosition,
                                       float calculatedRange);

  ActionHeader* reservedRangeMoveHeader() const { return _reserveRangeMoveHeader.Get(); }
  IActionAssist* actionAssist();

 protected:
  void OnDestroy() override;

 private:
  void Unlisten();

  IActionAssist* actionAssist_ = nullptr;
  engine::Ref<ActionHeader> _reserveRangeMoveHeader;
  engine::Event<>::Token listener_ = 0;
};

}  // namespace Battle
