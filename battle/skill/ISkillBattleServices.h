#pragma once
// What the skill system needs of the turn engine, the presentation and the HUD while they
// live elsewhere. The battle installs an implementation into the slot; without one, the turn
// is taken as not at its beginning, no text is shown and no player pick is offered.
#include <functional>
#include <vector>

#include "app/ServiceSlot.h"

namespace Battle {
class Actor;
class ActionHeader;
}

namespace Battle::Skill {

class ISkillBattleServices {
 public:
  virtual ~ISkillBattleServices() = default;
  // Whether the current turn sequence is at its `BeginTurn` phase.
  virtual bool IsBeginTurn() const = 0;
  // Rebuilds the player phase of the current turn sequence.
  virtual void BuildSequence() = 0;
  virtual void UpdateTargetLines() = 0;
  virtual void GenerateMissText(Actor& actor) = 0;
  // The targets of the skill the actor is running.
  virtual std::vector<Actor*> GetExecutionSkillTargetsByActor(Actor& actor) = 0;
  // Lets the player pick one of the candidates; calls back with the pick.
  virtual void SelectActor(const std::vector<Actor*>& candidates, std::function<void(Actor*)> callback) = 0;
  // Whether the script is the one of the actor's burst skill (active skill slot 1).
  virtual bool IsMatchBurstChargeActionHeader(Actor& /*actor*/, ActionHeader* /*actionHeader*/) const { return false; }

  static ISkillBattleServices* Get() { return app::ServiceSlot<ISkillBattleServices>::Get(); }
};

}  // namespace Battle::Skill
