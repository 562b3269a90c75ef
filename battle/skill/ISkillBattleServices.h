#pragma once
// What the skill system needs of the turn engine, the presentation and the HUD while they
// live elsewhere. The battle installs an implementation into the slot; without one, the turn
// is taken as not at its beginning, no text is shown and no player pick is offered.
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "app/ServiceSlot.h"
#include "battle/turn/TurnActionOrder.h"
#include "engine/math/Vector3.h"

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

  // The phase of the current turn sequence's current action; none without a sequence or an
  // action.
  virtual std::optional<TurnActionOrder> currentActionOrder() const { return std::nullopt; }
  // The rarity of the buddy whose link support is the current action (its buddy index into the
  // running battle's buddy list); none when the current action is no link support.
  virtual std::optional<int32_t> currentLinkSupportBuddyRarity() const { return std::nullopt; }
  // A 3D sound effect at a world position, heard from the battle camera's parent.
  virtual void PlaySE3D(std::string_view /*name*/, const engine::Vector3& /*position*/) {}

  static ISkillBattleServices* Get() { return app::ServiceSlot<ISkillBattleServices>::Get(); }
};

}  // namespace Battle::Skill
